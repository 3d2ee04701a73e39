// The dance countdown: ten pulses, one broadcast, and a fresh start after being hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/core/SecondTimer.h"

namespace {

// Counts broadcasts instead of setting a flag, so a second one would be noticed.
struct OverCounter {
    int count = 0;
    void OnOver() { ++count; }
};

class SecondTimerTest : public ::testing::Test {
protected:
    gw::OwnSession session;
    gw::Scene scene;
    OverCounter over;
    gw::SceneObject* label = nullptr;
    gw::Text* text = nullptr;
    std::vector<std::string> shown;  // each text the label showed, once per change

    // The label is hidden before the timer is added, so the countdown begins when a test shows it,
    // not during set-up.
    SecondTimerTest() {
        EventCenter::AddListener(EventCenterType::DanceBribeOver,
                                 CallBack<>(&over, &OverCounter::OnOver));
        label = scene.CreateObject("timerText");
        label->SetActive(false);
        text = label->Add<gw::Text>();
        label->Add<SecondTimer>();
    }

    // Runs whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 0.3 seconds
    // stays 18 frames even if the product lands just under.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            scene.Step();
            if (label->ActiveSelf() && (shown.empty() || shown.back() != text->text))
                shown.push_back(text->text);
        }
    }
};

// The ten pulses take a little less than ten seconds: "1" still stands at 9.4, and by 9.7 the
// broadcast is out and the label has hidden itself.
TEST_F(SecondTimerTest, CountsDownFromTenAndLetsTheDancerInOnce) {
    label->SetActive(true);
    Seconds(9.4);
    EXPECT_EQ(text->text, "1");
    EXPECT_EQ(over.count, 0);
    Seconds(0.3);
    EXPECT_EQ(over.count, 1);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    Seconds(12.0);
    EXPECT_EQ(over.count, 1);
}

TEST_F(SecondTimerTest, HiddenEarlyItStaysQuietAndStartsAgainFromTen) {
    label->SetActive(true);
    Seconds(4.0);
    EXPECT_EQ(text->text, "6");
    label->SetActive(false);
    // Four seconds shown and eight hidden exceed a whole countdown, so a timer that kept running
    // while hidden would have broadcast by now.
    Seconds(8.0);
    EXPECT_EQ(over.count, 0);
    label->SetActive(true);
    Seconds(0.1);
    EXPECT_EQ(text->text, "10");
    Seconds(9.8);
    EXPECT_EQ(over.count, 1);
}

}  // namespace
