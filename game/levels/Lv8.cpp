/*
 * Refuses place 5 alone, the sixth visitor counting from 0.
 */
#include "game/levels/Lv8.h"

Lv8::Lv8()
    : InspectionLevel(
          {"There's a one-eyed drug dealer. He often smuggles drugs by his disabled eye.",
           false,
           AdmitForm::AllBut,
           {5}}) {}
