// Painting skips what lies outside a shape's box: the pictures must come out exactly as
// if every pixel had been painted.
#include <gtest/gtest.h>

#include "game/content/choice/PixelArt.h"

namespace {

using namespace pixelart;

// Only the distance function is taken over. The other members keep their defaults, so the painter
// has no box by which to skip pixels.
Shape Unbounded(const Shape& s) {
    return Shape{s.distance};  // the whole picture, no stretch
}

TEST(PixelArt, BoxedPaintingMatchesPaintingEveryPixel) {
    struct Case {
        const char* name;
        Shape shape;
    };
    // Thin, turned, combined and outlined shapes are included because their boxes are harder to
    // work out than a plain circle's.
    const Case cases[] = {
        {"circle", Circle({0.2f, -0.1f}, 0.4f)},
        {"long ellipse", Ellipse({0.0f, 0.3f}, {0.7f, 0.08f})},
        {"turned rounded box", Box({0.1f, 0.1f}, {0.5f, 0.15f}, 0.05f, 35.0f)},
        {"segment", Segment({-0.6f, -0.5f}, {0.5f, 0.4f}, 0.06f)},
        {"polygon", Polygon({{-0.5f, -0.5f}, {0.6f, -0.3f}, {0.0f, 0.7f}})},
        {"arc", Arc({0.0f, 0.0f}, 0.5f, 200.0f, 340.0f, 0.05f)},
        {"union", Union(Circle({-0.4f, 0.0f}, 0.2f), Ellipse({0.4f, 0.0f}, {0.1f, 0.5f}))},
        {"subtraction", Subtract(Circle({0.0f, 0.0f}, 0.6f), Circle({0.2f, 0.0f}, 0.4f))},
        {"intersection",
         Intersect(Ellipse({0.0f, 0.0f}, {0.8f, 0.2f}), Box({0.3f, 0.0f}, {0.3f, 0.3f}))},
        {"ellipse outline", Outline(Ellipse({0.0f, 0.0f}, {0.6f, 0.12f}), 0.1f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec4 color{0.9f, 0.5f, 0.2f, 1.0f};
        // Both pictures use the same size, colour and ink value, so the box is the only difference
        // between them.
        gw::SpriteRef boxed = Picture(64).Inked(c.shape, color, 0.08f).Make("boxed");
        gw::SpriteRef full = Picture(64).Inked(Unbounded(c.shape), color, 0.08f).Make("full");
        // The pixels must be equal exactly, with no tolerance, so one wrongly skipped pixel fails
        // the case.
        EXPECT_EQ(boxed->pixels, full->pixels);
    }
}

}  // namespace
