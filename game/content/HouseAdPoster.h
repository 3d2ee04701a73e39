// The picture on the game's own ads: the checkpoint at a glance, a booth with its
// barrier and a visitor waved in.
#pragma once

#include "engine/ui/Sprite.h"

gw::SpriteRef HouseAdPoster();
