#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/BrowserPrefStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/SqlitePrefStore.h"
#include "tests/platform/FakeBrowserStorage.h"
#include "tests/platform/TempDir.h"

namespace gw {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

std::unique_ptr<SqlitePrefStore> OpenGood(const std::string& path) {
    auto opening = SqlitePrefStore::Open(path);
    EXPECT_EQ(opening.status, SqlitePrefStore::Status::Opened) << opening.message;
    return std::move(opening.store);
}

enum class Backend { Memory, Sqlite, Browser };

std::string BackendName(Backend backend) {
    switch (backend) {
        case Backend::Memory:
            return "Memory";
        case Backend::Sqlite:
            return "Sqlite";
        case Backend::Browser:
            return "Browser";
    }
    return "";
}

// Every backend must answer alike; the saving ones also after a reopen.
class StoreKinds : public ::testing::TestWithParam<Backend> {
protected:
    std::unique_ptr<PrefStore> Make() {
        switch (GetParam()) {
            case Backend::Memory:
                return std::make_unique<MemoryPrefStore>();
            case Backend::Sqlite:
                return OpenGood(dir_.File("prefs.sqlite3"));
            case Backend::Browser:
                return std::make_unique<BrowserPrefStore>(storage_);
        }
        return nullptr;
    }
    // A saving store as the next launch sees it; the memory store as it is.
    std::unique_ptr<PrefStore> Reopen(std::unique_ptr<PrefStore> store) {
        if (GetParam() == Backend::Memory) return store;
        store.reset();
        return Make();
    }
    TempDir dir_;
    test::FakeBrowserStorage storage_;
};

TEST_P(StoreKinds, ValuesRoundTripAndMissingKeysReadTheirDefaults) {
    auto store = Make();
    const std::string longText(100, 'x');
    const std::string withNul("a\0b", 3);
    store->SetInt("savedLevelNum", 7);
    store->SetInt("negative", -2147483647 - 1);
    store->SetString("coinKey", "123456789012345678901234567890");
    store->SetString("empty", "");
    store->SetString("long", longText);
    store->SetString("nul", withNul);
    store->SetString("通关", "显示过关界面");
    store->SetString("quote'; DROP TABLE prefs; --", "it's");
    store->SetInt("savedLevelNum", 8);  // overwrite

    store = Reopen(std::move(store));
    EXPECT_EQ(store->GetInt("savedLevelNum", 1), 8);
    EXPECT_EQ(store->GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(store->GetString("coinKey", "0"), "123456789012345678901234567890");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_EQ(store->GetString("long"), longText);
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString("通关"), "显示过关界面");
    EXPECT_EQ(store->GetString("quote'; DROP TABLE prefs; --"), "it's");
    EXPECT_FALSE(store->HasKey("bestStar1"));
    EXPECT_EQ(store->GetInt("bestStar1"), 0);
    EXPECT_EQ(store->GetInt("keyNum", 1), 1);
    EXPECT_EQ(store->GetString("LastDateTime"), "");
}

TEST_P(StoreKinds, ReadingTheOtherTypeAnswersTheDefault) {
    auto store = Make();
    store->SetString("text", "12");
    store->SetInt("number", 12);
    store->SetInt("changes", 5);
    store->SetString("changes", "now text");
    store = Reopen(std::move(store));
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetString("number", "none"), "none");
    EXPECT_EQ(store->GetInt("changes", -1), -1);
    EXPECT_EQ(store->GetString("changes"), "now text");
    EXPECT_TRUE(store->HasKey("text"));
}

TEST_P(StoreKinds, AllListsEveryKeySortedWithTextValues) {
    auto store = Make();
    store->SetInt("b", 2);
    store->SetString("a", "x");
    store->SetInt("Day0", 1);
    store = Reopen(std::move(store));
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Day0", "1"}, {"a", "x"}, {"b", "2"}};
    EXPECT_EQ(store->All(), expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreKinds,
                         ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::Browser),
                         [](const auto& info) { return BackendName(info.param); });

// A real store with enough keys to span many pages.
void MakeStore(const std::string& path, int keys) {
    auto store = OpenGood(path);
    for (int i = 0; i < keys; ++i)
        store->SetString("key" + std::to_string(i), std::string(200, 'v'));
}

void MakeForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

struct BrokenCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenStore : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStore, IsMovedAsideUntouchedAndTheGameStartsEmpty) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    GetParam().make(path);
    const std::string before = ReadFile(path);

    SetLogCapture(true);
    SetLogQuiet(true);
    auto opening = SqlitePrefStore::Open(path);
    auto lines = TakeCapturedLog();
    SetLogQuiet(false);
    SetLogCapture(false);

    ASSERT_EQ(opening.status, SqlitePrefStore::Status::MovedAside) << opening.message;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved it to " + opening.message), std::string::npos) << lines[0];
    EXPECT_EQ(opening.message.rfind(path + ".broken-", 0), 0u) << opening.message;
    EXPECT_EQ(ReadFile(opening.message), before);
    EXPECT_TRUE(opening.store->All().empty());

    opening.store->SetInt("savedLevelNum", 3);
    opening.store.reset();
    EXPECT_EQ(OpenGood(path)->GetInt("savedLevelNum"), 3);
    EXPECT_EQ(ReadFile(opening.message), before);
}

TEST_P(BrokenStore, IsNeverOverwrittenBySecondMoveAside) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    SetLogQuiet(true);
    GetParam().make(path);
    auto first = SqlitePrefStore::Open(path);
    first.store.reset();
    std::filesystem::remove(path);
    GetParam().make(path);  // broken again within the same second
    auto second = SqlitePrefStore::Open(path);
    SetLogQuiet(false);
    ASSERT_EQ(second.status, SqlitePrefStore::Status::MovedAside);
    EXPECT_NE(first.message, second.message);
    EXPECT_TRUE(std::filesystem::exists(first.message));
    EXPECT_TRUE(std::filesystem::exists(second.message));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStore,
    ::testing::Values(
        BrokenCase{"Garbage", [](const std::string& p) { WriteFile(p, std::string(5000, 'G')); }},
        BrokenCase{"TextFile", [](const std::string& p) { WriteFile(p, "savedLevelNum=3\n"); }},
        BrokenCase{"TruncatedHeader",
                   [](const std::string& p) {
                       MakeStore(p, 10);
                       std::filesystem::resize_file(p, 50);
                   }},
        BrokenCase{"TruncatedPages",
                   [](const std::string& p) {
                       MakeStore(p, 300);
                       std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
                   }},
        BrokenCase{"OverwrittenPages",
                   [](const std::string& p) {
                       MakeStore(p, 300);
                       std::string bytes = ReadFile(p);
                       for (size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = '\x5a';
                       WriteFile(p, bytes);
                   }},
        BrokenCase{"OtherDatabase", MakeForeignDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefStore, EmptyFileIsAFreshStore) {
    TempDir dir;
    WriteFile(dir.File("prefs.sqlite3"), "");
    auto store = OpenGood(dir.File("prefs.sqlite3"));
    EXPECT_TRUE(store->All().empty());
}

TEST(SqlitePrefStore, LockedByAnotherGameIsLeftAlone) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    auto running = OpenGood(path);
    running->SetInt("savedLevelNum", 4);

    auto second = SqlitePrefStore::Open(path);
    EXPECT_EQ(second.status, SqlitePrefStore::Status::Locked);
    EXPECT_EQ(second.store, nullptr);
    EXPECT_NE(second.message.find("is locked"), std::string::npos);

    running->SetInt("savedLevelNum", 5);  // the running game still saves
    running.reset();
    size_t files = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos);
        ++files;
    }
    EXPECT_GE(files, 1u);
    EXPECT_EQ(OpenGood(path)->GetInt("savedLevelNum"), 5);
}

TEST(SqlitePrefStore, MissingFolderFailsWithoutCreatingAnything) {
    TempDir dir;
    auto opening = SqlitePrefStore::Open(dir.File("no/such/folder/prefs.sqlite3"));
    EXPECT_EQ(opening.status, SqlitePrefStore::Status::Failed);
    EXPECT_EQ(opening.store, nullptr);
    EXPECT_FALSE(opening.message.empty());
}

TEST(SqlitePrefStore, LeftoverLogOfABrokenFileMovesWithIt) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    WriteFile(path, std::string(4096, 'G'));
    WriteFile(path + "-wal", std::string(100, 'W'));
    SetLogQuiet(true);
    auto opening = SqlitePrefStore::Open(path);
    SetLogQuiet(false);
    ASSERT_EQ(opening.status, SqlitePrefStore::Status::MovedAside);
    EXPECT_EQ(ReadFile(opening.message + "-wal"), std::string(100, 'W'));
}

}  // namespace
}  // namespace gw
