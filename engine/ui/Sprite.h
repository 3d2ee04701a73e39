// A sprite is a handle to a picture. The pixels, when a picture has them, live on the
// CPU side here (painted by content, see PaintedSprite.h); the renderer uploads them into
// its atlas. Headless runs never look at the pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace gw {

struct PendingPaint;

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // RGBA8, row 0 at the top; empty for a plain white quad
    glm::vec4 border{0.0f};        // nine-slice border in pixels: left, bottom, right, top
    uint64_t version = 0;          // bumped when pixels change, so the renderer uploads again
    uint32_t textureId = 0;        // set by the renderer: a texture holding this picture
    glm::vec4 uvRect{0, 0, 1, 1};  // set by the renderer: where in that texture
    // Pixels still to be painted: read `pixels` only after EnsurePainted (PaintedSprite.h).
    std::shared_ptr<PendingPaint> pending;
};

using SpriteRef = std::shared_ptr<Sprite>;

SpriteRef MakeSprite(std::string name, int width, int height, std::vector<uint32_t> pixels,
                     glm::vec4 border = glm::vec4(0.0f));

}  // namespace gw
