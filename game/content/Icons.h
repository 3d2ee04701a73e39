// The drawn icons of the inspection levels: the rule icons on the rule board (what the
// day's rule asks about) and the icons of the tool buttons. Each is painted once, at
// first use, and shared.
#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/content/Vocabulary.h"

namespace icons {

// A rule icon as a level record names it, and its painter.
struct RuleIcon {
    std::string_view name;
    gw::SpriteRef (*paint)();
};
// Every rule icon a level record may name.
const Vocabulary<RuleIcon>& RuleIcons();

// Tool buttons.
gw::SpriteRef MaskButton();
gw::SpriteRef InvisibleButton();
gw::SpriteRef HeartButton();

}  // namespace icons
