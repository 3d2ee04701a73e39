/*
 * OnCreate hooks the button on the same object to RateManager::Show, which does nothing while no
 * manager exists.
 */
#include "game/services/RateBtnUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/services/RateManager.h"

void RateBtnUI::OnCreate() {
    if (gw::Button* button = Object().Get<gw::Button>())
        button->AddListener(this, "RateBtnUI", [] { RateManager::Show(); });
}

void RateBtnUI::OnClick() {
    RateManager::Show();
}
