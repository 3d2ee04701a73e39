// The keyboard on every screen, the pause panel and the quit prompt.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/QuitRequest.h"
#include "game/core/DesktopControls.h"
#include "game/core/PauseMenu.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using Screen = DesktopControls::Screen;

// Plays the game through its keyboard controls and judges the result by what is shown, which
// buttons fired, what was logged and whether game time runs. The first fixture adds a recorder of
// button presses, and KeyMap runs a table of single-key cases through one shared body: start,
// watch the buttons, reach the screen, forget the way there, press the key, check. The longer
// sequences follow as tests of their own, where each step builds on the state left by the one
// before. Start must come before anything looks for an object or presses a key.
class Keys : public GameTest {
public:
    // The cases of the key map below drive the game from outside the fixture.
    using GameTest::Click, GameTest::Frames, GameTest::Key, GameTest::LogCount,
        GameTest::Seconds, GameTest::Shown, GameTest::StartLevel, GameTest::S, GameTest::Ui,
        GameTest::WaitForDesk;
    // The quit request and canQuit live outside the fixture, so a case that quits, or that plays
    // as the web page, would otherwise change the cases run after it in the same process.
    ~Keys() override {
        gw::ClearQuitRequest();
        PauseMenu::canQuit = true;
    }
    DesktopControls& Controls() { return *Find("Canvas")->Get<DesktopControls>(); }
    Screen Now() { return Controls().CurrentScreen(); }
    // Records a press of the button without taking its other handlers away.
    void Watch(const std::string& name) {
        // The handler hangs on the button itself, so a key that works by pressing the button is
        // recorded just like a click. The button must already exist, hence the calls after Start.
        Find(name)->Get<gw::Button>()->AddListener([this, name] { pressed.push_back(name); });
    }

public:
    // Names in the order of the presses. Comparing the whole list also proves that no other
    // watched button fired.
    std::vector<std::string> pressed;
};

// Each case brings the game to a screen, presses one key and looks at what it did.
struct KeyCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Checked before the key is pressed, so a case that took a wrong turn on its way is not
    // mistaken for a wrong key.
    Screen screen;
    gw::Key key;
    // Null when the menu is already the screen wanted.
    std::function<void(Keys&)> reach;   // from the menu of a fresh start to the screen
    std::function<void(Keys&)> expect;  // after the key
};

void AtDesk(Keys& t) { t.StartLevel(); t.WaitForDesk(); }
// Pauses with Escape, so the paused cases rest on the key that deskEscapePauses checks.
void Paused(Keys& t) { AtDesk(t); t.Key(gw::Key::Escape); }

class KeyMap : public Keys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMap, TheKeyDoesWhatItMeansOnThisScreen) {
    const KeyCase& c = GetParam();
    Start();
    for (const char* name : {"idBtn", "boardBtn", "playBtn", "resumeBtn", "levelBackBtn"})
        Watch(name);
    // The buttons are watched before this runs, so its own presses may be recorded too; they are
    // dropped below.
    if (c.reach) c.reach(*this);
    ASSERT_EQ(Now(), c.screen);
    // Forgets what the way here logged and pressed: a count of 1 or an empty list in expect then
    // speaks of this key alone.
    Log().clear();
    pressed.clear();
    Key(c.key);
    Frames(1);
    c.expect(*this);
    EXPECT_EQ(Exceptions(), 0);
}

const KeyCase kKeyCases[] = {
    {"menuEnterPlays", Screen::Menu, gw::Key::Enter, nullptr,
     [](Keys& t) {
         EXPECT_EQ(t.pressed, std::vector<std::string>{"playBtn"});
         EXPECT_FALSE(t.Shown("gameMenuPanel"));
     }},
    {"menuEscapeAsksToQuit", Screen::Menu, gw::Key::Escape, nullptr,
     [](Keys& t) {
         EXPECT_TRUE(t.Shown("quitPanel"));
         // Escape only opens the prompt; the request itself is raised by Enter in
         // quitPromptEnterQuits.
         EXPECT_FALSE(gw::QuitRequested());
     }},
    {"menuArrowsJudgeNobody", Screen::Menu, gw::Key::Right, nullptr,
     [](Keys& t) {
         // The same arrow lets a visitor in at the desk, so this guards against the desk's keys
         // reaching through the menu.
         EXPECT_EQ(t.LogCount("step: accept"), 0);
         EXPECT_TRUE(t.Shown("gameMenuPanel"));
     }},
    {"quitPromptEnterQuits", Screen::QuitPrompt, gw::Key::Enter,
     [](Keys& t) { t.Key(gw::Key::Escape); },
     [](Keys& t) {
         EXPECT_TRUE(gw::QuitRequested());
         EXPECT_EQ(t.LogCount("quit: the player left the game"), 1);
     }},
    {"quitPromptEscapeStays", Screen::QuitPrompt, gw::Key::Escape,
     [](Keys& t) { t.Key(gw::Key::Escape); },
     [](Keys& t) {
         EXPECT_FALSE(t.Shown("quitPanel"));
         EXPECT_FALSE(gw::QuitRequested());
     }},
    {"okStageSpacePressesOk", Screen::Desk, gw::Key::Space,
     [](Keys& t) { t.Click("playBtn"); t.Seconds(0.85); },
     [](Keys&) { EXPECT_EQ(GameManager::gameState, GameState::Play); }},
    {"deskRightLetsIn", Screen::Desk, gw::Key::Right, AtDesk,
     [](Keys& t) { EXPECT_EQ(t.LogCount("step: accept"), 1); }},
    {"deskLeftTurnsAway", Screen::Desk, gw::Key::Left, AtDesk,
     [](Keys& t) { EXPECT_EQ(t.LogCount("step: reject"), 1); }},
    {"deskIShowsTheCard", Screen::Desk, gw::Key::I, AtDesk,
     [](Keys& t) { EXPECT_EQ(t.pressed, std::vector<std::string>{"idBtn"}); }},
    {"deskBShowsTheBoard", Screen::Desk, gw::Key::B, AtDesk,
     [](Keys& t) { EXPECT_EQ(t.pressed, std::vector<std::string>{"boardBtn"}); }},
    {"deskDigitsDoNothing", Screen::Desk, gw::Key::Num1, AtDesk,
     [](Keys& t) { EXPECT_TRUE(t.pressed.empty()); }},
    {"deskEscapePauses", Screen::Desk, gw::Key::Escape, AtDesk,
     [](Keys& t) {
         EXPECT_TRUE(t.Shown("pausePanel"));
         EXPECT_EQ(t.S().time.timeScale, 0.0f);
     }},
    {"pausedEscapeResumes", Screen::Paused, gw::Key::Escape, Paused,
     [](Keys& t) {
         // The key resumes by way of the panel's button, so keyboard and mouse share one path.
         EXPECT_EQ(t.pressed, std::vector<std::string>{"resumeBtn"});
         EXPECT_FALSE(t.Shown("pausePanel"));
         EXPECT_EQ(t.S().time.timeScale, 1.0f);
     }},
    {"deskStartPauses", Screen::Desk, gw::Key::Pause, AtDesk,
     [](Keys& t) { EXPECT_TRUE(t.Shown("pausePanel")); }},
    {"pausedStartResumes", Screen::Paused, gw::Key::Pause, Paused,
     [](Keys& t) { EXPECT_FALSE(t.Shown("pausePanel")); }},
    {"menuDownRingsAButton", Screen::Menu, gw::Key::Down, nullptr,
     [](Keys& t) { EXPECT_TRUE(t.Shown("focusRing")); }},
    {"pausedEnterResumes", Screen::Paused, gw::Key::Enter, Paused,
     [](Keys& t) { EXPECT_FALSE(t.Shown("pausePanel")); }},
    {"pausedArrowsJudgeNobody", Screen::Paused, gw::Key::Left, Paused,
     [](Keys& t) {
         EXPECT_EQ(t.LogCount("step: reject"), 0);
         EXPECT_TRUE(t.Shown("pausePanel"));
     }},
    {"gridEscapeCloses", Screen::Panel, gw::Key::Escape,
     [](Keys& t) { t.Click("levelBtn"); },
     [](Keys& t) {
         EXPECT_EQ(t.pressed, std::vector<std::string>{"levelBackBtn"});
         EXPECT_FALSE(t.Shown("levelPanel"));
     }},
    {"settingsEscapeFolds", Screen::Panel, gw::Key::Escape,
     [](Keys& t) { t.Click("settingBtn"); t.Seconds(0.5); },
     [](Keys& t) {
         EXPECT_FALSE(t.Ui().isShowSetting);
         // One Escape does one thing: it folds the board and is not also taken by the menu
         // beneath, where it would ask to quit.
         EXPECT_FALSE(t.Shown("quitPanel"));
     }},
};

// The names come out as Screens/KeyMap.TheKeyDoesWhatItMeansOnThisScreen/menuEnterPlays, so a
// single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Screens, KeyMap, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, AChoiceLevelTakesItsAnswersFromTheDigits) {
    prefs.SetInt("savedLevelNum", 4);
    Start();
    ASSERT_TRUE(Click("playBtn"));
    Seconds(0.2);
    // The screen counts as a choice already while the announcement covers it, yet Enter still goes
    // to the announcement.
    EXPECT_EQ(Now(), Screen::Choice);
    Key(gw::Key::Enter);  // the announcement's OK
    ASSERT_TRUE(Shown("levelC_Btn2"));
    Watch("levelC_Btn2");
    // The digit matches the number in the button's name; at a desk a digit presses nothing.
    Key(gw::Key::Num2);
    EXPECT_EQ(pressed, std::vector<std::string>{"levelC_Btn2"});
    EXPECT_FALSE(Shown("levelC_Panel"));
}

TEST_F(Keys, TabRingsEachReachableButtonInTurnAndEnterPressesIt) {
    Start();
    Click("levelBtn");  // the grid's veil keeps the menu's buttons out of reach
    std::vector<std::string> ringed;
    // Stops when the first button comes round again, so the list holds one full turn: three
    // buttons take four Tabs. The limit of 40 ends the loop if the focus never returns to the
    // first.
    for (int i = 0; i < 40; ++i) {
        Key(gw::Key::Tab);
        gw::Button* b = Controls().Focused();
        ASSERT_NE(b, nullptr);
        if (!ringed.empty() && b->Object().Name() == ringed.front()) break;
        ringed.push_back(b->Object().Name());
    }
    EXPECT_NE(std::find(ringed.begin(), ringed.end(), "levelBackBtn"), ringed.end());
    EXPECT_EQ(std::find(ringed.begin(), ringed.end(), "playBtn"), ringed.end());
    EXPECT_TRUE(Shown("focusRing"));
    while (Controls().Focused()->Object().Name() != "levelBackBtn") Key(gw::Key::Tab);
    Key(gw::Key::Space);
    EXPECT_FALSE(Shown("levelPanel"));
    // The mouse takes over: the ring goes.
    Click("levelBtn");
    EXPECT_EQ(Controls().Focused(), nullptr);
    EXPECT_FALSE(Shown("focusRing"));
}

TEST_F(Keys, PauseFreezesTheQueueAndItsTimersAndResumesThemExactly) {
    Start();
    StartLevel();
    ASSERT_TRUE(WaitForDesk());
    PlayerController* first = VisitorAtDesk();
    Key(gw::Key::Right);  // the verdict: the next visitor comes 2.4 s later
    ASSERT_TRUE(first->waitting);
    Seconds(1.0);
    const glm::vec3 leaving = first->Object().Position();
    // A tween already under way when the pause comes, to show that tweens stop along with the
    // visitors.
    S().tweens.MoveLocal(*Find("okBtn"), glm::vec3(0, 500, 0), 2.0f);
    Key(gw::Key::Escape);
    const glm::vec3 okAt = Find("okBtn")->LocalPosition();
    // Far longer than both the 2.4 s wait and the 2 s tween, so anything still running on real
    // time would have finished.
    Seconds(30.0);
    EXPECT_EQ(first->Object().Position(), leaving);
    EXPECT_EQ(Find("okBtn")->LocalPosition(), okAt);
    EXPECT_EQ(PlayerController::index, 0);
    EXPECT_TRUE(first->waitting);
    Key(gw::Key::Escape);
    // 1.0 s before the pause and 1.3 s after make 2.3 s, just short of 2.4; the next 0.2 s reach
    // 2.5 and bring the visitor.
    Seconds(1.3);
    EXPECT_EQ(PlayerController::index, 0);
    Seconds(0.2);
    EXPECT_EQ(PlayerController::index, 1);  // 2.4 s of play after the verdict, not of the clock
    EXPECT_NE(first->Object().Position(), leaving);
}

TEST_F(Keys, APageHasNoQuitAndEscapeOnItsMenuAsksNothing) {
    PauseMenu::canQuit = false;  // as the web page sets it; the fixture sets it back
    Start();
    EXPECT_FALSE(Shown("menuQuitBtn"));
    Key(gw::Key::Escape);
    EXPECT_FALSE(Shown("quitPanel"));
    StartLevel();
    // Only quitting is taken away: Escape still pauses a level, and the panel comes up without its
    // quit button.
    Key(gw::Key::Escape);
    EXPECT_TRUE(Shown("pausePanel"));
    EXPECT_FALSE(Shown("quitBtn"));
}

TEST_F(Keys, LosingTheWindowsFocusPausesALevelButNotTheMenu) {
    Start();
    S().input.FocusLost();
    Frames(1);
    EXPECT_FALSE(Shown("pausePanel"));
    StartLevel();
    S().input.FocusLost();
    Frames(1);
    EXPECT_TRUE(Shown("pausePanel"));
    EXPECT_EQ(S().time.timeScale, 0.0f);
}

TEST_F(Keys, ThePausePanelsButtonsRestartGoHomeOpenTheSettingsAndQuit) {
    Start();
    StartLevel();
    Key(gw::Key::Escape);
    ASSERT_TRUE(Click("pauseSettingsBtn"));
    EXPECT_TRUE(Ui().isShowSetting);  // open at once, though time stands still
    EXPECT_TRUE(Shown("soundBtn"));
    Key(gw::Key::Escape);  // folds the board first
    EXPECT_FALSE(Ui().isShowSetting);
    EXPECT_TRUE(Shown("pausePanel"));

    ASSERT_TRUE(Click("pauseRestartBtn"));
    EXPECT_FALSE(Shown("pausePanel"));
    // Restarting must also set time running again, or the level would start frozen.
    EXPECT_EQ(S().time.timeScale, 1.0f);
    Seconds(0.85);
    EXPECT_TRUE(Shown("okBtn"));  // a fresh start of the level

    ASSERT_TRUE(Click("okBtn"));
    Key(gw::Key::Escape);
    ASSERT_TRUE(Click("pauseHomeBtn"));
    EXPECT_TRUE(Shown("gameMenuPanel"));
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
    EXPECT_FALSE(GameManager::paused);

    ASSERT_TRUE(Click("menuQuitBtn"));
    EXPECT_TRUE(Shown("quitPanel"));
    ASSERT_TRUE(Click("quitCancelBtn"));
    // No request may be left from the cancelled prompt, so that the one found at the end can only
    // come from quitBtn.
    EXPECT_FALSE(gw::QuitRequested());
    StartLevel();
    Key(gw::Key::Escape);
    // Unlike the menu's button, this one quits without asking first.
    ASSERT_TRUE(Click("quitBtn"));
    EXPECT_TRUE(gw::QuitRequested());
}

}  // namespace
}  // namespace flow
