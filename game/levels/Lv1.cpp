/*
 * Lets in only the visitors at queue places 1 and 5.
 */
#include "game/levels/Lv1.h"

Lv1::Lv1()
    : InspectionLevel({"Today is Formal Dress day. Nobody without a bow tie is allowed to enter!",
                       true,
                       AdmitForm::Only,
                       {1, 5}}) {}
