/*
 * Checks how command lines become Options, how those become a PlatformConfig, and which runs tell
 * a refusal in a box. ParseCommandLine reports through its result: an empty error means the
 * options can be used, otherwise the error holds the reason. Tables carry most cases, so a new
 * rule usually needs one more row. Tests that need valid options assert the empty error first,
 * because the later checks mean nothing after a failed parse.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/DesktopPlatform.h"

namespace gw::test {
namespace {

struct BadLine {
    std::vector<std::string> args;
    const char* reasonContains;
};

class CommandLineRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineRejects, WithAReason) {
    ParseResult r = ParseCommandLine(GetParam().args);
    // A part of the message is enough, so its wording around that part may change. A line that is
    // wrongly accepted fails here as well, since an empty error contains no reason.
    EXPECT_NE(r.error.find(GetParam().reasonContains), std::string::npos) << r.error;
}

// The bad values are of two kinds: text that does not read as the type (12x, or a size with one
// number) and values out of range (accuracy 1.5, 0 levels, -3 frames). For --days, a range that
// runs backwards and one that starts on 30 February are both refused. The last row shows that a
// bare file name is an unknown option unless --check-content comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRejects,
    ::testing::Values(
        BadLine{{"--bogus"}, "unknown option --bogus"},
        BadLine{{"--frames"}, "--frames needs a value"},
        BadLine{{"--frames", "12x"}, "bad value for --frames"},
        BadLine{{"--frames", "-3"}, "bad value for --frames"},
        BadLine{{"--accuracy", "1.5"}, "bad value for --accuracy"},
        BadLine{{"--size", "540"}, "bad value for --size"},
        BadLine{{"--ads", "network"}, "bad value for --ads"},
        BadLine{{"--now", "2026-12-23"}, "bad value for --now"},
        BadLine{{"--screenshot", "out.png"}, "bad value for --screenshot"},
        BadLine{{"--levels", "0"}, "bad value for --levels"},
        // an option is never the value of the one before
        BadLine{{"--script", "--headless"}, "--script needs a value"},
        BadLine{{"--data-dir", "--headless"}, "--data-dir needs a value"},
        // combinations where one of the two would be dropped
        BadLine{{"--headless", "--screenshot", "a.png@3"}, "cannot be used with --headless"},
        BadLine{{"--script", "s.gws", "--autoplay", "--headless"}, "cannot run together"},
        BadLine{{"--autoplay"}, "--autoplay plays without a window: add --headless"},
        BadLine{{"--screenshot", "a.png@3", "--script", "s.gws"}, "write a screenshot line"},
        BadLine{{"--days", "2027-01-01..2027-01-31"}, "add --check-content"},
        BadLine{{"--check-content", "--days", "2027-02-01..2027-01-31"}, "bad value for --days"},
        BadLine{{"--check-content", "--days", "2027-02-30..2027-03-01"}, "bad value for --days"},
        BadLine{{"--check-content", "a.json", "--days", "2027-01-01..2027-01-02"},
                "cannot be checked together"},
        BadLine{{"--headless", "--autoplay", "--level", "a.json"}, "cannot run together"},
        BadLine{{"a.json"}, "unknown option a.json"}));

TEST(CommandLine, LevelFilesFollowCheckContent) {
    ParseResult r = ParseCommandLine({"--check-content", "a.json", "b c.json"});
    EXPECT_EQ(r.error, "");
    // The name with a space arrives as one argument and must stay one file.
    EXPECT_EQ(r.options.checkFiles, (std::vector<std::string>{"a.json", "b c.json"}));
}

// --level takes a file as it always has; a text that is no file and reads as a share code
// is played as one (a long code is no file name the system would take, and must not throw).
TEST(CommandLine, LevelIsAFileOrAShareCode) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("level-arg-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string fileLikeACode = (folder / "GWkept").string();
    std::ofstream(fileLikeACode) << "{}";
    struct Case {
        std::string arg;
        bool isCode;
    };
    // Holding GW is not enough to be a code: GWmissing.json and levels/GWabc stay file names
    // although the test creates neither. GWkept is created, and is passed with its whole path.
    const Case cases[] = {
        {"a.json", false},      {"GWmissing.json", false}, {"levels/GWabc", false},
        {fileLikeACode, false}, {"GWAQB7hjAsMy", true},    {"GW" + std::string(5000, 'A'), true},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseCommandLine({"--level", c.arg});
        ASSERT_EQ(r.error, "") << c.arg;
        // Just one of the two fields is filled and the other stays empty, so both are compared for
        // each argument.
        EXPECT_EQ(r.options.levelCode, c.isCode ? c.arg : "") << c.arg;
        EXPECT_EQ(r.options.levelFile, c.isCode ? "" : c.arg) << c.arg;
    }
    // The table of bad lines refuses --level with --autoplay for a file; an argument that looks
    // like a code gets no way round that.
    EXPECT_NE(ParseCommandLine({"--headless", "--autoplay", "--level", "GWAQB7"}).error, "");
    std::filesystem::remove_all(folder);
}

TEST(CommandLine, ParsesEveryOption) {
    ParseResult r =
        ParseCommandLine({"--headless", "--frames", "600", "--autoplay", "--accuracy", "0.75",
                          "--seed", "7", "--levels", "3", "--now", "2026-12-23 08:00:00", "--ads",
                          "off", "--size", "1080x1920", "--data-dir", "d", "--dev"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.dev);
    EXPECT_EQ(o.frames, 600);
    EXPECT_DOUBLE_EQ(o.accuracy, 0.75);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.levels, 3);
    EXPECT_EQ(o.now, "2026-12-23 08:00:00");
    EXPECT_EQ(o.ads, "off");
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(ResolveDataDir(o), "d");

    r = ParseCommandLine({"--screenshot", "shots/a@b.png@120", "--frames", "121"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.screenshotFile, "shots/a@b.png");
    EXPECT_EQ(r.options.screenshotFrame, 120);
}

struct ConfigCase {
    std::vector<std::string> args;
    AdsMode ads;
    const char* now;  // the clock's start, or null for the real clock
};

class PlatformConfigOf : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(PlatformConfigOf, TheOptions) {
    const ParseResult parsed = ParseCommandLine(GetParam().args);
    ASSERT_EQ(parsed.error, "");
    PlatformConfig config;
    ASSERT_TRUE(DesktopConfig(parsed.options, config));
    EXPECT_EQ(config.headless, parsed.options.headless);
    EXPECT_EQ(config.ads, GetParam().ads);
    // A config without a start time reads as "real" on both sides, so a clock that was set by
    // mistake shows up as a difference instead of being passed over.
    EXPECT_EQ(config.now ? config.now->ToString() : "real",
              GetParam().now ? GetParam().now : "real");
}

// With no --ads the mode follows the window: House with one, Instant when headless. An --ads on
// the line wins over that, as --headless with house shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformConfigOf,
    ::testing::Values(ConfigCase{{}, AdsMode::House, nullptr},
                      ConfigCase{{"--headless"}, AdsMode::Instant, nullptr},
                      ConfigCase{{"--ads", "instant"}, AdsMode::Instant, nullptr},
                      ConfigCase{{"--headless", "--ads", "house"}, AdsMode::House, nullptr},
                      ConfigCase{{"--ads", "off", "--now", "2026-12-31 23:59:59"},
                                 AdsMode::Off,
                                 "2026-12-31 23:59:59"}));

TEST(PlatformConfigOf, ANowThatIsNoRealDateIsRefusedWithOneLine) {
    Options options;
    // Set on the options directly, so DesktopConfig has to refuse the date itself without help
    // from the parser.
    options.now = "2026-02-30 10:00:00";  // as a script's "now" line may give it
    PlatformConfig config;
    SetLogCapture(true);
    SetLogQuiet(true);
    EXPECT_FALSE(DesktopConfig(options, config));
    SetLogQuiet(false);
    // The whole captured log is compared, so a second line about the same refusal would fail the
    // test too.
    EXPECT_EQ(TakeCapturedLog(),
              std::vector<std::string>{
                  "gatewatch: --now \"2026-02-30 10:00:00\" is not a real date and time"});
    SetLogCapture(false);
}

// A refused start waits for the player in a message box only in the player's own window
// run: every run that tests, scripts or tools make goes on unattended.
TEST(CommandLine, OnlyThePlayersOwnRunTellsARefusalInABox) {
    // Size, fullscreen and data folder leave a run the player's own. One option such as --frames,
    // --demo or --script is enough to make it unattended, even though none of these asks for
    // --headless.
    const struct {
        std::vector<std::string> args;
        bool box;
    } cases[] = {
        {{}, true},
        {{"--size", "1920x1080", "--fullscreen", "--data-dir", "d"}, true},
        {{"--frames", "1"}, false},
        {{"--headless"}, false},
        {{"--script", "s.gws"}, false},
        {{"--demo"}, false},
        {{"--screenshot", "a.png@3"}, false},
    };
    for (const auto& c : cases) {
        const ParseResult r = ParseCommandLine(c.args);
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(TellsRefusalInABox(r.options), c.box) << ::testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace gw::test
