// The level scenes of the inspection levels Lv3 to Lv24: each template makes the level's
// script with its rule icon and its scene settings (names, readings, the mask and heart
// materials, the swapped photo), the visitors in the order they come with their ID
// photos, and whatever the level's twist needs.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

// The template of LvN, N from 1 to 24 (Lv1 and Lv2 are the first two levels' own scenes).
gw::Template InspectionLevelTemplate(int levelClass);

// Lv1 to Lv24, in order.
std::vector<gw::Template> InspectionLevelTemplates();

// The level numbers of the game at which the inspection levels stand, in order: every
// number that is not a choice level's.
std::vector<int> InspectionLevelNumbers();
