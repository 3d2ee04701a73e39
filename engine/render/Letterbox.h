// The 1080x1920 reference canvas fitted into a window: scaled to fit, centred, with bars
// on the long side. Window points (what the mouse reports) and drawable pixels (what GL
// draws) differ on high-DPI screens, so both sizes are taken.
#pragma once

#include <glm/glm.hpp>

namespace gw {

struct PixelRect {
    int x = 0, y = 0;  // lower left, GL's convention
    int width = 0, height = 0;
};

// The canvas area inside a drawable of this size.
PixelRect LetterboxViewport(int drawableWidth, int drawableHeight);

// A window point (origin top left, y down) to reference-canvas pixels (origin bottom
// left, y up); points in the bars land outside 0..1080 x 0..1920.
glm::vec2 WindowToCanvas(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);

}  // namespace gw
