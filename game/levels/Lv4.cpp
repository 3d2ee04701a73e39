/*
 * Refuses places 3 and 6 and admits everyone else in the queue.
 */
#include "game/levels/Lv4.h"

Lv4::Lv4()
    : InspectionLevel({"The suspect is disguised by glasses", false, AdmitForm::AllBut, {3, 6}}) {}
