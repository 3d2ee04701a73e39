/*
 * Lets in places 1, 3 and 7 of the eight named visitors; the other five stay out.
 */
#include "game/levels/Lv14.h"

Lv14::Lv14()
    : InspectionLevel({"Hat Day. Only those who wear hats are allowed to enter!",
                       true,
                       AdmitForm::Only,
                       {1, 3, 7}}) {
    nameList = {"Bert", "Christ", "Lilith", "Arno", "Colby", "Borg", "Dale", "Erica"};
}
