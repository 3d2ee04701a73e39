// The scoring half of the UI manager: verdicts, stars, praise, the level's end, the
// rewards and the offers.
#include "game/core/UIManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/Constants.h"
#include "game/core/DailyShift.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelTable.h"
#include "game/core/RoundProgress.h"
#include "game/economy/CoinManager.h"
#include "game/economy/KeyPool.h"
#include "game/economy/PlayerLevel.h"
#include "game/economy/TownBonus.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"
#include "game/services/VibratorManager.h"

namespace {

// Slightly under one and two thirds, so 1 right out of 3 (0.3333) and 2 out of 3 (0.6667) reach
// their star despite float rounding.
constexpr float kOneStar = 0.333f;
constexpr float kTwoStars = 0.666f;
constexpr int kFlyingCoins = 20;
constexpr int kOfferReward = 500;

struct Praise {
    const char* text;
    glm::vec4 color;
    float tilt;
    glm::vec4 outline;  // dark for the wrong verdict, so it reads over its red flash
};

// The index is the streak of right verdicts: 0 is the wrong verdict's text, 1 and 2 have their
// own, and 3 or more stay at "Perfect!".
const Praise& PraiseFor(int index) {
    constexpr glm::vec4 kLight{1.0f}, kDark{0.16f, 0.05f, 0.05f, 1.0f};
    static const Praise kPraise[] = {
        {"Oh no!", {1.0f, 0.0f, 0.0f, 1.0f}, 10.0f, kDark},
        {"Good!", {0.0f, 0.627f, 1.0f, 1.0f}, 0.0f, kLight},
        {"Great!", {0.0f, 1.0f, 0.0f, 1.0f}, 10.0f, kLight},
        {"Perfect!", {1.0f, 0.588f, 0.0f, 1.0f}, -10.0f, kLight},
    };
    return kPraise[index >= 0 && index <= 2 ? index : 3];
}

}  // namespace

void UIManager::SetShown(const Object& object, bool shown) {
    if (gw::SceneObject* o = object.Get()) o->SetActive(shown);
}

bool UIManager::IsShown(const Object& object) {
    gw::SceneObject* o = object.Get();
    return o && o->ActiveSelf();
}

void UIManager::SetCameraTrigger(const char* trigger) {
    if (gw::Animator* anim = cameraAnim.Get()) anim->SetTrigger(trigger);
}

// The clamp lets the star code compare with exactly 1.0 for a full bar.
void UIManager::SetFill(float fill) {
    if (gw::Image* bar = fillImage.Get()) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// Stars are worked out from the bar itself, so a scene without one reads as empty and earns none.
float UIManager::Fill() const {
    gw::Image* bar = fillImage.Get();
    return bar ? bar->fillAmount : 0.0f;
}

void UIManager::HideOffers() {
    if (IsShown(bribePanel) || IsShown(dancePanel)) {
        SetShown(bribePanel, false);
        SetShown(dancePanel, false);
    }
}

void UIManager::HideAllStars() {
    for (auto* list : {&passStars, &stars, &starParticles})
        for (const Object& star : *list) SetShown(star, false);
}

// Moves a reward that is already owed: callers call CoinManager::Owe first, or the direct payment
// below would have nothing booked to pay from.
void UIManager::FlyCoins(const Object& from, int coins) {
    KeyPool* pool = KeyPool::Instance.Get();
    gw::SceneObject* source = from.Get();
    gw::Image* target = coinImage.Get();
    // Without coins to fly, the owed reward goes into the wallet at once.
    if (!pool || !source || !target) return CoinManager::PayOwed(gw::BigInt(coins));
    pool->Show(source->Position(), target->Object().Position(), coins, kFlyingCoins);
}

int UIManager::StarsForFill(float fill) {
    if (fill >= 1.0f) return 3;
    if (fill >= kTwoStars) return 2;
    if (fill >= kOneStar) return 1;
    return 0;
}

// A pass without any star still pays 10. Counts outside 0 to 3 are clamped to the table.
int UIManager::CoinsForStars(int starCount) {
    static const int kCoins[] = {10, 30, 60, 90};
    return kCoins[std::clamp(starCount, 0, 3)];
}

// Scores a right verdict and returns the new count, which the caller has to keep. `point` is the
// count before this verdict: 3 of 10 fills the bar to 0.4 and lights the first star. With 2 points
// in all, the bar goes 0.5, then 1.0, lighting the first and third stars.
int UIManager::GetPoint(int point, int totalPoint) {
    ++correctIndex;
    ShowRewardText(correctIndex);
    SetFill(static_cast<float>(point + 1) / static_cast<float>(totalPoint));
    // Only the band the bar is in now lights up; a bar that jumps a band skips its star.
    const float f = Fill();
    int band = -1;
    if (f >= 1.0f)
        band = 2;
    else if (f >= kTwoStars)
        band = 1;
    else if (f >= kOneStar)
        band = 0;
    AudioManager::PlaySFX(sfx::kRight);
    if (band >= 0) {
        // Asked before the star is shown below, so its sound plays when it first lights up and not
        // at each further point in the same band.
        if (!IsShown(stars[static_cast<size_t>(band)])) AudioManager::PlaySFX(sfx::kStar);
        SetShown(starParticles[static_cast<size_t>(band)], true);
        SetShown(stars[static_cast<size_t>(band)], true);
    }
    return point + 1;
}

// Scores a wrong verdict: the streak ends but the count comes back unchanged, so with the same
// total the bar stays where it is. PlayerController::Leave reads the zeroed correctIndex right
// after the Check event to choose the visitor's face.
int UIManager::LosePoint(int point, int totalPoint) {
    correctIndex = 0;
    ShowRewardText(0);
    for (gw::Shake* shake : {praiseShake.Get(), barShake.Get()})
        if (shake) shake->Play();
    if (gw::Flash* flash = wrongFlash.Get()) flash->Play();
    AudioManager::PlaySFX(sfx::kWrong);
    SetFill(static_cast<float>(point) / static_cast<float>(totalPoint));
    // The star above the bar's band, which is not lit: a wrong verdict takes no star away.
    const float f = Fill();
    int above = -1;
    if (f >= 0.0f && f < kOneStar)
        above = 0;
    else if (f >= kOneStar && f < kTwoStars)
        above = 1;
    else if (f >= kTwoStars && f < 1.0f)
        above = 2;
    if (above >= 0) SetShown(stars[static_cast<size_t>(above)], false);
    return point;
}

// Shows the praise for a streak: 0.6 s growing with a bounce, then 0.6 s shrinking away. The text,
// colours and tilt change at once, even if an earlier praise is still on screen.
void UIManager::ShowRewardText(int index) {
    gw::Text* text = rewardText.Get();
    if (!text) return;
    const Praise& praise = PraiseFor(index);
    text->text = praise.text;
    text->color = praise.color;
    text->outlineColor = praise.outline;
    gw::SceneObject& object = text->Object();
    object.SetLocalEuler(glm::vec3(0.0f, 0.0f, praise.tilt));
    // A new praise takes over from one that is still growing or shrinking.
    gw::Tweens& tweens = GetScene().tweens;
    tweens.KillTweensOf(object);
    // The shrink starts in a later frame, when the text may be gone; the Ref is checked then
    // instead of keeping a bare pointer.
    gw::Ref<gw::SceneObject> target = &object;
    tweens.Scale(object, glm::vec3(1.0f), 0.6f)
        .SetEase(gw::Ease::OutBounce)
        .OnComplete(this, [this, target] {
            if (gw::SceneObject* o = target.Get())
                GetScene().tweens.Scale(*o, glm::vec3(0.0f), 0.6f).SetEase(gw::Ease::InBack);
        });
}

void UIManager::LightGreen() {
    if (gw::Animator* lamp = greenLightAnim.Get()) lamp->SetTrigger("light");
}

void UIManager::LightRed() {
    if (gw::Animator* lamp = redLightAnim.Get()) lamp->SetTrigger("light");
}

void UIManager::ShowCheckImg(bool check) {
    SetShown(checkImgOK, check);
    SetShown(checkImgNo, !check);
}

// Does nothing when the image already has this sprite. An empty sprite clears the image.
void UIManager::SetSprite(gw::Image* image, const gw::SpriteRef& sprite) {
    if (!image || image->sprite == sprite) return;
    image->sprite = nullptr;
    if (sprite) image->sprite = sprite;
}

void UIManager::SetLevelCondition(const std::string& condition) {
    if (gw::Text* text = levelCondiText.Get()) text->text = condition;
}

void UIManager::ShowRule(const std::string& condition, const gw::SpriteRef& icon, bool allowed) {
    // A choice level before this one may have left its title card up.
    ShowRuleParts(true);
    SetLevelCondition(condition);
    SetSprite(conditionImg.Get(), icon);
    ShowCheckImg(allowed);
}

void UIManager::ShowTitleCard(const std::string& title) {
    ShowRuleParts(false);
    SetShown(checkImgOK, false);
    SetShown(checkImgNo, false);
    if (gw::Text* text = levelTitleText.Get()) text->text = title;
}

// The rule text with its icon and the title card take each other's place: showing one hides the
// other. The check marks are not covered; ShowRule and ShowTitleCard set those themselves.
void UIManager::ShowRuleParts(bool shown) {
    if (gw::Text* text = levelCondiText.Get()) text->Object().SetActive(shown);
    if (gw::Image* image = conditionImg.Get()) image->Object().SetActive(shown);
    if (gw::Text* text = levelTitleText.Get()) text->Object().SetActive(!shown);
}

// Runs after each verdict, swiped or bribed. Offers go away first, which also makes a late video
// grant for them fall through, since the reward callbacks check that their panel is still shown.
void UIManager::PlayChangeAnim() {
    HideOffers();
    if (isFirst) {
        // The tips are for the first verdict only; the stored 0 carries that over to later runs.
        SetShown(tips, false);
        isFirst = false;
        gw::Prefs().SetInt(Constants::isFirst, 0);
    }
    SetCameraTrigger(Constants::change);
    // A second verdict within half a second restarts the wait, so one Change event goes out
    // instead of two.
    Cancel(changeTimer_);
    changeTimer_ = After(0.5f, [] { EventCenter::Broadcast(EventCenterType::Change); });
    // A verdict during the dance stops its countdown: no automatic verdict follows.
    if (IsShown(timerText)) SetShown(timerText, false);
}

// Visitors ignore input until the state is Play, so this press is what opens the desk.
void UIManager::OnOkBtnClick() {
    GameManager::gameState = GameState::Play;
    GameManager::gameMode = GameMode::Normal;
    if (okBtn) SetShown(&okBtn->Object(), false);
    SetShown(gamePlayPanel, true);
    SetCameraTrigger(Constants::ok);
    EventCenter::Broadcast(EventCenterType::ActiveRespiratorBtn);
}

// Settles a passed level. The state is set to Pass early, so a second call returns at once and
// nothing is counted or paid twice. Side levels branch off before any of the main levels' records
// are touched.
void UIManager::GamePass() {
    if (GameManager::gameState == GameState::Pass) return;
    HideOffers();
    GameManager::gameState = GameState::Pass;
    gw::Log("显示过关界面============================");
    if (sideLevel.kind != SideLevel::Kind::None) return SideLevelPass();
    if (shareBtn) SetShown(&shareBtn->Object(), false);
    if (shareText) shareText->text = "";
    const std::string bestKey = Constants::bestStar + std::to_string(LevelManager::curLevelNum);
    // Stays open to the end of the method, so the stars, round, unlock and owed coins are stored
    // as one pass.
    gw::PrefTransaction pass;
    const int best = gw::Prefs().GetInt(bestKey, 0);
    const int starCount = StarsForFill(Fill());
    passCoinNum = CoinsForStars(starCount);
    // Lights the stars from the first up without gaps, unlike the row during play, where a jumping
    // bar can skip one.
    for (int i = 0; i < starCount; ++i) SetShown(passStars[static_cast<size_t>(i)], true);
    // Equal counts are written too, so a first pass with 0 stars still leaves a record under its
    // key.
    if (starCount >= best) gw::Prefs().SetInt(bestKey, starCount);
    PlayerLevel::AddStars(starCount);
    // The best-star key and the round need the number of the level just passed, so both are
    // handled before UnlockNextLevel. The saved level number is read after it.
    const auto round = RoundProgress::LevelPassed(LevelManager::curLevelNum,
                                                  LevelManager::levelTotalNum, starCount);
    if (passCoinText) passCoinText->text = " + " + std::to_string(passCoinNum);
    if (passCoinx2Text) passCoinx2Text->text = std::to_string(passCoinNum);
    // Sets passTownBonus as well as the label, so it has to come before the sum is owed below.
    ShowTownBonus(starCount == 3 ? town_bonus::ForThreeStars(town_bonus::Current()) : 0);
    if (LevelManager* levels = LevelManager::instance.Get()) levels->UnlockNextLevel();
    gw::Prefs().SetInt(Constants::savedLevelNum, LevelManager::curLevelNum);
    // The reward and the town bonus are the pass's: owed with the stored pass, in its commit.
    CoinManager::Owe(gw::BigInt(passCoinNum) + gw::BigInt(passTownBonus));
    SetShown(gamePlayPanel, false);
    SetShown(gamePassPanel, true);
    if (RoundCompletePanel* panel = roundCompletePanel.Get(); panel && round) panel->Show(*round);
    AudioManager::PlaySFX(sfx::kPass);
    // The level number is read when the timer fires, two seconds after the pass, not at the pass
    // itself.
    After(2.0f, [] {
        if (LevelManager::curLevelNum > 2) gw::Ads().ShowInterstitial();
    });
}

// Remembers the bonus for Owe and EnterNextLevel even when there is no label. A bonus of 0 hides
// the label.
void UIManager::ShowTownBonus(int32_t bonus) {
    passTownBonus = bonus;
    if (gw::Text* text = townBonusText.Get()) {
        text->text = "Town bonus + " + CoinManager::BigToString(gw::BigInt(bonus));
        text->Object().SetActive(bonus > 0);
    }
}

// A side level pays as a level does and keeps its stars under its date or file name; the
// main levels' stars, unlocks, round and rank stay as they were.
void UIManager::SideLevelPass() {
    // Groups the side level's stars and its reward in one commit, as in GamePass.
    gw::PrefTransaction pass;
    const int starCount = StarsForFill(Fill());
    passCoinNum = CoinsForStars(starCount);
    for (int i = 0; i < starCount; ++i) SetShown(passStars[static_cast<size_t>(i)], true);
    // The key is the date or file name under which the stars are kept. Since curLevelNum is not
    // changed here, EnterNextLevel comes back to the main level the player was on.
    if (sideLevel.kind == SideLevel::Kind::DailyShift)
        DailyShift::Passed(sideLevel.key, starCount);
    else if (sideLevel.kind == SideLevel::Kind::LevelFile)
        DailyShift::LevelFilePassed(sideLevel.key, starCount);
    // Only side levels offer sharing; GamePass hides this button for the others. The emptied text
    // removes any message left from an earlier share.
    if (shareBtn) SetShown(&shareBtn->Object(), true);
    if (shareText) shareText->text = "";
    if (passCoinText) passCoinText->text = " + " + std::to_string(passCoinNum);
    if (passCoinx2Text) passCoinx2Text->text = std::to_string(passCoinNum);
    ShowTownBonus(starCount == 3 ? town_bonus::ForThreeStars(town_bonus::Current()) : 0);
    CoinManager::Owe(gw::BigInt(passCoinNum) + gw::BigInt(passTownBonus));
    SetShown(gamePlayPanel, false);
    SetShown(gamePassPanel, true);
    AudioManager::PlaySFX(sfx::kPass);
}

void UIManager::GameFail() {
    SetShown(gameFailPanel, true);
    AudioManager::PlaySFX(sfx::kFail);
}

// Leaves the pass panel: pays out what the pass owes, returns to the menu and makes the current
// level. The coins take off from the claim button, so the flight is started before the panel is
// hidden.
void UIManager::EnterNextLevel() {
    DoVibrate(1);
    sideLevel = {};  // after a side level, the current level is made again
    if (claimx2Btn) FlyCoins(&claimx2Btn->Object(), passCoinNum);
    // The town bonus lands with the reward's coins; it is paid once, by this flight.
    if (KeyPool* pool = KeyPool::Instance.Get(); pool && pool->Flying() && passTownBonus > 0)
        pool->CarryBeside(passTownBonus);
    else if (passTownBonus > 0)
        CoinManager::PayOwed(gw::BigInt(passTownBonus));  // no coins fly it
    // Cleared so that another call cannot pay the same bonus again.
    passTownBonus = 0;
    SetShown(gamePassPanel, false);
    SetShown(gamePlayPanel, false);
    SetShown(gameMenuPanel, true);
    LevelManager* levels = LevelManager::instance.Get();
    // A choice level does its own short reset and returns before ResetLevelData, which would send
    // the camera back and clear gamePass.
    if (LevelManager::IsChoiceLevelNum(LevelManager::curLevelNum)) {
        // The camera keeps its view; the pass stays pending until the choice level starts.
        correctIndex = 0;
        if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), true);
        SetFill(0.0f);
        HideAllStars();
        if (levels) levels->InstantiateNewLevel(LevelManager::curLevelNum);
        return;
    }
    if (levels) levels->InstantiateNewLevel(LevelManager::curLevelNum);
    ResetLevelData();
}

// Clears what the last level left on screen and in the streak. This much happens in any game
// state; remaking the level below is skipped in the menu state.
void UIManager::ResetLevelData() {
    gamePass = false;
    correctIndex = 0;
    SetShown(passParticle, false);
    if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), true);
    SetFill(0.0f);
    HideAllStars();
    SetCameraTrigger(Constants::back);
    if (GameManager::gameState == GameState::Menu) return;
    gw::Log("当前关卡：====================" + std::to_string(LevelManager::curLevelNum));
    const int level = LevelManager::curLevelNum;
    // The level table decides which levels are made again here, in addition to the
    // InstantiateNewLevel call in EnterNextLevel.
    if (LevelManager::Table().RemadeAtReset(level)) {
        if (upgradeEntryBtn) SetShown(&upgradeEntryBtn->Object(), true);
        if (LevelManager* levels = LevelManager::instance.Get()) levels->InstantiateNewLevel(level);
    }
}

// Pays the doubled reward once the video grants it. The pass has already owed the first half:
// three stars owe 90 there and 90 more here, and passCoinNum becomes 180 for the single flight in
// EnterNextLevel. That call also hides the pass panel, so a repeated grant stops at the check.
void UIManager::OnCliamx2BtnClick() {
    gw::Ref<UIManager> self = this;
    gw::Ads().ShowRewardedVideo([self](const std::string&) {
        UIManager* ui = self.Get();
        // A late grant after the player already went on must not pay the level twice.
        if (!ui || !IsShown(ui->gamePassPanel)) return;
        CoinManager::Owe(gw::BigInt(ui->passCoinNum));  // the second half of the doubled reward
        ui->passCoinNum *= 2;
        gw::Log("coin" + std::to_string(ui->passCoinNum));
        // One flight of the doubled amount: Next's own flight pays it.
        ui->EnterNextLevel();
    });
}

// The grant may come long after the tap, so the manager is held by a Ref and the offer is checked
// again. Hiding the panel first makes a second grant harmless and lets swipes through again, since
// ReadTouch blocks them while it is up.
void UIManager::ShowDanceReward() {
    gw::Ref<UIManager> self = this;
    gw::Ads().ShowRewardedVideo([self](const std::string&) {
        UIManager* ui = self.Get();
        // The offer is over (a verdict came, or it went away) before the video paid out.
        if (!ui || !IsShown(ui->dancePanel)) return;
        SetShown(ui->dancePanel, false);
        EventCenter::Broadcast(EventCenterType::Dance);
        // Showing the number starts the ten-second countdown; if no verdict comes before it runs
        // out, the dancing visitor is let in.
        SetShown(ui->timerText, true);
        CoinManager::Owe(gw::BigInt(kOfferReward));
        ui->FlyCoins(ui->danceCoin, kOfferReward);
    });
}

// Unlike the dance, there is no countdown: the event lets the visitor at the desk in at once,
// unjudged, and moves the others forward. The panel is hidden before the event, so the offer is
// already closed when the listeners run.
void UIManager::ShowBribeReward() {
    gw::Ref<UIManager> self = this;
    gw::Ads().ShowRewardedVideo([self](const std::string&) {
        UIManager* ui = self.Get();
        if (!ui || !IsShown(ui->bribePanel)) return;
        SetShown(ui->bribePanel, false);
        EventCenter::Broadcast(EventCenterType::DanceBribeOver);
        // Owed before the flight, so the reward is on the books even if the coins do not get to
        // land.
        CoinManager::Owe(gw::BigInt(kOfferReward));
        ui->FlyCoins(ui->bribeCoin, kOfferReward);
    });
}

void UIManager::DoVibrate(int id) {
    VibratorManager::Trigger(id);
}
