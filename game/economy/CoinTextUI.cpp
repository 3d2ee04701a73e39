/*
 * Puts the wallet's short balance text on a label; the widget is looked up before binding because
 * BindEvent calls the listener at once.
 */
#include "game/economy/CoinTextUI.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/CoinManager.h"

void CoinTextUI::UpdateCoin() {
    if (text) text->text = CoinManager::CoinStr();
}

void CoinTextUI::OnCreate() {
    text = Object().Get<gw::Text>();
    CoinManager::BindEvent(this, [this] { UpdateCoin(); });
}
