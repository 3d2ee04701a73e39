/*
 * Lets in places 0, 3, 6 and 7 of the eight named visitors and refuses the other four.
 */
#include "game/levels/Lv13.h"

Lv13::Lv13()
    : InspectionLevel({"Casual Day. Only those who wear casual clothes are allowed to enter",
                       true,
                       AdmitForm::Only,
                       {0, 3, 6, 7}}) {
    nameList = {"Mr.W", "Stan Smith", "Lucy", "Sal", "Vanessa", "David", "Sami", "Billy"};
}
