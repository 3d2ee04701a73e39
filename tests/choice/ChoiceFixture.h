// The game scene with the choice levels at their numbers and copies of the first
// inspection level at every other number (so these tests stay about the choice levels and
// the grid), on the shared game fixture, with a recording vibrator.
#pragma once

#include <string>

#include "engine/platform/RecordingVibrator.h"
#include "game/levels/ChoiceLevel.h"
#include "tests/support/GameFixture.h"

namespace choice_test {

class ChoiceTest : public flow::GameTest {
protected:
    gw::RecordingVibrator vibrator;

    ChoiceTest();
    ~ChoiceTest() override;

    // Builds the game at this stored level (unlocked up to `best`) and runs its first frames.
    void Start(int level = 1, int best = 1);

    // The choice level of the live level scene, if it is one.
    ChoiceLevel* Choice();
    using GameTest::Shown;
    bool Shown(const gw::Ref<gw::SceneObject>& object);
    bool ClickAnswer(int answer);
    // Play on the menu, then OK on the signboard: the answers are up.
    void ReachAnswers();
    int LogLinesStartingWith(const std::string& prefix);
};

}  // namespace choice_test
