#include "game/content/SpritePaint.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShapePicture.h"

namespace paint {

gw::SpriteRef Paint(const std::string& name, int width, int height,
                    const std::vector<Layer>& layers) {
    gw::sdf::Picture picture(width, height);
    for (const Layer& layer : layers) picture.Fill({layer.shape}, layer.color);
    return picture.Make(name);
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
    // Scaled circle: close enough to a true distance for the small, round shapes drawn here.
    const glm::vec2 q = (p - centre) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - thickness;
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float cornerRadius) {
    const glm::vec2 d = glm::abs(p - centre) - half + glm::vec2(cornerRadius);
    return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) -
           cornerRadius;
}

float Arc(glm::vec2 p, glm::vec2 centre, float radius, float facing, float halfAngle,
          float thickness) {
    const glm::vec2 d = p - centre;
    float angle = std::atan2(d.y, d.x) - facing;
    angle = std::remainder(angle, 6.2831853f);
    if (std::abs(angle) <= halfAngle) return std::abs(glm::length(d) - radius) - thickness;
    // Past the ends: the distance to the nearer end point.
    auto end = [&](float a) {
        return centre + radius * glm::vec2(std::cos(facing + a), std::sin(facing + a));
    };
    return std::min(glm::length(p - end(halfAngle)), glm::length(p - end(-halfAngle))) - thickness;
}

float Heart(glm::vec2 p, glm::vec2 centre, float size) {
    // Two lobes over a point: a union of two circles and a rotated square.
    const glm::vec2 q = (p - centre) / size;
    const float lobes = std::min(Circle(q, {-0.42f, 0.28f}, 0.5f), Circle(q, {0.42f, 0.28f}, 0.5f));
    const glm::vec2 c = q - glm::vec2(0.0f, -0.2f);
    const glm::vec2 r(0.7071f * (c.x + c.y), 0.7071f * (c.y - c.x));
    const float point = Box(r, glm::vec2(0.0f), {0.6f, 0.6f});
    return std::min(lobes, point) * size;
}

}  // namespace paint
