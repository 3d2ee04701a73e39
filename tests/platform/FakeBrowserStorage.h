// A page's storage in memory, which can be told to refuse writes like a full or
// private-mode browser does.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/BrowserPrefStore.h"

namespace gw::test {

class FakeBrowserStorage : public BrowserStorage {
public:
    std::optional<std::string> Read(const std::string& key) override {
        auto it = items.find(key);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    bool Write(const std::string& key, const std::string& text) override {
        ++writes;
        if (refuse) return false;
        items[key] = text;
        return true;
    }
    void Remove(const std::string& key) override { items.erase(key); }

    std::map<std::string, std::string> items;
    bool refuse = false;
    int writes = 0;
};

}  // namespace gw::test
