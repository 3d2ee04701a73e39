// Pictures drawn on the CPU at load time: a square canvas from -1 to 1 (y up) on which
// shapes, given as signed distances (negative inside), are painted one over the other
// with smoothed edges. The choice levels draw their answer pictures, faces, emojis and
// the level grid's cells with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace pixelart {

// A shape: its signed distance, and a box that holds all of it (painting skips the rest).
// `stretch` says how far the shape's edge moves when its distance is offset by one (more
// than one where the distance is an estimate), so that grown shapes keep a true box.
struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 min{-2.0f};
    glm::vec2 max{2.0f};
    float stretch = 1.0f;
    float operator()(glm::vec2 p) const { return distance(p); }
    // The box of the shape grown by `amount` of its distance.
    glm::vec2 GrownMin(float amount) const { return min - amount * stretch; }
    glm::vec2 GrownMax(float amount) const { return max + amount * stretch; }
};

Shape Circle(glm::vec2 centre, float radius);
Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
// A rectangle of half extents `half`, its corners rounded by `radius`, turned by `degrees`.
Shape Box(glm::vec2 centre, glm::vec2 half, float radius = 0.0f, float degrees = 0.0f);
// A stroke of round ends from a to b, `radius` thick on each side.
Shape Segment(glm::vec2 a, glm::vec2 b, float radius);
// A closed polygon, either winding.
Shape Polygon(std::vector<glm::vec2> points);
// An arc of a circle, `radius` thick on each side, from `fromDeg` to `toDeg` (counter-clockwise).
Shape Arc(glm::vec2 centre, float circleRadius, float fromDeg, float toDeg, float radius);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// The band of width `width` around the shape's edge.
Shape Outline(Shape shape, float width);

inline constexpr glm::vec4 kInk{0.16f, 0.14f, 0.16f, 1.0f};

class Picture {
public:
    explicit Picture(int size) : size_(size) {}
    // Paints the shape over what is there.
    Picture& Fill(Shape shape, glm::vec4 color);
    // Paints the shape with a dark outline around it, the game's cartoon look.
    Picture& Inked(Shape shape, glm::vec4 color, float outline = 0.035f, glm::vec4 ink = kInk);
    gw::SpriteRef Make(const std::string& name) const;

private:
    std::vector<uint32_t> Pixels() const;
    struct Layer {
        Shape shape;
        glm::vec4 color;
    };
    int size_;
    std::vector<Layer> layers_;
};

// RGBA8 as sprites keep it: red in the lowest byte.
uint32_t PackColor(glm::vec4 color);

}  // namespace pixelart
