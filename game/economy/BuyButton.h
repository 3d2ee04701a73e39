// The button of an upgrade row: pressable only while the price is within the balance
// (a balance equal to the price buys), and greyed while it is not.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BuyButton {
public:
    // True when the wallet holds at least `price` coins.
    static bool Affordable(int32_t price);

    void Set(gw::Button* button, bool buyable);

private:
    gw::Ref<gw::Button> seen_;  // the button whose face colour is remembered
    glm::vec4 face_{1.0f};
};

// The price on an upgrade button: the coin beside an amount, or a word alone ("LOCKED",
// "MAX") centred on the button, so the coin never sits on a word.
class PriceTag {
public:
    void Amount(gw::Text* text, gw::SceneObject* coin, const std::string& amount);
    void Word(gw::Text* text, gw::SceneObject* coin, const std::string& word);

private:
    void Show(gw::Text* text, gw::SceneObject* coin, const std::string& label, bool withCoin);
};
