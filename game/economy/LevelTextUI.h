// The player's level as a rank ("Guard rank 3"), shown while the level is being filled:
// its own word, so that it is never taken for the level of the desk.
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
