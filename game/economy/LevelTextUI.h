// The player's level as a text ("LEVEL 3"), shown while the level is being filled.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class LevelTextUI : public gw::Component {
public:
    gw::Ref<gw::Text> text;
    void UpdateLevel(int level, float exp);

protected:
    void OnCreate() override;
};
