// The level grid: locks and stars from the store, taps that start levels in their mode
// (and locked cells that do nothing), and the centring on the current level's cell.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/Constants.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelSelect.h"
#include "game/levels/ScrollCenterOnItem.h"
#include "tests/choice/ChoiceFixture.h"

namespace choice_test {
namespace {

std::string Cell(int level) {
    return "Level (" + std::to_string(level) + ")";
}

using LevelGrid = ChoiceTest;

// Spaces around the number are ignored and the parentheses may stand in either order, so "Cell
// )4(" gives 4. A name without a number in parentheses falls back to 1.
TEST(LevelSelectName, TheNumberInParenthesesNamesTheLevel) {
    struct Case {
        const char* name;
        int level;
    };
    for (Case c :
         {Case{"Level (7)", 7}, Case{"Level ( 12 )", 12}, Case{"Level (30)", 30}, Case{"Level", 1},
          Case{"Cell )4(", 4}, Case{"Level (x)", 1}, Case{"Level (", 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelSelect::LevelIndexFromName(c.name), c.level);
    }
}

TEST_F(LevelGrid, CellsShowLocksAndTheBestStarsEachTimeThePanelOpens) {
    Start();
    ASSERT_TRUE(Click("levelBtn"));
    // A first launch: level 1 open without stars, everything else locked.
    auto* first = Find(Cell(1))->Get<LevelSelect>();
    auto* second = Find(Cell(2))->Get<LevelSelect>();
    // An open cell shows its number and its `star` object even when nothing is earned; only the
    // entries of `stars` follow the stored count. A locked cell hides both.
    EXPECT_TRUE(Shown(first->levelNum));
    EXPECT_TRUE(Shown(first->star));
    for (const auto& s : first->stars) EXPECT_FALSE(Shown(s));
    EXPECT_EQ(first->levelImage->sprite, first->unlockSprite);
    EXPECT_EQ(second->levelImage->sprite, second->lockSprite);
    EXPECT_FALSE(Shown(second->levelNum));
    EXPECT_FALSE(Shown(second->star));
    EXPECT_EQ(prefs.GetInt(Constants::levelUpdated + std::string("1"), 0), 1);
    EXPECT_EQ(prefs.GetInt(Constants::levelUpdated + std::string("2"), 0), 0);

    // Level 5 passed with two stars: it shows them, and level 6 is open without any.
    prefs.SetInt(Constants::bestLevelNum, 6);
    prefs.SetInt(Constants::bestStar + std::string("5"), 2);
    EXPECT_FALSE(Shown(Find(Cell(5))->Get<LevelSelect>()->levelNum));  // no refresh while open
    // Cells take in the store when the panel opens, hence the close and reopen. With the best
    // level at 6 and two stars for level 5, cell 5 shows stars[0] and stars[1], cell 6 is open and
    // cell 7 stays locked.
    ASSERT_TRUE(Click("levelBackBtn"));
    ASSERT_TRUE(Click("levelBtn"));
    auto* five = Find(Cell(5))->Get<LevelSelect>();
    auto* six = Find(Cell(6))->Get<LevelSelect>();
    EXPECT_TRUE(Shown(five->stars[0]));
    EXPECT_TRUE(Shown(five->stars[1]));
    EXPECT_FALSE(Shown(five->stars[2]));
    EXPECT_TRUE(Shown(six->levelNum));
    for (const auto& s : six->stars) EXPECT_FALSE(Shown(s));
    EXPECT_EQ(six->levelImage->sprite, six->unlockSprite);
    EXPECT_EQ(Find(Cell(7))->Get<LevelSelect>()->levelImage->sprite, six->lockSprite);

    // A stored count outside 0 to 3 leaves the stars as they were.
    prefs.SetInt(Constants::bestStar + std::string("5"), 9);
    ASSERT_TRUE(Click("levelBackBtn"));
    ASSERT_TRUE(Click("levelBtn"));
    // The two stars from the previous opening remain: the 9 neither hides them nor shows the
    // third.
    EXPECT_TRUE(Shown(five->stars[1]));
    EXPECT_FALSE(Shown(five->stars[2]));
}

TEST_F(LevelGrid, ALockedCellDoesNothingNotEvenVibrate) {
    Start(1, 2);
    ASSERT_TRUE(Click("levelBtn"));
    // Opening the grid may itself have vibrated, so the record is emptied here and the check below
    // covers the tap alone.
    vibrator.Clear();
    gw::Ref<gw::SceneObject> level = LevelScene();
    // The best level is 2, so cell 3 is the first locked one. The click itself still lands and
    // returns true; the lock shows only in what does not follow.
    ASSERT_TRUE(Click(Cell(3)));
    EXPECT_TRUE(vibrator.Calls().empty());
    EXPECT_TRUE(Shown("levelPanel"));
    EXPECT_EQ(LevelManager::curLevelNum, 1);
    EXPECT_EQ(LevelScene(), level.Get());
    EXPECT_TRUE(Shown("gameMenuPanel"));
}

TEST_F(LevelGrid, ABestLevelBelowOneOpensLevelOneOnce) {
    for (int stored : {-5, 0}) {
        SCOPED_TRACE(stored);
        Start(1, stored);
        ASSERT_TRUE(Click("levelBtn"));
        auto* one = Find(Cell(1))->Get<LevelSelect>();
        EXPECT_EQ(one->levelImage->sprite, one->unlockSprite);
        EXPECT_EQ(Find(Cell(2))->Get<LevelSelect>()->levelImage->sprite, one->lockSprite);
        ASSERT_TRUE(Click(Cell(1)));
        EXPECT_FALSE(Shown("levelPanel"));
        // The message carries the stored value, so the count belongs to this round alone: the bad
        // value is reported a single time across the start, the opening of the grid and the tap.
        EXPECT_EQ(LogCount("prefs: \"bestLevelNum\" holds " + std::to_string(stored) +
                           ", not a number from 1 to 2147483647; stored 1 instead"),
                  1);
        EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), 1) << "healed in the store at once";
        NewSession();
        Log().clear();
    }
}

TEST_F(LevelGrid, ATapStartsTheLevelInItsMode) {
    Start(1, 10);
    // Level 8 is a choice level: no camera move, its announcement 0.1 s later.
    ASSERT_TRUE(Click("levelBtn"));
    vibrator.Clear();
    ASSERT_TRUE(Click(Cell(8)));
    EXPECT_FALSE(vibrator.Calls().empty());
    EXPECT_FALSE(Shown("levelPanel"));
    EXPECT_EQ(LevelManager::curLevelNum, 8);
    EXPECT_EQ(GameManager::gameMode, GameMode::Special);
    Seconds(0.15);
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->condition, "We have a pirate here. Please deal with him");
    EXPECT_TRUE(Shown(Choice()->kanban));
    EXPECT_TRUE(Shown("lvC1_OkBtn"));
    EXPECT_FALSE(Shown("okBtn"));
    EXPECT_EQ(GameManager::gameState, GameState::Play);
    ASSERT_TRUE(Click("lvC1_OkBtn"));
    EXPECT_TRUE(Shown("levelC_Btn2"));
    EXPECT_EQ(Exceptions(), 0);

    // Level 7 is an inspection level: the camera goes to the desk and OK comes 0.8 s later.
    prefs.SetInt(Constants::bestLevelNum, 10);
    // The grid is opened from the menu, so the running choice level is left first. The checks
    // after the next tap then show that neither the special mode nor the answer panel is left over
    // from level 8.
    Ui().HomeBack();
    Frames(1);
    ASSERT_TRUE(Click("levelBtn"));
    ASSERT_TRUE(Click(Cell(7)));
    EXPECT_EQ(LevelManager::curLevelNum, 7);
    EXPECT_EQ(GameManager::gameMode, GameMode::Normal);
    EXPECT_EQ(Choice(), nullptr);
    EXPECT_FALSE(Shown(Ui().levelC_Panel));
    Seconds(0.9);
    EXPECT_TRUE(Shown("okBtn"));
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(LevelGrid, OpeningCentresOnTheCurrentLevelClampedAtTheEnds) {
    struct Case {
        int level;
        float expectedY;  // the grid's normalized position; negative: centred on the cell
    };
    // Normalized positions run from 1 at the first levels to 0 at the last, so a negative value is
    // free to mean that the cell itself has to be measured.
    constexpr float kCentred = -1.0f;
    for (Case c :
         {Case{1, 1.0f}, Case{2, 1.0f}, Case{14, kCentred}, Case{17, kCentred}, Case{29, 0.0f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        prefs = gw::MemoryPrefStore();
        Start(c.level, 30);
        auto* scroll = Find("Scroll")->Get<gw::ScrollView>();
        // From halfway, neither end can be reached without scrolling: levels 1 and 2 have to move
        // the grid to 1, level 29 to 0.
        scroll->SetNormalizedPosition({0.0f, 0.5f});
        ASSERT_TRUE(Click("levelBtn"));
        Seconds(0.4);
        const float y = scroll->NormalizedPosition().y;
        if (c.expectedY >= 0.0f) {
            EXPECT_NEAR(y, c.expectedY, 1e-4f);
        } else {
            const float cell =
                Find(Cell(c.level))->Get<gw::RectTransform>()->ScreenRect().Center().y;
            const float view = Find("Viewport")->Get<gw::RectTransform>()->ScreenRect().Center().y;
            EXPECT_NEAR(cell, view, 1.0f);
        }
        EXPECT_GE(LogLinesStartingWith("Item Anchor Pos In Scroll: "), 1);
        // Start builds the new scene before its assignment releases the old one, so the reset here
        // keeps two scenes from existing at once.
        scene.reset();
        log.clear();
        NewSession();
    }
}

TEST_F(LevelGrid, OnTheLastLevelTheGridStaysWhereItWas) {
    Start(30, 30);
    auto* scroll = Find("Scroll")->Get<gw::ScrollView>();
    // The 24 inspection copies and six choice levels make 30 the last level. A position of 0.37 is
    // neither an end nor the middle, so a clamp or a reset would show.
    scroll->SetNormalizedPosition({0.0f, 0.37f});
    ASSERT_TRUE(Click("levelBtn"));
    Seconds(0.4);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.37f, 1e-4f);
    // Centring writes this line in the test above; a count of 0 means it did not run here, rather
    // than happening to stop at 0.37.
    EXPECT_EQ(LogLinesStartingWith("Item Anchor Pos In Scroll: "), 0);
}

}  // namespace
}  // namespace choice_test
