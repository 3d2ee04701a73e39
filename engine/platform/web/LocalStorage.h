// The page's localStorage as the browser store's storage. Every call is synchronous;
// a browser that refuses storage (private mode, switched off, full) reads as empty and
// refuses writes.
#pragma once

#include "engine/platform/BrowserPrefStore.h"

namespace gw {

class LocalStorage : public BrowserStorage {
public:
    std::optional<std::string> Read(const std::string& key) override;
    bool Write(const std::string& key, const std::string& text) override;
    void Remove(const std::string& key) override;
};

}  // namespace gw
