/*
 * Binds the bar to PlayerLevel and uses exp directly as the fill share: 0.25 fills a quarter, and
 * at 1 the whole object hides instead of showing a full bar.
 */
#include "game/economy/ExpBarUI.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/PlayerLevel.h"

void ExpBarUI::OnCreate() {
    fill = Object().Get<gw::Image>();
    if (gw::Image* image = fill.Get()) {
        image->type = gw::Image::Type::Filled;
        image->fillMethod = gw::Image::FillMethod::Horizontal;
        image->fillOrigin = 0;
    }
    PlayerLevel::BindEvent(this, [this](int level, float exp) { UpdateLevel(level, exp); });
}

void ExpBarUI::UpdateLevel(int, float exp) {
    if (fill) fill->fillAmount = exp;
    Object().SetActive(exp < 1.0f);
}
