/*
 * Checks on every update whether the current level is due its offer, then shows one panel and
 * starts a timer to hide it. The level object is remembered, not its number, so another object
 * with the same number gets its own offer.
 */
#include "game/core/DanceBribeOffer.h"

#include <vector>

#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"

void DanceBribeOffer::OnCreate() {
    // Both buttons share one handler, since shownPanel_ tells which panel to close.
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
    // Marked before the attempt, so a level gets one try even when ShowOffer returns early.
    offeredLevel_ = level;
    ShowOffer();
}

bool DanceBribeOffer::VisitorAwaitsVerdict(gw::SceneObject& level) const {
    std::vector<PlayerController*> visitors;
    level.GetAllInChildren(visitors);
    // The first visitor at the current index decides; with none there, the answer is false.
    for (PlayerController* v : visitors)
        if (v->playerIndex == PlayerController::index)
            return !v->waitting && !v->accept && !v->reject;
    return false;
}

void DanceBribeOffer::ShowOffer() {
    UIManager* ui = UIManager::instance.Get();
    LevelManager* levels = LevelManager::instance.Get();
    gw::SceneObject* level = levels ? levels->lastClonedLevel.Get() : nullptr;
    if (!ui || !level || ui->gamePass || !VisitorAwaitsVerdict(*level)) return;
    gw::SceneObject* panel =
        (OffersDance(LevelManager::curLevelNum) ? ui->dancePanel : ui->bribePanel).Get();
    if (!panel) return;
    panel->SetActive(true);
    AudioManager::PlaySFX(sfx::kOffer);
    shownPanel_ = panel;
    // An older timer must not close the new panel early.
    Cancel(hideTimer_);
    hideTimer_ = After(showSeconds, [this] { HideOffer(); });
}

void DanceBribeOffer::HideOffer() {
    Cancel(hideTimer_);
    if (gw::SceneObject* panel = shownPanel_.Get()) panel->SetActive(false);
    shownPanel_ = nullptr;
}

void DanceBribeOffer::OnDisable() {
    // The timer's callback uses this object, so it is not left pending.
    Cancel(hideTimer_);
}
