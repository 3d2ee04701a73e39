#include "engine/platform/BrowserPrefStore.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace gw {
namespace {

// Written beside the values, so a later layout can tell an old store from a foreign text.
constexpr int kLayoutVersion = 1;

using Json = nlohmann::json;

}  // namespace

BrowserPrefStore::BrowserPrefStore(BrowserStorage& storage, std::string key, Unsaved onUnsaved)
    : storage_(storage), key_(std::move(key)), onUnsaved_(std::move(onUnsaved)) {
    Load();
}

void BrowserPrefStore::Load() {
    const std::optional<std::string> text = storage_.Read(key_);
    if (!text) return;  // a first visit
    const Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return MoveAside(*text, "not JSON");
    const auto version = root.find("version");
    const auto prefs = root.find("prefs");
    if (version == root.end() || *version != kLayoutVersion || prefs == root.end() ||
        !prefs->is_object())
        return MoveAside(*text, "not a store of this game");
    int skipped = 0;
    for (const auto& [key, value] : prefs->items()) {
        if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX)
            values_[key] = value.get<int>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            ++skipped;
    }
    if (skipped > 0)
        Log("prefs: ignored " + std::to_string(skipped) +
            " stored value(s) that are neither 32-bit integers nor text");
}

// The text is copied first and only then dropped: a refused copy leaves it where it was.
void BrowserPrefStore::MoveAside(const std::string& text, const std::string& reason) {
    const std::string stem =
        key_ + ".broken-" + SystemClock().Now().ToString();
    std::string aside = stem;
    for (int n = 2; storage_.Read(aside); ++n) aside = stem + "-" + std::to_string(n);
    if (!storage_.Write(aside, text)) {
        Log(std::string("prefs: the browser's store is not readable (") + reason +
            ") and cannot be kept aside; starting with an empty store");
        return;
    }
    storage_.Remove(key_);
    movedAsideTo_ = aside;
    Log(std::string("prefs: the browser's store is not readable (") + reason + "); kept it as \"" +
        aside + "\" and started with an empty store");
}

void BrowserPrefStore::SetInt(const std::string& key, int value) {
    MemoryPrefStore::SetInt(key, value);
    SaveOrDefer(key);
}

void BrowserPrefStore::SetString(const std::string& key, const std::string& value) {
    MemoryPrefStore::SetString(key, value);
    SaveOrDefer(key);
}

// Inside a batch the whole store is written once, when the batch ends.
void BrowserPrefStore::SaveOrDefer(const std::string& key) {
    if (!InBatch()) return Save(key);
    if (batchKey_.empty()) batchKey_ = key;
}

void BrowserPrefStore::SaveBatch() {
    if (batchKey_.empty()) return;
    const std::string key = std::move(batchKey_);
    batchKey_.clear();
    Save(key);
}

// The game goes on with the value in memory when the storage refuses it.
void BrowserPrefStore::Save(const std::string& key) {
    Json prefs = Json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& v) { prefs[entry.first] = v; }, entry.second);
    const Json root = {{"version", kLayoutVersion}, {"prefs", std::move(prefs)}};
    // ASCII only: the page's storage sees plain text whatever the strings hold.
    const std::string text = root.dump(-1, ' ', true, Json::error_handler_t::replace);
    if (storage_.Write(key_, text)) {
        if (failing_) Log("prefs: saving works again");
        failing_ = false;
        return;
    }
    if (failing_) return;
    failing_ = true;
    Log("prefs: the browser refused to save \"" + key + "\"; progress will not be kept");
    if (onUnsaved_) onUnsaved_();
}

}  // namespace gw
