// Stops the display server under a running game window, with the coins of the day's
// sign-in in the air, and checks that the game ends at once instead of hanging, lets go
// of its data folder and has paid the coins.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/BigInt.h"
#include "engine/platform/SqlitePrefStore.h"
#include "tests/platform/TempDir.h"

namespace gw::test {
namespace {

using Clock = std::chrono::steady_clock;

// An Xvfb of its own on a free display; Number() is empty when none could start.
class DisplayServer {
public:
    DisplayServer() {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "540x960x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        char text[16] = {};
        const ssize_t n = pid_ > 0 ? read(ready[0], text, sizeof text - 1) : -1;
        close(ready[0]);
        if (n > 0) number_ = ":" + std::string(text, static_cast<size_t>(n - 1));  // ends in \n
    }
    ~DisplayServer() { Stop(); }
    const std::string& Number() const { return number_; }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string number_;
};

MemoryPrefStore ReadStore(const std::string& file) {
    MemoryPrefStore saved;
    std::string why;
    SqlitePrefStore::ReadInto(file, saved, why);
    return saved;
}

// A game window on its own display, playing a script that takes the day's sign-in.
struct SignedInGame {
    DisplayServer display;
    pid_t game = -1;
    bool signedIn = false;  // the day was stored while the game still ran
    std::string output;     // what the game said, when it ended before that
};

void StartSigningIn(SignedInGame& run, const TempDir& dir) {
    const std::string script = dir.File("sign_in.gws");
    std::ofstream(script) << "frames 2\nclick signInBtn\nframes 1000000\n";
    const std::string file = dir.File("data/prefs.sqlite3"), log = dir.File("game.log");
    run.game = fork();
    if (run.game == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        setenv("DISPLAY", run.display.Number().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(GW_GATEWATCH, GW_GATEWATCH, "--script", script.c_str(), "--data-dir",
              dir.File("data").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The day is taken (its coins fly for a second): the display may go.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (Clock::now() < deadline) {
        if (ReadStore(file).GetInt("Day0") == 1) {
            run.signedIn = true;
            return;
        }
        if (waitpid(run.game, &status, WNOHANG) == run.game) break;  // ended on its own
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (waitpid(run.game, &status, WNOHANG) == 0) kill(run.game, SIGKILL);
    waitpid(run.game, &status, 0);
    run.game = -1;
    run.output = ReadFile(log);
}

TEST(DisplayLoss, TheGameEndsAtOnceLetsGoOfItsFolderAndPaysTheCoinsInTheAir) {
    // Display servers that other tests start at the same moment may take this one's place
    // and go away under it; a second or third try gets a display of its own.
    std::unique_ptr<SignedInGame> run;
    std::unique_ptr<TempDir> dir;
    for (int attempt = 0; attempt < 3 && !(run && run->signedIn); ++attempt) {
        run = std::make_unique<SignedInGame>();
        if (run->display.Number().empty()) GTEST_SKIP() << "no Xvfb to start a display with";
        dir = std::make_unique<TempDir>();
        StartSigningIn(*run, *dir);
    }
    ASSERT_TRUE(run->signedIn) << "the game ended before it took the sign-in:\n" << run->output;
    run->display.Stop();
    const auto stopped = Clock::now();

    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(run->game, &status, WNOHANG)) == 0 &&
           Clock::now() - stopped < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (ended == 0) {
        kill(run->game, SIGKILL);
        waitpid(run->game, &status, 0);
        FAIL() << "the game still ran 10 s after its display went away";
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - stopped).count();
    std::printf("display loss: the game ended %.3f s after its display went away\n", seconds);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;

    auto opening = SqlitePrefStore::Open(dir->File("data/prefs.sqlite3"));
    ASSERT_EQ(opening.status, SqlitePrefStore::Status::Opened) << opening.message;
    EXPECT_EQ(opening.store->GetInt("Day0"), 1);
    // The sign-in's 50 and whatever the coin plant paid meanwhile, nothing owed.
    EXPECT_GE(BigInt::Parse(opening.store->GetString("coinKey")).value_or(BigInt(0)), BigInt(50));
    EXPECT_EQ(opening.store->GetString("coinsOwed", "0"), "0");
}

}  // namespace
}  // namespace gw::test
