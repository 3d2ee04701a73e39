// Drawing small pictures at load time: a stack of shapes given as signed distances
// (negative inside) over a picture from -1 to 1 on each axis, y up, smoothed over a pixel,
// painted by the engine's picture (engine/render/ShapePicture.h), whose distances these are.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ShapePicture.h"
#include "engine/ui/Sprite.h"

namespace paint {

// Width may differ from height: the picture still spans -1 to 1 on both axes.
using gw::sdf::Layer;
using gw::sdf::Paint;

using gw::sdf::distance::Box;
using gw::sdf::distance::Circle;
using gw::sdf::distance::Ellipse;
using gw::sdf::distance::Segment;
// An arc of a circle: the part of the ring of `radius` that lies within `halfAngle`
// radians of the direction `facing` (radians, 0 along +x).
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float facing, float halfAngle,
          float thickness);
float Heart(glm::vec2 p, glm::vec2 centre, float size);

}  // namespace paint
