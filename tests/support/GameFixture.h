// The whole game scene in a test (shared by the test programs of the game flow and the
// choice levels): a fresh in-memory store, ads and links that write down
// what they are asked, a session of its own (the class-level state of a fresh process), a clock
// that stands still at a known time, and a player's hands (clicks and swipes through the screen,
// waiting in game time). Start() takes today's sign-in in the store first, so the menu
// starts with nothing over it; tests of the sign-in turn that off.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Links.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/content/InspectionLevels.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinManager.h"
#include "game/levels/InspectionLevel.h"
#include "game/services/VibratorManager.h"

namespace flow {

// Rewarded videos are granted at once, or held until the test grants them.
class TestAds : public gw::AdsBridge {
public:
    bool grantAtOnce = true;
    int interstitials = 0;
    int rewardedAsks = 0;
    Completion pending;

    void StartServices() override {}
    void ShowBanner() override {}
    bool ShowInterstitial() override {
        ++interstitials;
        return true;
    }
    void ShowRewardedVideo(Completion onRewarded) override {
        ++rewardedAsks;
        if (grantAtOnce)
            onRewarded("rewarded");
        else
            pending = std::move(onRewarded);
    }
    void Grant() {
        Completion c = std::move(pending);
        pending = nullptr;
        if (c) c("rewarded");
    }
};

class TestLinks : public gw::LinkOpener {
public:
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class GameTest : public ::testing::Test {
protected:
    std::optional<gw::OwnSession> session{std::in_place};
    gw::MemoryPrefStore prefs;
    gw::ManualClock clock{gw::DateTime{2026, 3, 2, 10, 0, 0}};
    TestAds ads;
    TestLinks links;
    std::unique_ptr<gw::Scene> scene;
    std::vector<std::string> log;

    GameTest();
    ~GameTest() override;
    // The game starts again in a fresh session, as a new process would, on the same store.
    void NewSession();

    // The coin plants beside the booth pay on their own as time passes. The tests of the
    // other payouts count coins, so the plants stand still unless a test lets them grow.
    bool earnersGrow = false;

    // Builds the game scene and runs its first frame (the stored level is created).
    void Start();
    // Off: Start() leaves the sign-in ladder as the store has it.
    bool signedInToday = true;
    // What Start() does to the store before the scene is built.
    void PrepareStore();
    // Adds copies of Lv1 until the level list is this long (offers and interstitials need
    // more levels than the game has yet). Call after Start.
    void LengthenLevelList(int levels);

    gw::Scene& S() { return *scene; }
    UIManager& Ui() { return *UIManager::instance; }
    LevelManager& Levels() { return *LevelManager::instance; }
    gw::SceneObject* LevelScene() { return Levels().lastClonedLevel.Get(); }
    InspectionLevel* Level();
    // Level scenes under the level parent that are not on their way out.
    int LiveLevelScenes();
    int LevelScenes();
    gw::SceneObject* Find(const std::string& name);
    bool Shown(const std::string& name);

    void Frames(int n);
    void Seconds(double seconds);
    // A click on a shown button, through the screen. False when nothing could be clicked.
    bool Click(const std::string& name);
    // A swipe that starts where no widget takes it.
    void Swipe(bool right);
    void Key(gw::Key key);

    // Menu to the desk: Play, wait for OK, OK.
    void StartLevel();
    // Waits until the visitor at the desk stands still, then judges it rightly or wrongly.
    void Verdict(bool right);
    PlayerController* VisitorAtDesk();
    bool WaitForDesk(double maxSeconds = 6.0);
    // Plays the current level from the menu with the given verdicts and waits for its pass panel.
    void PlayLevel(const std::vector<bool>& verdicts);

    std::vector<std::string>& Log();
    int LogCount(const std::string& fragment);  // lines that contain it
    int LogLines(const std::string& line);      // lines that are it
    // Lines since the last call that say an exception escaped a handler.
    int Exceptions();
};

}  // namespace flow
