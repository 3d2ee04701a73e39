/*
 * Lets in places 0, 2, 4 and 5 of the eight named visitors, counting from 0.
 */
#include "game/levels/Lv12.h"

Lv12::Lv12()
    : InspectionLevel({"Only those who have tentacles are allowed to enter!",
                       true,
                       AdmitForm::Only,
                       {0, 2, 4, 5}}) {
    nameList = {"Edwiin", "Duke", "Elton", "Colin", "Harley", "Asa", "Eli", "Cora"};
}
