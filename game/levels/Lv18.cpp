/*
 * Refuses places 1 and 2, so six of the eight named visitors pass.
 */
#include "game/levels/Lv18.h"

Lv18::Lv18()
    : InspectionLevel(
          {"Animals are not allowed in the emergency", false, AdmitForm::AllBut, {1, 2}}) {
    nameList = {"Geoff", "Bing", "Hale", "Booth", "Mabel", "Asa", "Eli", "Ann"};
}
