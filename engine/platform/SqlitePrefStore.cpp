#include "engine/platform/SqlitePrefStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace gw {
namespace {

// Marks the file as ours in the database header ("GWpr"), beside the schema version.
constexpr int kApplicationId = 0x47577072;
constexpr int kSchemaVersion = 1;
// A game that is just closing releases the lock within a moment.
constexpr int kBusyTimeoutMs = 200;

enum class Verdict { Good, Broken, Locked, Failed };

struct Probe {
    Verdict verdict = Verdict::Failed;
    std::string reason;
    sqlite3* db = nullptr;
};

Verdict VerdictOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Verdict::Locked;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Verdict::Broken;
        default:
            return Verdict::Failed;
    }
}

// Thrown inside the probe only; Open turns it into a verdict.
struct ProbeError {
    Verdict verdict;
    std::string reason;
};

void Check(sqlite3* db, int code) {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return;
    throw ProbeError{VerdictOf(code), sqlite3_errmsg(db)};
}

void Exec(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// The first column of the first row of a query, as text ("" when there is no row).
std::string QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr));
    int rc = sqlite3_step(stmt);
    std::string out;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        if (text) out.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, 0));
    }
    sqlite3_finalize(stmt);
    Check(db, rc);
    return out;
}

int QueryInt(sqlite3* db, const char* sql) {
    return std::atoi(QueryText(db, sql).c_str());
}

void CreateSchema(sqlite3* db) {
    if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal")
        throw ProbeError{Verdict::Failed, "the store cannot use a write-ahead log"};
    // One transaction: a kill halfway leaves an empty file, which the next start fills.
    Exec(db, "BEGIN");
    Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    Exec(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    Exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    Exec(db, "COMMIT");
}

// Opens the file and checks that it is a store of ours, without writing a byte to it
// until it has passed: a broken file must stay exactly as it was.
Probe ProbeStore(const std::string& path) {
    Probe probe;
    int rc = sqlite3_open_v2(path.c_str(), &probe.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    sqlite3* db = probe.db;
    try {
        Check(db, rc);
        // Closing must not fold a log into a file that turns out to be broken.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        Exec(db, "PRAGMA locking_mode=EXCLUSIVE");
        Exec(db, "BEGIN EXCLUSIVE");  // takes the lock now and keeps it until close
        const std::string health = QueryText(db, "PRAGMA quick_check");
        if (health != "ok") throw ProbeError{Verdict::Broken, "damaged: " + health};
        const int appId = QueryInt(db, "PRAGMA application_id");
        const int version = QueryInt(db, "PRAGMA user_version");
        const int objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
        Exec(db, "COMMIT");
        if (appId == 0 && objects == 0) {
            CreateSchema(db);
        } else if (appId != kApplicationId || version != kSchemaVersion) {
            throw ProbeError{Verdict::Broken, "not a store of this game"};
        } else {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) !=
                SQLITE_OK)
                throw ProbeError{Verdict::Broken, "unknown layout"};
            sqlite3_finalize(stmt);
            if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal")
                throw ProbeError{Verdict::Failed, "the store cannot use a write-ahead log"};
        }
        Exec(db, "PRAGMA synchronous=NORMAL");
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        probe.verdict = Verdict::Good;
    } catch (const ProbeError& e) {
        probe.verdict = e.verdict;
        probe.reason = e.reason;
        sqlite3_close(db);
        probe.db = nullptr;
    }
    return probe;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The store's companion files: a log, the log's index, an old-style journal. They go
// with the main file, or SQLite would replay them into the new, empty store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool AnyExists(const std::string& base) {
    std::error_code ec;
    if (std::filesystem::exists(base, ec)) return true;
    for (const char* c : kCompanions)
        if (std::filesystem::exists(base + c, ec)) return true;
    return false;
}

// Renames the file and its companions to a name that is not taken; returns the new name
// of the main file, or "" (and why) when the rename failed.
std::string MoveAside(const std::string& path, std::string& why) {
    const std::string stem = path + ".broken-" + Timestamp();
    std::string aside = stem;
    for (int n = 2; AnyExists(aside); ++n) aside = stem + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return "";
    }
    for (const char* c : kCompanions) {
        if (std::filesystem::exists(path + c, ec)) std::filesystem::rename(path + c, aside + c, ec);
    }
    return aside;
}

}  // namespace

SqlitePrefStore::Opening SqlitePrefStore::Open(const std::string& rawPath) {
    Opening opening;
    std::error_code ec;
    // Absolute, so SQLite never reads the name as a URI.
    const std::string path = std::filesystem::absolute(rawPath, ec).string();
    Probe probe = ProbeStore(path);
    opening.status = Status::Opened;
    if (probe.verdict == Verdict::Broken) {
        std::string why;
        const std::string aside = MoveAside(path, why);
        if (aside.empty()) {
            opening.status = Status::Failed;
            opening.message = path + " is not a readable store (" + probe.reason +
                              ") and cannot be moved aside: " + why;
            return opening;
        }
        Log("prefs: " + path + " is not a readable store (" + probe.reason + "); moved it to " +
            aside + " and started with an empty store");
        opening.status = Status::MovedAside;
        opening.message = aside;
        probe = ProbeStore(path);
    }
    if (probe.verdict == Verdict::Locked) {
        opening.status = Status::Locked;
        opening.message = "the store " + path + " is locked";
        return opening;
    }
    if (probe.verdict != Verdict::Good) {
        opening.status = Status::Failed;
        opening.message = "cannot open the store " + path + ": " + probe.reason;
        return opening;
    }
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, probe.db));
    if (!store->Prepare()) {
        opening.status = Status::Failed;
        opening.message = "cannot open the store " + path + ": " + sqlite3_errmsg(probe.db);
        return opening;
    }
    store->LoadRows();
    opening.store = std::move(store);
    return opening;
}

SqlitePrefStore::SqlitePrefStore(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqlitePrefStore::~SqlitePrefStore() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

bool SqlitePrefStore::Prepare() {
    return sqlite3_prepare_v3(db_,
                              "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK;
}

void SqlitePrefStore::LoadRows() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
        return;
    int skipped = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        sqlite3_column_bytes(stmt, 0));
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
                if (v < INT_MIN || v > INT_MAX) {
                    ++skipped;
                    break;
                }
                values_[std::move(key)] = static_cast<int>(v);
                break;
            }
            case SQLITE_TEXT:
                values_[std::move(key)] =
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                sqlite3_column_bytes(stmt, 1));
                break;
            default:
                ++skipped;
        }
    }
    sqlite3_finalize(stmt);
    if (skipped > 0)
        Log("prefs: ignored " + std::to_string(skipped) +
            " stored value(s) that are neither 32-bit integers nor text");
}

void SqlitePrefStore::SetInt(const std::string& key, int value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    Commit(key, sqlite3_step(upsert_));
    MemoryPrefStore::SetInt(key, value);
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Commit(key, sqlite3_step(upsert_));
    MemoryPrefStore::SetString(key, value);
}

// The game goes on with the value in memory when the disk refuses it (full, gone): the
// run stays consistent, and the log says once that saving stopped working.
void SqlitePrefStore::Commit(const std::string& key, int result) {
    sqlite3_reset(upsert_);
    if (result == SQLITE_DONE) {
        if (failing_) Log("prefs: saving works again");
        failing_ = false;
        return;
    }
    if (!failing_)
        Log("prefs: could not save \"" + key + "\" to " + path_ + ": " + sqlite3_errstr(result));
    failing_ = true;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenOrSay(const std::string& path) {
    Opening opening = Open(path);
    if (opening.status == Status::Locked)
        Log("gatewatch: another copy of the game is running; " + opening.message);
    else if (!opening.store)
        Log("gatewatch: " + opening.message);
    return std::move(opening.store);
}

}  // namespace gw
