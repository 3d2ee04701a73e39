/*
 * Refuses places 0, 2, 4 and 5, counting from 0.
 */
#include "game/levels/Lv2.h"

Lv2::Lv2()
    : InspectionLevel(
          {"Nobody with tentacles is allowed to enter!", false, AdmitForm::AllBut, {0, 2, 4, 5}}) {}
