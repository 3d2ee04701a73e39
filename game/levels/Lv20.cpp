/*
 * Passes true to its reading base, and logs a line before the base's enabling.
 */
#include "game/levels/Lv20.h"

#include "engine/core/Log.h"

Lv20::Lv20() : ReadingLevel(true) {}

void Lv20::OnEnable() {
    gw::Log("Tttttttttttttttttttttttttttttttttt");
    ReadingLevel::OnEnable();
}
