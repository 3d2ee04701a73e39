// The level scenes of the levels of a level table: each inspection level's template makes
// the level's script with its record and rule icon, the visitors in the order they come
// with their ID photos, and whatever the level's twist and props need; the choice levels
// are their own scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/LevelTable.h"

gw::Template InspectionLevelTemplate(const LevelRecord& level);
// The template of LvN in the game's level table.
gw::Template InspectionLevelTemplate(int levelClass);

// The level list of a table, in play order.
std::vector<gw::Template> LevelTemplates(const LevelTable& table);

// What the table names that the content does not have: a class, rule icon, rule meaning,
// props or look word, and for a choice level its cast, props and cues. One line each,
// naming the level and the field.
std::vector<std::string> CheckTableContent(const LevelTable& table);
