// Level files in the game: the folder's good files join the grid after the built-in levels
// and play like a level, broken ones show why; stars stay with the file's name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Clipboard.h"
#include "engine/platform/DataFolder.h"
#include "game/Constants.h"
#include "game/core/DailyShift.h"
#include "game/levels/LevelFileSelect.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

namespace fs = std::filesystem;

// Gives each test a data folder of its own with an empty levels folder in it. Files must be put
// there before Start() or Restart() for the game to list them.
class LevelFiles : public GameTest {
protected:
    // The process id and the test's name are both in the path, so tests run side by side do not
    // see each other's files.
    fs::path data = fs::temp_directory_path() /
                    ("gw-flow-level-files-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    LevelFiles() {
        fs::create_directories(data / "levels");
        gw::SetDataFolder(data.string());
    }
    ~LevelFiles() override {
        gw::SetDataFolder("");
        fs::remove_all(data);
    }
    // Copies the one valid example under the given file name. The name matters: the grid shows it
    // without its extension, and the stars are stored under it in full.
    void Put(const std::string& name) {
        fs::copy_file(std::string(GW_SOURCE_DIR) + "/docs/examples/mirror-hall.json",
                      data / "levels" / name, fs::copy_options::overwrite_existing);
    }
    // A missing object or one without text gives "(none)", so a comparison fails with a readable
    // message instead of a null access.
    std::string TextOf(const std::string& name) {
        gw::SceneObject* o = Find(name);
        return o && o->Get<gw::Text>() ? o->Get<gw::Text>()->text : "(none)";
    }
    // Acts as closing the game and launching it again: the scene goes first, then a new session
    // starts. The prefs and the data folder stay, which is what the stars test depends on.
    void Restart() {
        scene.reset();
        NewSession();
        Start();
    }
};

TEST_F(LevelFiles, AGoodFileJoinsTheGridAndPlaysLikeALevelWithoutTouchingTheMainKeys) {
    Put("hall.json");
    // Valid JSON that names a kind but has no level class, so it gets as far as the level checks
    // and fails there with a reason to show.
    std::ofstream(data / "levels" / "junk.json") << "{\"kind\": \"inspection\"}";
    prefs.SetInt(Constants::bestLevelNum, 4);
    Start();
    // The built-in levels fill the cells up to 30, so the two files take 31 and 32, with hall
    // before junk.
    EXPECT_EQ(TextOf("levelFileName (31)"), "hall");
    EXPECT_EQ(TextOf("brokenReason (32)"), "level 1 class: is missing");
    EXPECT_EQ(LogCount("level files: junk.json: level 1 class: is missing"), 1);
    EXPECT_EQ(Find("Level (32)")->Get<LevelFileSelect>(), nullptr);  // takes no tap
    // Greyed, but with no padlock under its reason: nothing the player does unlocks it.
    EXPECT_EQ(Find("Level (32)")->Get<gw::Image>()->sprite->name, "level cell broken");

    Find("Level (31)")->Get<LevelFileSelect>()->OnClick();
    Frames(2);
    EXPECT_EQ(Ui().levelText->text, "hall");
    ASSERT_TRUE(WaitForDesk());
    Seconds(1.0);
    ASSERT_TRUE(Click("okBtn"));
    // Eight right verdicts out of eight earn the three stars checked below.
    for (int i = 0; i < 8; ++i) Verdict(true);
    Seconds(2.6);
    ASSERT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(prefs.GetInt(DailyShift::fileStarsKeyPrefix + "hall.json"), 3);
    // Still the 4 stored before Start(): passing a file's level unlocks nothing in the main list.
    // The -1 default on the next line shows that no star entry was written for level 1 either.
    EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), 4);
    EXPECT_EQ(prefs.GetInt(Constants::bestStar + std::string("1"), -1), -1);
    // Its code goes to the clipboard, and the grid plays it back.
    ASSERT_TRUE(Click("shareBtn"));
    const std::string code = gw::TheClipboard().GetText();
    EXPECT_EQ(code.rfind("GW", 0), 0u);
    EXPECT_EQ(TextOf("shareText"), "Code copied: paste it to a friend!");
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(1.0);
    // Next returns to the main list at its current level, still 1, not to another file.
    EXPECT_EQ(Ui().levelText->text, "level 1");
    EXPECT_FALSE(Shown("shareBtn"));

    ASSERT_TRUE(Click("levelBtn"));
    Frames(30);
    // Two characters short, the code must be refused with a message and start no level; the whole
    // code is tried after it.
    gw::TheClipboard().SetText(code.substr(0, code.size() - 2));
    ASSERT_TRUE(Click("playCodeBtn"));
    EXPECT_EQ(TextOf("playCodeText"),
              "That code is damaged: paste the whole code just as it was shared.");
    gw::TheClipboard().SetText(code);
    ASSERT_TRUE(Click("playCodeBtn"));
    Frames(2);
    // A level started from a code goes by this title, not by the "hall" of the file it was shared
    // from.
    EXPECT_EQ(Ui().levelText->text, "Shared level");
    EXPECT_FALSE(Shown("levelPanel"));
}

TEST_F(LevelFiles, AFileAddedWhileClosedAppearsAtTheNextStartAndRemovingOneKeepsItsStars) {
    Start();
    EXPECT_EQ(Find("Level (31)"), nullptr);
    Put("later.json");
    Restart();
    ASSERT_NE(Find("Level (31)"), nullptr);
    // Stored directly, as if the level had been passed with two stars, to see whether the entry
    // outlives its file.
    prefs.SetInt(DailyShift::fileStarsKeyPrefix + "later.json", 2);
    fs::remove(data / "levels" / "later.json");
    Restart();
    EXPECT_EQ(Find("Level (31)"), nullptr);
    EXPECT_EQ(prefs.GetInt(DailyShift::fileStarsKeyPrefix + "later.json"), 2);
    Put("later.json");
    Restart();
    ASSERT_TRUE(Click("levelBtn"));
    Frames(30);
    auto* cell = Find("Level (31)")->Get<LevelFileSelect>();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->stars.size(), 3u);
    // Two stars light indexes 0 and 1 and leave 2 dark: the returned file found its old entry by
    // name.
    EXPECT_TRUE(cell->stars[1]->ActiveSelf());
    EXPECT_FALSE(cell->stars[2]->ActiveSelf());
}

}  // namespace
}  // namespace flow
