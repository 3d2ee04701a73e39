/*
 * Refuses only place 5, so seven of the eight named visitors pass.
 */
#include "game/levels/Lv16.h"

Lv16::Lv16()
    : InspectionLevel({"The suspect is disguised by mustaches", false, AdmitForm::AllBut, {5}}) {
    nameList = {"Mr.W", "Stan Smith", "Lucy", "Sal", "Vanessa", "David", "Sami", "Billy"};
}
