// An idle earner: grows from nothing at the speed of the SpeedData upgrade and, once
// full, pops back to nothing and pays one PriceData payment into the wallet. A short
// "+100" rises and fades where it popped.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class IdleDemoEarner : public gw::Component {
public:
    // The rising "+100": a text on the overlay canvas, placed over the earner. Optional.
    gw::Ref<gw::Text> popup;
    glm::vec3 popupOffset{0.0f, 0.5f, 0.0f};  // where it starts, over the earner's foot (world)
    static constexpr float kPopupSeconds = 0.7f;
    static constexpr float kPopupRise = 80.0f;  // canvas pixels over the popup's life
    // How far into its first cycle the earner starts, 0 to 1: earners placed side by side
    // start a part of a cycle apart, so that they never all pay in the same frame. Every
    // cycle after the first is a whole one.
    float startPhase = 0.0f;

    void Earning();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowPopup(int coins);
    void MovePopup();
    float popupAge_ = -1.0f;  // seconds since the last payment's popup began; < 0: none
    int popupCoins_ = -1;     // what the popup's text says, so it is written only on a change
};
