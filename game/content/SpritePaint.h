// Drawing small pictures at load time: a stack of shapes given as signed distances
// (negative inside) over a picture from -1 to 1 on each axis, y up, smoothed over a pixel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace paint {

using Shape = std::function<float(glm::vec2)>;

struct Layer {
    Shape shape;
    glm::vec4 color;
};

// Paints the layers in order, each over the ones before. Width may differ from height: the
// picture still spans -1 to 1 on both axes.
gw::SpriteRef Paint(const std::string& name, int width, int height,
                    const std::vector<Layer>& layers);

float Circle(glm::vec2 p, glm::vec2 centre, float radius);
float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness);
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float cornerRadius = 0.0f);
// An arc of a circle: the part of the ring of `radius` that lies within `halfAngle`
// radians of the direction `facing` (radians, 0 along +x).
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float facing, float halfAngle,
          float thickness);
float Heart(glm::vec2 p, glm::vec2 centre, float size);

}  // namespace paint
