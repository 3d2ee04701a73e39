/*
 * Looks up material properties by name, and copies or compares whole sets of them. A missing key
 * gives the caller's fallback, or null for a texture, and is not added to the map.
 */
#include "engine/render/Material.h"

namespace gw {

int Material::GetInt(const std::string& key, int fallback) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

float Material::GetFloat(const std::string& key, float fallback) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(const std::string& key, glm::vec4 fallback) const {
    auto it = colors_.find(key);
    return it == colors_.end() ? fallback : it->second;
}

SpriteRef Material::GetTexture(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

// The name stays this material's own.
void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    ints_ = other.ints_;
    floats_ = other.floats_;
    colors_ = other.colors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    renderQueue = other.renderQueue;
}

// The name is left out, and the queue is compared as stored: -1 and 2000 differ, though both draw
// at 2000.
bool Material::operator==(const Material& o) const {
    return ints_ == o.ints_ && floats_ == o.floats_ && colors_ == o.colors_ &&
           textures_ == o.textures_ && keywords_ == o.keywords_ && renderQueue == o.renderQueue;
}

}  // namespace gw
