/*
 * Plays short scripts against a small scene with a button, a text, a hidden image and a pointer
 * watcher. The fixture writes a script to a temporary file and hands it to RunScript, which
 * returns 0 when the script passes and 1 when it fails, with the reason in the log. Setup lines
 * are read by a separate call, ReadScriptSetup, and are passed over when the script is played. Log
 * capture and the preference store are shared by the whole process, so a test that changes them
 * has to put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/GameRun.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gw::test {
namespace {

// A canvas with a button that counts its clicks into a text, and a swipe watcher.
class Watcher : public Component {
public:
    float swipe = 0.0f;

protected:
    void OnUpdate() override {
        Input& in = GetScene().input;
        // Set only while the pointer is held, so the offset of the last drag is still there to
        // check after the script ends.
        if (in.PointerHeld()) swipe = in.PointerPosition().x - in.PressPosition().x;
        if (in.KeyWentDown(Key::F)) Log("key F pressed");
    }
};

struct ScriptFixture : ::testing::Test {
    Scene scene;
    // Refers to scene, so it must stay declared after it: members are built in this order and
    // destroyed in reverse.
    GameRun run{scene};
    Text* label = nullptr;
    Watcher* watcher = nullptr;
    ScriptQueries queries;
    // ctest runs each case in its own process at the same time: one file each.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("gatewatch-script-" + std::to_string(::getpid()) + ".gws");
    int clicks = 0;

    void SetUp() override {
        SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->Add<Canvas>();
        auto* rect = canvas->Add<RectTransform>();
        rect->pivot = glm::vec2(0);
        rect->sizeDelta = kReferenceCanvas;
        SceneObject* play = canvas->AddChild("playBtn");
        play->Add<RectTransform>()->Set({0.5f, 0}, {0.5f, 0.5f}, {300, 150},
                                        {0, 300});  // near the bottom
        play->Add<Image>();
        // label is still null at this point. The listener captures this and reads label when the
        // click comes, after SetUp has filled it.
        play->Add<Button>()->AddListener(
            [this] { label->text = "clicked " + std::to_string(++clicks); });
        SceneObject* text = canvas->AddChild("rewardText");
        text->Add<RectTransform>();
        label = text->Add<Text>();
        // Lies near the top, clear of the button, and starts hidden. It has an image but no
        // Button, which the "not a button" case relies on.
        SceneObject* cover = canvas->AddChild("cover");
        cover->Add<RectTransform>()->Set({0.5f, 1}, {0.5f, 0.5f}, {300, 150}, {0, -300});
        cover->Add<Image>();
        cover->SetActive(false);
        watcher = scene.CreateObject("watcher")->Add<Watcher>();
        // Fixed answers, which the scripts' expect state, level and coins lines are compared with.
        queries.state = [] { return std::string("Menu"); };
        queries.level = [] { return 3; };
        queries.coins = [] { return std::string("90"); };
        SetLogQuiet(true);
    }
    void TearDown() override {
        SetLogQuiet(false);
        std::filesystem::remove(file);
    }
    int Run(const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before RunScript opens it.
        std::ofstream(file) << text;
        return RunScript(run, file.string(), queries);
    }
};

TEST_F(ScriptFixture, PlaysCommandsAndChecksExpectations) {
    Prefs().SetInt("bestStar1", 3);
    // The down and up lines aim at the button's centre: 300 above the bottom edge is 1620 from the
    // top of a canvas 1920 high, and 540 is the middle of a width of 1080.
    EXPECT_EQ(Run("# a comment\n"
                  "wait 0.5\n"
                  "expect text rewardText \"\"\n"
                  "click playBtn\n"
                  "expect text rewardText \"clicked 1\"\n"
                  "down 540 1620   # the button, y counted from the top\n"
                  "up 540 1620\n"
                  "expect text rewardText \"clicked 2\"\n"
                  "swipe left\n"
                  "key F\n"
                  "expect log \"key F\"\n"
                  "expect shown playBtn\n"
                  "expect hidden cover\n"
                  "expect pref bestStar1 3\n"
                  "expect state Menu\n"
                  "expect level 3\n"
                  "expect coins 90\n"),
              0);
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(watcher->swipe, -200.0f);
    // In script order: wait 0.5 is 30 frames at 60 a second, click takes 2, down and up 1 each,
    // the swipe 12 and the key 1. The expect lines take none, so the sum is 47.
    EXPECT_EQ(scene.time.frameCount, 30 + 2 + 2 + 12 + 1);
}

// The message starts at the line number; the test puts the path in front, which holds the process
// id and cannot stand in a table. The name becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct FailingLine {
    const char* name;
    std::string script;
    std::string message;
};

class ScriptFailures : public ScriptFixture, public ::testing::WithParamInterface<FailingLine> {};

TEST_P(ScriptFailures, ExitOneWithFileLineAndReason) {
    SetLogCapture(true);
    EXPECT_EQ(Run(GetParam().script), 1);
    std::vector<std::string> log = TakeCapturedLog();
    SetLogCapture(false);
    ASSERT_FALSE(log.empty());
    const std::string want = file.string() + ":" + GetParam().message;
    // Only the last line is compared, as a script may log other things before it fails.
    EXPECT_EQ(log.back(), want);
}

// The quoted command is cut after 80 characters, counted before escaping: 14 up to the \x01 and 66
// of the x. The byte order mark is a literal of its own because the f of "frames" would otherwise
// be read as part of the hex escape. The limit for wait follows from the one for frames: 166666
// seconds at 60 frames are 9999960, just under 10000000. The length limit holds for comment lines
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailures,
    ::testing::Values(
        FailingLine{"WrongLevel", "frames 1\nexpect level 4\n", "2: expected level 4, got 3"},
        FailingLine{"WrongText", "expect text rewardText \"Good!\"\n",
                    "1: expected text \"Good!\" on rewardText, got \"\""},
        FailingLine{"HiddenNotShown", "expect shown cover\n",
                    "1: expected shown cover, got hidden"},
        FailingLine{"LogNeverSaid", "expect log \"never said\"\n",
                    "1: expected a log line with \"never said\", got no log lines"},
        FailingLine{"ClickUnknown", "click nothing\n", "1: click nothing: no such object"},
        FailingLine{"ClickNotAButton", "click cover\n", "1: click cover: not a button"},
        FailingLine{"UnknownCommand", "jump 3\n", "1: unknown command: jump"},
        // A file that is no script (a password list, the environment) is quoted short,
        // its control characters escaped.
        FailingLine{"ForeignLineQuotedShort", "root:*:1\x1b[31m\x01" + std::string(200, 'x') + "\n",
                    "1: unknown command: root:*:1\\x1b[31m\\x01" + std::string(66, 'x') + "..."},
        FailingLine{"ByteOrderMarkSkipped",
                    "\xEF\xBB\xBF"
                    "frames 1\njump\n",
                    "2: unknown command: jump"},
        FailingLine{"WaitWithoutNumber", "wait\n",
                    "1: wait needs one number (seconds from 0 to 166666)"},
        FailingLine{"WaitForever", "wait 0.5\nwait 1e300\n",
                    "2: wait 1e300: wait takes seconds from 0 to 166666"},
        FailingLine{"FramesInfinite", "frames inf\n",
                    "1: frames needs one number (whole number of frames from 0 to 10000000)"},
        FailingLine{"FramesNotWhole", "frames 2.5\n",
                    "1: frames 2.5: frames takes whole number of frames from 0 to 10000000"},
        FailingLine{"KeyOutOfRange", "key F99999999999\n", "1: unknown key F99999999999"},
        FailingLine{"KeyWithTail", "frames 1\nkey f1x\n", "2: unknown key f1x"},
        FailingLine{"PointAtInfinity", "down inf 3\n", "1: down needs two numbers: down X Y"},
        FailingLine{"LineTooLong", "frames 1\n# " + std::string(70000, 'x') + "\n",
                    "2: the line is longer than 65536 bytes"},
        FailingLine{"SetupAfterTheStart", "frames 1\nstore Day0 int 1\n",
                    "2: store goes at the top of a script, before the game starts"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines at the top that set up the run: the clock and the keys an earlier run left.
TEST_F(ScriptFixture, SetupLinesAtTheTopAreReadAndSkippedWhenPlayed) {
    const std::string text =
        "# the next day\n"
        "now \"2026-03-02 08:15:00\"\n"
        "store LastSignDay string 2026-03-01\n"
        "store Day0 int 1\n"
        "frames 1\n"
        "expect level 3\n";
    std::ofstream(file) << text;
    ScriptSetup setup;
    std::string error;
    ASSERT_TRUE(ReadScriptSetup(file.string(), setup, error)) << error;
    EXPECT_EQ(setup.now, "2026-03-02 08:15:00");
    MemoryPrefStore store;
    // The store is a local, so it has to be taken out again before the test ends. The checks in
    // between are EXPECT, which carry on after a failure and so still reach that call.
    SetPrefs(&store);
    StoreSetupKeys(setup);
    EXPECT_EQ(store.GetString("LastSignDay"), "2026-03-01");
    EXPECT_EQ(store.GetInt("Day0"), 1);
    SetPrefs(nullptr);
    // The same text with its setup lines still in place must play through, although a store line
    // after the start is an error.
    EXPECT_EQ(Run(text), 0);
}

TEST_F(ScriptFixture, ABrokenSetupLineIsReportedWithItsLine) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"store Day0 int one", "store Day0: one is no 32-bit integer"},
        {"store Day0 1",
         "store needs a key, int or string, and a value: store KEY int|string VALUE"},
        {"now", "now needs one date and time: now \"yyyy-MM-dd HH:mm:ss\""},
        {"now \"2026-02-30 10:00:00\"",
         "now \"2026-02-30 10:00:00\" is not a real date and time (yyyy-MM-dd HH:mm:ss)"},
        {"store \"\" int 5",
         "store needs a key, int or string, and a value: store KEY int|string VALUE"},
    };
    for (const auto& c : cases) {
        // The comment line comes first, so the broken line is the second and the error must say
        // :2:, which shows that comments are counted.
        std::ofstream(file) << "# setup\n" << c.line << "\n";
        ScriptSetup setup;
        std::string error;
        EXPECT_FALSE(ReadScriptSetup(file.string(), setup, error));
        EXPECT_EQ(error, file.string() + ":2: " + c.reason);
    }
}

// A file the system will not read (it answers every read with an error) is an error of
// that script, before the game starts and while it plays.
TEST_F(ScriptFixture, AScriptThatCannotBeReadSaysSoWithItsFile) {
    // On Linux this counts as a regular file, so it gets past that check, and then a read from its
    // start fails. RunScript is called directly because Run would write its own file.
    const std::string path = "/proc/self/mem";
    ScriptSetup setup;
    std::string error;
    EXPECT_FALSE(ReadScriptSetup(path, setup, error));
    // rfind from position 0 tests for a prefix; the system's own reason after the bracket is left
    // open.
    EXPECT_EQ(error.rfind(path + ":1: the script cannot be read (", 0), 0u) << error;
    SetLogCapture(true);
    EXPECT_EQ(RunScript(run, path, queries), 1);
    std::vector<std::string> log = TakeCapturedLog();
    SetLogCapture(false);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind(path + ":1: the script cannot be read (", 0), 0u) << log[0];
}

TEST_F(ScriptFixture, AScriptThatIsNoRegularFileIsRefusedAtOnce) {
    // /dev/zero never ends, so reading it to the end would hang the test; the second path is a
    // folder.
    for (const std::string& path : {std::string("/dev/zero"), file.parent_path().string()}) {
        SetLogCapture(true);
        EXPECT_EQ(RunScript(run, path, queries), 1) << path;
        std::vector<std::string> log = TakeCapturedLog();
        SetLogCapture(false);
        EXPECT_EQ(log, std::vector<std::string>{"gatewatch: the script " + path +
                                                " is not a regular file"});
        ScriptSetup setup;  // read before the game starts: refused as quickly
        std::string error;
        EXPECT_FALSE(ReadScriptSetup(path, setup, error));
        EXPECT_EQ(error, "the script " + path + " is not a regular file");
    }
    // Neither refusal may play a frame first.
    EXPECT_EQ(scene.time.frameCount, 0);
}

TEST_F(ScriptFixture, ClickOnACoveredButtonFails) {
    SceneObject* cover = scene.Find("Canvas")->AddChild("panel");
    // Centred on the same point as the button and larger, 400 by 400 over 300 by 150, so it hides
    // the whole button.
    cover->Add<RectTransform>()->Set({0.5f, 0}, {0.5f, 0.5f}, {400, 400}, {0, 300});
    cover->Add<Image>();
    SetLogCapture(true);
    EXPECT_EQ(Run("click playBtn\n"), 1);
    std::vector<std::string> log = TakeCapturedLog();
    SetLogCapture(false);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("covered by panel"), std::string::npos);
    // The script's failure is not enough: the press must not have reached the button underneath
    // either.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace gw::test
