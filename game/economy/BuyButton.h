// The button of an upgrade row: pressable only while the price is within the balance
// (a balance equal to the price buys), and greyed while it is not.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class BuyButton {
public:
    // True when the wallet holds at least `price` coins.
    static bool Affordable(int32_t price);

    void Set(gw::Button* button, bool buyable);

private:
    gw::Ref<gw::Button> seen_;  // the button whose face colour is remembered
    glm::vec4 face_{1.0f};
};
