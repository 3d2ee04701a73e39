// Keeps the first play's hint out of the close looks at the ID card and the rule board:
// while the main camera looks at either, the hint's parts stand aside.
#pragma once

#include "engine/scene/Component.h"

class TipsAside : public gw::Component {
protected:
    void OnUpdate() override;
};
