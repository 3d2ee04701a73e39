// The decorations that keep the town growing once its ten buildings stand: small low-poly
// pieces around the square, hidden until bought.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

// Decoration i of the economy's list under the town's root (a static batch), hidden.
std::vector<gw::SceneObject*> BuildTownDecor(gw::SceneObject& townRoot);
