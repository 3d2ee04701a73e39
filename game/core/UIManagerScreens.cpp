// The navigation half of the UI manager: launch, menus, play, restart, home, the settings
// board and the camera views.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/Constants.h"
#include "game/core/DailyShift.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/RoundProgress.h"
#include "game/core/UIManager.h"
#include "game/services/RateManager.h"

// The first manager claims `instance`; one created while that is still set leaves it alone.
void UIManager::OnCreate() {
    if (!instance) instance = this;
    if (gw::SceneObject* camera = GetScene().FindWithTag("MainCamera"))
        if (auto* anim = camera->Get<gw::Animator>()) cameraAnim = anim;
    ButtonRegister();
    LoadGameData();
}

// The current main level is built behind the menu already, because StartGame in Normal mode makes
// none and plays what stands in the scene.
void UIManager::OnStart() {
    gw::Ads().StartServices();
    gw::Ads().ShowBanner();
    if (LevelManager* levels = LevelManager::instance.Get())
        levels->InstantiateNewLevel(LevelManager::curLevelNum);
}

void UIManager::ButtonRegister() {
    // A button the scene lacks is skipped. The lambda takes `op` by value, since wire has long
    // returned when a click comes.
    auto wire = [this](const gw::Ref<gw::Button>& button, const char* name,
                       void (UIManager::*op)()) {
        if (gw::Button* b = button.Get()) b->AddListener(this, name, [this, op] { (this->*op)(); });
    };
    wire(playBtn, "StartGame", &UIManager::StartGame);
    wire(dailyShiftBtn, "StartDailyShift", &UIManager::StartDailyShift);
    wire(shareBtn, "ShareSideLevel", &UIManager::ShareSideLevel);
    wire(playCodeBtn, "PlayCode", &UIManager::PlayCode);
    wire(levelBtn, "ShowLevelPanel", &UIManager::ShowLevelPanel);
    wire(settingBtn, "ShowSettings", &UIManager::ShowSettings);
    wire(rateBtn, "ShowRateApp", &UIManager::ShowRateApp);
    wire(levelBackBtn, "HideLevelPanel", &UIManager::HideLevelPanel);
    wire(upgradeEntryBtn, "ShowUpgradePanel", &UIManager::ShowUpgradePanel);
    wire(upgradeBackBtn, "HideUpgradePanel", &UIManager::HideUpgradePanel);
    wire(restartBtn, "RestartGame", &UIManager::RestartGame);
    wire(playHomeBtn, "HomeBack", &UIManager::HomeBack);
    wire(nextBtn, "EnterNextLevel", &UIManager::EnterNextLevel);
    wire(boardBtn, "ShowBoard", &UIManager::ShowBoard);
    wire(idBtn, "ShowID", &UIManager::ShowID);
    wire(okBtn, "OnOkBtnClick", &UIManager::OnOkBtnClick);
    wire(claimx2Btn, "OnCliamx2BtnClick", &UIManager::OnCliamx2BtnClick);
    wire(danceBtn, "ShowDanceReward", &UIManager::ShowDanceReward);
    wire(bribeBtn, "ShowBribeReward", &UIManager::ShowBribeReward);
    wire(retryBtn, "Retry", &UIManager::Retry);
}

void UIManager::LoadGameData() {
    // Any stored value but 0 counts as a first play.
    isFirst = gw::Prefs().GetInt(Constants::isFirst, 1) != 0;
    SetShown(tips, isFirst);
    SetShown(gameMenuPanel, true);
    SetShown(gamePlayPanel, false);
    SetShown(gamePassPanel, false);
}

// Builds the scene for `sideLevel` by handing its key to the LevelManager hook for its kind. With
// no such hook, or Kind::None, an empty template goes on to InstantiateSideLevel, whose answer
// decides the result.
bool UIManager::MakeSideLevel() {
    LevelManager* levels = LevelManager::instance.Get();
    std::optional<gw::Template> level;
    std::string label;
    if (levels && sideLevel.kind == SideLevel::Kind::DailyShift && levels->dailyShiftLevel) {
        level = levels->dailyShiftLevel(sideLevel.key);
        label = "Daily shift";
    } else if (levels && sideLevel.kind == SideLevel::Kind::LevelFile && levels->levelFileLevel) {
        level = levels->levelFileLevel(sideLevel.key);
        // "night.json" gives "night"; a name without ".json" stays whole, since rfind then returns
        // npos.
        label = sideLevel.key.substr(0, sideLevel.key.rfind(".json"));
    } else if (levels && sideLevel.kind == SideLevel::Kind::SharedCode && levels->sharedLevel) {
        // The message is dropped here: PlaySharedCode has already tried the code and shown what
        // was wrong with it.
        std::string error;
        level = levels->sharedLevel(sideLevel.key, error);
        label = "Shared level";
    }
    if (!levels || !levels->InstantiateSideLevel(std::move(level), label)) {
        // Cleared so that callers fall back to a main level: RestartGame then builds the current
        // one, and StartGame reports its start to RoundProgress.
        sideLevel = {};
        return false;
    }
    return true;
}

void UIManager::ShareSideLevel() {
    LevelManager* levels = LevelManager::instance.Get();
    const bool day = sideLevel.kind == SideLevel::Kind::DailyShift;
    if (!levels || !levels->shareCode || sideLevel.kind == SideLevel::Kind::None) return;
    // A level that came from a code is passed on under that same code; otherwise the hook makes
    // one, with `day` telling a date key from a file name.
    const std::string code = sideLevel.kind == SideLevel::Kind::SharedCode
                                 ? sideLevel.key
                                 : levels->shareCode(day, sideLevel.key);
    if (code.empty()) return;
    gw::TheClipboard().SetText(code);
    if (shareText) shareText->text = "Code copied: paste it to a friend!";
}

void UIManager::PlayCode() {
    PlaySharedCode(gw::TheClipboard().GetText());
}

// The code is tried before `sideLevel` changes, so a bad one leaves the side level and the open
// panel as they were. A good one is decoded again by MakeSideLevel from the stored key.
bool UIManager::PlaySharedCode(const std::string& code) {
    LevelManager* levels = LevelManager::instance.Get();
    if (!levels || !levels->sharedLevel) return false;
    std::string error;
    if (!levels->sharedLevel(code, error)) {
        if (playCodeText) playCodeText->text = error;
        return false;
    }
    if (playCodeText) playCodeText->text = "";
    sideLevel = {SideLevel::Kind::SharedCode, code};
    if (!MakeSideLevel()) return false;
    SetShown(levelPanel, false);
    // Must be Normal before StartGame: its Special branch would instantiate the current main level
    // after the side level has been made.
    GameManager::gameMode = GameMode::Normal;
    StartGame();
    return true;
}

void UIManager::StartDailyShift() {
    if (!DailyShift::Unlocked()) return;
    // The date is fixed here as the key, so a restart after midnight rebuilds the shift that was
    // begun, not the new day's.
    sideLevel = {SideLevel::Kind::DailyShift, DailyShift::Today()};
    if (!MakeSideLevel()) return;
    GameManager::gameMode = GameMode::Normal;
    StartGame();
}

void UIManager::StartLevelFile(const std::string& name) {
    sideLevel = {SideLevel::Kind::LevelFile, name};
    if (!MakeSideLevel()) return;
    SetShown(levelPanel, false);
    GameManager::gameMode = GameMode::Normal;
    StartGame();
}

void UIManager::StartGame() {
    DoVibrate(1);
    if (sideLevel.kind == SideLevel::Kind::None) RoundProgress::LevelBegan();
    if (isShowSetting && !clickedSetting) ShowSettings();  // the board stays with the menu
    if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), false);
    gamePass = false;
    // Special mode makes its level here and announces it 0.1 s later; Normal mode expects the
    // level to be in place and fires the camera's `go` trigger.
    if (GameManager::gameMode == GameMode::Special) {
        if (LevelManager* levels = LevelManager::instance.Get())
            levels->InstantiateNewLevel(LevelManager::curLevelNum);
        After(0.1f, [] { EventCenter::Broadcast(EventCenterType::LevelCStart); });
    } else {
        SetShown(desktopPhoto, true);
        if (gw::Animator* anim = cameraAnim.Get()) anim->SetEnabled(true);
        SetCameraTrigger(Constants::go);
        // One OK timer at a time: after a start at 0 s and a restart at 0.5 s the button is due at
        // 1.3 s, where the old timer would have shown it at 0.8 s, 0.3 s into the new start.
        Cancel(okTimer_);
        okTimer_ = After(0.8f, [this] { SetOkTrue(); });
    }
    SetShown(gameMenuPanel, false);
}

void UIManager::SetOkTrue() {
    if (okBtn) SetShown(&okBtn->Object(), true);
}

// A passed level can't be restarted. Otherwise the order matters: pending offers and timers go
// first, then the old level, then a fresh copy is made, and StartGame runs last because it plays
// what is there.
void UIManager::RestartGame() {
    if (gamePass) return;
    LeaveLevel();
    SetCameraTrigger(Constants::back);
    GameManager::gameMode = GameMode::Normal;
    GameManager::gameState = GameState::Menu;
    SetShown(gamePlayPanel, false);
    if (LevelManager* levels = LevelManager::instance.Get()) {
        levels->DestroyOldLevel();
        if (sideLevel.kind == SideLevel::Kind::None || !MakeSideLevel())
            levels->InstantiateNewLevel(LevelManager::curLevelNum);
    }
    StartGame();
    DoVibrate(1);
}

void UIManager::Retry() {
    SetShown(gameFailPanel, false);
    StartGame();
}

void UIManager::HomeBack() {
    if (gamePass) return;
    LeaveLevel();
    // From here Play starts the main level, which the end of this method builds for it.
    sideLevel = {};
    GameManager::gameState = GameState::Menu;
    ResetLevelData();
    // The OK button of a start that the player walked away from stays hidden.
    Cancel(okTimer_);
    if (okBtn) SetShown(&okBtn->Object(), false);
    SetShown(gameMenuPanel, true);
    SetShown(gamePlayPanel, false);
    SetShown(gamePassPanel, false);
    if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), true);
    if (LevelManager* levels = LevelManager::instance.Get())
        levels->InstantiateNewLevel(LevelManager::curLevelNum);
}

// What is still pending for the level being left belongs to it: an offer or a dance
// countdown must not let in a visitor of the fresh copy, and the next card due after a
// verdict must not skip the fresh copy's first visitor.
void UIManager::LeaveLevel() {
    HideOffers();
    SetShown(timerText, false);
    Cancel(changeTimer_);
}

void UIManager::ShowLevelPanel() {
    DoVibrate(1);
    if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), false);
    SetShown(levelPanel, true);
}

void UIManager::HideLevelPanel() {
    DoVibrate(1);
    // The upgrade entry belongs to the menu, so closing the grid in another state doesn't bring it
    // back.
    if (GameManager::gameState == GameState::Menu && upgradeEntryBtn)
        SetShown(&upgradeEntryBtn->Object(), true);
    SetShown(levelPanel, false);
}

void UIManager::ShowUpgradePanel() {
    if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), false);
    DoVibrate(1);
    SetShown(gameMenuPanel, false);
    SetShown(secondCam, true);
    SetShown(upgradePanel, true);
}

// Undoes ShowUpgradePanel and also sets the Menu state, which HideLevelPanel checks before it
// shows the upgrade entry again.
void UIManager::HideUpgradePanel() {
    DoVibrate(1);
    GameManager::gameState = GameState::Menu;
    SetShown(gameMenuPanel, true);
    if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), true);
    SetShown(secondCam, false);
    SetShown(upgradePanel, false);
}

// Toggles the board. While its tweens run, `clickedSetting` makes a tap just vibrate; otherwise a
// second toggle would set new tweens against the running ones.
void UIManager::ShowSettings() {
    DoVibrate(1);
    if (clickedSetting) return;  // still animating
    gw::SceneObject* board = settingBoard.Get();
    if (!board) return;
    const bool wasOpen = isShowSetting;
    isShowSetting = !isShowSetting;
    // Open, the board hangs from under the gear whatever its height.
    const auto* rect = board->Get<gw::RectTransform>();
    // Half the height is added so the top edge of a board pivoted at its centre stays at y -111:
    // one 250 high drops to -236, one 300 high to -261.
    const float drop = 111.0f + (rect ? rect->sizeDelta.y : 250.0f) * 0.5f;
    // Paused, tweens stand still: the board opens and folds at once.
    if (GetScene().time.timeScale == 0.0f) {
        // A tween left on the board would move it off these values once time runs again.
        // `clickedSetting` stays false here, so the next tap works at once.
        GetScene().tweens.KillTweensOf(*board);
        board->SetLocalScale(glm::vec3(wasOpen ? 0.0f : 1.0f));
        board->SetLocalPosition(wasOpen ? glm::vec3(2.0f, 0.0f, 0.0f)
                                        : glm::vec3(2.0f, -drop, 0.0f));
        return;
    }
    clickedSetting = true;
    gw::Tweens& tweens = GetScene().tweens;
    if (wasOpen) {
        tweens.Scale(*board, glm::vec3(0.0f), 0.2f)
            .SetEase(gw::Ease::OutQuad)
            .OnComplete(this, [this] { clickedSetting = false; });
        tweens.MoveLocal(*board, glm::vec3(2.0f, 0.0f, 0.0f), 0.2f);
    } else {
        // Opening slides first and grows after a 0.2 s delay, 0.4 s in all; the scale tween clears
        // the flag because it ends last.
        tweens.MoveLocal(*board, glm::vec3(2.0f, -drop, 0.0f), 0.2f);
        tweens.Scale(*board, glm::vec3(1.0f), 0.2f)
            .SetEase(gw::Ease::OutBack)
            .SetDelay(0.2f)
            .OnComplete(this, [this] { clickedSetting = false; });
    }
}

void UIManager::ShowID() {
    SetCameraTrigger(Constants::leftDisappear);
}

void UIManager::ShowBoard() {
    SetCameraTrigger(Constants::leftAppear);
}

void UIManager::ShowRateApp() {
    DoVibrate(1);
    RateManager::Rate(3);
}
