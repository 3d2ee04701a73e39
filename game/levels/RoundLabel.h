// The round under way, on the level grid: "Round 2". Read again each time the grid shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class RoundLabel : public gw::Component {
public:
    gw::Ref<gw::Text> text;  // scene setting

protected:
    void OnEnable() override;
};
