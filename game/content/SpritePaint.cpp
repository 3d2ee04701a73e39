#include "game/content/SpritePaint.h"

#include <algorithm>
#include <cmath>

namespace paint {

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
