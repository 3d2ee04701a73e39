// The level scenes of the choice levels and their place in the game's level list. Each
// scene is a stage far from the checkpoint (its own ground, backdrop and viewpoint), the
// level's cast and props, its signboard and its emoji canvases, with the level script
// on the scene's root.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

class UIManager;

// Choice level 1 to 6 (LvC1 ... LvC6).
gw::Template MakeChoiceLevel(int number);

inline constexpr int kChoiceLevelCount = 6;

// The choice level of that class (LvC1 ... LvC6); none for another name.
std::optional<gw::Template> ChoiceLevelTemplate(const std::string& className);

// The game's level list with these inspection levels in the inspection levels' places of
// the game's level table and its choice levels in theirs. A choice level is in the list
// once the numbers before it are: with all the table's inspection levels the list is the
// table's, with fewer it ends after the last one that is there, and further inspection
// levels follow at the end.
std::vector<gw::Template> WithChoiceLevels(const std::vector<gw::Template>& inspectionLevels);

// Gives the shared answer buttons their look for the pictures: square, untinted, no label.
void DressChoiceButtons(UIManager& ui);
