/*
 * Keeps the run's folder path in one process-wide string, and does file and folder work that
 * reports failure as an empty path.
 */
#include "engine/platform/DataFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace gw {
namespace {
std::string folder;
}  // namespace

const std::string& DataFolder() {
    return folder;
}

void SetDataFolder(std::string f) {
    folder = std::move(f);
}

std::string MoveAsideDated(const std::string& file, const std::string& stamp) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path from(file);
    if (!fs::is_regular_file(from, ec)) return {};
    const std::string base = (from.parent_path() / from.stem()).string() + "-" + stamp;
    fs::path to;
    // Tries the plain dated name, then the same with -2, -3 and so on, until neither the file nor
    // its log would land on an existing one.
    for (int n = 1;; ++n) {
        to = base + (n == 1 ? "" : "-" + std::to_string(n)) + from.extension().string();
        if (!fs::exists(to, ec) && !fs::exists(to.string() + "-wal", ec)) break;
    }
    // The log first: a store whose log went with it still opens as it was.
    const fs::path log = file + "-wal";
    if (fs::exists(log, ec)) {
        fs::rename(log, to.string() + "-wal", ec);
        if (ec) return {};
    }
    fs::rename(from, to, ec);
    if (ec) {
        // Puts the log back beside the file that could not be moved, so the two stay together.
        fs::rename(to.string() + "-wal", log, ec);
        return {};
    }
    return to.string();
}

ThrowawayFolder::ThrowawayFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gatewatch-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path_ = name.data();
}

ThrowawayFolder::~ThrowawayFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace gw
