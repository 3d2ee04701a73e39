// The face of the game's own ads: the game's name on a green ribbon over a cream card on
// the sky, the poster, a line about the game, the countdown on a dark pill and a grey
// close button.
#pragma once

#include "game/services/HouseAdCard.h"

gw::HouseAdFace GatewatchAdFace(gw::SceneObject& root);
