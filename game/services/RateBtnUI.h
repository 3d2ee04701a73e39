// A button that opens the rating box.
#pragma once

#include "engine/scene/Component.h"

class RateBtnUI : public gw::Component {
public:
    void OnClick();

protected:
    void OnCreate() override;
};
