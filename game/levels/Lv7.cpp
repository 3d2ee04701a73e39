/*
 * Admits places 0, 4, 5 and 7 and refuses the rest.
 */
#include "game/levels/Lv7.h"

Lv7::Lv7()
    : InspectionLevel({"Animal Party. Only animals are allowed to enter",
                       true,
                       AdmitForm::Only,
                       {0, 4, 5, 7}}) {}
