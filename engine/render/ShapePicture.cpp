/*
 * Builds shapes out of distance functions and paints them in layers into RGBA pixels. Each maker
 * packs its values into a function and works out a matching box and stretch; the combining
 * functions wrap copies of other shapes and derive the new box from theirs. A picture only queues
 * layers as it is described. Pixels then paints them in the order they were added, visiting just
 * the pixels near each shape's box, and Make leaves that work to a painter that holds its own copy
 * of the picture.
 */
#include "engine/render/ShapePicture.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/ui/PaintedSprite.h"

namespace gw {

uint32_t PackColor(glm::vec4 c) {
    // Rounds half away from zero, as lround does, without its call: in double, adding a
    // half to a value below 256 is exact.
    auto byte = [](float v) {
        // Clamping comes first so a channel cannot spill into its neighbour. A value of 0.5 gives
        // 127.5, and the added half makes it 128.
        return static_cast<uint32_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5);
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

namespace sdf {

namespace distance {

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 radii) {
    return (glm::length((p - c) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // How far along the stroke the nearest point lies, held to 0 to 1 so the ends come out round.
    // A stroke of no length is treated as a dot.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - r;
}

float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
    // The offset from a box shrunk by the radius, which is taken off again at the end to round the
    // corners. With half extents 0.5 and 0.3 and radius 0.1, the point 0.7 to the right gives d =
    // (0.3, -0.2) and a distance of 0.2.
    const glm::vec2 d = glm::abs(p - c) - half + glm::vec2(radius);
    return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // Distances stay squared until the single root at the end. The list must hold at least one
    // point, since the first is read here.
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Flips for each edge that a ray towards +x crosses; an odd number means inside. The first
        // test also keeps level edges, which would divide by zero, out of the second.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

}  // namespace distance

Shape Circle(glm::vec2 c, float r) {
    return {[=](glm::vec2 p) { return distance::Circle(p, c, r); }, c - r, c + r};
}

Shape Ellipse(glm::vec2 c, glm::vec2 radii) {
    // Makes up for the short estimate: radii 0.4 and 0.2 give a stretch of 2.
    const float stretch = std::max(radii.x, radii.y) / std::min(radii.x, radii.y);
    return {[=](glm::vec2 p) { return distance::Ellipse(p, c, radii); }, c - radii, c + radii,
            stretch};
}

Shape Box(glm::vec2 c, glm::vec2 half, float radius, float degrees) {
    if (degrees == 0.0f)
        return {[=](glm::vec2 p) { return distance::Box(p, c, half, radius); }, c - half, c + half};
    const float a = glm::radians(degrees);
    const float cs = std::cos(a), sn = std::sin(a);
    // Half the diagonal holds the box at any angle: half extents 0.3 and 0.4 reach 0.5.
    const float reach = glm::length(half);
    return {[=](glm::vec2 p) {
                const glm::vec2 q = p - c;
                // Turns the point back by the angle instead of turning the box forward, so the
                // upright formula still serves.
                const glm::vec2 turned(cs * q.x + sn * q.y, -sn * q.x + cs * q.y);
                return distance::Box(turned, glm::vec2(0.0f), half, radius);
            },
            c - reach, c + reach};
}

Shape Segment(glm::vec2 a, glm::vec2 b, float r) {
    return {[=](glm::vec2 p) { return distance::Segment(p, a, b, r); }, glm::min(a, b) - r,
            glm::max(a, b) + r};
}

Shape Polygon(std::vector<glm::vec2> v) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    // The bounds must be taken before the points are moved into the function below.
    for (glm::vec2 q : v) lo = glm::min(lo, q), hi = glm::max(hi, q);
    return {[v = std::move(v)](glm::vec2 p) { return distance::Polygon(p, v); }, lo, hi};
}

Shape Arc(glm::vec2 c, float circleRadius, float fromDeg, float toDeg, float r) {
    const float from = glm::radians(fromDeg), to = glm::radians(toDeg);
    const glm::vec2 a = c + circleRadius * glm::vec2(std::cos(from), std::sin(from));
    const glm::vec2 b = c + circleRadius * glm::vec2(std::cos(to), std::sin(to));
    return {[=](glm::vec2 p) {
                glm::vec2 q = p - c;
                float angle = std::atan2(q.y, q.x);
                // Bring the angle into [from, from + 2 pi).
                while (angle < from) angle += 2.0f * glm::pi<float>();
                while (angle >= from + 2.0f * glm::pi<float>()) angle -= 2.0f * glm::pi<float>();
                // Within the sweep the distance is to the ring, elsewhere to the nearer end, which
                // rounds the ends. `toDeg` is not wrapped, so an arc across the right side is
                // written 300 to 420: a point at 10 degrees becomes 370 and falls inside.
                if (angle <= to) return std::abs(glm::length(q) - circleRadius) - r;
                return std::min(glm::length(p - a), glm::length(p - b)) - r;
            },
            c - (circleRadius + r), c + (circleRadius + r)};
}

Shape Heart(glm::vec2 c, float size) {
    auto heart = [c, size](glm::vec2 p) {
        // Two lobes over a point: a union of two circles and a square turned on its corner.
        const glm::vec2 q = (p - c) / size;
        const float lobes = std::min(distance::Circle(q, {-0.42f, 0.28f}, 0.5f),
                                     distance::Circle(q, {0.42f, 0.28f}, 0.5f));
        // The square's half diagonal is 0.6 times 1.414, about 0.85, and its centre sits 0.2 down,
        // which puts the tip at 1.05.
        const glm::vec2 d = q - glm::vec2(0.0f, -0.2f);
        const glm::vec2 turned(0.7071f * (d.x + d.y), 0.7071f * (d.y - d.x));
        const float point = distance::Box(turned, glm::vec2(0.0f), {0.6f, 0.6f});
        // Measured in a space where the heart has size 1, so the result is scaled back to picture
        // units.
        return std::min(lobes, point) * size;
    };
    // The lobes reach 0.92 to each side and 0.78 up, the point 1.05 down.
    return {heart, c + size * glm::vec2(-0.93f, -1.06f), c + size * glm::vec2(0.93f, 0.79f)};
}

Shape Union(Shape a, Shape b) {
    // The larger stretch is kept because either shape may supply the edge.
    return {[=](glm::vec2 p) { return std::min(a(p), b(p)); }, glm::min(a.min, b.min),
            glm::max(a.max, b.max), std::max(a.stretch, b.stretch)};
}

Shape Union(const std::vector<Shape>& shapes) {
    Shape all{[shapes](glm::vec2 p) {
                  float d = 1e9f;
                  for (const Shape& s : shapes) {
                      // Outside its box a shape is at least as far as the box (in the box's
                      // own measure, stretched): one farther than the nearest so far cannot
                      // lower the minimum, and is not asked.
                      const glm::vec2 out = glm::max(s.min - p, p - s.max);
                      const float away = std::max(out.x, out.y);
                      // With d at 0.1, a shape of stretch 2 whose box is 0.3 away is at least 0.15
                      // off and is passed over. The first test matters: inside its box a shape
                      // promises nothing about its distance.
                      if (away > 0.0f && away >= d * s.stretch) continue;
                      d = std::min(d, s(p));
                  }
                  return d;
              },
              glm::vec2(1e9f), glm::vec2(-1e9f), 1.0f};
    for (const Shape& s : shapes) {
        all.min = glm::min(all.min, s.min);
        all.max = glm::max(all.max, s.max);
        all.stretch = std::max(all.stretch, s.stretch);
    }
    return all;
}

Shape Subtract(Shape a, Shape b) {
    // Negating b swaps its inside and outside, so only what lies in a and out of b stays negative.
    // Cutting adds nothing, so the box of a still holds the result.
    return {[=](glm::vec2 p) { return std::max(a(p), -b(p)); }, a.min, a.max,
            std::max(a.stretch, b.stretch)};
}

Shape Intersect(Shape a, Shape b) {
    // Both distances must be negative, so the overlap of the two boxes is enough.
    return {[=](glm::vec2 p) { return std::max(a(p), b(p)); }, glm::max(a.min, b.min),
            glm::min(a.max, b.max), std::max(a.stretch, b.stretch)};
}

Shape Outline(Shape shape, float width) {
    const float half = width * 0.5f;
    // The absolute value folds the inside onto the outside, so a width of 0.1 covers 0.05 on each
    // side of the edge and the box grows by that half only.
    return {[=](glm::vec2 p) { return std::abs(shape(p)) - half; }, shape.GrownMin(half),
            shape.GrownMax(half), shape.stretch};
}

Shape Grown(Shape shape, float amount) {
    // A shape pulled in keeps its box: distances that are only estimates may not shrink it
    // evenly.
    const float reach = std::max(amount, 0.0f);
    // Subtracting moves the edge outwards: with an amount of 0.04, a point 0.03 outside now
    // measures -0.01 and is inside.
    return {[shape, amount](glm::vec2 p) { return shape(p) - amount; }, shape.GrownMin(reach),
            shape.GrownMax(reach), shape.stretch};
}

Shape Mirrored(Shape shape) {
    // A shape from 0.2 to 0.6 gets a box from -0.6 to 0.6, which holds both halves.
    const glm::vec2 lo(std::min(shape.min.x, -shape.max.x), shape.min.y);
    const glm::vec2 hi(std::max(shape.max.x, -shape.min.x), shape.max.y);
    return {[shape](glm::vec2 p) {
                return std::min(shape(p), shape({-p.x, p.y}));
            },
            lo, hi, shape.stretch};
}

Shape Flipped(Shape shape) {
    // The ends trade places as they change sign: 0.2 to 0.6 becomes -0.6 to -0.2, keeping min
    // below max.
    const glm::vec2 lo(-shape.max.x, shape.min.y), hi(-shape.min.x, shape.max.y);
    return {[shape](glm::vec2 p) { return shape({-p.x, p.y}); }, lo, hi, shape.stretch};
}

Picture Picture::Flipped() const {
    Picture flipped = *this;
    // Works on the copy's layers, so this picture is unchanged. The qualifier is needed because
    // the member's own name hides the free function.
    for (Layer& layer : flipped.layers_) layer.shape = sdf::Flipped(std::move(layer.shape));
    return flipped;
}

Picture& Picture::Fill(Shape shape, glm::vec4 color) {
    layers_.push_back({std::move(shape), color});
    return *this;
}

Picture& Picture::Inked(Shape shape, glm::vec4 color) {
    return Inked(std::move(shape), color, ink_.width, ink_.color);
}

Picture& Picture::Inked(Shape shape, glm::vec4 color, float outline) {
    return Inked(std::move(shape), color, outline, ink_.color);
}

Picture& Picture::Inked(Shape shape, glm::vec4 color, float outline, glm::vec4 ink) {
    // The grown ink goes down first and the colour covers its middle, leaving a band outside the
    // edge. A see-through colour lets the ink show through. The shape is copied here because the
    // next line moves it away.
    layers_.push_back({Grown(shape, outline), ink});
    layers_.push_back({std::move(shape), color});
    return *this;
}

Picture& Picture::Rimmed(const Shape& shape, glm::vec4 color) {
    return Rimmed(shape, color, ink_.width, ink_.color);
}

Picture& Picture::Rimmed(const Shape& shape, glm::vec4 color, float rim) {
    return Rimmed(shape, color, rim, ink_.color);
}

Picture& Picture::Rimmed(const Shape& shape, glm::vec4 color, float rim, glm::vec4 ink) {
    layers_.push_back({shape, ink});
    // The negative amount pulls the colour in, so the ink shows as a band and the outer size stays
    // that of the shape.
    layers_.push_back({Grown(shape, -rim), color});
    return *this;
}

SpriteRef Picture::Make(const std::string& name, glm::vec4 border) const {
    // The painter captures the picture by value, so it may run after this object has changed or
    // gone.
    SpriteRef sprite =
        PaintedSprite(name, width_, height_, [picture = *this] { return picture.Pixels(); });
    sprite->border = border;  // painters write only the pixels
    return sprite;
}

std::vector<uint32_t> Picture::Pixels() const {
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    std::vector<glm::vec4> out(count, glm::vec4(0.0f));  // premultiplied
    const glm::vec2 pixel(2.0f / static_cast<float>(width_), 2.0f / static_cast<float>(height_));
    // Edges are smoothed over the longer side of a pixel.
    const float smooth = std::max(pixel.x, pixel.y);
    // The pixel column and row a point of the picture falls in.
    auto column = [&](float x) { return static_cast<int>(std::floor((x + 1.0f) / pixel.x)); };
    // Rows count down while y counts up: at a height of 256, y = 0.5 falls in row 64.
    auto row = [&](float y) { return static_cast<int>(std::floor((1.0f - y) / pixel.y)); };
    for (const Layer& layer : layers_) {
        // Half a smoothed edge, as far as the shape's distance can stretch it, in pixels.
        const float edge = 0.5f * layer.shape.stretch * smooth;
        // The extra pixel covers the rounding down to a column. In a square picture with stretch 1
        // the half edge rounds up to one pixel, so two are spared.
        const int spareX = 1 + static_cast<int>(std::ceil(edge / pixel.x));
        const int spareY = 1 + static_cast<int>(std::ceil(edge / pixel.y));
        const int x0 = std::max(0, column(layer.shape.min.x) - spareX);
        const int x1 = std::min(width_ - 1, column(layer.shape.max.x) + spareX);
        // The top of the shape gives the first row, as rows run downwards. The clamps here keep
        // shapes that overhang the picture from writing outside the buffer.
        const int y0 = std::max(0, row(layer.shape.max.y) - spareY);
        const int y1 = std::min(height_ - 1, row(layer.shape.min.y) + spareY);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Samples the middle of the pixel, hence the half.
                const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel.x - 1.0f,
                                  1.0f - (static_cast<float>(y) + 0.5f) * pixel.y);
                // A pixel centred on the edge is half covered; half a smoothing width further in
                // it is full, and as far out it is empty.
                const float coverage = std::clamp(0.5f - layer.shape(p) / smooth, 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                const float a = layer.color.a * coverage;
                glm::vec4& o = out[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                                   static_cast<size_t>(x)];
                // Lays the layer over what is there. White at half alpha over opaque black gives
                // 0.5 grey with alpha 0.5 + 1 * 0.5 = 1.
                o = glm::vec4(glm::vec3(layer.color) * a, a) + o * (1.0f - a);
            }
        }
    }
    std::vector<uint32_t> pixels(count, 0u);  // what no shape covers stays clear
    for (size_t i = 0; i < count; ++i) {
        const glm::vec4& o = out[i];
        // Sprites get plain colour, so the alpha is divided out again; skipping empty pixels
        // avoids dividing by zero.
        if (o.a > 0.0f) pixels[i] = PackColor(glm::vec4(glm::vec3(o) / o.a, o.a));
    }
    return pixels;
}

}  // namespace sdf
}  // namespace gw
