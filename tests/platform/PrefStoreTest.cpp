/*
 * Checks the stores that keep the game's integers and texts under string keys. One parameterized
 * suite puts the memory, SQLite and browser backends through the same calls. The other tests cover
 * the SQLite file: damaged or foreign files moved aside, a second game locked out, saves refused
 * while another connection holds the database, and reading without the game's lock. The usual path
 * is to open, set, drop the store and open again to see what reached the disk. The drop has to
 * come first, because a store that is still open makes the next Open answer Locked.
 */
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/BrowserPrefStore.h"
#include "engine/platform/SqlitePrefStore.h"
#include "tests/platform/FakeBrowserStorage.h"
#include "tests/platform/TempDir.h"

namespace gw {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Reports any status but Opened, MovedAside included, as a test failure, then hands over the
// store. The caller owns it, and the file stays locked against other opens until the pointer is
// dropped.
std::unique_ptr<SqlitePrefStore> OpenGood(const std::string& path) {
    auto opening = SqlitePrefStore::Open(path);
    EXPECT_EQ(opening.status, SqlitePrefStore::Status::Opened) << opening.message;
    return std::move(opening.store);
}

enum class Backend { Memory, Sqlite, Browser };

// The result ends the name of each test instance, so it must be unique per backend and hold only
// characters gtest accepts in a name.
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
    // Each call builds a new store object. The SQLite and browser ones go back to the fixture's
    // folder and storage, so a second call finds what the first one saved; a memory store starts
    // empty.
    std::unique_ptr<PrefStore> Make() {
        switch (GetParam()) {
            case Backend::Memory:
                return std::make_unique<MemoryPrefStore>();
            case Backend::Sqlite:
                return OpenGood(dir_.File("prefs.sqlite3"));
            case Backend::Browser:
                return std::make_unique<BrowserPrefStore>(storage_, "game.prefs");
        }
        return nullptr;
    }
    // A saving store as the next launch sees it; the memory store as it is.
    std::unique_ptr<PrefStore> Reopen(std::unique_ptr<PrefStore> store) {
        // Nothing lies behind a memory store, so making a new one would lose the values under
        // test.
        if (GetParam() == Backend::Memory) return store;
        // Closes the old store before the new one opens; with both alive the SQLite open would
        // answer Locked.
        store.reset();
        return Make();
    }
    // What a next launch would read now, while the store stays open.
    std::vector<std::pair<std::string, std::string>> SavedNow() {
        switch (GetParam()) {
            case Backend::Memory:
                return {};
            case Backend::Sqlite: {
                // ReadInto copies the file's content into a memory store without the game's lock,
                // so it works while the store under test stays open.
                MemoryPrefStore file;
                std::string why;
                EXPECT_TRUE(SqlitePrefStore::ReadInto(dir_.File("prefs.sqlite3"), file, why))
                    << why;
                return file.All();
            }
            case Backend::Browser:
                // A second store over the same storage sees only what has been written there, not
                // what the first one still holds back.
                return BrowserPrefStore(storage_, "game.prefs").All();
        }
        return {};
    }
    TempDir dir_;
    test::FakeBrowserStorage storage_;
};

TEST_P(StoreKinds, ValuesRoundTripAndMissingKeysReadTheirDefaults) {
    auto store = Make();
    const std::string longText(100, 'x');
    // The explicit length keeps the zero byte and the b after it; built from the bare literal, the
    // string would end after the a.
    const std::string withNul("a\0b", 3);
    store->SetInt("savedLevelNum", 7);
    // The smallest 32-bit int, written as a subtraction because 2147483648 alone does not fit an
    // int.
    store->SetInt("negative", -2147483647 - 1);
    // 30 digits fit no built-in integer type, so this comes back intact only if it is kept as text
    // throughout.
    store->SetString("coinKey", "123456789012345678901234567890");
    store->SetString("empty", "");
    store->SetString("long", longText);
    store->SetString("nul", withNul);
    store->SetString("通关", "显示过关界面");
    // Pasted into an SQL statement, this key would end the quoted text early; it has to be stored
    // and found as plain data.
    store->SetString("quote'; DROP TABLE prefs; --", "it's");
    store->SetInt("savedLevelNum", 8);  // overwrite

    store = Reopen(std::move(store));
    EXPECT_EQ(store->GetInt("savedLevelNum", 1), 8);
    EXPECT_EQ(store->GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(store->GetString("coinKey", "0"), "123456789012345678901234567890");
    // A key set to the empty string is present, so the read below answers "" and not its fallback.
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
    // Text that looks like a number is still text: GetInt must answer the default, not 12.
    store->SetString("text", "12");
    store->SetInt("number", 12);
    // The kind follows the latest set, so after the next line this key holds text and no longer
    // reads as an integer.
    store->SetInt("changes", 5);
    store->SetString("changes", "now text");
    store = Reopen(std::move(store));
    SetLogCapture(true);
    SetLogQuiet(true);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    // Repeated on purpose: the expected log has a single line for "text", so the second read must
    // add none.
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetString("number", "none"), "none");
    EXPECT_EQ(store->GetInt("changes", -1), -1);
    EXPECT_EQ(store->GetString("changes"), "now text");
    EXPECT_TRUE(store->HasKey("text"));
    // Asking for the kind is not a mismatched read, so these three calls must leave no line in the
    // log checked below.
    EXPECT_EQ(store->KindOf("text"), PrefStore::Kind::Text);
    EXPECT_EQ(store->KindOf("number"), PrefStore::Kind::Int);
    EXPECT_EQ(store->KindOf("nothing"), PrefStore::Kind::Missing);
    // Never silently: one line per key, naming it.
    EXPECT_EQ(TakeCapturedLog(), (std::vector<std::string>{
                                     "prefs: \"text\" does not hold an integer; read as -1",
                                     "prefs: \"number\" does not hold text; read as \"none\"",
                                     "prefs: \"changes\" does not hold an integer; read as -1"}));
    SetLogQuiet(false);
    SetLogCapture(false);
}

TEST_P(StoreKinds, AllListsEveryKeySortedWithTextValues) {
    auto store = Make();
    store->SetInt("b", 2);
    store->SetString("a", "x");
    store->SetInt("Day0", 1);
    store = Reopen(std::move(store));
    // Byte order puts D (68) before a (97), and the integers come out as decimal text.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Day0", "1"}, {"a", "x"}, {"b", "2"}};
    EXPECT_EQ(store->All(), expected);
}

TEST_P(StoreKinds, ABatchIsSavedWholeWhenTheOutermostEnds) {
    auto store = Make();
    store->SetString("coinKey", "500");
    // Holds coinKey=500 for the saving stores and stays empty for the memory store, so the
    // comparison inside the batch suits every backend.
    const auto before = SavedNow();
    {
        PrefTransaction purchase(*store);
        store->SetString("coinKey", "401");
        {
            // The end of this inner batch must not save anything, since the outer one is still
            // open: the saved coins remain 500 while reads already answer 401.
            PrefTransaction inner(*store);
            store->SetString("dataJsonKey", "[{\"level\":2}]");
        }
        EXPECT_EQ(store->GetString("coinKey"), "401") << "reads answer the newest value";
        EXPECT_EQ(SavedNow(), before) << "nothing of the batch is saved before it ends";
    }
    EXPECT_FALSE(store->InBatch());
    store = Reopen(std::move(store));
    EXPECT_EQ(store->GetString("coinKey"), "401");
    EXPECT_EQ(store->GetString("dataJsonKey"), "[{\"level\":2}]");
    // Outside a batch a set is saved when it returns.
    store->SetInt("savedLevelNum", 3);
    // SavedNow is empty for the memory store, which would not match its keys.
    if (GetParam() != Backend::Memory) {
        EXPECT_EQ(SavedNow(), store->All());
    }
}

// Runs each StoreKinds test once per backend, under names that end in /Memory, /Sqlite or
// /Browser.
INSTANTIATE_TEST_SUITE_P(Backends, StoreKinds,
                         ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::Browser),
                         [](const auto& info) { return BackendName(info.param); });

// A real store with enough keys to span many pages.
void MakeStore(const std::string& path, int keys) {
    // The store closes on return, so callers can change the file freely. With 300 keys the values
    // alone take 60,000 bytes, far beyond the first 4096.
    auto store = OpenGood(path);
    for (int i = 0; i < keys; ++i)
        store->SetString("key" + std::to_string(i), std::string(200, 'v'));
}

// Makes a healthy SQLite file without the game's table. It opens without an error, so only its
// content tells that it is not a store of the game.
void MakeForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

// A store of ours that another program changed with `sql` (the game's stamp kept).
std::function<void(const std::string&)> TamperedStore(const char* sql) {
    // Captures the pointer, not the text, so `sql` must outlive the returned function; the string
    // literals passed below do.
    return [sql](const std::string& path) {
        MakeStore(path, 3);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        // Folds the write-ahead log into the main file, so the change is in the bytes that the
        // test reads and compares.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
}

// `make` leaves a broken file at the path it is given. The name labels the test instance, and
// PrintTo lets gtest show that name in place of the object's raw bytes.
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
    // Taken before the open, so the later comparisons prove that the file was moved with its bytes
    // unchanged.
    const std::string before = ReadFile(path);

    SetLogCapture(true);
    SetLogQuiet(true);
    auto opening = SqlitePrefStore::Open(path);
    // Collected before capture is switched off and before the new store is used, so it holds just
    // what the open logged.
    auto lines = TakeCapturedLog();
    SetLogQuiet(false);
    SetLogCapture(false);

    ASSERT_EQ(opening.status, SqlitePrefStore::Status::MovedAside) << opening.message;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved it to " + opening.message), std::string::npos) << lines[0];
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    // With MovedAside the message is the path of the moved file.
    EXPECT_EQ(opening.message.rfind(path + ".broken-", 0), 0u) << opening.message;
    EXPECT_EQ(ReadFile(opening.message), before);
    EXPECT_TRUE(opening.store->All().empty());

    // The fresh store at the old path must really save, and using it must not touch the file that
    // was set aside.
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
    // Closes the fresh store that took the broken file's place, so that its file can be removed
    // and broken anew.
    first.store.reset();
    std::filesystem::remove(path);
    GetParam().make(path);  // broken again within the same second
    auto second = SqlitePrefStore::Open(path);
    SetLogQuiet(false);
    ASSERT_EQ(second.status, SqlitePrefStore::Status::MovedAside);
    // Equal names would mean that the second move had replaced the first file, and with it the
    // player's older data.
    EXPECT_NE(first.message, second.message);
    EXPECT_TRUE(std::filesystem::exists(first.message));
    EXPECT_TRUE(std::filesystem::exists(second.message));
}

// Both BrokenStore tests run on each of these files. They range from bytes that are no database,
// through damaged stores, to sound databases with the wrong schema.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStore,
    ::testing::Values(
        BrokenCase{"Garbage", [](const std::string& p) { WriteFile(p, std::string(5000, 'G')); }},
        BrokenCase{"TextFile", [](const std::string& p) { WriteFile(p, "savedLevelNum=3\n"); }},
        BrokenCase{"TruncatedHeader",
                   [](const std::string& p) {
                       MakeStore(p, 10);
                       // An SQLite header takes 100 bytes, so this cuts through the middle of it.
                       std::filesystem::resize_file(p, 50);
                   }},
        BrokenCase{"TruncatedPages",
                   [](const std::string& p) {
                       MakeStore(p, 300);
                       // The header survives but half of the file is gone, so looking at the first
                       // bytes alone would not reveal the damage.
                       std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
                   }},
        BrokenCase{"OverwrittenPages",
                   [](const std::string& p) {
                       MakeStore(p, 300);
                       std::string bytes = ReadFile(p);
                       // Starts at 4096 to leave the header intact, then overwrites every third
                       // byte up to the end of the file.
                       for (size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = '\x5a';
                       WriteFile(p, bytes);
                   }},
        BrokenCase{"OtherDatabase", MakeForeignDatabase},
        // A trigger that empties the store on every set, a view in the table's place,
        // another column: not the store the game saves to.
        BrokenCase{"TriggerOnPrefs",
                   TamperedStore("CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN "
                                 "DELETE FROM prefs; END")},
        BrokenCase{"ViewNamedPrefs", TamperedStore("ALTER TABLE prefs RENAME TO old; "
                                                   "CREATE VIEW prefs AS SELECT * FROM old")},
        BrokenCase{"ViewOverNothing", TamperedStore("ALTER TABLE prefs RENAME TO old; "
                                                    "CREATE VIEW prefs AS SELECT * FROM old; "
                                                    "DROP TABLE old")},
        BrokenCase{"AnotherColumn", TamperedStore("ALTER TABLE prefs ADD COLUMN note TEXT")},
        BrokenCase{"AnIndex", TamperedStore("CREATE INDEX byValue ON prefs(value)")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefStore, EmptyFileIsAFreshStore) {
    TempDir dir;
    // SQLite takes a file of zero bytes for a new, empty database, so this opens normally and is
    // not moved aside as broken.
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
    EXPECT_NE(second.message.find("another copy of the game is running"), std::string::npos);

    running->SetInt("savedLevelNum", 5);  // the running game still saves
    running.reset();
    // A locked store is in use, not broken, so no file may have been moved aside. The count only
    // has a lower bound because SQLite may keep companion files next to the store.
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
    // Open does not make missing folders: it answers Failed with a reason and no store.
    auto opening = SqlitePrefStore::Open(dir.File("no/such/folder/prefs.sqlite3"));
    EXPECT_EQ(opening.status, SqlitePrefStore::Status::Failed);
    EXPECT_EQ(opening.store, nullptr);
    EXPECT_FALSE(opening.message.empty());
}

TEST(SqlitePrefStore, LeftoverLogOfABrokenFileMovesWithIt) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    WriteFile(path, std::string(4096, 'G'));
    // SQLite pairs a log with its database by name. Left behind, this one would lie next to the
    // fresh store created at the same path.
    WriteFile(path + "-wal", std::string(100, 'W'));
    SetLogQuiet(true);
    auto opening = SqlitePrefStore::Open(path);
    SetLogQuiet(false);
    ASSERT_EQ(opening.status, SqlitePrefStore::Status::MovedAside);
    EXPECT_EQ(ReadFile(opening.message + "-wal"), std::string(100, 'W'));
}

// Another program (not a copy of the game) with a write transaction open on the store.
class OtherProgram {
public:
    // Opens the file through SQLite directly, without the game's own lock, so it can sit next to a
    // running store.
    explicit OtherProgram(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    }
    ~OtherProgram() { sqlite3_close(db_); }
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at the first
    // write and so would block nobody here.
    void Hold() {
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Nothing was changed in the transaction, so the commit only gives the lock back.
    void Release() { EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* db_ = nullptr;
};

struct QuietStore : ::testing::Test {
    QuietStore() {
        SetLogCapture(true);
        SetLogQuiet(true);
    }
    ~QuietStore() override {
        SetLogQuiet(false);
        SetLogCapture(false);
    }
    TempDir dir;
    // Built from `dir`, which therefore has to be declared before it.
    const std::string path = dir.File("prefs.sqlite3");
};

using StoreHeldElsewhere = QuietStore;

TEST_F(StoreHeldElsewhere, AtOpenSaysAnotherProgramHoldsIt) {
    // The temporary store closes at the end of this statement. The game's own lock is free again,
    // so the open below meets only the other program and answers Busy, not Locked.
    OpenGood(path)->SetInt("savedLevelNum", 2);
    OtherProgram other(path);
    other.Hold();
    auto opening = SqlitePrefStore::Open(path);
    EXPECT_EQ(opening.status, SqlitePrefStore::Status::Busy);
    EXPECT_EQ(opening.message, "the store " + path + " is locked by another program");
    other.Release();
    EXPECT_EQ(OpenGood(path)->GetInt("savedLevelNum"), 2);
}

TEST_F(StoreHeldElsewhere, SetsMeanwhileAreSavedOnceItLetsGoNewestValueFirst) {
    auto store = OpenGood(path);
    store->SetInt("bestStar1", 1);
    OtherProgram other(path);
    other.Hold();
    // Drops what was logged so far, so that the count below covers the outage alone.
    TakeCapturedLog();
    store->SetInt("bestStar1", 3);
    store->SetString("coinKey", "90");
    store->SetInt("bestLevelNum", 2);
    store->SetString("coinKey", "120");
    EXPECT_EQ(store->SaveProblem(), "the store is locked by another program");
    // A key set again moves to the end: coinKey was refused before bestLevelNum, but its newer
    // value 120 came after it.
    EXPECT_EQ(store->Unsaved(), (std::vector<std::string>{"bestStar1", "bestLevelNum", "coinKey"}));
    EXPECT_EQ(store->GetString("coinKey"), "120");  // the game goes on with what it set
    auto lines = TakeCapturedLog();
    ASSERT_EQ(lines.size(), 1u) << "one line per outage";
    EXPECT_NE(lines[0].find("could not save \"bestStar1\""), std::string::npos) << lines[0];

    // Two halves make one full interval. The lock is released in between, which shows that the
    // elapsed time, not the release, brings the retry.
    store->Tick(SqlitePrefStore::kRetrySeconds / 2);
    other.Release();
    EXPECT_FALSE(store->Unsaved().empty()) << "not before the interval";
    store->Tick(SqlitePrefStore::kRetrySeconds / 2);
    EXPECT_TRUE(store->Unsaved().empty());
    EXPECT_EQ(store->SaveProblem(), "");
    EXPECT_EQ(TakeCapturedLog(), std::vector<std::string>{"prefs: saving works again"});

    // Reads the file itself, since the store would answer from its newest values even if they were
    // not saved.
    MemoryPrefStore file;
    std::string why;
    ASSERT_TRUE(SqlitePrefStore::ReadInto(path, file, why)) << why;
    EXPECT_EQ(file.All(), store->All());
}

TEST_F(StoreHeldElsewhere, TheNextSetSavesWhatWaited) {
    auto store = OpenGood(path);
    OtherProgram other(path);
    other.Hold();
    store->SetInt("bestStar1", 3);
    other.Release();
    // No Tick is needed here: a set that gets through takes the waiting keys along.
    store->SetInt("savedLevelNum", 2);
    EXPECT_TRUE(store->Unsaved().empty());
    store.reset();
    auto reopened = OpenGood(path);
    EXPECT_EQ(reopened->GetInt("bestStar1"), 3);
    EXPECT_EQ(reopened->GetInt("savedLevelNum"), 2);
}

// A batch the disk refuses stays whole: the retries never save a part of it.
TEST_F(StoreHeldElsewhere, ARefusedBatchIsSavedWholeLater) {
    auto store = OpenGood(path);
    store->SetString("coinKey", "500");
    OtherProgram other(path);
    {
        PrefTransaction purchase(*store);
        store->SetString("coinKey", "401");
        store->Tick(SqlitePrefStore::kRetrySeconds);  // nothing to retry yet
        // The lock arrives between the two sets. As the batch is written only at its end, both
        // keys are refused together, not just the second.
        other.Hold();
        store->SetString("dataJsonKey", "[{\"level\":2}]");
        store->Tick(SqlitePrefStore::kRetrySeconds * 2);  // inside the batch: waits for its end
    }
    EXPECT_EQ(store->Unsaved(), (std::vector<std::string>{"coinKey", "dataJsonKey"}));
    other.Release();
    // One full interval after the batch has ended, the retry saves both keys.
    store->Tick(SqlitePrefStore::kRetrySeconds);
    EXPECT_TRUE(store->Unsaved().empty());
    store.reset();
    auto reopened = OpenGood(path);
    EXPECT_EQ(reopened->GetString("coinKey"), "401");
    EXPECT_EQ(reopened->GetString("dataJsonKey"), "[{\"level\":2}]");
}

// Two data folders whose stores are one file (a link) are one game: the second to open
// finds it running, whichever folder holds the link.
TEST_F(QuietStore, TwoFoldersLinkedToOneStoreAreLockedAsOne) {
    std::filesystem::create_directories(dir.File("a"));
    std::filesystem::create_directories(dir.File("b"));
    const std::string real = dir.File("a/prefs.sqlite3"), link = dir.File("b/prefs.sqlite3");
    OpenGood(real)->SetInt("savedLevelNum", 3);
    std::filesystem::create_symlink(real, link);
    // Tries both orders, the real path first and then the link first. `running` closes at the end
    // of each pass, which frees the store for the next one.
    for (const auto& [first, second] : {std::pair{real, link}, std::pair{link, real}}) {
        SCOPED_TRACE(first);
        auto running = OpenGood(first);
        EXPECT_EQ(running->GetInt("savedLevelNum"), 3);
        EXPECT_EQ(SqlitePrefStore::Open(second).status, SqlitePrefStore::Status::Locked);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
}

// Frames are batches: one without sets retries what waits once a second, not each frame.
TEST_F(StoreHeldElsewhere, FramesWithoutSetsRetryOnlyOnceASecond) {
    auto store = OpenGood(path);
    OtherProgram other(path);
    other.Hold();
    store->SetString("coinKey", "120");
    other.Release();
    // Imitates a game frame: the Tick inside the batch has to wait for the batch to end, so a
    // retry that is due happens as `batch` is destroyed.
    const auto frame = [&](double seconds) {
        PrefTransaction batch(*store);
        store->Tick(seconds);
    };
    // The lock is already free here, so a frame that retried at its end regardless of the time
    // would save the key too early.
    frame(SqlitePrefStore::kRetrySeconds / 2);
    EXPECT_EQ(store->Unsaved(), std::vector<std::string>{"coinKey"}) << "not before the interval";
    frame(SqlitePrefStore::kRetrySeconds / 2);
    EXPECT_TRUE(store->Unsaved().empty());
}

TEST_F(QuietStore, ClosingSavesWhatWaitedWhenItCan) {
    auto store = OpenGood(path);
    {
        // Scoped so that the other connection is closed before the store is. No set or Tick
        // follows the release, which leaves closing as the last chance to save.
        OtherProgram other(path);
        other.Hold();
        store->SetString("coinKey", "500");
        other.Release();
    }
    store.reset();
    EXPECT_EQ(OpenGood(path)->GetString("coinKey"), "500");
}

TEST_F(QuietStore, ThousandsOfSetsKeepTheFilesSmall) {
    auto store = OpenGood(path);
    uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        store->SetString("coinKey", std::to_string(i * 90));
        store->SetInt("savedLevelNum", i % 30 + 1);
        std::error_code ec;
        uintmax_t bytes = 0;
        // The database and its two SQLite companions, the write-ahead log and the shared-memory
        // index. One that does not exist sets `ec` and is not counted.
        for (const char* part : {"", "-wal", "-shm"}) {
            const uintmax_t size = std::filesystem::file_size(path + part, ec);
            if (!ec) bytes += size;
        }
        // Keeps the peak, because the final size would hide a log that grew large and was folded
        // in late.
        largest = std::max(largest, bytes);
    }
    // The loop makes 6000 sets. A log that only grew by one 4096-byte page per set would reach
    // about 24 MB, against a limit of 409,600 bytes.
    EXPECT_LT(largest, 400u * 1024) << "the log must be folded in and reused";
}

TEST_F(QuietStore, ReadingDoesNotNeedTheGamesLockAndWritesNothing) {
    auto running = OpenGood(path);
    running->SetInt("bestStar1", 2);
    running->SetString("coinKey", "1500");
    const std::string before = ReadFile(path);
    MemoryPrefStore read;
    std::string why;
    ASSERT_TRUE(SqlitePrefStore::ReadInto(path, read, why)) << why;
    // Sets that may still be only in the write-ahead log must be read too, not just those in the
    // main file.
    EXPECT_EQ(read.All(), running->All());
    EXPECT_EQ(ReadFile(path), before);
    running->SetInt("bestStar1", 3);  // the game still saves
    EXPECT_TRUE(running->Unsaved().empty());
}

TEST_F(QuietStore, ReadingABrokenFileSaysWhyAndLeavesIt) {
    WriteFile(path, std::string(5000, 'G'));
    MemoryPrefStore read;
    std::string why;
    EXPECT_FALSE(SqlitePrefStore::ReadInto(path, read, why));
    EXPECT_FALSE(why.empty());
    // Unlike Open, reading must not move a broken file aside: it stays in place with the same
    // bytes.
    EXPECT_EQ(ReadFile(path), std::string(5000, 'G'));
}

// A data folder that nobody may write: a read-only mount when running as root (who may
// write any folder), else a folder without write permission.
class ReadOnlyFolder : public QuietStore {
protected:
    void SetUp() override {
        folder = dir.Path() / "data";
        std::filesystem::create_directories(folder);
        {
            // Creates the store while the folder can still be written, and closes it before the
            // folder is made read-only.
            auto store = OpenGood((folder / "prefs.sqlite3").string());
            store->SetInt("bestStar1", 3);
        }
        if (geteuid() == 0) {
            const std::string source = (dir.Path() / "source").string();
            // The real folder moves away and is mounted over an empty one of the old name, so the
            // store keeps its path while only that view of it is read-only.
            std::filesystem::rename(folder, source);
            std::filesystem::create_directories(folder);
            // Two steps, because a bind mount takes on the read-only flag only when it is
            // remounted.
            if (std::system(("mount --bind '" + source + "' '" + folder.string() +
                             "' 2>/dev/null && mount -o remount,bind,ro '" + folder.string() +
                             "' 2>/dev/null")
                                .c_str()) != 0)
                GTEST_SKIP() << "cannot mount a read-only folder here";
            // Tells TearDown that there is a mount to undo.
            mounted = true;
        } else {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        }
    }
    // gtest calls this even when SetUp skipped the test. The mount has to go and the write
    // permission has to return first, or the files inside could not be deleted.
    void TearDown() override {
        if (mounted && std::system(("umount '" + folder.string() + "'").c_str()) != 0)
            ADD_FAILURE() << "could not unmount " << folder;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
    std::filesystem::path folder;
    bool mounted = false;
};

TEST_F(ReadOnlyFolder, TheGameSaysSoAndPrefsStillReads) {
    const std::string file = (folder / "prefs.sqlite3").string();
    auto opening = SqlitePrefStore::Open(file);
    // Failed, not MovedAside: a folder that cannot be written says nothing against the store in
    // it.
    EXPECT_EQ(opening.status, SqlitePrefStore::Status::Failed);
    EXPECT_EQ(opening.message, "the data folder " + folder.string() + " is read-only");
    MemoryPrefStore read;
    std::string why;
    // Reading needs no write access, so the value saved in SetUp is still found.
    ASSERT_TRUE(SqlitePrefStore::ReadInto(file, read, why)) << why;
    EXPECT_EQ(read.GetInt("bestStar1"), 3);
}

}  // namespace
}  // namespace gw
