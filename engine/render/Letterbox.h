// The 1080x1920 reference canvas fitted into a window: scaled to fit and centred. The UI
// keeps to that portrait column; the 3D scene fills the whole window around it, seeing
// wider (or taller) than the column does. Window points (what the mouse reports) and
// drawable pixels (what GL draws) differ on high-DPI screens, so both sizes are taken.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"

namespace gw {

struct PixelRect {
    int x = 0, y = 0;  // lower left, GL's convention
    int width = 0, height = 0;
};

// The canvas area inside a drawable of this size.
PixelRect LetterboxViewport(int drawableWidth, int drawableHeight);

// The whole drawable in reference-canvas pixels (origin bottom left, y up): the canvas
// itself, and as much again beside or above it as the window's shape adds.
Rect DrawableInCanvas(int drawableWidth, int drawableHeight);

// The vertical field of view of the scene over the whole drawable: the camera's own in
// a window at least as wide as the canvas (which then sees more at the sides), wider in
// a taller window, so that the column always sees what the camera frames on a phone.
float SceneFieldOfView(float cameraFieldOfView, float drawableAspect);

// A window point (origin top left, y down) to reference-canvas pixels (origin bottom
// left, y up); points beside the column land outside 0..1080 x 0..1920.
glm::vec2 WindowToCanvas(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);
// The way back: where a reference-canvas point shows in the window.
glm::vec2 CanvasToWindow(glm::vec2 canvasPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);

}  // namespace gw
