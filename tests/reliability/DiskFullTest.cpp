// The store on a disk of its own while the bot plays: the disk filled up, play, space
// freed, play again. Nothing stored before is lost, everything set while the disk was full
// is stored after, and the player was told. Also: the files stay a few hundred KiB however
// long the bot plays (GW_STORE_LEVELS sets how long; the suite plays 30 levels).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/Bot.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePrefStore.h"
#include "engine/platform/sdl/DesktopPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "tests/platform/TempDir.h"
#include "tests/reliability/Campaign.h"

namespace gw::test {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// One run of the game on a data folder, as `gatewatch --headless --autoplay` is.
class DiskRun {
public:
    explicit DiskRun(const std::string& dataDir)
        : platform_({true, dataDir, DateTime::Parse("2026-03-02 10:00:00"), AdsMode::Instant}) {
        if (platform_.Start() == 0) run_.emplace(Options{}, &platform_);
    }
    bool Started() const { return run_.has_value(); }
    // The bot passes this many levels; 0 when it did.
    int Play(int levels) {
        Options options;
        options.levels = levels;
        return RunBot(*run_, options);
    }
    void Seconds(double s) { run_->Step(static_cast<int>(s * 60)); }
    // The sentence of the save notice, when it is up.
    std::string NoticeShown() {
        SceneObject* panel = run_->GetScene().FindAny("saveNotice");
        SceneObject* text = run_->GetScene().FindAny("saveNoticeText");
        if (!panel || !panel->ActiveInHierarchy() || !text) return "(hidden)";
        return text->Get<Text>()->text;
    }

private:
    DesktopPlatform platform_;
    std::optional<GameRun> run_;  // once the platform has started
};

Values FileValues(const std::string& file) {
    MemoryPrefStore read;
    std::string why;
    EXPECT_TRUE(SqlitePrefStore::ReadInto(file, read, why)) << why;
    return read.All();
}

// Writes a file until the disk takes no more.
void FillUp(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const std::string block(4096, 'F');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
}

struct QuietLog {
    QuietLog() {
        SetLogCapture(true);
        SetLogQuiet(true);
    }
    ~QuietLog() {
        SetLogQuiet(false);
        SetLogCapture(false);
    }
};

// A data folder on a small disk of its own, where the bot has passed two levels.
class DiskFull : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
        DiskRun before(data);
        ASSERT_TRUE(before.Started());
        ASSERT_EQ(before.Play(2), 0);
    }
    void Fill() { FillUp((disk.Path() / "filler").string()); }
    void Free() { std::filesystem::remove(disk.Path() / "filler"); }

    TempDir dir;
    SmallDisk disk{dir.Path() / "disk", 2 * 1024 * 1024};
    QuietLog quiet;
    const std::string data = (disk.Path() / "data").string();
    const std::string file = data + "/" + SqlitePrefStore::kFileName;
};

TEST_F(DiskFull, WhatWasSetWhileTheDiskWasFullIsSavedOnceThereIsRoom) {
    const Values stored = FileValues(file);
    ASSERT_FALSE(stored.empty());

    DiskRun run(data);
    ASSERT_TRUE(run.Started());
    Fill();
    ASSERT_EQ(run.Play(3), 0);
    EXPECT_EQ(Prefs().SaveProblem(), "the disk is full");
    EXPECT_EQ(run.NoticeShown(), "Progress cannot be saved: the disk is full");
    EXPECT_EQ(FileValues(file), stored) << "nothing of the full spell reached the file";
    const Values whileFull = Prefs().All();
    EXPECT_NE(whileFull, stored);

    // Once there is room, the file holds what the game holds within the retry interval.
    Free();
    run.Seconds(SqlitePrefStore::kRetrySeconds + 0.1);
    EXPECT_EQ(Prefs().SaveProblem(), "");
    EXPECT_EQ(run.NoticeShown(), "Progress is saved again");
    EXPECT_EQ(FileValues(file), Prefs().All());
    for (const auto& [key, value] : whileFull)
        EXPECT_TRUE(Prefs().HasKey(key)) << key;
    ASSERT_EQ(run.Play(1), 0);
    EXPECT_EQ(FileValues(file), Prefs().All());

    // Everything stored before is there still, passes and coins at least as they were.
    const Values after = FileValues(file);
    for (const auto& [key, value] : stored) {
        auto it = std::find_if(after.begin(), after.end(),
                               [&](const auto& kv) { return kv.first == key; });
        ASSERT_NE(it, after.end()) << key << " was lost";
        if (key.rfind("bestStar", 0) == 0 || key == "bestLevelNum") {
            EXPECT_GE(std::stoi(it->second), std::stoi(value)) << key;
        }
    }
    int outages = 0, recoveries = 0;
    for (const std::string& line : TakeCapturedLog()) {
        outages += line.find("prefs: could not save") != std::string::npos;
        recoveries += line == "prefs: saving works again";
    }
    EXPECT_EQ(outages, 1);
    EXPECT_EQ(recoveries, 1);
}

TEST_F(DiskFull, AGameStartedOnAFullDiskPlaysFromItsSaveAndSavesOnceThereIsRoom) {
    const Values stored = FileValues(file);
    Fill();

    DiskRun run(data);
    ASSERT_TRUE(run.Started()) << "a full disk must not keep the player from playing";
    // The game starts from the save as it was (the clock's key aside, which ticks).
    auto withoutClock = [](Values v) {
        std::erase_if(v, [](const auto& kv) { return kv.first == "LastDateTime"; });
        return v;
    };
    EXPECT_EQ(withoutClock(Prefs().All()), withoutClock(stored));
    EXPECT_EQ(Prefs().GetInt("bestLevelNum"), 3);
    ASSERT_EQ(run.Play(1), 0);
    EXPECT_EQ(run.NoticeShown(), "Progress cannot be saved: the disk is full");
    EXPECT_EQ(FileValues(file), stored);

    Free();
    run.Seconds(SqlitePrefStore::kRetrySeconds + 0.1);
    EXPECT_EQ(Prefs().SaveProblem(), "");
    EXPECT_EQ(FileValues(file), Prefs().All());
    EXPECT_EQ(Prefs().GetInt("bestLevelNum"), 4);
}

TEST(StoreSize, StaysSmallHoweverLongTheBotPlays) {
    TempDir dir;
    QuietLog quiet;
    const std::string data = dir.File("data");
    const std::string file = data + "/" + SqlitePrefStore::kFileName;
    const long long levels = CampaignLength("GW_STORE_LEVELS", 30);
    DiskRun run(data);
    ASSERT_TRUE(run.Started());
    uintmax_t largest = 0;
    for (long long level = 0; level < levels; ++level) {
        ASSERT_EQ(run.Play(1), 0);
        uintmax_t bytes = 0;
        for (const char* part : {"", "-wal", "-shm"}) {
            std::error_code ec;
            const uintmax_t size = std::filesystem::file_size(file + part, ec);
            if (!ec) bytes += size;
        }
        largest = std::max(largest, bytes);
    }
    EXPECT_LT(largest, 400u * 1024);
    std::printf("store: %lld levels, at most %ju KiB on disk (store, log and its index)\n", levels,
                largest / 1024);
}

}  // namespace
}  // namespace gw::test
