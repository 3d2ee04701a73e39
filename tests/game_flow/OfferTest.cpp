// The dance and bribe offers: when they come, what taking, declining and ignoring them
// does, and the dance countdown.
#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace flow {
namespace {

class Offers : public GameTest {
protected:
    // Starts the game at `level` (the list is lengthened so that odd levels above 1 exist).
    void StartAt(int level) {
        prefs.SetInt("savedLevelNum", level);
        Start();
        LengthenLevelList(3);
        Levels().InstantiateNewLevel(level);
        Frames(1);
    }
    // Plays the first three verdicts rightly and waits for the offer that comes with the
    // fourth visitor.
    void UpToFourthVisitor() {
        StartLevel();
        for (int i = 0; i < 3; ++i) Verdict(true);
        for (int frames = 0; frames < 180 && !Shown("dancePanel") && !Shown("bribePanel"); ++frames)
            Frames(1);
        ASSERT_TRUE(Shown("dancePanel") || Shown("bribePanel"));
    }
};

TEST_F(Offers, TheFirstLevelHasNone) {
    StartAt(1);
    StartLevel();
    for (int i = 0; i < 8; ++i) {
        Verdict(true);
        EXPECT_FALSE(Shown("dancePanel") || Shown("bribePanel"));
    }
}

TEST_F(Offers, EvenLevelsOfferTheDanceOddOnesTheBribe) {
    struct Case {
        int level;
        const char* panel;
        const char* other;
    };
    for (Case c : {Case{2, "dancePanel", "bribePanel"}, Case{3, "bribePanel", "dancePanel"}}) {
        SCOPED_TRACE(c.level);
        StartAt(c.level);
        StartLevel();
        for (int i = 0; i < 3; ++i) {
            Verdict(true);
            EXPECT_FALSE(Shown(c.panel));
        }
        // The offer is there while the visitor walks up, before any verdict can come.
        for (int frames = 0; frames < 180 && !Shown(c.panel); ++frames) Frames(1);
        EXPECT_TRUE(Shown(c.panel));
        EXPECT_EQ(PlayerController::index, 3);
        EXPECT_FALSE(VisitorAtDesk());
        EXPECT_FALSE(Shown(c.other));
        scene.reset();
        NewSession();
    }
}

TEST_F(Offers, WhileAnOfferIsUpSwipesJudgeNobodyAndItGoesAwayBySelf) {
    StartAt(2);
    UpToFourthVisitor();
    ASSERT_TRUE(Shown("dancePanel"));
    const int steps = LogCount("step: ");
    ASSERT_TRUE(WaitForDesk());
    Swipe(true);
    EXPECT_EQ(LogCount("step: "), steps);
    Seconds(5.7);
    EXPECT_TRUE(Shown("dancePanel"));
    Seconds(0.3);
    EXPECT_FALSE(Shown("dancePanel"));
    Verdict(true);
    EXPECT_EQ(LogCount("step: "), steps + 1);
    // One offer per level: the rest of the level goes without.
    for (int i = 0; i < 4; ++i) {
        Verdict(true);
        EXPECT_FALSE(Shown("dancePanel"));
    }
}

TEST_F(Offers, NoThanksDeclines) {
    StartAt(3);
    UpToFourthVisitor();
    ASSERT_TRUE(Click("bribeNoThanksBtn"));
    EXPECT_FALSE(Shown("bribePanel"));
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(0));
    Verdict(true);
    EXPECT_EQ(Level()->getPoint, 4);
}

TEST_F(Offers, TheBribeLetsTheVisitorInAsARightVerdict) {
    StartAt(3);  // the rule of level 3 refuses its fourth visitor
    UpToFourthVisitor();
    ASSERT_FALSE(Level()->Admits(3));
    ASSERT_TRUE(WaitForDesk());
    PlayerController* visitor = VisitorAtDesk();
    ASSERT_TRUE(Click("bribeBtn"));
    EXPECT_FALSE(Shown("bribePanel"));
    EXPECT_EQ(Level()->getPoint, 4);
    EXPECT_TRUE(visitor->accept);
    EXPECT_TRUE(visitor->uncheck);
    Seconds(1.5);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(500));
    for (int i = 0; i < 4; ++i) Verdict(true);
    Seconds(2.6);
    EXPECT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(Ui().passCoinNum, 90);
}

TEST_F(Offers, TheDanceEndsWithTheVisitorLetInAfterTenSeconds) {
    StartAt(2);
    UpToFourthVisitor();
    ASSERT_TRUE(WaitForDesk());
    PlayerController* dancer = VisitorAtDesk();
    ASSERT_TRUE(Click("danceBtn"));
    EXPECT_FALSE(Shown("dancePanel"));
    EXPECT_TRUE(Shown("timerText"));
    EXPECT_EQ(LogCount("正在跳舞"), 1);
    Seconds(9.0);
    EXPECT_EQ(Level()->getPoint, 3);
    EXPECT_TRUE(Shown("timerText"));
    Seconds(1.0);
    EXPECT_FALSE(Shown("timerText"));
    EXPECT_EQ(Level()->getPoint, 4);
    EXPECT_TRUE(dancer->accept);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(500));
}

TEST_F(Offers, APauseHoldsTheDanceCountdownAndGivesItBackExactly) {
    StartAt(2);
    UpToFourthVisitor();
    ASSERT_TRUE(WaitForDesk());
    ASSERT_TRUE(Click("danceBtn"));
    Seconds(4.0);
    Key(gw::Key::Escape);  // time stands still from the next frame on
    ASSERT_TRUE(Shown("pausePanel"));
    const std::string shown = Find("timerText")->Get<gw::Text>()->text;
    const glm::vec3 pulse = Find("timerText")->LocalScale();
    Seconds(20.0);
    EXPECT_TRUE(Shown("timerText"));
    EXPECT_EQ(Find("timerText")->Get<gw::Text>()->text, shown);
    EXPECT_EQ(Find("timerText")->LocalScale(), pulse);
    EXPECT_EQ(Level()->getPoint, 3);
    Key(gw::Key::Escape);
    Seconds(5.4);
    EXPECT_TRUE(Shown("timerText"));
    Seconds(0.2);  // the countdown's 9.5 s of play after the dance began
    EXPECT_FALSE(Shown("timerText"));
    EXPECT_EQ(Level()->getPoint, 4);
}

TEST_F(Offers, AVerdictDuringTheDanceStopsTheCountdown) {
    StartAt(2);
    UpToFourthVisitor();
    ASSERT_TRUE(Click("danceBtn"));
    Seconds(2.0);
    Verdict(false);
    EXPECT_FALSE(Shown("timerText"));
    EXPECT_EQ(Level()->getPoint, 3);
    Seconds(10.0);
    EXPECT_EQ(Level()->getPoint, 3);  // no automatic verdict followed
    EXPECT_EQ(LogCount("step: "), 4);
}

TEST_F(Offers, LeavingTheLevelEndsTheOfferAndTheCountdown) {
    for (const char* leave : {"restartBtn", "playHomeBtn"}) {
        SCOPED_TRACE(leave);
        StartAt(2);
        UpToFourthVisitor();
        ASSERT_TRUE(Click("danceBtn"));
        Seconds(2.0);
        ASSERT_TRUE(Click(leave));
        EXPECT_FALSE(Shown("timerText"));
        const int accepted = LogCount("step: accept");
        Seconds(10.0);
        // Nobody of the fresh level is let in by the old countdown.
        EXPECT_EQ(LogCount("step: accept"), accepted);
        EXPECT_EQ(Level()->getPoint, 0);
        scene.reset();
        NewSession();
    }
    StartAt(3);
    UpToFourthVisitor();
    ASSERT_TRUE(Click("restartBtn"));
    EXPECT_FALSE(Shown("bribePanel"));
}

}  // namespace
}  // namespace flow
