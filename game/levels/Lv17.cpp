/*
 * Admits places 4 and 7 alone; the other six named visitors are refused.
 */
#include "game/levels/Lv17.h"

Lv17::Lv17()
    : InspectionLevel(
          {"Only green-skinned friends are allowed to enter", true, AdmitForm::Only, {4, 7}}) {
    nameList = {"Bert", "Christ", "Lilith", "Arno", "Colby", "Borg", "Dale", "Erica"};
}
