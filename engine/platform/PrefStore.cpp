/*
 * Keeps the parts of the preference store that need no disk: batch counting, typed values in
 * memory and the repair of integer keys. A PrefTransaction raises the store's batch depth while it
 * lives, and the outermost end calls the virtual SaveBatch. The getters check the type held in the
 * variant before they answer. HealedInt uses only the public interface, so it repairs a key in
 * whichever store it is given.
 */
#include "engine/platform/PrefStore.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <exception>

#include "engine/core/Log.h"

namespace gw {

const std::string& PrefStore::SaveProblem() const {
    static const std::string none;
    return none;
}

void PrefStore::EndBatch() {
    // An end without a begin stops at the first test, so the depth never drops below 0. With two
    // batches open, the inner end goes from 2 to 1 and returns; the outer reaches 0 and saves,
    // with InBatch() already false.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Ends the batch from destructors too: what cannot be saved now stays unsaved (the
    // stores try again later), it never ends the game.
    try {
        SaveBatch();
    } catch (const std::exception& e) {
        Log(std::string("prefs: saving a batch failed: ") + e.what());
    }
}

PrefTransaction::PrefTransaction(PrefStore& store) : store_(store) {
    store_.BeginBatch();
}
// Prefs() is asked once: begin and end reach the same store even if another is installed in
// between.
PrefTransaction::PrefTransaction() : PrefTransaction(Prefs()) {}
PrefTransaction::~PrefTransaction() {
    store_.EndBatch();
}

int MemoryPrefStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    SayWrongType(key, "an integer", std::to_string(fallback));
    return fallback;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    SayWrongType(key, "text", "\"" + fallback + "\"");
    return fallback;
}

PrefStore::Kind MemoryPrefStore::KindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return Kind::Missing;
    return std::holds_alternative<int>(it->second) ? Kind::Int : Kind::Text;
}

void MemoryPrefStore::SayWrongType(const std::string& key, const char* wanted,
                                   const std::string& answer) const {
    // Both getters share this set and no setter clears it, so a key is reported once in the
    // store's lifetime.
    if (!wrongTypeSaid_.insert(key).second) return;
    Log("prefs: \"" + key + "\" does not hold " + wanted + "; read as " + answer);
}

std::vector<std::pair<std::string, std::string>> MemoryPrefStore::All() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            out.emplace_back(key, std::to_string(*i));
        else
            out.emplace_back(key, std::get<std::string>(value));
    }
    // The map is unordered; keys are unique, so the values never decide the order.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
// A whole number of 32 bits written plainly ("8", "-5"; not " 8", "8.0" or "0x8").
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "8.0" fails on stop != end.
    // "3000000000" overflows and counts as no number, so HealedInt gives the fallback, not the
    // highest value.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}
}  // namespace

// With fallback 5 and range 1 to 10, a stored 50 becomes 10, the text "8" becomes the integer 8
// and "abc" becomes 5. The fallback itself is not clamped, so it should lie in the range, and
// lowest must not exceed highest.
int HealedInt(PrefStore& store, const std::string& key, int fallback, int lowest, int highest) {
    std::string stored;
    int healed = fallback;
    switch (store.KindOf(key)) {
        case PrefStore::Kind::Missing:
            return fallback;
        case PrefStore::Kind::Int: {
            const int value = store.GetInt(key, fallback);
            if (value >= lowest && value <= highest) return value;
            stored = std::to_string(value);
            healed = std::clamp(value, lowest, highest);
            break;
        }
        case PrefStore::Kind::Text: {
            const std::string text = store.GetString(key);
            stored = "\"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"");
            if (std::optional<int> number = WholeNumber(text))
                healed = std::clamp(*number, lowest, highest);
            break;
        }
    }
    Log("prefs: \"" + key + "\" holds " + stored + ", not a number from " +
        std::to_string(lowest) + " to " + std::to_string(highest) + "; stored " +
        std::to_string(healed) + " instead");
    // Replaces a text value by an integer too, so the next call takes the Int case.
    store.SetInt(key, healed);
    return healed;
}

}  // namespace gw
