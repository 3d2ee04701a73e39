/*
 * Builds a shared sprite, moving the name and pixels in instead of copying them.
 */
#include "engine/ui/Sprite.h"

namespace gw {

SpriteRef MakeSprite(std::string name, int width, int height, std::vector<uint32_t> pixels,
                     glm::vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = width;
    s->height = height;
    s->pixels = std::move(pixels);
    s->border = border;
    // One above a default Sprite's 0.
    s->version = 1;
    return s;
}

}  // namespace gw
