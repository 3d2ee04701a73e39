// The rating prompt of the game scene: its texts, its canvas and its three box styles.
#pragma once

#include "engine/scene/Template.h"
#include "game/services/RateManager.h"

namespace gw {
class SceneObject;
}

// Makes "RateManager" under parent, with the game's texts, the feedback address, the
// canvas template and the three box templates.
RateManager* BuildRateManager(gw::SceneObject& parent,
                              RateManager::BoxStyle style = RateManager::BoxStyle::Style1);
gw::Template RateBoxTemplate(RateManager::BoxStyle style);
gw::Template RateCanvasTemplate();
