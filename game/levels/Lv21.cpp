/*
 * Lets in places 2 and 5 of the eight named visitors, counting from 0, and refuses six.
 */
#include "game/levels/Lv21.h"

Lv21::Lv21()
    : InspectionLevel({"In the event of an accident, only the police can enter the customs!",
                       true,
                       AdmitForm::Only,
                       {2, 5}}) {
    nameList = {"Edwiin", "Duke", "Elton", "Colin", "Harley", "Asa", "Eli", "Cora"};
}
