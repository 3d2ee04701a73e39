/*
 * Maps between the fixed reference canvas and a drawable of any shape. LetterboxViewport() finds
 * the largest centred area with the canvas's proportions, and the conversions build on it, so
 * drawing and pointer positions agree. Window points are first scaled to drawable pixels, as the
 * two sizes may differ.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace gw {

PixelRect LetterboxViewport(int drawableWidth, int drawableHeight) {
    const float scale =
        std::min(drawableWidth / kReferenceCanvas.x, drawableHeight / kReferenceCanvas.y);
    PixelRect r;
    // At least one pixel each way, because the other functions divide by these sizes.
    r.width = std::max(1, static_cast<int>(std::lround(kReferenceCanvas.x * scale)));
    r.height = std::max(1, static_cast<int>(std::lround(kReferenceCanvas.y * scale)));
    r.x = (drawableWidth - r.width) / 2;
    r.y = (drawableHeight - r.height) / 2;
    return r;
}

Rect DrawableInCanvas(int drawableWidth, int drawableHeight) {
    const PixelRect view = LetterboxViewport(drawableWidth, drawableHeight);
    const glm::vec2 perPixel = kReferenceCanvas / glm::vec2(view.width, view.height);
    // The bars lie outside the canvas: one 50 pixels wide at 2 canvas units per pixel makes the
    // left edge -100.
    const glm::vec2 lowerLeft = -glm::vec2(view.x, view.y) * perPixel;
    return {lowerLeft, lowerLeft + glm::vec2(drawableWidth, drawableHeight) * perPixel};
}

// On a drawable narrower than the canvas the vertical angle grows so that the horizontal view
// stays what it is at the canvas's proportions. At half the canvas's aspect, 60 degrees become
// about 98: tan 30° is 0.577, doubled 1.155, whose arctangent is 49.1°.
float SceneFieldOfView(float cameraFieldOfView, float drawableAspect) {
    const float canvasAspect = kReferenceCanvas.x / kReferenceCanvas.y;
    if (drawableAspect >= canvasAspect || drawableAspect <= 0.0f) return cameraFieldOfView;
    const float halfTan = std::tan(glm::radians(cameraFieldOfView) * 0.5f);
    return glm::degrees(2.0f * std::atan(halfTan * canvasAspect / drawableAspect));
}

// A window of 800 pixels with a drawable of 1600 has density 2. The lower bound of 1 avoids
// dividing by an empty window's size.
glm::vec2 WindowToCanvas(glm::vec2 p, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const glm::vec2 density =
        glm::vec2(drawableSize) / glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const PixelRect view = LetterboxViewport(drawableSize.x, drawableSize.y);
    const glm::vec2 pixel = p * density;
    // Window rows grow downwards; the viewport's y is from the bottom.
    const float fromBottom = static_cast<float>(drawableSize.y) - pixel.y;
    return {(pixel.x - static_cast<float>(view.x)) * kReferenceCanvas.x /
                static_cast<float>(view.width),
            (fromBottom - static_cast<float>(view.y)) * kReferenceCanvas.y /
                static_cast<float>(view.height)};
}

// Undoes WindowToCanvas() step by step, so a change to one has to be mirrored in the other.
glm::vec2 CanvasToWindow(glm::vec2 c, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const glm::vec2 density =
        glm::vec2(drawableSize) / glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const PixelRect view = LetterboxViewport(drawableSize.x, drawableSize.y);
    const float x = static_cast<float>(view.x) + c.x * static_cast<float>(view.width) /
                                                     kReferenceCanvas.x;
    const float fromBottom = static_cast<float>(view.y) + c.y * static_cast<float>(view.height) /
                                                              kReferenceCanvas.y;
    return glm::vec2(x, static_cast<float>(drawableSize.y) - fromBottom) / density;
}

}  // namespace gw
