/*
 * Checks the player's rank: stars fill a level, a full level waits for its button, and taking the
 * reward pays coins and starts the next level. Level and stars are kept in the preference store,
 * and the rank text, the bar and the button display them. One test hands these widgets a level and
 * a progress directly; others go through PlayerLevel and the reward panel and then read the store,
 * the widgets and the coin balance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"
#include "game/economy/ExpBarUI.h"
#include "game/economy/LevelTextUI.h"
#include "game/economy/LevelUpBtnUI.h"
#include "game/economy/LevelUpRewardPanel.h"
#include "game/economy/PlayerLevel.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

struct PlayerLevels : PiecesTest {
    gw::Scene scene;
    LevelTextUI* text = nullptr;
    ExpBarUI* bar = nullptr;
    LevelUpBtnUI* button = nullptr;
    LevelUpRewardPanel* panel = nullptr;

    // Wires the panel's text and the button's panel by hand before the root is switched on. The
    // panel is inactive in its own right, so it stays hidden when the root comes up.
    void Build() {
        gw::SceneObject* root = scene.CreateObject("Menu");
        root->SetActive(false);
        gw::SceneObject* t = root->AddChild("playerLevelText");
        t->Add<gw::Text>();
        text = t->Add<LevelTextUI>();
        gw::SceneObject* b = root->AddChild("expBar");
        b->Add<gw::Image>();
        bar = b->Add<ExpBarUI>();
        gw::SceneObject* p = root->AddChild("levelUpRewardPanel");
        panel = p->Add<LevelUpRewardPanel>();
        gw::SceneObject* coins = p->AddChild("levelUpCoinText");
        panel->coinValueText = coins->Add<gw::Text>();
        p->SetActive(false);
        gw::SceneObject* u = root->AddChild("levelUpBtn");
        u->Add<gw::Button>();
        button = u->Add<LevelUpBtnUI>();
        button->levelUpRewardPanel = panel;
        root->SetActive(true);
    }
    static bool Shown(gw::Component* c) { return c->Object().ActiveSelf(); }
    static std::string Balance() { return CoinManager::coin().ToString(); }
};

TEST_F(PlayerLevels, TheDisplaysShowProgressThenTheLevelUpButton) {
    Build();
    text->UpdateLevel(5, 0.4f);
    bar->UpdateLevel(5, 0.4f);
    button->UpdateLevel(5, 0.4f);
    EXPECT_EQ(text->text->text, "Guard rank 5");
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.4f);
    EXPECT_EQ(bar->fill->type, gw::Image::Type::Filled);
    EXPECT_EQ(bar->fill->fillOrigin, 0);
    EXPECT_TRUE(Shown(text));
    EXPECT_TRUE(Shown(bar));
    EXPECT_FALSE(Shown(button));
    // A progress of exactly 1 flips the display: the text and the bar hide, and the button takes
    // their place.
    text->UpdateLevel(5, 1.0f);
    bar->UpdateLevel(5, 1.0f);
    button->UpdateLevel(5, 1.0f);
    EXPECT_FALSE(Shown(text));
    EXPECT_FALSE(Shown(bar));
    EXPECT_TRUE(Shown(button));
}

TEST_F(PlayerLevels, StarsFillALevelOfFiveTimesItsNumber) {
    Build();
    EXPECT_EQ(text->text->text, "Guard rank 1");  // a fresh store: level 1, nothing yet
    EXPECT_FALSE(Shown(button));
    PlayerLevel::AddStars(3);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.6f);
    PlayerLevel::AddStars(3);  // 6 of 5: the level is full and waits
    EXPECT_EQ(prefs.GetInt("playerExp"), 5);
    EXPECT_FALSE(Shown(text));
    EXPECT_TRUE(Shown(button));
    // A full level takes no more stars: the store holds 5 after six of them and after nine. The
    // surplus is not carried over, as level 2 starts from 0.
    PlayerLevel::AddStars(3);
    EXPECT_EQ(prefs.GetInt("playerExp"), 5);

    button->OnLevelBtnClick();
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->reward_coin, 1000);
    EXPECT_EQ(panel->coinValueText->text, "1K");
    panel->OnCloseBtnClick();
    EXPECT_EQ(Balance(), "1000");
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(prefs.GetInt("playerLevel"), 2);
    EXPECT_EQ(prefs.GetInt("playerExp"), 0);
    EXPECT_EQ(text->text->text, "Guard rank 2");
    EXPECT_TRUE(Shown(text));
    EXPECT_FALSE(Shown(button));
    PlayerLevel::AddStars(3);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.3f);  // level 2 needs 10
}

TEST_F(PlayerLevels, TheRewardPaysThreeTimesOnceAndNeverTwice) {
    Build();
    panel->Show(200);
    // The argument is the multiplier: 200 x 3 is 600, which also replaces the sum held by the
    // panel. The level rises with the payment, so the two taps that follow must leave both the
    // balance and the level alone.
    panel->GetEarning(3);
    EXPECT_EQ(Balance(), "600");
    EXPECT_EQ(panel->reward_coin, 600);
    panel->OnCloseBtnClick();  // already paid: a second tap finds nothing
    panel->OnVideoBtnClick();
    EXPECT_EQ(Balance(), "600");
    EXPECT_EQ(prefs.GetInt("playerLevel"), 2);

    prefs.SetInt("playerLevel", 4);
    prefs.SetInt("playerExp", 20);
    // The store was written directly, so the widgets have to be told. Level 4 needs 20 stars and
    // therefore counts as full.
    PlayerLevel::Refresh();
    button->OnLevelBtnClick();
    panel->OnVideoBtnClick();
    EXPECT_EQ(Balance(), "12600");  // 3 x 4000 more
    EXPECT_EQ(prefs.GetInt("playerLevel"), 5);
}

TEST_F(PlayerLevels, TheButtonOfALevelInProgressOpensNothing) {
    Build();
    PlayerLevel::AddStars(4);
    // At 4 of 5 stars the handler is called directly, past the hidden button, so it has to check
    // the level itself.
    button->OnLevelBtnClick();
    EXPECT_FALSE(Shown(panel));
}

TEST_F(PlayerLevels, StoredValuesOutOfRangeAreClamped) {
    struct Case {
        int level, exp;
        int shownLevel;
        float progress;
    };
    // Progress is measured against the level after clamping: 0 counts as level 1, so 2 stars of 5
    // make 0.4. Five times the last row's level would not fit a 32-bit int.
    const Case cases[] = {{-3, 0, 1, 0.0f},
                          {0, 2, 1, 0.4f},
                          {1, 99, 1, 1.0f},
                          {2, -7, 2, 0.0f},
                          {2000000000, 0, PlayerLevel::kMaxLevel, 0.0f}};
    for (const Case& c : cases) {
        // Nothing is refreshed between the rows, so both getters must follow the store at each
        // call.
        prefs.SetInt("playerLevel", c.level);
        prefs.SetInt("playerExp", c.exp);
        EXPECT_EQ(PlayerLevel::Level(), c.shownLevel) << c.level;
        EXPECT_FLOAT_EQ(PlayerLevel::Progress(), c.progress) << c.level << " " << c.exp;
    }
}

}  // namespace
}  // namespace pieces
