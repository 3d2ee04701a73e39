// The level scenes of the inspection levels: each template makes the level's script with
// its names and rule icon, its eight visitors (whose looks show what the rule asks about),
// their ID photos and the level's own props.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

gw::Template Lv1Template();
gw::Template Lv2Template();

// The game's level list, in level order.
std::vector<gw::Template> LevelTemplates();
