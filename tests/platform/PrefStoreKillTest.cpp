// Kills a game process while it writes keys as fast as it can, at random moments, and
// checks that every set that had returned before the kill is in the store afterwards.
// GW_KILL_ROUNDS sets the number of rounds (the suite runs a few; 100 for a long check).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <variant>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePrefStore.h"
#include "tests/platform/TempDir.h"

namespace gw {
namespace {

std::string KeyOf(int round, int i) {
    return "r" + std::to_string(round) + "-" + std::to_string(i);
}
std::string TextOf(int i) {
    return std::string(90, 'a' + i % 26) + std::to_string(i);
}

constexpr int kOpened = -1;  // reported once the store is open, before the first set

// The child: opens the store and sets keys until killed, reporting each returned set.
[[noreturn]] void WriteUntilKilled(const std::string& path, int round, int reportFd) {
    SetLogQuiet(true);
    auto opening = SqlitePrefStore::Open(path);
    if (opening.status != SqlitePrefStore::Status::Opened) _exit(3);
    if (write(reportFd, &kOpened, sizeof kOpened) != sizeof kOpened) _exit(4);
    for (int i = 0;; ++i) {
        if (i % 2 == 0)
            opening.store->SetInt(KeyOf(round, i), i);
        else
            opening.store->SetString(KeyOf(round, i), TextOf(i));
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    }
}

// The child of the batch campaign: each batch pays for an upgrade (the coins and the
// record that must agree), reporting each batch once it has ended.
[[noreturn]] void BuyUntilKilled(const std::string& path, int reportFd) {
    SetLogQuiet(true);
    auto opening = SqlitePrefStore::Open(path);
    if (opening.status != SqlitePrefStore::Status::Opened) _exit(3);
    SqlitePrefStore& store = *opening.store;
    for (int i = store.GetInt("record") + 1;; ++i) {
        {
            PrefTransaction purchase(store);
            store.SetString("coins", std::to_string(i));
            store.SetInt("record", i);
        }
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    }
}

// A child process that runs `writer` with the write end of a pipe, over which it
// reports what it has done; the parent reads from `reports`.
struct Writer {
    pid_t pid = -1;
    int reports = -1;
};
Writer StartWriter(const std::function<void(int reportFd)>& writer) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        writer(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    return {child, fds[0]};
}

int Rounds() {
    const char* text = std::getenv("GW_KILL_ROUNDS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 20;
}

TEST(PrefStoreKill, EverySetThatReturnedBeforeAKillIsKept) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    std::mt19937 random(20261223);
    // Every fourth kill lands anywhere from the start (also while the store is being
    // opened or created); the others land while the child is busy setting keys.
    std::uniform_int_distribution<int> fromStart(0, 3000), whileWriting(0, 8000);  // microseconds
    std::map<std::string, std::variant<int, std::string>> confirmed;
    int killsBeforeFirstSet = 0;

    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        const Writer writer = StartWriter([&](int fd) { WriteUntilKilled(path, round, fd); });
        ASSERT_GE(writer.pid, 0);
        const pid_t child = writer.pid;
        int report = 0;
        const bool waitForOpen = round % 4 != 0;
        if (waitForOpen) {
            ASSERT_EQ(read(writer.reports, &report, sizeof report),
                      static_cast<ssize_t>(sizeof report));
        }
        usleep(waitForOpen ? whileWriting(random) : fromStart(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        int i = 0, sets = 0;
        while (read(writer.reports, &i, sizeof i) == sizeof i) {
            if (i == kOpened) continue;
            ++sets;
            if (i % 2 == 0)
                confirmed[KeyOf(round, i)] = i;
            else
                confirmed[KeyOf(round, i)] = TextOf(i);
        }
        close(writer.reports);
        if (sets == 0) ++killsBeforeFirstSet;

        auto opening = SqlitePrefStore::Open(path);
        ASSERT_EQ(opening.status, SqlitePrefStore::Status::Opened)
            << "round " << round << ": " << opening.message;
        for (auto& [key, value] : confirmed) {
            if (const int* n = std::get_if<int>(&value))
                ASSERT_EQ(opening.store->GetInt(key, -1), *n) << "round " << round << " " << key;
            else
                ASSERT_EQ(opening.store->GetString(key), std::get<std::string>(value))
                    << "round " << round << " " << key;
        }
    }
    std::printf(
        "kill test: %d rounds, %zu confirmed sets all kept, %d kills before the first set\n",
        rounds, confirmed.size(), killsBeforeFirstSet);
}

TEST(PrefStoreKill, ABatchIsKeptWholeOrNotAtAll) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> whileWriting(0, 8000);  // microseconds
    int confirmed = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        const Writer writer = StartWriter([&](int fd) { BuyUntilKilled(path, fd); });
        ASSERT_GE(writer.pid, 0);
        usleep(whileWriting(random));
        kill(writer.pid, SIGKILL);
        waitpid(writer.pid, nullptr, 0);
        int i = 0;
        while (read(writer.reports, &i, sizeof i) == sizeof i) confirmed = std::max(confirmed, i);
        close(writer.reports);

        auto opening = SqlitePrefStore::Open(path);
        ASSERT_EQ(opening.status, SqlitePrefStore::Status::Opened) << opening.message;
        const int record = opening.store->GetInt("record");
        EXPECT_EQ(opening.store->GetString("coins", "0"), std::to_string(record))
            << "round " << round << ": half a batch was kept";
        ASSERT_GE(record, confirmed) << "round " << round << ": a batch that ended was lost";
    }
    std::printf("batch kill test: %d rounds, %d batches, each kept whole\n", rounds, confirmed);
}

}  // namespace
}  // namespace gw
