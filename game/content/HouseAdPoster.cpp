/*
 * Paints the poster of the game's ads from simple shapes in a square that runs from -1 to 1, with
 * y upwards. The first call paints it and later calls return the same sprite. Shapes cover those
 * painted before them, so the order runs from the ground to the figures and the sign.
 */
#include "game/content/HouseAdPoster.h"

#include "game/content/choice/PixelArt.h"

gw::SpriteRef HouseAdPoster() {
    using namespace pixelart;
    using glm::vec4;
    static const gw::SpriteRef poster = [] {
        const vec4 sky{0.55f, 0.8f, 1.0f, 1.0f}, grass{0.45f, 0.8f, 0.35f, 1.0f},
            road{0.86f, 0.84f, 0.8f, 1.0f}, wall{1.0f, 0.93f, 0.78f, 1.0f},
            roof{0.92f, 0.3f, 0.28f, 1.0f}, glass{0.62f, 0.85f, 1.0f, 1.0f},
            white{1.0f}, red{0.92f, 0.3f, 0.28f, 1.0f}, green{0.3f, 0.75f, 0.3f, 1.0f},
            skin{1.0f, 0.8f, 0.62f, 1.0f}, shirt{0.25f, 0.6f, 0.95f, 1.0f};
        const Shape disc = Circle({0.0f, 0.0f}, 0.95f);
        Picture p(256);
        p.Inked(disc, sky, 0.04f);
        // Radius 0.93 keeps the grass just inside the disc of 0.95. The box takes half sizes, so
        // it reaches from -1.05 up to -0.15, where the road begins too.
        p.Fill(Intersect(Circle({0.0f, 0.0f}, 0.93f), Box({0.0f, -0.6f}, {1.0f, 0.45f})), grass);
        p.Fill(
            Intersect(Circle({0.0f, 0.0f}, 0.93f),
                      Polygon({{-0.2f, -0.15f}, {0.2f, -0.15f}, {0.55f, -1.0f}, {-0.55f, -1.0f}})),
            road);
        // The booth on the left, its window and red roof.
        p.Inked(Box({-0.52f, 0.0f}, {0.24f, 0.28f}, 0.03f), wall);
        p.Inked(Box({-0.52f, 0.06f}, {0.15f, 0.1f}, 0.02f), glass, 0.025f);
        p.Inked(Polygon({{-0.82f, 0.26f}, {-0.52f, 0.5f}, {-0.22f, 0.26f}}), roof);
        // The barrier, raised: a striped bar on a post.
        p.Inked(Box({-0.2f, -0.12f}, {0.04f, 0.16f}), {0.45f, 0.47f, 0.52f, 1.0f}, 0.025f);
        p.Inked(Box({0.08f, 0.25f}, {0.4f, 0.05f}, 0.02f, 50.0f), white, 0.025f);
        // 0.64 and 0.77 are the cosine and sine of 50 degrees, so the stripes step parallel to the
        // bar. For t = 0.25 the centre is about (-0.11, 0.09). A new bar angle needs these factors
        // and the stripes' own angle changed as well.
        for (float t : {0.25f, 0.55f, 0.85f})
            p.Fill(Box({-0.2f + 0.56f * t * 0.64f, -0.02f + 0.56f * t * 0.77f}, {0.05f, 0.05f},
                       0.0f, 50.0f),
                   red);
        // A visitor walking in, and the allowed sign above.
        p.Inked(Box({0.36f, -0.32f}, {0.11f, 0.16f}, 0.06f), shirt);
        p.Inked(Circle({0.36f, -0.06f}, 0.12f), skin);
        p.Fill(Circle({0.32f, -0.04f}, 0.02f), kInk);
        p.Fill(Circle({0.41f, -0.04f}, 0.02f), kInk);
        p.Inked(Circle({0.5f, 0.5f}, 0.2f), green, 0.035f);
        // The two strokes share the point (0.48, 0.42), which joins them into one tick.
        p.Fill(Union(Segment({0.41f, 0.5f}, {0.48f, 0.42f}, 0.035f),
                     Segment({0.48f, 0.42f}, {0.61f, 0.6f}, 0.035f)),
               white);
        return p.Make("house ad poster");
    }();
    return poster;
}
