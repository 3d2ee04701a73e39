// The look of the pictures the game draws in code (the choice levels' answer pictures,
// faces and emojis, the level grid's cells, the house ad's poster): the engine's shapes,
// inked in the game's dark outline.
#pragma once

#include "engine/render/ShapePicture.h"

namespace pixelart {

using gw::sdf::Arc;
using gw::sdf::Box;
using gw::sdf::Circle;
using gw::sdf::Ellipse;
using gw::sdf::Intersect;
using gw::sdf::Outline;
using gw::sdf::Polygon;
using gw::sdf::Segment;
using gw::sdf::Shape;
using gw::sdf::Subtract;
using gw::sdf::Union;

inline constexpr glm::vec4 kInk{0.16f, 0.14f, 0.16f, 1.0f};

// A square picture whose inked shapes get the game's cartoon outline.
class Picture : public gw::sdf::Picture {
public:
    explicit Picture(int size) : gw::sdf::Picture(size, {kInk, 0.035f}) {}
};

}  // namespace pixelart
