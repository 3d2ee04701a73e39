// Links, attribution and the recording vibrator.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/LoggedAttribution.h"
#include "engine/platform/LoggedLinkOpener.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/platform/sdl/SdlVibrator.h"

namespace gw {
namespace {

// Runs f with the log captured and silenced; returns the lines.
template <class F>
std::vector<std::string> Logged(F&& f) {
    // Both switches are plain on/off settings and end up off whatever they were before, so calls
    // must not be nested: an inner call would end the outer one's capture early.
    SetLogCapture(true);
    SetLogQuiet(true);
    f();
    auto lines = TakeCapturedLog();
    SetLogQuiet(false);
    SetLogCapture(false);
    return lines;
}

TEST(Links, OnlyHttpsAndMailtoLinksAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.gatewatch.game", true},
        {"mailto:feedback@gatewatch.example?subject=Hi%20there&body=%5B2%20Stars%5D", true},
        {"http://play.google.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"HTTPS://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-line", false},
        {"https:", false},
        {"mailto:", false},
        {"", false},
        {"market://details?id=com.gatewatch.game", false},
        {"/usr/bin/xterm", false},
        {"-https://example.com", false},
    };
    for (const auto& c : cases) {
        // A fresh opener for each case keeps one link's outcome from affecting the next.
        LoggedLinkOpener opener;
        bool opened = false;
        auto lines = Logged([&] { opened = opener.Open(c.url); });
        EXPECT_EQ(opened, c.opened) << c.url;
        // This has to stop the test on failure, because the checks below index lines[0].
        ASSERT_EQ(lines.size(), 1u) << c.url;
        if (c.opened)
            EXPECT_EQ(lines[0], std::string("open ") + c.url);
        else
            EXPECT_EQ(lines[0].rfind("refused to open link: ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    }
}

TEST(Attribution, StartIsLoggedOnceAndNeverWithTheKey) {
    LoggedAttribution attribution;
    auto lines = Logged([&] {
        attribution.SetDeveloperKey(settings::kAttributionKey);
        attribution.SetAppId(settings::kAppId);
        attribution.Init(settings::kAttributionKey, settings::kAttributionReceiver);
        // The repeated Init must add no line; the size check below counts both calls together.
        attribution.Init(settings::kAttributionKey, settings::kAttributionReceiver);
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(settings::kAppId), std::string::npos);
    EXPECT_NE(lines[0].find(settings::kAttributionReceiver), std::string::npos);
    EXPECT_EQ(lines[0].find(settings::kAttributionKey), std::string::npos);
    EXPECT_TRUE(attribution.Started());
}

TEST(RecordingVibrator, RecordsEveryCallInOrderAndDescribesTheGivenDevice) {
    RecordingVibrator phone;
    EXPECT_TRUE(phone.HasVibrator());
    EXPECT_TRUE(phone.HasAmplitudeControl());
    phone.SetAmplitudeControl(false);
    phone.SetOperatingSystem("Android OS 7.1 / API-25 (test device)");
    phone.SetDeviceModel("iPad8,1");
    EXPECT_FALSE(phone.HasAmplitudeControl());
    EXPECT_EQ(phone.OperatingSystem(), "Android OS 7.1 / API-25 (test device)");
    EXPECT_EQ(phone.DeviceModel(), "iPad8,1");

    phone.Vibrate(20);
    phone.OneShot(80, 255);
    phone.Waveform({0, 20, 20, 80}, -1);
    // Timings and amplitudes pair up by index: 20 ms at 40, 20 ms at 0, then 80 ms at 255, after a
    // first step of 0 ms.
    phone.Waveform({0, 20, 20, 80}, {0, 40, 0, 255}, 1);
    phone.Cancel();
    using Kind = RecordingVibrator::Call::Kind;
    const auto& calls = phone.Calls();
    // Five calls were made above, and the indexing up to calls[4] relies on this stopping the test
    // otherwise.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Kind::Vibrate);
    EXPECT_EQ(calls[0].milliseconds, 20);
    EXPECT_EQ(calls[1].amplitude, 255);
    EXPECT_EQ(calls[2].timings, (std::vector<int64_t>{0, 20, 20, 80}));
    EXPECT_EQ(calls[3].amplitudes, (std::vector<int>{0, 40, 0, 255}));
    EXPECT_EQ(calls[3].repeat, 1);
    EXPECT_EQ(calls[4].kind, Kind::Cancel);
    phone.Clear();
    EXPECT_TRUE(phone.Calls().empty());
}

// Between the first and last checks nothing is compared: those calls pass by returning without a
// crash.
TEST(SdlVibrator, WithoutAControllerEveryCallIsHarmless) {
    SdlVibrator desktop;
    EXPECT_FALSE(desktop.HasVibrator());  // no game controller on a test machine
    desktop.Vibrate(20);
    desktop.OneShot(80, 255);
    desktop.Waveform({0, 20, 20, 80}, {0, 40, 0, 255}, 0);  // repeats until cancelled
    desktop.Update();
    // Empty timings arrive while the repeating waveform has not been cancelled, so both cases are
    // covered before Cancel.
    desktop.Waveform({}, -1);
    desktop.Cancel();
    desktop.Update();
    EXPECT_FALSE(desktop.OperatingSystem().empty());
}

}  // namespace
}  // namespace gw
