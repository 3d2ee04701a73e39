// What the game asks of the web page around its canvas: a line of text for the player
// (no WebGL 2, progress that will not be kept) and a file to download (screenshots).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// Shows one sentence over the canvas; a later one replaces it.
void ShowPageNotice(const std::string& text);
// Offers bytes as a download under this file name.
void OfferDownload(const std::string& fileName, const std::string& mimeType,
                   const std::vector<uint8_t>& bytes);

}  // namespace gw
