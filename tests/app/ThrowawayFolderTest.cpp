// Runs that are not the player's own game never write the player's save: the bot's demo
// and the other headless runs play in a temporary folder of their own, removed when they
// end, unless --data-dir names one.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built game as a child process in a scratch folder and judges it by its exit status, its
// printed text and the files it leaves behind. The fixture creates the folder with home, xdg and
// tmp inside it, and RunIn points the child's environment at those three, so SetUp must come
// before a run and any stray write shows up under the root. The last two tests start no process:
// they call MoveAsideDated and ThrowawayFolder directly and look at the disk.
struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The program with $HOME, $XDG_DATA_HOME and $TMPDIR all inside `root`.
RunResult RunIn(const fs::path& root, const std::string& args) {
    // The cd lets relative names in args, such as one.gws or kept, resolve inside root. The paths
    // are quoted but args is not, so the shell splits it into separate options.
    const std::string command = "cd '" + root.string() + "' && HOME='" + (root / "home").string() +
                                "' XDG_DATA_HOME='" + (root / "xdg").string() + "' TMPDIR='" +
                                (root / "tmp").string() + "' '" + GW_GATEWATCH + "' " + args +
                                " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    // The status stays -1 here, so a caller that expects 0 fails instead of passing on empty
    // output.
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    // The output is read to its end first and pclose then waits for the child, so the folder
    // checks that follow see its finished work.
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code, so the code has to be unpacked before it is
    // compared with 0.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// fs::is_empty throws on a missing path, so is_directory is asked first. A folder that was deleted
// counts as false, not as empty.
bool IsEmptyFolder(const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }

class ThrowawayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("gw-throwaway-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name can repeat from one run to the next, so leftovers are cleared first; the
        // emptiness checks depend on it.
        fs::remove_all(root_);
        for (const char* sub : {"home", "xdg", "tmp"}) fs::create_directories(root_ / sub);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(ThrowawayRunTest, HeadlessRunsLeaveTheDefaultFolderAndTheirOwnFolderUntouched) {
    // The unnamed stream closes at the end of the statement, so the script is on disk before the
    // child opens it.
    std::ofstream(root_ / "one.gws") << "frames 3\nexpect state Menu\n";
    const char* runs[] = {
        "--headless --autoplay --levels 2",  // the demo that ./play runs without a display
        "--headless --frames 5",
        "--headless --script one.gws",
    };
    // The three runs share one root, so a file left by one of them also fails the checks of those
    // after it.
    for (const char* args : runs) {
        SCOPED_TRACE(args);
        const RunResult r = RunIn(root_, args);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("fresh temporary data folder"), std::string::npos) << r.output;
        EXPECT_TRUE(IsEmptyFolder(root_ / "xdg")) << "the save in $XDG_DATA_HOME was written";
        EXPECT_TRUE(IsEmptyFolder(root_ / "home")) << "the save in $HOME was written";
        EXPECT_TRUE(IsEmptyFolder(root_ / "tmp")) << "the temporary folder was left behind";
    }
}

TEST_F(ThrowawayRunTest, ANamedDataFolderIsPlayedInAndKept) {
    const RunResult r = RunIn(root_, "--headless --autoplay --levels 1 --data-dir kept");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("fresh temporary data folder"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(root_ / "kept" / "prefs.sqlite3"));
    EXPECT_TRUE(IsEmptyFolder(root_ / "xdg"));
}

// Resetting the progress from the settings board: the run ends with its save put aside
// under a dated name, whole, and the next start finds no save.
TEST_F(ThrowawayRunTest, AResetKeepsTheSaveAsideWithItsProgress) {
    std::ofstream(root_ / "reset.gws") << "store bestLevelNum int 7\n"
                                          "frames 2\nclick signInBtn\nwait 0.5\n"
                                          "click settingBtn\nwait 0.5\nclick resetBtn\n"
                                          "click resetConfirmBtn\nframes 2\n";
    const RunResult r = RunIn(root_, "--headless --data-dir kept --script reset.gws");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("the progress was reset"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(root_ / "kept" / "prefs.sqlite3"));
    std::vector<fs::path> kept;
    // A log file beside the save has the extension .sqlite3-wal, so this filter passes over it and
    // counts databases only.
    for (const auto& entry : fs::directory_iterator(root_ / "kept"))
        if (entry.path().extension() == ".sqlite3") kept.push_back(entry.path());
    // An ASSERT, because kept[0] is read below.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().string().rfind("prefs-", 0), 0u) << kept[0];
    // The copy is the whole store: put back, it still holds the progress.
    fs::create_directories(root_ / "back");
    fs::copy_file(kept[0], root_ / "back" / "prefs.sqlite3");
    // SQLite can hold committed changes in the -wal file that are not yet in the database, and
    // finds it by the database's name, so the two are copied and renamed together.
    if (fs::exists(kept[0].string() + "-wal"))
        fs::copy_file(kept[0].string() + "-wal", root_ / "back" / "prefs.sqlite3-wal");
    const RunResult prefs = RunIn(root_, "--prefs --data-dir back");
    EXPECT_NE(prefs.output.find("bestLevelNum=7"), std::string::npos) << prefs.output;
}

TEST(MoveAsideDatedTest, MovesTheFileAndItsLogNeverOverAnotherFile) {
    const fs::path dir = fs::temp_directory_path() / "gw-move-aside";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "prefs.sqlite3").string();
    std::ofstream(file) << "one";
    std::ofstream(file + "-wal") << "log";
    EXPECT_EQ(gw::MoveAsideDated(file, "2027-01-04-101500"),
              (dir / "prefs-2027-01-04-101500.sqlite3").string());
    EXPECT_TRUE(fs::exists(dir / "prefs-2027-01-04-101500.sqlite3-wal"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + "-wal"));
    std::ofstream(file) << "two";  // a second reset in the same second
    // The dated name is taken by the first move, so the same stamp now yields the suffix -2, and
    // the first file must still read "one".
    EXPECT_EQ(gw::MoveAsideDated(file, "2027-01-04-101500"),
              (dir / "prefs-2027-01-04-101500-2.sqlite3").string());
    std::ifstream first(dir / "prefs-2027-01-04-101500.sqlite3");
    std::string text;
    first >> text;
    EXPECT_EQ(text, "one");
    EXPECT_EQ(gw::MoveAsideDated(file, "2027-01-04-101500"), "");  // nothing left to move
    fs::remove_all(dir);
}

TEST(ThrowawayFolderTest, IsFreshAndGoesWithItsContents) {
    std::string path;
    {
        // Two are alive at once to show that their paths differ. The inner block ends their lives
        // before the last check, which is why the path is copied out.
        gw::ThrowawayFolder a, b;
        ASSERT_FALSE(a.Path().empty());
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_TRUE(IsEmptyFolder(a.Path()));
        // A subfolder and a file inside, so that removal has to cope with a folder that is not
        // empty.
        fs::create_directories(fs::path(a.Path()) / "Gatewatch_Screenshot");
        std::ofstream(fs::path(a.Path()) / "prefs.sqlite3") << "x";
        path = a.Path();
    }
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
