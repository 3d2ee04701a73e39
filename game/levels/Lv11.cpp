/*
 * Fetches the temperatures here because a base constructor cannot reach this class's TakeReadings.
 */
#include "game/levels/Lv11.h"

Lv11::Lv11() : ReadingLevel("Lv11", false) {
    temperatureList = GameReadings();
}
