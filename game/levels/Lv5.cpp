/*
 * Loads its temperatures after the base is built, when temperatureList exists to be filled.
 */
#include "game/levels/Lv5.h"

Lv5::Lv5() : ReadingLevel("Lv5", false) {
    temperatureList = GameReadings();
}
