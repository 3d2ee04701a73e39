#include "engine/platform/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace gw {
namespace {

// Marks the file as ours in the database header ("GWpr"), beside the schema version.
constexpr int kApplicationId = 0x47577072;
constexpr int kSchemaVersion = 1;
// Another program's transaction (or a game that is just closing) may hold the store for
// a moment at open; later sets do not wait that long: what fails is saved again later.
constexpr int kOpenBusyTimeoutMs = 200;
constexpr int kSetBusyTimeoutMs = 20;
// The log is folded into the database once it holds this many pages, then written again
// from its start; its file is cut back to the limit if it ever grew past it. A store of
// a few KiB thus stays within a few hundred KiB on disk, and once the log has its full
// size, saving needs no new room on the disk.
constexpr int kCheckpointPages = 64;
constexpr int kLogSizeLimit = 80 * 4096;

enum class Verdict { Good, Broken, Busy, Failed };

struct Probe {
    Verdict verdict = Verdict::Failed;
    std::string reason;
    sqlite3* db = nullptr;
};

Verdict VerdictOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Verdict::Busy;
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

// The layout of a store: one table, "prefs", with its two columns, and nothing else (no
// trigger that changes what a set does, no view in its place, no index).
constexpr const char* kLayout = "table prefs key:TEXT:1:1,value::1:0";

std::string LayoutOf(sqlite3* db) {
    try {
        if (QueryInt(db, "SELECT count(*) FROM sqlite_master") != 1) return "more than one object";
        return QueryText(db, "SELECT type || ' ' || name FROM sqlite_master") + " " +
               QueryText(db,
                         "SELECT group_concat(name || ':' || type || ':' || \"notnull\" || ':' || "
                         "pk, ',') FROM pragma_table_info('prefs')");
    } catch (const ProbeError&) {
        return "unreadable";  // a view over nothing, say
    }
}

// A file that is being made holds nothing a crash could lose, so its making waits for no
// disk: a power cut halfway leaves an empty or unreadable file, which the next start
// fills or moves aside. Every set after it is as safe as ever (see the header).
void CreateSchema(sqlite3* db, bool newFile) {
    if (newFile) Exec(db, "PRAGMA synchronous=OFF");
    if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal")
        throw ProbeError{Verdict::Failed, "the store cannot use a write-ahead log"};
    // One transaction: a kill halfway leaves an empty file, which the next start fills.
    Exec(db, "BEGIN");
    Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    Exec(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    Exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    Exec(db, "COMMIT");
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

// Opens the file and checks that it is a store of ours, without writing a byte to it
// until it has passed: a broken file must stay exactly as it was.
Probe ProbeStore(const std::string& path) {
    Probe probe;
    const bool newFile = !AnyExists(path);
    int rc = sqlite3_open_v2(path.c_str(), &probe.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    sqlite3* db = probe.db;
    try {
        Check(db, rc);
        // Closing must not fold a log into a file that turns out to be broken.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
        if (sqlite3_db_readonly(db, "main") == 1)
            throw ProbeError{Verdict::Failed, "read-only"};
        int appId = 0, version = 0, objects = 0;
        std::string layout;
        if (!newFile) {
            Exec(db, "BEGIN EXCLUSIVE");  // another program's transaction shows here
            const std::string health = QueryText(db, "PRAGMA quick_check");
            if (health != "ok") throw ProbeError{Verdict::Broken, "damaged: " + health};
            appId = QueryInt(db, "PRAGMA application_id");
            version = QueryInt(db, "PRAGMA user_version");
            objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
            if (objects > 0) layout = LayoutOf(db);
            Exec(db, "COMMIT");
        }
        if (appId == 0 && objects == 0) {
            CreateSchema(db, newFile);
        } else if (appId != kApplicationId || version != kSchemaVersion) {
            throw ProbeError{Verdict::Broken, "not a store of this game"};
        } else if (layout != kLayout) {
            throw ProbeError{Verdict::Broken, "unknown layout"};
        } else {
            if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal")
                throw ProbeError{Verdict::Failed, "the store cannot use a write-ahead log"};
        }
        Exec(db, "PRAGMA synchronous=NORMAL");
        Exec(db, ("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages)).c_str());
        Exec(db, ("PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit)).c_str());
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // A long log left by an older game is folded in and cut to nothing now.
        if (!newFile)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(db, kSetBusyTimeoutMs);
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

// Locks the store's folder for as long as the returned descriptor stays open; -1 when
// the folder cannot be opened (the store's own opening then says why). Sets busy when
// another running game holds the lock.
int LockFolder(const std::filesystem::path& folder, bool& busy) {
    busy = false;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        close(fd);
        return -1;
    }
    return fd;
}

bool IsReadOnlyFolder(const std::filesystem::path& folder) {
    struct statvfs fs {};
    if (statvfs(folder.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY)) return true;
    return access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

// Too little room left to write the log's index and a page or two.
bool IsFullDisk(const std::filesystem::path& folder) {
    struct statvfs fs {};
    return statvfs(folder.c_str(), &fs) == 0 &&
           static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < 256 * 1024;
}

// A store that nobody writes and whose log holds nothing can be read as a plain file
// when its log's index cannot be made (a read-only folder, a full disk).
bool CanReadAsPlainFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const bool emptyLog = !std::filesystem::exists(path + "-wal", ec) ||
                          std::filesystem::file_size(path + "-wal", ec) == 0;
    return emptyLog && (IsReadOnlyFolder(folder) || IsFullDisk(folder));
}

// What the player and the log are told when the store cannot be opened.
std::string FailureMessage(const std::string& path, const std::string& reason) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (IsReadOnlyFolder(folder)) return "the data folder " + folder.string() + " is read-only";
    if (IsFullDisk(folder)) return "cannot open the store " + path + ": the disk is full";
    if (reason == "read-only") return "the store " + path + " is read-only";
    return "cannot open the store " + path + ": " + reason;
}

// Why a set could not be saved, in a few words a player understands.
std::string SaveProblemOf(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
            return "the store is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "the store is locked by another program";
        default:
            return sqlite3_errstr(code);
    }
}

// Adds every row of the store to the memory copy; rows that are neither 32-bit integers
// nor text are counted and left out.
bool LoadRows(sqlite3* db, MemoryPrefStore& into) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    int skipped = 0, rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        sqlite3_column_bytes(stmt, 0));
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
                if (v < INT_MIN || v > INT_MAX) {
                    ++skipped;
                    break;
                }
                into.MemoryPrefStore::SetInt(key, static_cast<int>(v));
                break;
            }
            case SQLITE_TEXT:
                into.MemoryPrefStore::SetString(
                    key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                     sqlite3_column_bytes(stmt, 1)));
                break;
            default:
                ++skipped;
        }
    }
    sqlite3_finalize(stmt);
    if (skipped > 0)
        Log("prefs: ignored " + std::to_string(skipped) +
            " stored value(s) that are neither 32-bit integers nor text");
    return rc == SQLITE_DONE;
}

// A file name as an SQLite URI, for opening a store that nobody may write.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?immutable=1";
}

// Reads the rows of an open read-only connection; "" when it went well, else why.
std::string ReadStore(sqlite3* db, MemoryPrefStore& into) {
    try {
        Exec(db, "BEGIN");
        const int appId = QueryInt(db, "PRAGMA application_id");
        const int version = QueryInt(db, "PRAGMA user_version");
        const int objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
        if (appId == 0 && objects == 0) return "";  // created, nothing stored yet
        if (appId != kApplicationId || version != kSchemaVersion) return "not a store of this game";
        if (!LoadRows(db, into)) return sqlite3_errmsg(db);
        Exec(db, "COMMIT");
        return "";
    } catch (const ProbeError& e) {
        return e.reason;
    }
}

}  // namespace

SqlitePrefStore::Opening SqlitePrefStore::Open(const std::string& rawPath) {
    Opening opening;
    std::error_code ec;
    // Absolute, so SQLite never reads the name as a URI; and the file a link names, so
    // that two data folders linked to one store are one game, locked as one.
    std::string path = std::filesystem::absolute(rawPath, ec).string();
    if (const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec); !ec)
        path = real.string();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    bool otherGame = false;
    const int folderLock = LockFolder(folder, otherGame);
    if (otherGame) {
        opening.status = Status::Locked;
        opening.message = "another copy of the game is running on " + folder.string();
        return opening;
    }
    struct Unlock {
        int fd;
        ~Unlock() {
            if (fd >= 0) close(fd);
        }
    } unlock{folderLock};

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
    if (probe.verdict == Verdict::Busy) {
        opening.status = Status::Busy;
        opening.message = "the store " + path + " is locked by another program";
        return opening;
    }
    if (probe.verdict != Verdict::Good && IsFullDisk(folder)) {
        // The game can be played from what the file holds; it is saved once there is room.
        std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, nullptr, folderLock));
        std::string why;
        if (!std::filesystem::exists(path, ec) || ReadInto(path, *store, why)) {
            unlock.fd = -1;
            store->problem_ = "the disk is full";
            Log("prefs: the disk is full; the game starts from " + path +
                " as it is and saves once there is room");
            opening.store = std::move(store);
            return opening;
        }
    }
    if (probe.verdict != Verdict::Good) {
        opening.status = Status::Failed;
        opening.message = FailureMessage(path, probe.reason);
        return opening;
    }
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, probe.db, folderLock));
    unlock.fd = -1;  // the store keeps the folder locked now
    if (!store->Prepare()) {
        opening.status = Status::Failed;
        opening.message = "cannot open the store " + path + ": " + sqlite3_errmsg(probe.db);
        return opening;
    }
    LoadRows(probe.db, *store);
    opening.store = std::move(store);
    return opening;
}

bool SqlitePrefStore::ReadInto(const std::string& rawPath, MemoryPrefStore& into,
                               std::string& why) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(rawPath, ec).string();
    auto read = [&](const std::string& name, int flags) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
            why = ReadStore(db, into);
        } else {
            why = sqlite3_errmsg(db);
        }
        sqlite3_close(db);
        return !why.empty();
    };
    if (read(path, SQLITE_OPEN_READONLY) && CanReadAsPlainFile(path))
        read(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return why.empty();
}

SqlitePrefStore::SqlitePrefStore(std::string path, sqlite3* db, int folderLock)
    : path_(std::move(path)), db_(db), folderLock_(folderLock) {}

SqlitePrefStore::~SqlitePrefStore() {
    if (!unsaved_.empty()) SaveUnsaved();
    if (!unsaved_.empty())
        Log("prefs: " + std::to_string(unsaved_.size()) +
            " value(s) could not be saved before the game closed: " + problem_);
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
    if (folderLock_ >= 0) close(folderLock_);
}

bool SqlitePrefStore::Prepare() {
    return sqlite3_prepare_v3(db_,
                              "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK;
}

void SqlitePrefStore::SetInt(const std::string& key, int value) {
    MemoryPrefStore::SetInt(key, value);
    SaveOrDefer(key);
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    MemoryPrefStore::SetString(key, value);
    SaveOrDefer(key);
}

void SqlitePrefStore::SaveOrDefer(const std::string& key) {
    Remember(key);
    if (InBatch())
        saveDue_ = true;
    else
        SaveUnsaved();
}

// A batch without sets writes nothing, unless a retry fell due while it was open.
void SqlitePrefStore::SaveBatch() {
    if (saveDue_ && !unsaved_.empty()) SaveUnsaved();
    saveDue_ = false;
}

void SqlitePrefStore::Tick(double realSeconds) {
    if (unsaved_.empty()) return;
    sinceTry_ += realSeconds;
    if (sinceTry_ < kRetrySeconds) return;
    // An open batch is saved whole when it ends, never a part of it before.
    if (InBatch())
        saveDue_ = true;
    else
        SaveUnsaved();
}

// The newest value of a key is what gets saved; a key set again moves to the end.
void SqlitePrefStore::Remember(const std::string& key) {
    if (!unsaved_.empty() && unsaved_.back() == key) return;
    std::erase(unsaved_, key);
    unsaved_.push_back(key);
}

// The game goes on with the values in memory when the disk refuses them (full, gone,
// locked): the run stays consistent, they are saved as soon as the disk takes them, and
// the log says once per outage that saving stopped and once that it works again.
void SqlitePrefStore::SaveUnsaved() {
    sinceTry_ = 0.0;
    const int result = WriteUnsaved();
    if (result == SQLITE_DONE) {
        unsaved_.clear();
        if (!problem_.empty()) Log("prefs: saving works again");
        problem_.clear();
        return;
    }
    if (problem_.empty())
        Log("prefs: could not save \"" + unsaved_.back() + "\" to " + path_ + ": " +
            sqlite3_errstr(result) + "; the game keeps it and tries again");
    problem_ = SaveProblemOf(result);
}

// A store opened on a full disk has no connection yet: it opens one once it can.
int SqlitePrefStore::Attach() {
    Probe probe = ProbeStore(path_);
    if (probe.verdict != Verdict::Good) return SQLITE_FULL;
    db_ = probe.db;
    if (!Prepare()) return sqlite3_errcode(db_);
    return SQLITE_OK;
}

// Writes every unsaved value in one transaction: all of them are saved, or none.
int SqlitePrefStore::WriteUnsaved() {
    if (!upsert_) {
        if (const int rc = Attach(); rc != SQLITE_OK) return rc;
    }
    const bool batch = unsaved_.size() > 1;
    if (batch) {
        const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    int rc = SQLITE_DONE;
    for (const std::string& key : unsaved_) {
        const auto& value = values_.at(key);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* n = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, *n);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
        rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        if (rc != SQLITE_DONE) break;
    }
    if (batch) {
        if (rc == SQLITE_DONE) {
            const int commit = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            if (commit != SQLITE_OK) rc = commit;
        }
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenOrSay(const std::string& path) {
    Opening opening = Open(path);
    if (!opening.store) LogAsProgram(opening.message);
    return std::move(opening.store);
}

}  // namespace gw
