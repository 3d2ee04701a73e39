// The menu's way into the daily shift: its button, shown once the shift is open, and a
// line with the streak and today's stars. Read again each time the menu shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DailyShiftEntry : public gw::Component {
public:
    // Scene settings.
    gw::Ref<gw::Button> button;
    gw::Ref<gw::Text> line;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};
