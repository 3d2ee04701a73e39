/*
 * Keeps the level and its stars in the preference store and reads them back at each call, with no
 * cached copy. AddStars and LevelUp write first and then call Refresh, which hands the new values
 * to the bound displays. The level sets the upper bound of the stars, so Exp depends on Level.
 */
#include "game/economy/PlayerLevel.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Component.h"

int PlayerLevel::Level() {
    return gw::HealedInt(gw::Prefs(), levelKey, 1, 1, kMaxLevel);
}

int PlayerLevel::Exp() {
    return gw::HealedInt(gw::Prefs(), expKey, 0, 0, Need(Level()));
}

float PlayerLevel::Progress() {
    return static_cast<float>(Exp()) / static_cast<float>(Need(Level()));
}

void PlayerLevel::AddStars(int stars) {
    // Stars beyond the need are dropped, not carried over: at level 3 (need 15), 13 stars and 4
    // more give 15.
    const int exp = std::clamp(Exp() + std::max(stars, 0), 0, Need(Level()));
    gw::Prefs().SetInt(expKey, exp);
    Refresh();
}

void PlayerLevel::LevelUp() {
    gw::Prefs().SetInt(levelKey, std::min(Level() + 1, kMaxLevel));
    gw::Prefs().SetInt(expKey, 0);
    Refresh();
}

void PlayerLevel::BindEvent(gw::Component* owner, Display display) {
    if (!owner || !display) return;
    display(Level(), Progress());
    displays->push_back(Listener{owner, std::move(display)});
}

void PlayerLevel::Refresh() {
    std::erase_if(displays.Value(), [](const Listener& l) { return !l.owner; });
    const int level = Level();
    const float progress = Progress();
    // Copied: a display may bind another one, which moves the list.
    const std::vector<Listener> now = displays.Value();
    // The owner is checked again here because an earlier display in this loop may have destroyed
    // it.
    for (const Listener& l : now)
        if (l.owner) gw::Guarded("player level display", [&] { l.call(level, progress); });
}
