#include "game/core/DanceBribeOffer.h"

#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"

void DanceBribeOffer::OnCreate() {
    for (auto* button : {&danceNoThanksBtn, &bribeNoThanksBtn})
        if (gw::Button* b = button->Get())
            b->AddListener(this, "HideOffer", [this] { HideOffer(); });
}

void DanceBribeOffer::OnUpdate() {
    if (GameManager::gameState != GameState::Play || GameManager::gameMode != GameMode::Normal)
        return;
    LevelManager* levels = LevelManager::instance.Get();
    if (!levels || LevelManager::curLevelNum < firstLevel) return;
    gw::SceneObject* level = levels->lastClonedLevel.Get();
    if (!level || offeredLevel_.Get() == level || PlayerController::index != offerAtVisitor) return;
    offeredLevel_ = level;
    Cancel(arrivalTimer_);
    arrivalTimer_ = After(arrivalSeconds, [this] { ShowOffer(); });
}

void DanceBribeOffer::ShowOffer() {
    UIManager* ui = UIManager::instance.Get();
    LevelManager* levels = LevelManager::instance.Get();
    // The player may have left the level, or the level ended, while the visitor walked up.
    if (!ui || !levels || ui->gamePass || GameManager::gameState != GameState::Play) return;
    if (levels->lastClonedLevel.Get() != offeredLevel_.Get()) return;
    if (PlayerController::index != offerAtVisitor) return;
    gw::SceneObject* panel =
        (OffersDance(LevelManager::curLevelNum) ? ui->dancePanel : ui->bribePanel).Get();
    if (!panel) return;
    panel->SetActive(true);
    shownPanel_ = panel;
    Cancel(hideTimer_);
    hideTimer_ = After(showSeconds, [this] { HideOffer(); });
}

void DanceBribeOffer::HideOffer() {
    Cancel(hideTimer_);
    if (gw::SceneObject* panel = shownPanel_.Get()) panel->SetActive(false);
    shownPanel_ = nullptr;
}

void DanceBribeOffer::OnDisable() {
    Cancel(arrivalTimer_);
    Cancel(hideTimer_);
}
