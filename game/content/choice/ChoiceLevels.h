// The level scenes of the choice levels and their place in the game's level list. Each
// scene is a stage far from the checkpoint (its own ground, backdrop and viewpoint), the
// level's cast and props, its signboard and its emoji canvases, with the level script
// on the scene's root.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

class UIManager;

// Choice level 1 to 6 (LvC1 ... LvC6).
gw::Template MakeChoiceLevel(int number);

inline constexpr int kChoiceLevelCount = 6;
inline constexpr int kLevelCount = 30;

// The game's level list: every fourth number up to 24 is a choice level (LvC1 at 4, LvC2
// at 8, ... LvC6 at 24) and the inspection levels fill the other numbers in their order.
// A choice level is in the list once the numbers before it are: with all 24 inspection
// levels the list holds 30 levels, with fewer it ends after the last one that is there.
std::vector<gw::Template> WithChoiceLevels(const std::vector<gw::Template>& inspectionLevels);

// Gives the shared answer buttons their look for the pictures: square, untinted, no label.
void DressChoiceButtons(UIManager& ui);
