/*
 * Sets up a game with a known level list for tests that click through it. The constructor installs
 * the recording vibrator and the destructor takes it out again. Start stores the progress first,
 * then builds the scene, replaces its levels and runs two frames, so the clicking and lookup
 * helpers need Start before them.
 */
#include "tests/choice/ChoiceFixture.h"

#include "game/Constants.h"
#include "game/content/GameScene.h"
#include "game/content/InspectionLevels.h"
#include "game/content/choice/ChoiceLevels.h"

namespace choice_test {

ChoiceTest::ChoiceTest() {
    // A phone whose vibrator plays effects with strengths.
    vibrator.SetOperatingSystem("Android OS / API-26 (test device)");
    vibrator.SetDeviceModel("Pixel 4a");
    gw::SetVibration(&vibrator);
}

ChoiceTest::~ChoiceTest() {
    // The vibrator belongs to this class and the scene to its base, so left alone the vibrator
    // would be destroyed first.
    scene.reset();  // before the vibrator goes
    gw::SetVibration(nullptr);
}

void ChoiceTest::Start(int level, int best) {
    prefs.SetInt(Constants::savedLevelNum, level);
    prefs.SetInt(Constants::bestLevelNum, best);
    PrepareStore();
    scene = std::make_unique<gw::Scene>();
    gw::BuildGameScene(*scene);
    // Every number in the list, before the stored level is created at the scene start.
    Levels().levels = WithChoiceLevels(std::vector<gw::Template>(24, Lv1Template()));
    LevelManager::levelTotalNum = static_cast<int32_t>(Levels().levels.size());
    Frames(2);
}

ChoiceLevel* ChoiceTest::Choice() {
    gw::SceneObject* level = LevelScene();
    return level ? level->Get<ChoiceLevel>() : nullptr;
}

bool ChoiceTest::Shown(const gw::Ref<gw::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

bool ChoiceTest::ClickAnswer(int answer) {
    return Click("levelC_Btn" + std::to_string(answer));
}

void ChoiceTest::ReachAnswers() {
    ASSERT_TRUE(Click("playBtn"));
    // Outlasts the 0.1 s wait before the announcement, which brings its OK button with it.
    Seconds(0.2);
    ASSERT_TRUE(Click("lvC1_OkBtn"));
}

int ChoiceTest::LogLinesStartingWith(const std::string& prefix) {
    int count = 0;
    for (const auto& line : Log()) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

}  // namespace choice_test
