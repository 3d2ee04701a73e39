/*
 * Refuses place 5 alone, the sixth visitor counting from 0, and admits the other seven.
 */
#include "game/levels/Lv15.h"

Lv15::Lv15()
    : InspectionLevel({"A smuggler wearing a blindfold hides here. Find him out",
                       false,
                       AdmitForm::AllBut,
                       {5}}) {
    nameList = {"Edwiin", "Duke", "Elton", "Colin", "Harley", "Asa", "Eli", "Cora"};
}
