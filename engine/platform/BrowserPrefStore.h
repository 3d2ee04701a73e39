// The browser's preference store: the whole store is one JSON text under one key of the
// page's storage (localStorage), rewritten on every set (once per batch, see PrefStore).
// The storage writes synchronously, so every set is kept before it returns, and a reload or a
// closed tab loses nothing that was set. Reads come from the copy loaded at open.
//
// The same rules as the desktop store: ints and strings, the other type reads as the
// default; a stored text that is not a store of ours is kept aside under another key,
// one line says so, and the game starts empty. Storage that refuses writes (full,
// private mode) keeps the game running from memory, and the log says once that
// progress will not be kept.
//
// The storage itself sits behind BrowserStorage, so the rules are tested natively with
// a fake one and the page supplies the real one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PrefStore.h"

namespace gw {

// A page's key-value text storage.
class BrowserStorage {
public:
    virtual ~BrowserStorage() = default;
    // nullopt when the key is not there or the storage cannot be read.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    // False when the storage refused (full, private mode, switched off).
    virtual bool Write(const std::string& key, const std::string& text) = 0;
    virtual void Remove(const std::string& key) = 0;
};

class BrowserPrefStore : public MemoryPrefStore {
public:
    // Called once per outage when a set could not be kept, so the page can tell the player.
    using Unsaved = std::function<void()>;

    // Loads the store kept under `key` (the storage is not owned: it outlives the store).
    // A text that is not a store of ours is copied to key + ".broken-<date time>" first,
    // then dropped.
    BrowserPrefStore(BrowserStorage& storage, std::string key, Unsaved onUnsaved = {});

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    // The key the unreadable store was kept under, or "" when it read.
    const std::string& MovedAsideTo() const { return movedAsideTo_; }

protected:
    void SaveBatch() override;

private:
    void SaveOrDefer(const std::string& key);
    void Load();
    void MoveAside(const std::string& text, const std::string& reason);
    void Save(const std::string& key);

    BrowserStorage& storage_;
    const std::string key_;
    Unsaved onUnsaved_;
    std::string movedAsideTo_;
    bool failing_ = false;  // the last set could not be kept (told once per outage)
    std::string batchKey_;  // the first key set in the open batch; "" when none was
};

}  // namespace gw
