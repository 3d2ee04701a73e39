/*
 * Refuses places 4 and 7, the fifth and eighth visitors counting from 0.
 */
#include "game/levels/Lv9.h"

Lv9::Lv9()
    : InspectionLevel({"There's an overflow of frogs in this country. Green-skinned ones are not "
                       "allowed to enter",
                       false,
                       AdmitForm::AllBut,
                       {4, 7}}) {}
