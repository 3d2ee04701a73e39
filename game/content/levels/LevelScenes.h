// The level scenes of inspection records: each template makes the level's script with its
// record and rule icon, the visitors in the order they come with their ID photos, and
// whatever the level's twist and props need (the choice levels are their own scenes; the
// game's list of both is game/content/levels/LevelList.h).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/content/levels/LevelCasts.h"
#include "game/core/LevelTable.h"

// The scene of an inspection record, from its cast as LevelCast reads it.
gw::Template InspectionLevelTemplate(const LevelRecord& level, std::vector<CastMember> cast);
// ... reading the cast now.
gw::Template InspectionLevelTemplate(const LevelRecord& level);
// The template of LvN in the game's level list.
gw::Template InspectionLevelTemplate(int levelClass);

// What an inspection record names that the content does not have, apart from its looks
// (LevelCast says those): a class, rule icon, rule meaning or props. One line each, naming
// the level and the field.
std::vector<std::string> CheckInspectionContent(const LevelRecord& level);
