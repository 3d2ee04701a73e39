// The drawn icons of the inspection levels: the rule icons on the rule board (what the
// day's rule asks about) and the icons of the tool buttons. Each is painted once, at
// first use, and shared.
#pragma once

#include "engine/ui/Sprite.h"

namespace icons {

// Rule icons.
gw::SpriteRef Tentacles();
gw::SpriteRef Mask();
gw::SpriteRef Glasses();
gw::SpriteRef Thermometer();
gw::SpriteRef Hat();
gw::SpriteRef Paw();
gw::SpriteRef EyePatch();
gw::SpriteRef Frog();
gw::SpriteRef Shirt(bool red);  // a T-shirt: casual clothes, or red clothes
gw::SpriteRef Blindfold();
gw::SpriteRef Mustache();
gw::SpriteRef SwappedPhoto();  // a photo that is not the bearer's
gw::SpriteRef Adult();         // "18+"
gw::SpriteRef PoliceBadge();
gw::SpriteRef Ghost();  // see-through
gw::SpriteRef Heart();

// Tool buttons.
gw::SpriteRef MaskButton();
gw::SpriteRef InvisibleButton();
gw::SpriteRef HeartButton();

}  // namespace icons
