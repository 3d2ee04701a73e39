// The desktop preference store: one SQLite database, every set committed before it
// returns (the sets of a batch together, when it ends: see PrefStore), every read
// answered from the copy loaded at open.
//
// The database runs in WAL mode with synchronous=NORMAL: a commit is in the operating
// system's hands when the set returns, so killing the game loses nothing that was set;
// only a power cut may lose the last few sets (the file stays consistent either way).
// The log is folded back into the database every few dozen commits and then reused from
// its start, so a store of a few KiB never takes more than a few hundred KiB of disk.
//
// A running game holds a lock on the folder of its store file (the file a link names,
// when the store is a link) for its whole life, which is how a second copy of the game
// learns that one is already running, also on another data folder linked to the same store;
// SQLite's own locks are the ordinary shared ones, so a second program that lists the store can
// read it meanwhile.
//
// When the disk refuses a set (full, gone, locked by another program), the game goes on
// with the value in memory (on a disk that is full at start, from what the file holds); every value
// that could not be saved is saved again, newest value per key, at the next set and once a second,
// until the file holds what memory does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gw {

class SqlitePrefStore : public MemoryPrefStore {
public:
    // The store's file in the data folder.
    static constexpr const char* kFileName = "prefs.sqlite3";
    // How often values that could not be saved are tried again, in seconds of real time.
    static constexpr double kRetrySeconds = 1.0;

    enum class Status {
        Opened,      // the file was a good store, or there was none
        MovedAside,  // the file was not a readable store: moved aside, started empty
        Locked,      // another running game holds the data folder
        Busy,        // another program (not the game) holds the store in a transaction
        Failed,      // the file cannot be opened at all (read-only, missing folder, ...)
    };
    struct Opening {
        std::unique_ptr<SqlitePrefStore> store;  // null unless Opened or MovedAside
        Status status = Status::Failed;
        std::string message;  // why, when there is no store; the moved-aside name for MovedAside
    };

    // Opens (or creates) the store at path. A file that is not a readable store is
    // never overwritten or deleted: it is renamed to path + ".broken-<timestamp>" and
    // one line says so in the log.
    static Opening Open(const std::string& path);
    // Open, and when the game cannot go on one line in the log says why and the result
    // is null.
    static std::unique_ptr<SqlitePrefStore> OpenOrSay(const std::string& path);

    // Reads every stored value without writing a byte, without the game's lock and
    // without write access to the folder (for listing the store, also while the game runs).
    // False, with why, when the file cannot be read as a store.
    static bool ReadInto(const std::string& path, MemoryPrefStore& into, std::string& why);

    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    const std::string& SaveProblem() const override { return problem_; }

    // Real time passes; values that could not be saved are tried again once a second.
    void Tick(double realSeconds);
    // Keys whose newest value is not in the file yet, in the order they were last set.
    const std::vector<std::string>& Unsaved() const { return unsaved_; }

    const std::string& Path() const { return path_; }

protected:
    void SaveBatch() override;

private:
    SqlitePrefStore(std::string path, sqlite3* db, int folderLock);
    bool Prepare();
    int Attach();
    void Remember(const std::string& key);
    void SaveOrDefer(const std::string& key);
    void SaveUnsaved();
    int WriteUnsaved();

    std::string path_;
    sqlite3* db_ = nullptr;  // null while a full disk kept it from opening
    int folderLock_ = -1;  // the open data folder, locked while the game runs
    sqlite3_stmt* upsert_ = nullptr;
    std::vector<std::string> unsaved_;
    std::string problem_;  // why saving fails, in a few words; empty while it works
    double sinceTry_ = 0.0;
    bool saveDue_ = false;  // the open batch set a value, or a retry fell due in it
};

}  // namespace gw
