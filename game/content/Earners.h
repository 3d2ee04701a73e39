// The idle earners beside the checkpoint: seven coin plants, earner0 ... earner6, that
// grow and pay on their own, with the "+100" popups they show on an overlay canvas.
#pragma once

#include "engine/scene/SceneObject.h"

// Builds the plants under world and their popups on a canvas of their own under game.
void BuildIdleEarners(gw::SceneObject& world, gw::SceneObject& game);
