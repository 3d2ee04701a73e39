/*
 * Refuses places 1, 3 and 7, counting from 0.
 */
#include "game/levels/Lv6.h"

Lv6::Lv6()
    : InspectionLevel(
          {"Anyone wearing a hat is not allowed", false, AdmitForm::AllBut, {1, 3, 7}}) {}
