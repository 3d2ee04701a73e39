/*
 * Presses keys on a ScreenShot component in a small scene and checks the files, log lines and time
 * scale that follow. The fixture points the data folder at a temporary directory and turns the
 * developer keys on before the component is added; a press marks the key and steps the scene once,
 * so the answer is there when it returns. The numbering is checked without keys, on folders the
 * tests fill themselves. The data folder is global state, so the fixture's destructor resets it.
 */
#include "game/core/ScreenShot.h"

#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/scene/Scene.h"
#include "tests/game_pieces/PiecesFixture.h"
#include "tests/platform/TempDir.h"

namespace pieces {
namespace {

namespace fs = std::filesystem;
constexpr glm::ivec2 kPortrait{1080, 1920};

struct Screenshots : PiecesTest {
    gw::test::TempDir data;
    gw::Scene scene;
    ScreenShot* tool = nullptr;

    Screenshots() {
        gw::SetDataFolder(data.Path().string());
        GameManager::developerKeys = true;
        tool = scene.CreateObject("ScreenShot")->Add<ScreenShot>();
    }
    ~Screenshots() override { gw::SetDataFolder(""); }

    fs::path Folder() const { return ScreenShot::Folder(data.Path(), kPortrait); }
    void Press(gw::Key key) {
        scene.input.KeyPressed(key);
        scene.Step();
    }
    void Files(std::initializer_list<const char*> names) {
        fs::create_directories(Folder());
        // The content is the bare text "png", so the numbering has to go by file names, not by
        // pictures.
        for (const char* name : names) gw::test::WriteFile((Folder() / name).string(), "png");
    }
};

TEST_F(Screenshots, GoIntoAFolderOfTheProductAndTheScreenSizeAsNumberedPictures) {
    EXPECT_EQ(Folder(), data.Path() / "Gatewatch_Screenshot" / "1080x1920");
    EXPECT_EQ(ScreenShot::FileName(kPortrait, 1), "1080x1920_01.png");
    EXPECT_EQ(ScreenShot::FileName(kPortrait, 10), "1080x1920_10.png");
    // Two digits are a minimum width: 1 is padded to 01, while 100 keeps its three.
    EXPECT_EQ(ScreenShot::FileName(kPortrait, 100), "1080x1920_100.png");
}

struct NumberCase {
    const char* name;
    bool folder;
    std::vector<const char*> files;
    int next;
};

class Numbering : public Screenshots, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(Numbering, GoesOnFromTheFilesAlreadyThere) {
    // Files makes the folder itself, so this flag matters when the list is empty: a missing folder
    // and an empty one must both give 1.
    if (GetParam().folder) fs::create_directories(Folder());
    for (const char* name : GetParam().files) Files({name});
    EXPECT_EQ(ScreenShot::NextNumber(Folder(), kPortrait), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Numbering,
    ::testing::Values(NumberCase{"noFolder", false, {}, 1}, NumberCase{"emptyFolder", true, {}, 1},
                      NumberCase{"twoPictures", true, {"1080x1920_01.png", "1080x1920_02.png"}, 3},
                      // 02 was deleted: the count says 03, which is taken, so 04.
                      NumberCase{"aGap", true, {"1080x1920_01.png", "1080x1920_03.png"}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screenshots, SWritesTheScreenAndSaysItsName) {
    Press(gw::Key::S);
    EXPECT_EQ(LogCount("***Screenshot1080x1920_01.png***"), 1);
    EXPECT_TRUE(fs::exists(Folder() / "1080x1920_01.png"));
    Press(gw::Key::S);
    EXPECT_EQ(LogCount("***Screenshot1080x1920_02.png***"), 1);
    EXPECT_TRUE(fs::exists(Folder() / "1080x1920_02.png"));
}

TEST_F(Screenshots, AFolderThatCannotBeMadeIsOneLineAndTheGameGoesOn) {
    // A plain file that already has the folder's name makes creating the folder fail.
    gw::test::WriteFile(data.File("Gatewatch_Screenshot"), "a file where the folder should be");
    Press(gw::Key::S);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_NE(Log()[0].find("cannot be made"), std::string::npos) << Log()[0];
    Press(gw::Key::S);
    EXPECT_EQ(Log().size(), 2u);
}

TEST_F(Screenshots, WithoutADataFolderSaysSo) {
    gw::SetDataFolder("");
    Press(gw::Key::S);
    ASSERT_EQ(Log().size(), 1u);
    // rfind with position 0 finds the text only at the start of the line, so this is a prefix
    // test.
    EXPECT_EQ(Log()[0].rfind("***Screenshot: ", 0), 0u);
}

TEST_F(Screenshots, AFreezesGameTimeAndDLetsItRun) {
    Press(gw::Key::A);
    EXPECT_EQ(scene.time.timeScale, 0.0f);
    const double frozenAt = scene.time.time;
    scene.Step();
    // Exact equality holds because a time scale of 0 adds nothing at all to the clock.
    EXPECT_EQ(scene.time.time, frozenAt);
    Press(gw::Key::D);
    EXPECT_EQ(scene.time.timeScale, 1.0f);
}

TEST_F(Screenshots, TheKeysAreAnsweredOnlyWithDeveloperKeysOn) {
    GameManager::developerKeys = false;
    Press(gw::Key::S);
    Press(gw::Key::A);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(scene.time.timeScale, 1.0f);
    EXPECT_FALSE(fs::exists(Folder()));
}

}  // namespace
}  // namespace pieces
