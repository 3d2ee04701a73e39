/*
 * Runs the shared reading display with the text left at its usual font size.
 */
#include "game/levels/Lv5.h"

Lv5::Lv5() : ReadingLevel(false) {}
