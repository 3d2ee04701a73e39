// Writes pixels handed over by the renderer as a PNG file, or as PNG bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// rgba: width * height pixels, 4 bytes each, row 0 at the top. True when written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// The same PNG in memory (empty when the pixels do not make a picture).
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace gw
