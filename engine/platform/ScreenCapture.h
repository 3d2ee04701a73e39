// Writes pixels handed over by the renderer as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// rgba: width * height pixels, 4 bytes each, row 0 at the top. True when written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace gw
