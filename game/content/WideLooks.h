// Tells the main camera's controller whether the window is wide enough for the close looks
// at the ID card and the rule board to come closer: in a window much wider than tall the
// phone's framing leaves them small in the middle of a mostly empty picture.
#pragma once

#include "engine/scene/Component.h"

// The controller's flag for it.
inline constexpr const char* kWideLooks = "wide";

class WideLooks : public gw::Component {
protected:
    void OnUpdate() override;
};
