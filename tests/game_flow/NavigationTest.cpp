// The screens a player goes through: launch, Play and OK, restart, home, the settings
// board, the level grid and the rating button.
#include <gtest/gtest.h>

#include "game/Constants.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using Navigation = GameTest;

// Fixes the state the other tests start from: level 1 is already built and its first visitor set
// while the menu is still in front.
TEST_F(Navigation, FirstLaunchShowsTheMenuWithLevelOneBehindIt) {
    Start();
    EXPECT_TRUE(Shown("gameMenuPanel"));
    EXPECT_FALSE(Shown("gamePlayPanel"));
    EXPECT_FALSE(Shown("gamePassPanel"));
    EXPECT_TRUE(Find("tips")->ActiveSelf());
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
    EXPECT_EQ(LevelManager::curLevelNum, 1);
    EXPECT_EQ(prefs.GetInt(Constants::savedLevelNum), 1);
    EXPECT_EQ(Ui().levelText->text, "level 1");
    EXPECT_EQ(LevelScenes(), 1);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(0));
    EXPECT_TRUE(VibratorManager::VibratorEnable());
    // The rule of the day is on the board and the first visitor's card is on the desk.
    EXPECT_EQ(Ui().levelCondiText->text,
              "Today is Formal Dress day. Nobody without a bow tie is allowed to enter!");
    EXPECT_TRUE(Shown("checkImgOK"));
    EXPECT_FALSE(Shown("checkImgNo"));
    EXPECT_EQ(S().FindWithTag("Name")->Get<gw::Text>()->text, Level()->nameList[0]);
    EXPECT_EQ(Level()->totalPoint, 8);
}

// OK appears between 0.7 and 0.8 seconds after Play. The swipe made before it must leave no "step:
// " line, the log's mark of a counted verdict.
TEST_F(Navigation, OkComesAfterPlayAndOnlyThenDoSwipesCount) {
    Start();
    ASSERT_TRUE(Click("playBtn"));
    EXPECT_FALSE(Shown("gameMenuPanel"));
    Seconds(0.7);
    EXPECT_FALSE(Shown("okBtn"));
    Swipe(true);
    EXPECT_EQ(LogCount("step: "), 0);
    Seconds(0.1);
    EXPECT_TRUE(Shown("okBtn"));
    ASSERT_TRUE(Click("okBtn"));
    EXPECT_EQ(GameManager::gameState, GameState::Play);
    EXPECT_TRUE(Shown("gamePlayPanel"));
    EXPECT_FALSE(Shown("okBtn"));
    Verdict(true);
    EXPECT_EQ(LogCount("step: "), 1);
}

// The tips go for this launch and for later ones. The default of 1 in the read shows that a 0 was
// really stored, and the second Start() on the same prefs shows that it is obeyed.
TEST_F(Navigation, TheFirstVerdictHidesTheTipsForGood) {
    Start();
    StartLevel();
    EXPECT_TRUE(Shown("tips"));
    Verdict(true);
    EXPECT_FALSE(Find("tips")->ActiveSelf());
    EXPECT_EQ(prefs.GetInt(Constants::isFirst, 1), 0);
    scene.reset();
    NewSession();
    Start();
    EXPECT_FALSE(Find("tips")->ActiveSelf());
}

// Swipes judge visitors, so a press that starts on a button has to stay with the button however
// far it moves.
TEST_F(Navigation, TheIdAndBoardButtonsTurnTheCameraAndGiveNoVerdict) {
    Start();
    StartLevel();
    ASSERT_TRUE(WaitForDesk());
    ASSERT_TRUE(Click("idBtn"));
    Frames(30);
    EXPECT_EQ(Ui().cameraAnim->CurrentStateName(), "IdCard");
    // A touch that begins on the button, dragged far, judges nobody.
    gw::RectTransform* board = Find("boardBtn")->Get<gw::RectTransform>();
    const glm::vec2 at = board->ScreenRect().Center();
    // Pressed at the button's centre and moved 300 px to the left over several frames, as a swipe
    // would be. No verdict may come of it.
    S().input.PointerDown(at);
    Frames(1);
    S().input.PointerMove(at + glm::vec2(-300.0f, 0.0f));
    Frames(20);
    S().input.PointerUp(at + glm::vec2(-300.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(LogCount("step: "), 0);
    // Long enough for the side look to end by itself; the camera comes back to the desk without a
    // trigger.
    Seconds(3.0);
    EXPECT_EQ(Ui().cameraAnim->CurrentStateName(), "Desk");
}

// The level is built again and its visitors start over, but the bar and the count of right
// verdicts stay as they were until the next verdict.
TEST_F(Navigation, RestartMidLevelMakesTheLevelAfreshButKeepsTheBar) {
    Start();
    StartLevel();
    Verdict(true);
    Verdict(true);
    gw::SceneObject* before = LevelScene();
    ASSERT_TRUE(Click("restartBtn"));
    EXPECT_EQ(LevelScenes(), 1);
    EXPECT_NE(LevelScene(), before);
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
    EXPECT_EQ(PlayerController::index, 0);
    // Two right of eight, 2 / 8 = 0.25, still shown although the new level has no verdicts yet.
    EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, 0.25f);
    EXPECT_EQ(Ui().correctIndex, 2);
    // Past the 0.8 seconds OK needs to appear, as after Play.
    Seconds(0.85);
    ASSERT_TRUE(Click("okBtn"));
    Verdict(true);
    // The first verdict of the new level sets the bar from that level's own count, 1 / 8 = 0.125,
    // and not from the two before the restart, which would make 3 / 8.
    EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, 0.125f);
    EXPECT_EQ(Ui().rewardText->text, "Perfect!");
}

// A verdict schedules the next visitor's card. Leaving before it is due must drop that with the
// old level, or the fresh one would move on to its second visitor.
TEST_F(Navigation, LeavingRightAfterAVerdictStartsTheFreshLevelAtItsFirstVisitor) {
    for (const char* leave : {"restartBtn", "playHomeBtn"}) {
        SCOPED_TRACE(leave);
        Start();
        StartLevel();
        Verdict(true);
        Frames(6);  // the next card is due 0.5 s after the verdict
        ASSERT_TRUE(Click(leave));
        // Waits beyond the moment the old card change was due, so a change that survived would
        // show in changeIndex.
        Seconds(1.0);
        EXPECT_EQ(Level()->changeIndex, 0);
        EXPECT_EQ(S().FindWithTag("Name")->Get<gw::Text>()->text, Level()->nameList[0]);
        // Clears the game away so that the second button is tried from a launch of its own.
        scene.reset();
        NewSession();
    }
}

// The buttons can still be pressed after the last verdict, so Click succeeds, but the level must
// stay the same object and the pass must run on to its panel.
TEST_F(Navigation, RestartAndHomeDoNothingOnceTheLevelHasEnded) {
    Start();
    StartLevel();
    for (int i = 0; i < 8; ++i) Verdict(true);
    Seconds(0.6);
    ASSERT_TRUE(Ui().gamePass);
    gw::SceneObject* level = LevelScene();
    EXPECT_TRUE(Click("restartBtn"));
    EXPECT_TRUE(Click("playHomeBtn"));
    EXPECT_EQ(LevelScene(), level);
    Seconds(2.0);
    EXPECT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(GameManager::gameState, GameState::Pass);
}

// Unlike a restart, which keeps the bar, going home empties the bar, the stars and the count as
// well as building the level again.
TEST_F(Navigation, HomeResetsTheBarAndMakesTheLevelAfresh) {
    Start();
    StartLevel();
    for (int i = 0; i < 3; ++i) Verdict(true);
    // Three right of eight light the first star, so there is something for Home to clear.
    ASSERT_TRUE(Ui().stars[0]->ActiveSelf());
    gw::SceneObject* before = LevelScene();
    ASSERT_TRUE(Click("playHomeBtn"));
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
    EXPECT_TRUE(Shown("gameMenuPanel"));
    EXPECT_TRUE(Shown("upgradeEntryBtn"));
    EXPECT_FALSE(Shown("gamePlayPanel"));
    EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, 0.0f);
    EXPECT_FALSE(Ui().stars[0]->ActiveSelf());
    EXPECT_EQ(Ui().correctIndex, 0);
    EXPECT_NE(LevelScene(), before);
    EXPECT_EQ(LevelScenes(), 1);
    Seconds(1.0);
    EXPECT_EQ(Ui().cameraAnim->CurrentStateName(), "Menu");
}

// Next brings back the menu screen while the state is still Pass. Closing the level grid shows the
// upgrade entry only in the Menu state, which here comes back by playing on and going home.
TEST_F(Navigation, AfterAPassTheUpgradeEntryWaitsForTheMenuState) {
    Start();
    PlayLevel(std::vector<bool>(8, true));
    ASSERT_TRUE(Click("nextBtn"));
    EXPECT_EQ(GameManager::gameState, GameState::Pass);
    ASSERT_TRUE(Click("levelBtn"));
    EXPECT_TRUE(Shown("levelPanel"));
    ASSERT_TRUE(Click("levelBackBtn"));
    EXPECT_FALSE(Shown("upgradeEntryBtn"));
    ASSERT_TRUE(Click("playBtn"));
    Seconds(0.85);
    ASSERT_TRUE(Click("okBtn"));
    EXPECT_EQ(GameManager::gameState, GameState::Play);
    ASSERT_TRUE(Click("playHomeBtn"));
    EXPECT_TRUE(Shown("upgradeEntryBtn"));
}

// While the board opens or closes, clickedSetting blocks further presses; a second press that got
// through would turn the board round halfway.
TEST_F(Navigation, TheSettingsBoardIgnoresPressesWhileItMoves) {
    Start();
    ASSERT_TRUE(Click("settingBtn"));
    EXPECT_TRUE(Ui().isShowSetting);
    ASSERT_TRUE(Click("settingBtn"));  // within 0.2 s: only a vibration
    EXPECT_TRUE(Ui().isShowSetting);
    Seconds(0.5);
    EXPECT_FALSE(Ui().clickedSetting);
    EXPECT_FLOAT_EQ(Ui().settingBoard->LocalScale().x, 1.0f);
    // The open board's top edge hangs 111 px under its anchor, below the gear, whatever
    // its height.
    const float height = Ui().settingBoard->Get<gw::RectTransform>()->sizeDelta.y;
    // The board's position is its middle, so adding half the height gives the top edge. A board
    // 400 high would sit at -311, and -311 + 200 = -111.
    EXPECT_FLOAT_EQ(Ui().settingBoard->LocalPosition().y + height / 2, -111.0f);
    ASSERT_TRUE(Click("VibratorBtn"));
    EXPECT_FALSE(VibratorManager::VibratorEnable());
    // Read with a default of 1, so the 0 can only come from a stored value.
    EXPECT_EQ(prefs.GetInt("VibratorEnable", 1), 0);
    ASSERT_TRUE(Click("settingBtn"));
    Seconds(0.5);
    EXPECT_FALSE(Ui().isShowSetting);
    EXPECT_FLOAT_EQ(Ui().settingBoard->LocalScale().x, 0.0f);
}

// The fixture records the links the game opens, so one press must give exactly one. Only the start
// of the link is checked, as rfind at position 0 matches nothing but a prefix.
TEST_F(Navigation, TheRateButtonOpensTheFeedbackMail) {
    Start();
    ASSERT_TRUE(Click("rateBtn"));
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0].rfind("mailto:", 0), 0u) << links.opened[0];
}

// The second camera is on only while the upgrade screen is up: opening it hides the menu, and
// going back must undo both and leave the state at Menu.
TEST_F(Navigation, TheUpgradeScreenHasItsOwnCamera) {
    Start();
    ASSERT_TRUE(Click("upgradeEntryBtn"));
    EXPECT_TRUE(Shown("upgradePanel"));
    EXPECT_TRUE(Shown("secondCam"));
    EXPECT_FALSE(Shown("gameMenuPanel"));
    ASSERT_TRUE(Click("upgradeBackBtn"));
    EXPECT_FALSE(Shown("secondCam"));
    EXPECT_TRUE(Shown("gameMenuPanel"));
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
}

}  // namespace
}  // namespace flow
