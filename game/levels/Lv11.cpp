/*
 * Constructs the level, passing false to its reading base where Lv20 passes true.
 */
#include "game/levels/Lv11.h"

Lv11::Lv11() : ReadingLevel(false) {}
