// Pictures painted on the CPU when they are first needed: a canvas from -1 to 1 on each
// axis (y up) on which shapes, given as signed distances (negative inside), are painted
// one over the other with edges smoothed over a pixel. Each shape carries a box that holds
// all of it, and painting skips the rest, so a picture costs what its shapes cover.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace gw {

// RGBA8 as sprites keep it: red in the lowest byte.
uint32_t PackColor(glm::vec4 color);

namespace sdf {

// The signed distances themselves, at the point p, for a shape written as a distance
// function of its own and given its box (teeth that ride on the angle, a ring cut short).
namespace distance {
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
// Close enough to a true distance for small, round shapes: the circle's distance in the
// squashed space, scaled back.
float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float cornerRadius = 0.0f);
// A closed polygon, either winding.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
}  // namespace distance

// A shape: its signed distance, and a box that holds all of it (painting skips the rest).
// `stretch` says how far the shape's edge moves when its distance is offset by one (more
// than one where the distance is an estimate), so that grown shapes keep a true box.
// Painting and unions rely on this: outside its box a shape's distance is at least the
// box's distance along the farther axis, divided by the stretch. A shape made from a bare
// distance covers the whole picture.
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
// A heart of two lobes over a point, about `size` across from its centre to each side.
Shape Heart(glm::vec2 centre, float size);

Shape Union(Shape a, Shape b);
Shape Union(const std::vector<Shape>& shapes);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// The band of width `width` around the shape's edge.
Shape Outline(Shape shape, float width);
// The shape grown by `amount` all round (pulled in where it is negative).
Shape Grown(Shape shape, float amount);
// The shape and its mirror image across the vertical axis.
Shape Mirrored(Shape shape);
// The shape turned over left to right.
Shape Flipped(Shape shape);

// The outline that Inked draws around a shape.
struct Ink {
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    float width = 0.035f;
};

class Picture {
public:
    explicit Picture(int size, Ink ink = {}) : Picture(size, size, ink) {}
    // Width may differ from height: the picture still spans -1 to 1 on both axes.
    Picture(int width, int height, Ink ink = {}) : width_(width), height_(height), ink_(ink) {}

    // Paints the shape over what is there.
    Picture& Fill(Shape shape, glm::vec4 color);
    // Paints the shape with an outline around it: the picture's ink, or the one given.
    Picture& Inked(Shape shape, glm::vec4 color);
    Picture& Inked(Shape shape, glm::vec4 color, float outline);
    Picture& Inked(Shape shape, glm::vec4 color, float outline, glm::vec4 ink);
    // Paints the shape in ink with its inside, `rim` in from the edge, in `color`: an outline
    // within the shape's edge, where Inked draws it outside. The picture's ink is the default.
    Picture& Rimmed(const Shape& shape, glm::vec4 color);
    Picture& Rimmed(const Shape& shape, glm::vec4 color, float rim);
    Picture& Rimmed(const Shape& shape, glm::vec4 color, float rim, glm::vec4 ink);
    // The same picture turned over left to right.
    Picture Flipped() const;
    // A sprite of the picture, painted when the run's painting says; `border` is its
    // nine-slice border in pixels (left, bottom, right, top).
    SpriteRef Make(const std::string& name, glm::vec4 border = glm::vec4(0.0f)) const;
    // The RGBA8 rows, top first.
    std::vector<uint32_t> Pixels() const;

private:
    struct Layer {
        Shape shape;
        glm::vec4 color;
    };
    int width_, height_;
    Ink ink_;
    std::vector<Layer> layers_;
};

}  // namespace sdf
}  // namespace gw
