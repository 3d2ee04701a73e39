// Runs that are not the player's own game never write the player's save: the bot's demo
// and the other headless runs play in a temporary folder of their own, removed when they
// end, unless --data-dir names one.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The program with $HOME, $XDG_DATA_HOME and $TMPDIR all inside `root`.
RunResult RunIn(const fs::path& root, const std::string& args) {
    const std::string command = "cd '" + root.string() + "' && HOME='" + (root / "home").string() +
                                "' XDG_DATA_HOME='" + (root / "xdg").string() + "' TMPDIR='" +
                                (root / "tmp").string() + "' '" + GW_GATEWATCH + "' " + args +
                                " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

bool IsEmptyFolder(const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }

class ThrowawayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("gw-throwaway-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        for (const char* sub : {"home", "xdg", "tmp"}) fs::create_directories(root_ / sub);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(ThrowawayRunTest, HeadlessRunsLeaveTheDefaultFolderAndTheirOwnFolderUntouched) {
    std::ofstream(root_ / "one.gws") << "frames 3\nexpect state Menu\n";
    const char* runs[] = {
        "--headless --autoplay --levels 2",  // the demo that ./play runs without a display
        "--headless --frames 5",
        "--headless --script one.gws",
    };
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

TEST(ThrowawayFolderTest, IsFreshAndGoesWithItsContents) {
    std::string path;
    {
        gw::ThrowawayFolder a, b;
        ASSERT_FALSE(a.Path().empty());
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_TRUE(IsEmptyFolder(a.Path()));
        fs::create_directories(fs::path(a.Path()) / "Gatewatch_Screenshot");
        std::ofstream(fs::path(a.Path()) / "prefs.sqlite3") << "x";
        path = a.Path();
    }
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
