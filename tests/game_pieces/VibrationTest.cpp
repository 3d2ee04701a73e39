/*
 * Checks the vibration switch, the haptic levels, the reading of the Android version and the
 * settings button against a fake vibrator that records the calls it gets. A test first sets the
 * stored preference or the device text, then adds the manager to the scene, then triggers, clicks
 * or switches, and compares the recorded calls, the stored value and the log. The preference comes
 * before the manager because the manager takes its state from it. The parameterised suites share
 * one fixture, so each case starts with a new fake, a new scene and no recorded calls.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/services/AndroidTaptic.h"
#include "game/services/VibratorBtnUI.h"
#include "game/services/VibratorManager.h"
#include "tests/game_pieces/FakeDevices.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

using Call = FakeVibrator::Call;

// The fake is handed over as a raw pointer, so it has to outlive its use. The destructor body runs
// before the members go, so the pointer is cleared while phone still exists. The scene is declared
// after phone and is therefore destroyed before it.
struct Vibration : PiecesTest {
    FakeVibrator phone;
    gw::Scene scene;

    Vibration() { gw::SetVibration(&phone); }
    ~Vibration() override { gw::SetVibration(nullptr); }

    // Call this before AddManager or any version query, because the version is cached after its
    // first reading. The fields are filled before NewSession, so the first reading in the new
    // session already finds this device.
    void OnDevice(const std::string& os, bool amplitudeControl = false) {
        phone.operatingSystem = os;
        phone.amplitudeControl = amplitudeControl;
        NewSession();  // a start on this phone: nothing is known of it yet
    }
    void AddManager() { scene.CreateObject("VibratorManager")->Add<VibratorManager>(); }
    // The settings board's switch with its two state pictures.
    VibratorBtnUI* AddButton() {
        gw::SceneObject* o = scene.CreateObject("vibratorBtn");
        // The object stays inactive until the button and both pictures are assigned. Switching it
        // on and stepping the scene once then lets the component run with all three references in
        // place.
        o->SetActive(false);
        auto* ui = o->Add<VibratorBtnUI>();
        ui->btn = o->Add<gw::Button>();
        ui->vibratorOn = o->AddChild("on")->Add<gw::Image>();
        ui->vibratorOff = o->AddChild("off")->Add<gw::Image>();
        o->SetActive(true);
        scene.Step();
        return ui;
    }
};

TEST_F(Vibration, FirstLaunchStoresTheSwitchOn) {
    AddManager();
    EXPECT_TRUE(VibratorManager::VibratorEnable());
    // The fallback of -1 can't be mistaken for a stored value here, so reading 1 proves that the
    // first launch wrote the key.
    EXPECT_EQ(prefs.GetInt("VibratorEnable", -1), 1);
}

// Only a stored 1 means on. Any other number tried here counts as off and is normalised: a stored
// 7 reads as off and is written back as 0.
struct StoredCase {
    int stored;
    bool on;
};

class StoredSwitch : public Vibration, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSwitch, IsOnExactlyWhenOneIsStoredAndIsStoredBackAtOnce) {
    prefs.SetInt("VibratorEnable", GetParam().stored);
    AddManager();
    EXPECT_EQ(VibratorManager::VibratorEnable(), GetParam().on);
    EXPECT_EQ(prefs.GetInt("VibratorEnable", -1), GetParam().on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredSwitch,
                         ::testing::Values(StoredCase{1, true}, StoredCase{0, false},
                                           StoredCase{7, false}, StoredCase{-1, false}));

TEST_F(Vibration, WithTheSwitchOffATriggerOnlyLogs) {
    prefs.SetInt("VibratorEnable", 0);
    AddManager();
    // Level 4 plays a waveform when the switch is on, so an empty call list shows that the switch
    // stopped it.
    VibratorManager::Trigger(4);
    EXPECT_TRUE(phone.calls.empty());
    EXPECT_EQ(LogCount("[VibratorManager]:VibratorEnable==False"), 1);
}

// The expected list is the complete record of calls, so an empty list means that the level must
// not reach the vibrator at all.
struct HapticCase {
    const char* name;
    int apiLevel;
    int level;
    std::vector<Call> expected;
};

class Haptics : public Vibration, public ::testing::WithParamInterface<HapticCase> {};

TEST_P(Haptics, EachLevelPlaysItsPulseOrPattern) {
    const HapticCase& c = GetParam();
    OnDevice("Android OS / API-" + std::to_string(c.apiLevel) + " (X)");
    AddManager();
    VibratorManager::Trigger(c.level);
    EXPECT_EQ(phone.calls, c.expected);
}

// Timings in milliseconds alternate between pause and buzz, starting with a pause. With the
// amplitudes {0, 40, 0, 255}, kSuccess waits 0, buzzes 20 at 40, pauses 20 and buzzes 80 at 255.
// Timings and amplitudes must have the same length.
const std::vector<int64_t> kSuccess{0, 20, 20, 80};
const std::vector<int64_t> kWarning{0, 80, 20, 40};
const std::vector<int64_t> kFailure{0, 40, 20, 40, 20, 80, 20, 20};

// From API 26 on the calls carry amplitudes; at 25 the same durations are sent without them.
// OnDevice leaves amplitudeControl false for all these cases, so the version alone selects the
// form. Levels outside 0 to 6 play nothing.
INSTANTIATE_TEST_SUITE_P(
    Levels, Haptics,
    ::testing::Values(
        HapticCase{"selection26", 26, 0, {{"oneShot", {20}, {40}, -1}}},
        HapticCase{"light26", 26, 1, {{"oneShot", {20}, {40}, -1}}},
        HapticCase{"medium26", 26, 2, {{"oneShot", {40}, {120}, -1}}},
        HapticCase{"heavy26", 26, 3, {{"oneShot", {80}, {255}, -1}}},
        HapticCase{"success26", 26, 4, {{"waveform", kSuccess, {0, 40, 0, 255}, -1}}},
        HapticCase{"warning30", 30, 5, {{"waveform", kWarning, {0, 255, 0, 120}, -1}}},
        HapticCase{
            "failure26", 26, 6, {{"waveform", kFailure, {0, 120, 0, 120, 0, 255, 0, 40}, -1}}},
        HapticCase{"light25", 25, 1, {{"vibrate", {20}, {}, -1}}},
        HapticCase{"heavy25", 25, 3, {{"vibrate", {80}, {}, -1}}},
        HapticCase{"success25", 25, 4, {{"waveform", kSuccess, {}, -1}}},
        HapticCase{"unknownLevel", 26, 7, {}}, HapticCase{"negativeLevel", 26, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vibration, WithoutAVibratorNothingVibrates) {
    phone.present = false;
    AddManager();
    // Every valid level is tried, then the direct calls. Even the cancel must not reach a device
    // that has no vibrator.
    for (int level = 0; level <= 6; ++level) VibratorManager::Trigger(level);
    AndroidTaptic::Vibrate();
    AndroidTaptic::Vib();
    AndroidTaptic::AndroidCancelVibrations();
    EXPECT_TRUE(phone.calls.empty());
}

struct SdkCase {
    const char* os;
    bool amplitudeControl;  // what the vibrator can do does not make a system version
    int expected;
};

class SdkVersion : public Vibration, public ::testing::WithParamInterface<SdkCase> {};

// The text is swapped for API-12 between two equal expectations, so a second reading would return
// 12 and fail. This holds for the 0 cases too: "no version found" is a cached answer like any
// other.
TEST_P(SdkVersion, IsReadFromTheSystemTextOnce) {
    OnDevice(GetParam().os, GetParam().amplitudeControl);
    EXPECT_EQ(AndroidTaptic::AndroidSDKVersion(), GetParam().expected);
    phone.operatingSystem = "Android OS / API-12 (X)";  // cached: not asked again
    EXPECT_EQ(AndroidTaptic::AndroidSDKVersion(), GetParam().expected);
}

// The number is the run of digits after "API-"; what follows it, or nothing following it, makes no
// difference. A dash elsewhere, as in "6.1-amd64", or "API-" without digits gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, SdkVersion,
    ::testing::Values(SdkCase{"Android OS 10 / API-29 (QP1A.190711.020/1234)", false, 29},
                      SdkCase{"Android OS 8.0.0 / API-26 ", false, 26},
                      SdkCase{"Android OS 4.4 / API-19", true, 19},
                      SdkCase{"Android OS 15 / API-35  ", false, 35},
                      SdkCase{"desktop", false, 0}, SdkCase{"desktop", true, 0},
                      SdkCase{"Linux 6.1-amd64", false, 0}, SdkCase{"API-", true, 0}));

TEST_F(Vibration, TheButtonSwitchesShowsTheStateAndPulsesWhenSwitchedOn) {
    OnDevice("Android OS / API-29 (X)");
    AddManager();
    VibratorBtnUI* button = AddButton();
    EXPECT_TRUE(button->vibratorOn->Object().ActiveSelf());
    EXPECT_FALSE(button->vibratorOff->Object().ActiveSelf());
    button->btn->Click();  // off: no pulse, the switch-off line
    EXPECT_FALSE(VibratorManager::VibratorEnable());
    EXPECT_EQ(prefs.GetInt("VibratorEnable", -1), 0);
    EXPECT_FALSE(button->vibratorOn->Object().ActiveSelf());
    EXPECT_TRUE(button->vibratorOff->Object().ActiveSelf());
    EXPECT_TRUE(phone.calls.empty());
    EXPECT_EQ(LogCount("[VibratorManager]:VibratorEnable==False"), 1);
    button->btn->Click();  // on again: a light pulse at once
    // The whole list is compared, so this also shows that switching off added no call. The pulse
    // is the one that level 1 plays.
    EXPECT_EQ(phone.calls, (std::vector<Call>{{"oneShot", {20}, {40}, -1}}));
    EXPECT_EQ(prefs.GetInt("VibratorEnable", -1), 1);
}

TEST_F(Vibration, OnAnIPadTheButtonHidesButTriggersStillPassTheSwitch) {
    phone.model = "iPad8,1";
    AddManager();
    VibratorBtnUI* button = AddButton();
    // AddButton switched the object on, so it is the component that hid it again, and it did so
    // without listening to clicks.
    EXPECT_FALSE(button->Object().ActiveSelf());
    EXPECT_EQ(button->btn->ListenerCount(), 0u);
    VibratorManager::Trigger(1);
    EXPECT_EQ(phone.calls.size(), 1u);
    phone.model = "ipad";  // the test is exact and case-sensitive
    // The model was changed after the manager had started, so the answer is worked out from the
    // current model and not kept from the start.
    EXPECT_FALSE(VibratorManager::IsiPad());
}

TEST_F(Vibration, ListenersHearEveryChangeAndADestroyedOwnerIsDropped) {
    AddManager();
    std::vector<bool> heard;
    VibratorManager::BindEvent([&](bool on) { heard.push_back(on); });
    EXPECT_EQ(heard, std::vector<bool>{true});
    {
        // The owner lives in a scene of its own, so closing this block destroys the owner while
        // the manager and the first listener carry on.
        gw::Scene other;
        gw::SceneObject* o = other.CreateObject("label");
        auto* owner = o->Add<gw::Image>();
        VibratorManager::BindEvent(owner, [&](bool) { heard.push_back(false); });
        EXPECT_EQ(heard.size(), 3u);  // binding tells every listener
    }
    VibratorManager::Switch();
    // The first binding gives true. The second tells both listeners, giving true and then the
    // label's false. Switch turns vibration off and only the first listener adds false; a label
    // still bound would have added a fifth entry.
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace pieces
