// gatewatch --prefs: every stored key as key=value, sorted by key.
#include <cstdio>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/Runs.h"
#include "engine/platform/SqlitePrefStore.h"

namespace gw {

int RunPrefsCommand(const Options& options) {
    const std::filesystem::path file =
        std::filesystem::path(ResolveDataDir(options)) / SqlitePrefStore::kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return 0;  // nothing saved yet: nothing to list
    auto store = SqlitePrefStore::OpenOrSay(file.string());
    if (!store) return 1;
    for (const auto& [key, value] : store->All())
        std::printf("%s=%s\n", key.c_str(), value.c_str());
    return 0;
}

}  // namespace gw
