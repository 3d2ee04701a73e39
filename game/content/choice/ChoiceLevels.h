// The level scenes of the choice levels and their place in the game's level list. Each
// scene is built from its record in the level table: a stage far from the checkpoint (its
// own ground, backdrop and viewpoint), the level's cast, props, viewpoints, signboard and
// emoji canvases, with the level's class on the scene's root playing the record's cues.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/LevelTable.h"

class UIManager;

// The level scene of a choice record: the plain choice level without a class, or its
// class's; none if it names a class that is no choice level's.
std::optional<gw::Template> ChoiceLevelTemplate(const LevelRecord& record);
// The choice level of that class in the game's level table (LvC1 ... LvC6); none for
// another name.
std::optional<gw::Template> ChoiceLevelTemplate(const std::string& className);
// LvC<number> of the game's level table.
gw::Template MakeChoiceLevel(int number);
// Whether a choice level's class has this name.
bool IsChoiceClass(std::string_view className);

// What a choice record names that the content does not have: its class, a role, face,
// clip, prop kind, emoji or picture, a node or cast member a cue names, a verb its class
// does not do. One line each, "<class> <field>: <what>".
std::vector<std::string> CheckChoiceLevel(const LevelRecord& record);

// The game's level list with these inspection levels in the inspection levels' places of
// the game's level table and its choice levels in theirs. A choice level is in the list
// once the numbers before it are: with all the table's inspection levels the list is the
// table's, with fewer it ends after the last one that is there, and further inspection
// levels follow at the end.
std::vector<gw::Template> WithChoiceLevels(const std::vector<gw::Template>& inspectionLevels);

// Gives the shared answer buttons their look for the pictures: square, untinted, no label.
void DressChoiceButtons(UIManager& ui);
