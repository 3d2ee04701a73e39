// Painting skips what lies outside a shape's box: the pictures must come out exactly as
// if every pixel had been painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/ShapePicture.h"

namespace {

using namespace gw::sdf;

Shape Unbounded(const Shape& s) {
    return Shape{s.distance};  // the whole picture, no stretch
}

TEST(ShapePicture, BoxedPaintingMatchesPaintingEveryPixel) {
    struct Case {
        const char* name;
        Shape shape;
    };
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
        {"heart", Heart({0.1f, 0.05f}, 0.5f)},
        {"mirrored", Mirrored(Segment({0.2f, -0.4f}, {0.7f, 0.3f}, 0.08f))},
        {"grown ellipse", Grown(Ellipse({0.0f, 0.0f}, {0.5f, 0.1f}), 0.12f)},
        {"pulled-in box", Grown(Box({0.0f, 0.0f}, {0.6f, 0.4f}, 0.1f), -0.15f)},
        {"union of many",
         Union({Circle({-0.5f, 0.5f}, 0.2f), Segment({0.0f, 0.0f}, {0.6f, -0.6f}, 0.05f),
                Ellipse({0.5f, 0.5f}, {0.3f, 0.1f})})},
    };
    // Square, and wider or taller than square (edges smoothed over a pixel's longer side).
    const glm::ivec2 sizes[] = {{64, 64}, {96, 40}, {40, 96}};
    for (const Case& c : cases) {
        for (glm::ivec2 size : sizes) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            const glm::vec4 color{0.9f, 0.5f, 0.2f, 1.0f};
            const std::vector<uint32_t> boxed =
                Picture(size.x, size.y).Inked(c.shape, color, 0.08f).Pixels();
            const std::vector<uint32_t> full =
                Picture(size.x, size.y).Inked(Unbounded(c.shape), color, 0.08f).Pixels();
            EXPECT_EQ(boxed, full);
        }
    }
}

// A union of many shapes skips the members whose box is too far to lower its minimum: it
// must paint as the plain minimum of all of them does, round shapes, estimates and
// composites alike, grown and pulled in.
TEST(ShapePicture, UnionOfManyMatchesThePlainMinimum) {
    const std::vector<Shape> members = {
        Ellipse({-0.6f, 0.5f}, {0.3f, 0.05f}),
        Box({0.5f, 0.5f}, {0.2f, 0.1f}, 0.03f, 30.0f),
        Outline(Circle({0.0f, 0.0f}, 0.3f), 0.06f),
        Subtract(Circle({-0.5f, -0.5f}, 0.25f), Circle({-0.4f, -0.5f}, 0.15f)),
        Intersect(Ellipse({0.5f, -0.5f}, {0.4f, 0.1f}), Box({0.7f, -0.5f}, {0.2f, 0.3f})),
        Segment({-0.9f, 0.0f}, {-0.7f, 0.2f}, 0.04f),
    };
    const Shape plain{[members](glm::vec2 p) {
        float d = 1e9f;
        for (const Shape& m : members) d = std::min(d, m(p));
        return d;
    }};
    for (float grow : {0.0f, 0.15f, -0.02f}) {
        SCOPED_TRACE("grown by " + std::to_string(grow));
        const glm::vec4 color{0.2f, 0.6f, 0.9f, 1.0f};
        EXPECT_EQ(Picture(80, 80).Fill(Grown(Union(members), grow), color).Pixels(),
                  Picture(80, 80).Fill(Grown(plain, grow), color).Pixels());
    }
}

}  // namespace
