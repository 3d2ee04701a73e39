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

ThrowawayFolder::ThrowawayFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gatewatch-XXXXXX";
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
