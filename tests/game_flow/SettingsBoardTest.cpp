// The settings board's rows: the volumes, reduced motion, large text, fullscreen, reset.
#include <gtest/gtest.h>

#include "engine/core/QuitRequest.h"
#include "engine/ui/Feedback.h"
#include "engine/ui/Text.h"
#include "game/services/AudioManager.h"
#include "game/services/SettingsBoardUI.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

// Confirming a reset leaves a quit request that the fixture's own members do not hold. The
// destructor clears it so that the next test starts without one.
class SettingsBoard : public GameTest {
protected:
    ~SettingsBoard() override { gw::ClearQuitRequest(); }
    // The half second lets the board settle before a row is read or clicked. Rows can be used only
    // after this call.
    void Open() {
        ASSERT_TRUE(Click("settingBtn"));
        Seconds(0.5);
    }
    // Reads the caption from the button's child named "Text", which has to exist since the result
    // is used unchecked.
    std::string Label(const std::string& button) {
        return Find(button)->FindChild("Text")->Get<gw::Text>()->text;
    }
    std::string TextOf(const std::string& name) { return Find(name)->Get<gw::Text>()->text; }
};

// The steps are 100, 75, 50, 25 and 0. After the first click, three of the six further ones reach
// 0 and the rest must stay there. The fallback of -1 tells a stored 0 from a value that was not
// written.
TEST_F(SettingsBoard, TheVolumesGoInFiveStepsAndAreStoredAtOnce) {
    Start();
    Open();
    EXPECT_EQ(TextOf("musicVolume"), "100%");
    ASSERT_TRUE(Click("musicVolumeDownBtn"));
    EXPECT_EQ(TextOf("musicVolume"), "75%");
    EXPECT_EQ(prefs.GetInt("musicVolume", -1), 75);
    for (int i = 0; i < 6; ++i) Click("musicVolumeDownBtn");
    EXPECT_EQ(TextOf("musicVolume"), "0%");
    EXPECT_EQ(prefs.GetInt("musicVolume", -1), 0);
    // A click at the limit changes no volume, yet the button still takes it and 100 is in the
    // store afterwards.
    ASSERT_TRUE(Click("effectsVolumeUpBtn"));  // already full
    EXPECT_EQ(prefs.GetInt("effectsVolume", -1), 100);
    ASSERT_TRUE(Click("effectsVolumeDownBtn"));
    EXPECT_EQ(TextOf("effectsVolume"), "75%");
    EXPECT_EQ(AudioManager::EffectsVolume(), 75);
}

// Two clicks per row show both directions, and the second must write 0 instead of leaving the key
// at 1. Each row ends as it began, so the next is checked with the other switches off.
TEST_F(SettingsBoard, EachSwitchFlipsShowsAndStoresItself) {
    Start();
    Open();
    struct Row {
        const char* button;
        const char* key;
        const char* offLabel;
        const char* onLabel;
    } rows[] = {{"reduceMotionBtn", "reduceMotion", "Reduced motion: off", "Reduced motion: on"},
                {"largeTextBtn", "largeText", "Large text: off", "Large text: on"},
                {"fullscreenBtn", "fullscreen", "Fullscreen: off", "Fullscreen: on"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        EXPECT_EQ(Label(row.button), row.offLabel);
        ASSERT_TRUE(Click(row.button));
        EXPECT_EQ(Label(row.button), row.onLabel);
        EXPECT_EQ(prefs.GetInt(row.key, -1), 1);
        ASSERT_TRUE(Click(row.button));
        EXPECT_EQ(prefs.GetInt(row.key, -1), 0);
    }
}

TEST_F(SettingsBoard, ReducedMotionStopsShakesAndFlashesAndCutsTheCamera) {
    Start();
    Open();
    ASSERT_TRUE(Click("reduceMotionBtn"));
    EXPECT_TRUE(gw::reducedMotion);
    // A higher animator speed is how the camera move gets cut short.
    EXPECT_GT(Ui().cameraAnim->speed, 1.0f);
    Ui().praiseShake->Play();
    Ui().wrongFlash->Play();
    // The count covers the session's tweens as a whole, so playing both effects must add none, and
    // nothing else may be moving at this moment either.
    EXPECT_EQ(S().tweens.Count(), 0u) << "a shake or a flash moved";
    ASSERT_TRUE(Click("reduceMotionBtn"));
    EXPECT_FALSE(gw::reducedMotion);
    EXPECT_EQ(Ui().cameraAnim->speed, 1.0f);
}

// Growing multiplies the size by 1.25. Going back is compared exactly, not within a float
// tolerance, so rounding may not creep in with each flip.
TEST_F(SettingsBoard, LargeTextGrowsTheRuleAndGivesItsSizeBackExactly) {
    Start();
    Open();
    gw::Text& rule = *Ui().levelCondiText;
    const float normal = rule.fontSize;
    ASSERT_TRUE(Click("largeTextBtn"));
    EXPECT_FLOAT_EQ(rule.fontSize, normal * 1.25f);
    ASSERT_TRUE(Click("largeTextBtn"));
    EXPECT_EQ(rule.fontSize, normal);
}

// Both values are stored before Start, because that is when they are read. The valid 1 is kept,
// while 7 is neither on nor off: it is logged with its value and written back as 0.
TEST_F(SettingsBoard, StoredSettingsHoldAtTheNextStartAndBadOnesHealWithOneLine) {
    prefs.SetInt("reduceMotion", 1);
    prefs.SetInt("largeText", 7);
    Start();
    EXPECT_TRUE(gw::reducedMotion);
    EXPECT_EQ(LogCount("\"largeText\" holds 7"), 1);
    EXPECT_EQ(prefs.GetInt("largeText", -1), 0);
    Open();
    EXPECT_EQ(Label("reduceMotionBtn"), "Reduced motion: on");
    EXPECT_EQ(Label("largeTextBtn"), "Large text: off");
    EXPECT_EQ(LogCount("\"largeText\" holds"), 1);  // healed once, not at every read
}

TEST_F(SettingsBoard, APageShowsNoRowItCannotKeep) {
    // The switch is static and is read during Start. Putting it back before the board opens keeps
    // it from leaking into later tests, and the rows stay hidden all the same.
    SettingsBoardUI::windowRows = false;  // as the web page sets it
    Start();
    SettingsBoardUI::windowRows = true;
    Open();
    EXPECT_FALSE(Shown("fullscreenBtn"));
    EXPECT_FALSE(Shown("resetBtn"));
    EXPECT_TRUE(Shown("largeTextBtn"));
}

// Cancelling must close the panel and leave no request behind. Only then is the reset asked for
// again and confirmed, which requests both the reset and the quit.
TEST_F(SettingsBoard, ResetAsksFirstNamesWhatGoesAndCanBeCalledOff) {
    Start();
    Open();
    ASSERT_TRUE(Click("resetBtn"));
    EXPECT_TRUE(Shown("resetPanel"));
    EXPECT_NE(Find("resetPanel")->FindChild("Panel/Message")->Get<gw::Text>()->text.find("coin"),
              std::string::npos);
    ASSERT_TRUE(Click("resetCancelBtn"));
    EXPECT_FALSE(Shown("resetPanel"));
    EXPECT_FALSE(gw::ResetRequested());
    ASSERT_TRUE(Click("resetBtn"));
    ASSERT_TRUE(Click("resetConfirmBtn"));
    EXPECT_TRUE(gw::ResetRequested());
    EXPECT_TRUE(gw::QuitRequested());
}

}  // namespace
}  // namespace flow
