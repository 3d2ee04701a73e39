#include "engine/platform/DataFolder.h"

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

}  // namespace gw
