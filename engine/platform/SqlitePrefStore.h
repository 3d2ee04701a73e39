// The desktop preference store: one SQLite database, every set committed before it
// returns, every read answered from the copy loaded at open.
//
// The database runs in WAL mode with synchronous=NORMAL: a commit is in the operating
// system's hands when the set returns, so killing the game loses nothing that was set;
// only a power cut may lose the last few sets (the file stays consistent either way).
// The connection holds an exclusive lock for its whole life, which is how a second copy
// of the game learns that one is already running.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gw {

class SqlitePrefStore : public MemoryPrefStore {
public:
    // The store's file in the data folder.
    static constexpr const char* kFileName = "prefs.sqlite3";

    enum class Status {
        Opened,      // the file was a good store, or there was none
        MovedAside,  // the file was not a readable store: moved aside, started empty
        Locked,      // another running game holds the store
        Failed,      // the file cannot be opened at all (permissions, missing folder, ...)
    };
    struct Opening {
        std::unique_ptr<SqlitePrefStore> store;  // null when Locked or Failed
        Status status = Status::Failed;
        std::string message;  // why, for Locked and Failed; the moved-aside name for MovedAside
    };

    // Opens (or creates) the store at path. A file that is not a readable store is
    // never overwritten or deleted: it is renamed to path + ".broken-<timestamp>" and
    // one line says so in the log.
    static Opening Open(const std::string& path);
    // Open, and when the game cannot go on (Locked, Failed) one line in the log says why
    // and the result is null.
    static std::unique_ptr<SqlitePrefStore> OpenOrSay(const std::string& path);

    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    const std::string& Path() const { return path_; }

private:
    SqlitePrefStore(std::string path, sqlite3* db);
    bool Prepare();
    void LoadRows();
    void Commit(const std::string& key, int result);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool failing_ = false;  // the last set could not be saved (logged once per outage)
};

}  // namespace gw
