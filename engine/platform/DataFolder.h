// The folder where this run keeps its files: the store, screenshots. Empty when the run
// has none (tests, until one sets it).
#pragma once

#include <string>

namespace gw {

const std::string& DataFolder();
void SetDataFolder(std::string folder);

}  // namespace gw
