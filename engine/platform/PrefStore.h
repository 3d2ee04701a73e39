// The preference store: 32-bit integers and strings under string keys, a default for a
// missing key. Reading an int from a key that holds a string (or the reverse) answers
// the default, and the log says so once per key. Every set is durable when it returns
// (on the SQLite backend), unless SaveProblem() says why it cannot be, or unless it is
// made inside a batch: then it is durable once the batch ends.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace gw {

class PrefStore {
public:
    enum class Kind { Missing, Int, Text };

    virtual ~PrefStore() = default;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual Kind KindOf(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Every key with its value as text, sorted by key (for listing the store).
    virtual std::vector<std::pair<std::string, std::string>> All() const = 0;
    // Why the values set lately cannot be saved ("the disk is full"); empty while saving
    // works. Such values are kept in memory and saved once saving works again.
    virtual const std::string& SaveProblem() const;

    // Sets made between BeginBatch and the matching EndBatch are saved together when the
    // outermost batch ends, in one write: all of them or none, so a kill never keeps half
    // of them (a purchase's coins without its upgrade). Batches nest. Reads always answer
    // the newest value. Prefer PrefTransaction, which cannot forget to end.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

protected:
    // Saves what was set while the batch was open; the stores that save override it.
    virtual void SaveBatch() {}

private:
    int batchDepth_ = 0;
};

// The sets made while one lives are one transaction of the store (see BeginBatch): a
// purchase, a pass, a frame.
class PrefTransaction {
public:
    explicit PrefTransaction(PrefStore& store);
    PrefTransaction();  // on Prefs()
    ~PrefTransaction();
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;

private:
    PrefStore& store_;
};

// The in-memory twin, for tests and for runs without a data folder. Lookups are hashed:
// the game reads keys every frame in places, so a read must stay well under a microsecond.
class MemoryPrefStore : public PrefStore {
public:
    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    Kind KindOf(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    std::vector<std::pair<std::string, std::string>> All() const override;

protected:
    std::unordered_map<std::string, std::variant<int, std::string>> values_;

private:
    // A value of the other type answers the default; the log says so once per key.
    void SayWrongType(const std::string& key, const char* wanted, const std::string& answer) const;
    mutable std::unordered_set<std::string> wrongTypeSaid_;
};

// An integer key that must lie in [lowest, highest]: a stored value out of range is
// clamped, a whole number stored as text is read as that number, any other text (or a
// missing key) reads as `fallback`. A value that heals this way is written back at once
// as an integer, with one line, so it heals once and for good. A missing key is left
// missing.
int HealedInt(PrefStore& store, const std::string& key, int fallback, int lowest, int highest);

// The store the game uses: the run's platform's, else the one SetPrefs installed, else a
// process-wide memory store.
PrefStore& Prefs();
// Installs a store (not owned); nullptr goes back to the built-in memory store.
void SetPrefs(PrefStore* store);

}  // namespace gw
