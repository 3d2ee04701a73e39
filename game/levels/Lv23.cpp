/*
 * Refuses places 0, 2 and 5, so five of the eight named visitors pass.
 */
#include "game/levels/Lv23.h"

Lv23::Lv23()
    : InspectionLevel(
          {"People in red clothes cannot enter the gate", false, AdmitForm::AllBut, {0, 2, 5}}) {
    nameList = {"Edwiin", "Duke", "Elton", "Colin", "Harley", "Asa", "Eli", "Cora"};
}
