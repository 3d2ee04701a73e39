#include "engine/platform/PrefStore.h"

#include <algorithm>

namespace gw {

int MemoryPrefStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

std::vector<std::pair<std::string, std::string>> MemoryPrefStore::All() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            out.emplace_back(key, std::to_string(*i));
        else
            out.emplace_back(key, std::get<std::string>(value));
    }
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
MemoryPrefStore& BuiltIn() {
    static MemoryPrefStore store;
    return store;
}
PrefStore* current = nullptr;
}  // namespace

PrefStore& Prefs() {
    return current ? *current : BuiltIn();
}
void SetPrefs(PrefStore* store) {
    current = store;
}

}  // namespace gw
