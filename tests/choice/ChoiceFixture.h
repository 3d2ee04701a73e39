// The game scene with the choice levels at their numbers and copies of the first
// inspection level at every other number (so these tests stay about the choice levels and
// the grid), a fresh in-memory store, ads granted at once,
// a recording vibrator, the class-level state of a fresh process, and a player's hands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/AdsBridge.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelManager.h"
#include "game/core/UIManager.h"
#include "game/levels/ChoiceLevel.h"

namespace choice_test {

class GrantingAds : public gw::AdsBridge {
public:
    void StartServices() override {}
    void ShowBanner() override {}
    bool ShowInterstitial() override { return true; }
    void ShowRewardedVideo(Completion onRewarded) override { onRewarded("rewarded"); }
};

class ChoiceTest : public ::testing::Test {
protected:
    gw::MemoryPrefStore prefs;
    GrantingAds ads;
    gw::RecordingVibrator vibrator;
    std::unique_ptr<gw::Scene> scene;
    std::vector<std::string> log;

    ChoiceTest();
    ~ChoiceTest() override;
    static void ResetProcessState();

    // Builds the game at this stored level (unlocked up to `best`) and runs its first frames.
    void Start(int level = 1, int best = 1);

    UIManager& Ui() { return *UIManager::instance; }
    LevelManager& Levels() { return *LevelManager::instance; }
    gw::SceneObject* LevelScene() { return Levels().lastClonedLevel.Get(); }
    // The choice level of the live level scene, if it is one.
    ChoiceLevel* Choice();
    gw::SceneObject* Find(const std::string& name);
    // Shown in the hierarchy.
    bool Shown(const std::string& name);
    bool Shown(const gw::Ref<gw::SceneObject>& object);

    void Frames(int n);
    void Seconds(double seconds);
    // A click on a shown button through the screen; false when it could not be clicked.
    bool Click(const std::string& name);
    bool ClickAnswer(int answer);
    // Play on the menu, then OK on the signboard: the answers are up.
    void ReachAnswers();

    std::vector<std::string>& Log();
    int LogLines(const std::string& line);
    int LogLinesStartingWith(const std::string& prefix);
    int Exceptions();
};

}  // namespace choice_test
