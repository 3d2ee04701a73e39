#include "tests/choice/ChoiceFixture.h"

#include "game/content/ProcessState.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameScene.h"
#include "game/content/InspectionLevels.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/core/Constants.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerController.h"
#include "game/economy/CoinManager.h"
#include "game/services/AndroidTaptic.h"
#include "game/services/VibratorManager.h"

namespace choice_test {

ChoiceTest::ChoiceTest() {
    gw::SetPrefs(&prefs);
    gw::SetAds(&ads);
    gw::SetVibration(&vibrator);
    ResetProcessState();
    gw::SetLogCapture(true);
    gw::SetLogQuiet(true);
}

ChoiceTest::~ChoiceTest() {
    scene.reset();
    gw::SetLogCapture(false);
    gw::SetLogQuiet(false);
    ResetProcessState();
    gw::SetVibration(nullptr);
    gw::SetAds(nullptr);
    gw::SetPrefs(nullptr);
}

void ChoiceTest::ResetProcessState() { ResetProcessStateForTests(); }

void ChoiceTest::Start(int level, int best) {
    prefs.SetInt(Constants::savedLevelNum, level);
    prefs.SetInt(Constants::bestLevelNum, best);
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

gw::SceneObject* ChoiceTest::Find(const std::string& name) {
    return scene->FindAny(name);
}

bool ChoiceTest::Shown(const std::string& name) {
    gw::SceneObject* o = Find(name);
    return o && o->ActiveInHierarchy();
}

bool ChoiceTest::Shown(const gw::Ref<gw::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

void ChoiceTest::Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step();
}

void ChoiceTest::Seconds(double seconds) {
    Frames(static_cast<int>(seconds * 60.0 + 0.5));
}

bool ChoiceTest::Click(const std::string& name) {
    gw::SceneObject* o = Find(name);
    auto* button = o ? o->Get<gw::Button>() : nullptr;
    auto* rect = o ? o->Get<gw::RectTransform>() : nullptr;
    if (!button || !rect || !o->ActiveInHierarchy()) return false;
    const glm::vec2 at = rect->ScreenRect().Center();
    if (scene->Ui().ButtonAt(*scene, at) != button) return false;
    scene->input.PointerDown(at);
    scene->Step();
    scene->input.PointerUp(at);
    scene->Step();
    return true;
}

bool ChoiceTest::ClickAnswer(int answer) {
    return Click("levelC_Btn" + std::to_string(answer));
}

void ChoiceTest::ReachAnswers() {
    ASSERT_TRUE(Click("playBtn"));
    Seconds(0.2);
    ASSERT_TRUE(Click("lvC1_OkBtn"));
}

std::vector<std::string>& ChoiceTest::Log() {
    for (auto& line : gw::TakeCapturedLog()) log.push_back(std::move(line));
    return log;
}

int ChoiceTest::LogLines(const std::string& wanted) {
    int count = 0;
    for (const auto& line : Log()) count += line == wanted ? 1 : 0;
    return count;
}

int ChoiceTest::LogLinesStartingWith(const std::string& prefix) {
    int count = 0;
    for (const auto& line : Log()) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

int ChoiceTest::Exceptions() {
    int count = 0;
    for (const auto& line : Log()) count += line.find("exception in") != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace choice_test
