// The bar of the player's level: filled from the left as stars come in, shown while the
// level is being filled.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class ExpBarUI : public gw::Component {
public:
    gw::Ref<gw::Image> fill;
    void UpdateLevel(int level, float exp);

protected:
    void OnCreate() override;
};
