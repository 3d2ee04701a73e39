// The choice levels: the common flow from announcement to ending, each answer's outcome,
// retry, and the shared answer buttons answering only the live level.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LevelTableText.h"
#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"

#include "engine/platform/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Constants.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "tests/choice/ChoiceFixture.h"

namespace choice_test {
namespace {

struct AnswerCase {
    int level;  // the level number: 4, 8, ... 24
    int answer;
};

// Which answer passes each choice level, and its announcement, in play order: the game's
// design, which the level records must keep (each ending's time comes from the record).
constexpr int kPassingAnswers[] = {2, 3, 2, 2, 1, 3};
const char* const kAnnouncements[] = {
    "The dinosaur king is about to enter. It's said that he likes beef",
    "We have a pirate here. Please deal with him",
    "We have an alien guest. Please entertain him",
    "Someone carries a bomb, please stop him!",
    "A robot is at the gate and its battery is almost empty. Please help it",
    "The queen is coming to visit. Please welcome her",
};

std::vector<AnswerCase> AllAnswers() {
    std::vector<AnswerCase> cases;
    for (int k = 0; k < 6; ++k)
        for (int a = 1; a <= 3; ++a) cases.push_back({4 * (k + 1), a});
    return cases;
}

// The choice records in play order, as the level table holds them.
nlohmann::json ChoiceRecord(int level) {
    const auto table = nlohmann::json::parse(gw::settings::kLevelTableText);
    int choices = 0;
    for (const auto& record : table["levels"])
        if (record["kind"] == "choice" && ++choices == level / 4) return record;
    return {};
}

class ChoiceAnswer : public ChoiceTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ChoiceAnswer, PlaysItsOutcomeAndEndsTheLevelAsItsRecordSays) {
    const AnswerCase c = GetParam();
    const nlohmann::json record = ChoiceRecord(c.level);
    ASSERT_FALSE(record.is_null());
    const nlohmann::json& ending = record["answers"][c.answer - 1];
    const bool passes = ending["ending"] == "pass";
    const float endsAt = ending["endAt"].get<float>();
    EXPECT_EQ(passes, kPassingAnswers[c.level / 4 - 1] == c.answer);
    Start(c.level, c.level);
    ChoiceLevel* level = Choice();
    ASSERT_NE(level, nullptr);
    // Created behind the menu: the special mode, the panel up, nothing to press yet.
    EXPECT_EQ(GameManager::gameMode, GameMode::Special);
    EXPECT_TRUE(Shown(Ui().levelC_Panel));
    EXPECT_FALSE(Shown("lvC1_OkBtn"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(Shown("levelC_Btn" + std::to_string(i)));
        EXPECT_EQ(Find("levelC_Btn" + std::to_string(i))->Get<gw::Image>()->sprite,
                  choice_art::AnswerPicture(record["pictures"][i - 1].get<std::string>()));
    }

    // Play: a fresh copy, whose announcement comes 0.1 s later; no camera move, no desk OK.
    ASSERT_TRUE(Click("playBtn"));
    level = Choice();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(Shown(level->kanban));
    Seconds(0.15);
    EXPECT_TRUE(Shown(level->kanban));
    EXPECT_EQ(level->conditionText->text, kAnnouncements[c.level / 4 - 1]);
    EXPECT_TRUE(Shown("lvC1_OkBtn"));
    EXPECT_FALSE(Shown("okBtn"));
    EXPECT_TRUE(Shown(Ui().tempBuildings));
    EXPECT_EQ(GameManager::gameState, GameState::Play);

    // OK: the signboard goes and the three answers come.
    ASSERT_TRUE(Click("lvC1_OkBtn"));
    EXPECT_FALSE(Shown(level->kanban));
    EXPECT_FALSE(Shown("lvC1_OkBtn"));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown("levelC_Btn" + std::to_string(i)));

    // The answer: the panel goes at once, the ending comes on time.
    ASSERT_TRUE(ClickAnswer(c.answer));
    EXPECT_FALSE(Shown(Ui().levelC_Panel));
    EXPECT_FALSE(ClickAnswer(c.answer == 1 ? 2 : 1));
    Seconds(endsAt - 0.1);
    EXPECT_FALSE(Shown("gamePassPanel"));
    EXPECT_FALSE(Shown("gameFailPanel"));
    Seconds(0.2);
    EXPECT_EQ(Shown("gamePassPanel"), passes);
    EXPECT_EQ(Shown("gameFailPanel"), !passes);
    EXPECT_FALSE(Shown(Ui().tempBuildings));
    if (passes) {
        EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, 1.0f);
        for (const auto& star : Ui().passStars) EXPECT_TRUE(Shown(star));
        EXPECT_EQ(prefs.GetInt(Constants::bestStar + std::to_string(c.level)), 3);
        EXPECT_EQ(Ui().passCoinNum, 90);
        EXPECT_EQ(GameManager::gameMode, GameMode::Normal);
        EXPECT_EQ(LevelManager::curLevelNum, c.level + 1);
        EXPECT_EQ(LogLines("过关============================"), 1);
    } else {
        EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, 0.0f);
        EXPECT_EQ(GameManager::gameMode, GameMode::Special);
        EXPECT_EQ(LevelManager::curLevelNum, c.level);
        EXPECT_EQ(LogLines("失败============================"), 1);
    }
    EXPECT_EQ(level->PassingAnswer() == c.answer, passes);
    EXPECT_EQ(Exceptions(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, ChoiceAnswer, ::testing::ValuesIn(AllAnswers()),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                             return "Level" + std::to_string(info.param.level) + "Answer" +
                                    std::to_string(info.param.answer);
                         });

using ChoiceFlow = ChoiceTest;

TEST_F(ChoiceFlow, RetryAfterAFailReplaysTheSameLevelFromItsAnnouncement) {
    Start(8, 8);
    const glm::vec4 boothSky = gw::FindMainCamera(S())->skyTop;
    ReachAnswers();
    ASSERT_TRUE(ClickAnswer(2));
    Seconds(5.2);
    ASSERT_TRUE(Shown("gameFailPanel"));
    gw::Ref<gw::SceneObject> failed = LevelScene();
    gw::SceneObject* camera = scene->FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    const glm::vec3 stage = camera->Position();

    // The camera stays on the stage through the replay.
    ASSERT_TRUE(Click("retryBtn"));
    EXPECT_EQ(camera->Position(), stage);
    EXPECT_FALSE(Shown("gameFailPanel"));
    EXPECT_FALSE(failed);  // a fresh copy replaced it
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->condition, kAnnouncements[1]);  // the second choice level's
    EXPECT_EQ(LevelManager::curLevelNum, 8);
    Seconds(0.15);
    EXPECT_TRUE(Shown(Choice()->kanban));
    EXPECT_TRUE(Shown("lvC1_OkBtn"));
    EXPECT_TRUE(Shown(Ui().levelC_Panel));

    EXPECT_EQ(camera->Position(), stage);
    ASSERT_TRUE(Click("lvC1_OkBtn"));
    ASSERT_TRUE(ClickAnswer(3));
    Seconds(5.2);
    EXPECT_TRUE(Shown("gamePassPanel"));
    // The harbour's own sky, until Next gives the booth's camera its own view and sky back.
    EXPECT_NE(camera->Get<gw::Camera>()->skyTop, boothSky);
    ASSERT_TRUE(Click("nextBtn"));
    EXPECT_NE(camera->Position(), stage);
    EXPECT_EQ(camera->Get<gw::Camera>()->skyTop, boothSky);
    EXPECT_EQ(LogLines("过关============================"), 1);
    EXPECT_EQ(Exceptions(), 0);
}

// Answer 2 passes level 4. Level 5 is a copy of the inspection level, so Play must bring the desk
// OK and not the signboard's.
TEST_F(ChoiceFlow, AfterAPassTheNextNormalLevelStartsWithTheCameraMove) {
    Start(4, 4);
    ReachAnswers();
    ASSERT_TRUE(ClickAnswer(2));
    Seconds(5.2);
    ASSERT_TRUE(Click("nextBtn"));
    EXPECT_EQ(LevelManager::curLevelNum, 5);
    // An inspection level has no ChoiceLevel component, so the lookup gives null.
    EXPECT_EQ(Choice(), nullptr);
    ASSERT_TRUE(Click("playBtn"));
    Seconds(0.9);
    EXPECT_TRUE(Shown("okBtn"));
    EXPECT_FALSE(Shown("lvC1_OkBtn"));
}

TEST_F(ChoiceFlow, TheMenuBoardIsTheTitleCardAndTheNextLevelsRuleComesBackWhole) {
    Start(4, 4);
    ASSERT_NE(Choice(), nullptr);
    // No rule, so no icon, no sign and no rule text: the announcement alone.
    for (const char* rulePart : {"conditionImg", "checkImgOK", "checkImgNo", "levelCondiText"})
        EXPECT_FALSE(Shown(rulePart)) << rulePart;
    EXPECT_TRUE(Shown("levelTitleText"));
    EXPECT_EQ(Ui().levelTitleText->text,
              "The dinosaur king is about to enter. It's said that he likes beef");

    ReachAnswers();
    ASSERT_TRUE(ClickAnswer(2));
    Seconds(5.2);
    ASSERT_TRUE(Click("nextBtn"));
    ASSERT_EQ(Choice(), nullptr);
    for (const char* rulePart : {"conditionImg", "checkImgOK", "levelCondiText"})
        EXPECT_TRUE(Shown(rulePart)) << rulePart;
    EXPECT_FALSE(Shown("levelTitleText"));
    EXPECT_EQ(Ui().levelCondiText->text, Level()->levelCondition);
}

TEST_F(ChoiceFlow, TheSharedButtonsAnswerOnlyTheLiveLevel) {
    Start(4, 4);
    gw::Button* answer1 = Ui().levelC_Btn1.Get();
    gw::Button* ok = Ui().lvC1_OkBtn.Get();

    // Two copies within one frame (as a restart makes them): the older is still there
    // until the frame ends, but its handlers are gone from the shared buttons already.
    Levels().InstantiateNewLevel(4);
    gw::Ref<ChoiceLevel> older = Choice();
    Levels().InstantiateNewLevel(4);
    EXPECT_TRUE(older);
    EXPECT_EQ(answer1->ListenerCount(), 1u);
    EXPECT_EQ(ok->ListenerCount(), 1u);
    Frames(1);
    EXPECT_FALSE(older);
    EXPECT_EQ(answer1->ListenerCount(), 1u);

    // LvC1 replaced by LvC2 from the grid: answer 1 plays LvC2's outcome (8 s), not LvC1's (7 s).
    prefs.SetInt(Constants::bestLevelNum, 8);
    ASSERT_TRUE(Click("levelBtn"));
    Seconds(0.4);
    ASSERT_TRUE(Click("Level (8)"));
    Seconds(0.15);
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->condition, kAnnouncements[1]);  // the second choice level's
    ASSERT_TRUE(Click("lvC1_OkBtn"));
    ASSERT_TRUE(ClickAnswer(1));
    Seconds(7.4);
    EXPECT_FALSE(Shown("gameFailPanel"));
    Seconds(0.7);
    EXPECT_TRUE(Shown("gameFailPanel"));
    EXPECT_EQ(LogLines("失败============================"), 1);
    EXPECT_EQ(Exceptions(), 0);
}

// Answer 2 would pass this level after 5 s, but the level is replaced 1 s into the outcome.
TEST_F(ChoiceFlow, ALevelThatIsGoneEndsNothing) {
    Start(4, 4);
    ReachAnswers();
    ASSERT_TRUE(ClickAnswer(2));
    Seconds(1.0);
    // Replaced mid-outcome (a developer restart can do it): its timers die with it.
    Levels().InstantiateNewLevel(4);
    // This makes 7 s since the click, well past the time at which the old copy would have passed.
    Seconds(6.0);
    EXPECT_FALSE(Shown("gamePassPanel"));
    EXPECT_NE(GameManager::gameState, GameState::Pass);
    EXPECT_EQ(LogLines("过关============================"), 0);
    EXPECT_EQ(Exceptions(), 0);
}

// Play has already started the level. The signal is then sent again by hand and must neither take
// the signboard down nor bring the answers up early.
TEST_F(ChoiceFlow, ASecondStartSignalLeavesTheAnnouncementAsItWas) {
    Start(4, 4);
    ASSERT_TRUE(Click("playBtn"));
    Seconds(0.15);
    ASSERT_TRUE(Shown("lvC1_OkBtn"));
    EventCenter::Broadcast(EventCenterType::LevelCStart);
    EXPECT_TRUE(Shown("lvC1_OkBtn"));
    EXPECT_TRUE(Shown(Choice()->kanban));
    EXPECT_FALSE(Shown("levelC_Btn1"));
    EXPECT_EQ(GameManager::gameState, GameState::Play);
}

TEST_F(ChoiceFlow, ARecordsCueSheetPlaysAsItIsWritten) {
    // LvC1 with its cow answer rewritten: beef at once, the king dies at 1 s, a pass at 2 s.
    auto table = nlohmann::json::parse(gw::settings::kLevelTableText);
    for (auto& record : table["levels"]) {
        if (record["class"] != "LvC1") continue;
        record["answers"][0] = nlohmann::json::parse(R"({"ending": "pass", "endAt": 2, "cues": [
            {"at": 0, "show": "beef"},
            {"at": 1, "play": "king", "clip": "die", "face": "dead"}]})");
        record["answers"][1]["ending"] = "fail";
    }
    const LevelTable fixture = LevelTable::FromText(table.dump());
    ASSERT_TRUE(fixture.Problems().empty()) << fixture.Problems().front();
    Start(4, 4);
    Levels().levels[3] = *ChoiceLevelTemplate(*fixture.Find("LvC1"));
    ReachAnswers();
    ASSERT_TRUE(ClickAnswer(1));
    ChoiceLevel* level = Choice();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->PassingAnswer(), 1);
    EXPECT_TRUE(Shown(level->Find("beef")));
    gw::SceneObject* king = level->Find("king");
    ASSERT_NE(king, nullptr);
    auto kingsFace = [king] {
        return king->GetInChildren<gw::MeshRenderer>()->Slot(2).MainTexture();
    };
    Seconds(0.9);
    EXPECT_EQ(king->Get<gw::Animator>()->CurrentStateName(), "idle");
    EXPECT_NE(kingsFace(), choice_art::FaceSprite(choice_art::Faces().At("dead")));
    Seconds(0.2);
    EXPECT_EQ(king->Get<gw::Animator>()->CurrentStateName(), "die");
    EXPECT_EQ(kingsFace(), choice_art::FaceSprite(choice_art::Faces().At("dead")));
    EXPECT_FALSE(Shown("gamePassPanel"));
    Seconds(1.0);
    EXPECT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(ChoiceFlow, AChoiceRecordWithoutAClassPlaysAsThePlainChoiceLevel) {
    // A seventh choice level made of its record alone, after the table's thirty levels: the
    // first one's stage and cast under an announcement of its own, its answer 2 passing.
    auto table = nlohmann::json::parse(gw::settings::kLevelTableText);
    nlohmann::json seventh = ChoiceRecord(4);
    seventh.erase("class");
    seventh["announcement"] = "A hungry king waits at the gate";
    table["levels"].push_back(seventh);
    const LevelTable fixture = LevelTable::FromText(table.dump());
    ASSERT_TRUE(fixture.Problems().empty()) << fixture.Problems().front();
    const LevelRecord& record = fixture.Levels().back();
    ASSERT_TRUE(record.IsChoice());
    EXPECT_EQ(record.Label(), "level 31");
    EXPECT_EQ(CheckChoiceLevel(record), std::vector<std::string>{});
    const auto level = ChoiceLevelTemplate(record);
    ASSERT_TRUE(level.has_value());

    Start(4, 4);
    Levels().levels[3] = *level;
    ReachAnswers();
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(typeid(*Choice()), typeid(ChoiceLevel));
    EXPECT_EQ(Choice()->conditionText->text, "A hungry king waits at the gate");
    ASSERT_TRUE(ClickAnswer(kPassingAnswers[0]));
    Seconds(seventh["answers"][kPassingAnswers[0] - 1]["endAt"].get<float>() + 0.1f);
    EXPECT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(Exceptions(), 0);
}

// What the level classes and the record's extras do, seen on the stage.
TEST_F(ChoiceFlow, TheLevelsOwnStepsChangeTheStageWhenTheirCuesCome) {
    auto isBlack = [](gw::SceneObject* character) {
        return character->GetInChildren<gw::MeshRenderer>()->Slot(0) == choice_art::BlackMaterial();
    };
    struct Case {
        const char* step;
        int level, answer;
        double before, after;  // seconds after the answer: not yet, and done
        std::function<bool(ChoiceLevel&)> done;
    };
    const Case cases[] = {
        {"LvC4's bomb goes off", 16, 1, 2.9, 3.1,
         [&](ChoiceLevel& l) {
             return isBlack(l.Find("bombMan")) && isBlack(l.Find("normalMan")) &&
                    isBlack(l.Find("police")) && !l.Find("bomb")->ActiveSelf();
         }},
        {"LvC4's bomb goes off for the lone tackle too", 16, 3, 2.9, 3.1,
         [&](ChoiceLevel& l) { return isBlack(l.Find("police")); }},
        {"LvC5's short circuit burns the robot", 20, 2, 2.9, 3.1,
         [&](ChoiceLevel& l) { return isBlack(l.Find("robot")) && !isBlack(l.Find("police")); }},
        {"LvC3's alien grows after his water", 12, 2, 1.9, 2.4,
         [](ChoiceLevel& l) { return l.Find("alien")->LocalScale().x > 1.19f; }},
        {"LvC2's close-up camera takes the view", 8, 1, 5.9, 6.1,
         [this](ChoiceLevel& l) {
             return glm::length(S().FindWithTag("MainCamera")->Position() -
                                l.Find("camera2")->Position()) < 0.01f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        prefs = gw::MemoryPrefStore();
        Start(c.level, c.level);
        ReachAnswers();
        ChoiceLevel* level = Choice();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(ClickAnswer(c.answer));
        Seconds(c.before);
        EXPECT_FALSE(c.done(*level));
        Seconds(c.after - c.before);
        EXPECT_TRUE(c.done(*level));
        EXPECT_EQ(Exceptions(), 0);
        scene.reset();
        log.clear();
        NewSession();
    }
}

// In LvC3 the emoji canvas stays hidden under the signboard, is shown by OK and is hidden again by
// the answer, each without any waiting.
TEST_F(ChoiceFlow, OkPlaysTheRecordsOkCues) {
    Start(12, 12);
    ASSERT_TRUE(Click("playBtn"));
    Seconds(0.2);
    gw::SceneObject* emojis = Choice()->Find("emojiCanvas");
    ASSERT_NE(emojis, nullptr);
    EXPECT_FALSE(emojis->ActiveSelf());
    ASSERT_TRUE(Click("lvC1_OkBtn"));
    EXPECT_TRUE(emojis->ActiveSelf());
    ASSERT_TRUE(ClickAnswer(1));
    EXPECT_FALSE(emojis->ActiveSelf());
}

}  // namespace
}  // namespace choice_test
