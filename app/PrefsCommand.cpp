// gatewatch --prefs: every stored key as key=value, sorted by key. It only reads: it
// takes neither the running game's lock nor write access to the data folder.
#include <cstdio>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/Runs.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePrefStore.h"

namespace gw {

int RunPrefsCommand(const Options& options) {
    const std::filesystem::path file =
        std::filesystem::path(ResolveDataDir(options)) / SqlitePrefStore::kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return 0;  // nothing saved yet: nothing to list
    MemoryPrefStore stored;
    std::string why;
    if (!SqlitePrefStore::ReadInto(file.string(), stored, why)) {
        Log("gatewatch: cannot read the store " + file.string() + ": " + why);
        return 1;
    }
    for (const auto& [key, value] : stored.All())
        std::printf("%s=%s\n", key.c_str(), value.c_str());
    return 0;
}

}  // namespace gw
