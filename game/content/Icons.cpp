/*
 * Paints the small round-cornered icons of the rules and the tool buttons from distance shapes, on
 * a square that runs from -1 to 1. Each painter keeps its sprite in a function static, so the
 * drawing happens on the first call and later calls return the same one. Within a painter the
 * order of the calls matters, since later shapes cover earlier ones. RuleIcons ties names to these
 * painters, and the button functions at the end reuse three of them.
 */
#include "game/content/Icons.h"

#include <cmath>
#include <vector>

#include "engine/render/ShapePicture.h"
#include "game/content/UiKit.h"

namespace icons {
namespace {

using namespace gw::sdf;

constexpr int kSize = 128;
// Taken from the UI kit so that the icons' lines match the ink of the other widgets.
constexpr glm::vec4 kInk = uikit::color::kInk;
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kSkin{1.0f, 0.84f, 0.7f, 1.0f};
constexpr glm::vec4 kRed{0.9f, 0.22f, 0.22f, 1.0f};
constexpr glm::vec4 kGreen{0.42f, 0.78f, 0.3f, 1.0f};
constexpr glm::vec4 kPurple{0.62f, 0.45f, 0.88f, 1.0f};
constexpr glm::vec4 kBrown{0.55f, 0.36f, 0.2f, 1.0f};
constexpr glm::vec4 kSky{0.62f, 0.84f, 0.98f, 1.0f};
constexpr glm::vec4 kCharcoal{0.3f, 0.3f, 0.36f, 1.0f};

// Every icon's filled shapes have a dark rim this wide inside their edge.
constexpr float kRim = 0.07f;

// Carries the default ink and rim width, which Rimmed uses when a call gives none. Blindfold and
// Mustache pass a thinner rim of their own.
Picture Icon() {
    return Picture(kSize, Ink{kInk, kRim});
}

// half is half the width of the stroke while Outline takes the full width, so 0.07 gives a band
// 0.14 wide.
Shape Ring(glm::vec2 centre, float radius, float half) {
    return Outline(Circle(centre, radius), 2.0f * half);
}

// A round face, the ground of the face icons.
Picture& Face(Picture& p) {
    // Paints into the caller's picture and returns that same picture, so a caller can chain more
    // shapes here and still call Make on its own variable.
    return p.Rimmed(Circle({0, 0}, 0.86f), kSkin)
        .Fill(Segment({-0.25f, -0.42f}, {0.25f, -0.42f}, 0.05f), kInk);
}

gw::SpriteRef Tentacles() {
    static const gw::SpriteRef sprite = [] {
        // Three wavy arms under a round head, thinner towards the curled tips.
        std::vector<Shape> body;
        for (float x0 : {-0.5f, 0.0f, 0.5f}) {
            glm::vec2 a{x0, 0.0f};
            // Each arm is a chain of 14 short strokes, each starting where the last one ended, so
            // no gaps open at the bends. The sine runs to 7 radians, a little over one full wave.
            // The stroke radius falls from about 0.144 at the first step to 0.07 at the tip, which
            // ends at y -0.88 and so stays inside the square.
            for (int i = 1; i <= 14; ++i) {
                const float t = static_cast<float>(i) / 14.0f;
                const glm::vec2 b{x0 + 0.13f * std::sin(t * 7.0f), -0.88f * t};
                body.push_back(Segment(a, b, 0.15f - 0.08f * t));
                a = b;
            }
        }
        // The lower edge of the head reaches y -0.22 and so hides the roots of the arms at y 0.
        body.push_back(Circle({0, 0.3f}, 0.52f));
        Picture p = Icon();
        // The parts are joined before the rim is drawn, so the dark line follows the whole
        // silhouette. Rimming them one by one would draw lines across the joints.
        p.Rimmed(Union(body), kPurple);
        for (float x : {-0.2f, 0.2f})
            p.Fill(Circle({x, 0.35f}, 0.13f), kWhite).Fill(Circle({x, 0.33f}, 0.065f), kInk);
        return p.Make("tentacles");
    }();
    return sprite;
}

gw::SpriteRef Mask() {
    static const gw::SpriteRef sprite = [] {
        Picture p = Icon();
        // The straps go first: they start at x 0.55, and the mask body, which reaches 0.62, then
        // covers their inner ends. Mirrored supplies the left pair.
        p.Fill(Mirrored(Union(Segment({0.55f, 0.22f}, {0.92f, 0.4f}, 0.05f),
                              Segment({0.55f, -0.22f}, {0.92f, -0.4f}, 0.05f))),
               kInk);
        p.Rimmed(Box({0, 0}, {0.62f, 0.42f}, 0.26f), kSky);
        for (float y : {0.15f, -0.02f, -0.19f})
            p.Fill(Segment({-0.4f, y}, {0.4f, y}, 0.03f), {0.36f, 0.6f, 0.8f, 1.0f});
        return p.Make("mask");
    }();
    return sprite;
}

gw::SpriteRef Glasses() {
    static const gw::SpriteRef sprite = [] {
        Picture p = Icon();
        // The lenses are partly see-through and go under the frame, whose rings hide their edges.
        p.Fill(Mirrored(Circle({0.42f, 0.0f}, 0.31f)), {0.75f, 0.9f, 1.0f, 0.8f});
        p.Fill(Union(Mirrored(Union(Ring({0.42f, 0.0f}, 0.33f, 0.07f),
                                    Segment({0.74f, 0.08f}, {0.95f, 0.3f}, 0.06f))),
                     Segment({-0.1f, 0.08f}, {0.1f, 0.08f}, 0.06f)),
               kInk);
        return p.Make("glasses");
    }();
    return sprite;
}

gw::SpriteRef Thermometer() {
    static const gw::SpriteRef sprite = [] {
        Picture p = Icon();
        // Tube and bulb are one shape, so no rim cuts between them.
        p.Rimmed(Union(Box({0, 0.12f}, {0.18f, 0.7f}, 0.18f), Circle({0, -0.58f}, 0.32f)), kWhite);
        // The column runs from y -0.6 to 0.3, so its foot lies inside the red of the bulb and the
        // two read as one fluid.
        p.Fill(Circle({0, -0.58f}, 0.2f), kRed).Fill(Box({0, -0.15f}, {0.07f, 0.45f}, 0.07f), kRed);
        for (float y : {0.55f, 0.35f, 0.15f, -0.05f})
            p.Fill(Segment({0.3f, y}, {0.48f, y}, 0.035f), kInk);
        return p.Make("thermometer");
    }();
    return sprite;
}

gw::SpriteRef Hat() {
    // The band is 0.43 wide to each side, the crown's 0.5 less the rim of 0.07, so the dark edge
    // of the crown stays visible beside it.
    static const gw::SpriteRef sprite = Icon()
                                            .Rimmed(Union(Box({0, -0.42f}, {0.88f, 0.12f}, 0.12f),
                                                          Box({0, 0.05f}, {0.5f, 0.5f}, 0.14f)),
                                                    kCharcoal)
                                            .Fill(Box({0, -0.16f}, {0.43f, 0.1f}), kRed)
                                            .Make("hat");
    return sprite;
}

gw::SpriteRef Paw() {
    static const gw::SpriteRef sprite = [] {
        Picture p = Icon();
        p.Rimmed(Box({0, -0.35f}, {0.42f, 0.32f}, 0.3f), kBrown);
        const glm::vec2 toes[] = {{-0.6f, 0.12f}, {-0.22f, 0.48f}, {0.22f, 0.48f}, {0.6f, 0.12f}};
        // Unlike the tentacles, the toes are rimmed separately to keep an outline each. The middle
        // two have centres 0.44 apart and radii of 0.21, which leaves a gap of only 0.02.
        for (glm::vec2 c : toes) p.Rimmed(Circle(c, 0.21f), kBrown);
        return p.Make("paw");
    }();
    return sprite;
}

gw::SpriteRef EyePatch() {
    static const gw::SpriteRef sprite = [] {
        Picture p = Icon();
        // The strap slopes down to the right and passes y 0.146 at x 0.3, nearly the middle of the
        // patch at 0.15. Moving one means moving the other.
        Face(p)
            .Fill(Circle({-0.3f, 0.15f}, 0.09f), kInk)
            .Fill(Segment({-0.78f, 0.45f}, {0.82f, 0.0f}, 0.05f), kInk)
            .Fill(Circle({0.3f, 0.15f}, 0.24f), kInk);
        return p.Make("eye patch");
    }();
    return sprite;
}

gw::SpriteRef Frog() {
    // The eye bumps belong to the body's union, so one outline runs round both; the whites and
    // pupils are then filled on top without a rim.
    static const gw::SpriteRef sprite =
        Icon()
            .Rimmed(Union(Box({0, -0.18f}, {0.82f, 0.5f}, 0.45f),
                          Mirrored(Circle({0.42f, 0.38f}, 0.27f))),
                    kGreen)
            .Fill(Mirrored(Circle({0.42f, 0.4f}, 0.16f)), kWhite)
            .Fill(Mirrored(Circle({0.42f, 0.38f}, 0.08f)), kInk)
            .Fill(Segment({-0.45f, -0.25f}, {0.45f, -0.25f}, 0.04f), kInk)
            .Make("frog");
    return sprite;
}

// Both colours come from one outline, and both are painted on the first call, whichever is asked
// for.
gw::SpriteRef Shirt(bool red) {
    auto paint = [](const char* name, glm::vec4 color) {
        const Shape body = Polygon({{-0.35f, 0.72f},
                                    {-0.9f, 0.42f},
                                    {-0.7f, 0.02f},
                                    {-0.5f, 0.14f},
                                    {-0.5f, -0.8f},
                                    {0.5f, -0.8f},
                                    {0.5f, 0.14f},
                                    {0.7f, 0.02f},
                                    {0.9f, 0.42f},
                                    {0.35f, 0.72f}});
        // Growing comes after the neck is cut out, so it softens the corners and also narrows the
        // neck opening, from a radius of 0.24 to about 0.21.
        const Shape shirt = Grown(Subtract(body, Circle({0, 0.8f}, 0.24f)), 0.03f);
        return Icon().Rimmed(shirt, color).Make(name);
    };
    static const gw::SpriteRef casual = paint("casual shirt", {0.3f, 0.6f, 0.95f, 1.0f});
    static const gw::SpriteRef redShirt = paint("red shirt", kRed);
    return red ? redShirt : casual;
}

gw::SpriteRef Blindfold() {
    static const gw::SpriteRef sprite = [] {
        Picture p = Icon();
        // The band reaches 0.9 to each side, past the face's radius of 0.86, so it seems to wrap
        // round the head; the short stroke at the right is its loose end.
        Face(p).Rimmed(Union(Box({0, 0.15f}, {0.9f, 0.17f}, 0.05f),
                             Segment({0.82f, 0.12f}, {0.96f, -0.28f}, 0.06f)),
                       kCharcoal, 0.05f);
        return p.Make("blindfold");
    }();
    return sprite;
}

gw::SpriteRef Mustache() {
    // Each half goes from a thick stroke to a thin one. The thick strokes start at x 0.05 with
    // radius 0.2, so the mirrored halves overlap in the middle and share one rim.
    static const gw::SpriteRef sprite =
        Icon()
            .Rimmed(Circle({0, 0.32f}, 0.24f), kSkin)
            .Rimmed(Mirrored(Union(Segment({0.05f, -0.02f}, {0.48f, -0.12f}, 0.2f),
                                   Segment({0.48f, -0.12f}, {0.82f, 0.16f}, 0.09f))),
                    {0.36f, 0.22f, 0.12f, 1.0f}, 0.06f)
            .Make("mustache");
    return sprite;
}

gw::SpriteRef SwappedPhoto() {
    static const gw::SpriteRef sprite = [] {
        Picture p = Icon();
        p.Rimmed(Box({0, 0}, {0.92f, 0.62f}, 0.12f), {1.0f, 0.97f, 0.9f, 1.0f});
        p.Fill(Box({-0.44f, 0}, {0.32f, 0.42f}, 0.05f), kSky);
        p.Fill(Union(Circle({-0.44f, 0.1f}, 0.15f), Box({-0.44f, -0.32f}, {0.24f, 0.14f}, 0.12f)),
               {0.4f, 0.45f, 0.55f, 1.0f});
        // The right end depends on y: 0.625 for the top line, 0.7 for the middle and 0.775 for the
        // bottom.
        for (float y : {0.25f, 0.0f, -0.25f})
            p.Fill(Segment({0.08f, y}, {0.7f - y * 0.3f, y}, 0.05f), {0.6f, 0.62f, 0.68f, 1.0f});
        // Painted last so that the cross lies over the portrait; it stays within the photo and
        // leaves the text lines clear.
        p.Fill(Union(Segment({-0.72f, -0.36f}, {-0.16f, 0.36f}, 0.07f),
                     Segment({-0.72f, 0.36f}, {-0.16f, -0.36f}, 0.07f)),
               kRed);
        return p.Make("swapped photo");
    }();
    return sprite;
}

gw::SpriteRef Adult() {
    // The digits are built from strokes, as the comments beside them show. The two rings of the 8
    // overlap: the upper one reaches down to y -0.025 and the lower one up to 0.06.
    static const gw::SpriteRef sprite =
        Icon()
            .Rimmed(Circle({0, 0}, 0.94f), {1.0f, 0.62f, 0.16f, 1.0f})
            .Fill(Union({
                      Segment({-0.5f, -0.42f}, {-0.5f, 0.42f}, 0.09f),  // 1
                      Segment({-0.5f, 0.42f}, {-0.66f, 0.28f}, 0.08f),
                      Ring({-0.08f, 0.22f}, 0.17f, 0.075f),  // 8
                      Ring({-0.08f, -0.22f}, 0.2f, 0.08f),
                      Segment({0.5f, -0.17f}, {0.5f, 0.17f}, 0.07f),  // +
                      Segment({0.33f, 0.0f}, {0.67f, 0.0f}, 0.07f),
                  }),
                  kWhite)
            .Make("adult");
    return sprite;
}

gw::SpriteRef PoliceBadge() {
    static const gw::SpriteRef sprite = [] {
        const Shape shield = Grown(
            Polygon({{-0.7f, 0.72f}, {0.7f, 0.72f}, {0.7f, 0.05f}, {0.0f, -0.85f}, {-0.7f, 0.05f}}),
            0.08f);
        std::vector<glm::vec2> star;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up at a quarter turn and steps by 36 degrees, switching between the
            // outer and inner radius, which makes five points. Step 0 gives (0, 0.5) and step 1
            // about (-0.11, 0.23). The count of ten and the step must change together to close the
            // star.
            const float angle = 1.5707963f + static_cast<float>(i) * 0.62831853f;
            const float r = i % 2 == 0 ? 0.42f : 0.18f;
            star.push_back(glm::vec2(0.0f, 0.08f) +
                           glm::vec2(std::cos(angle), std::sin(angle)) * r);
        }
        return Icon()
            .Rimmed(shield, {0.16f, 0.28f, 0.6f, 1.0f})
            .Fill(Polygon(star), {1.0f, 0.82f, 0.2f, 1.0f})
            .Make("police badge");
    }();
    return sprite;
}

gw::SpriteRef Ghost() {
    static const gw::SpriteRef sprite = [] {
        const Shape body = Union(Circle({0, 0.2f}, 0.6f), Box({0, -0.3f}, {0.6f, 0.5f}));
        // Three circles of radius 0.2 sit side by side on the lower edge at y -0.8. Together they
        // span -0.6 to 0.6, the full width of the body, so cutting them out leaves an even wavy
        // hem.
        const Shape hem = Union({Circle({-0.4f, -0.8f}, 0.2f), Circle({0.0f, -0.8f}, 0.2f),
                                 Circle({0.4f, -0.8f}, 0.2f)});
        return Icon()
            .Rimmed(Subtract(body, hem), {1.0f, 1.0f, 1.0f, 0.7f})
            .Fill(Mirrored(Box({0.22f, 0.22f}, {0.08f, 0.13f}, 0.08f)), kInk)
            .Make("ghost");
    }();
    return sprite;
}

// Borrowed from the UI kit, so a change to the heart there shows in the rules and on the button
// too.
gw::SpriteRef Heart() {
    return uikit::HeartSprite();
}

// Lv1's own icon: the day of formal dress.
gw::SpriteRef BowTie() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 ink = uikit::color::kInk, red{0.85f, 0.15f, 0.2f, 1.0f};
        // The wings end at x 0.05 on either side, well inside the knot's half width of 0.2, so the
        // three parts merge under one rim.
        const Shape tie =
            Union({Polygon({{-0.9f, 0.55f}, {-0.05f, 0.08f}, {-0.05f, -0.08f}, {-0.9f, -0.55f}}),
                   Polygon({{0.9f, 0.55f}, {0.05f, 0.08f}, {0.05f, -0.08f}, {0.9f, -0.55f}}),
                   Box({0, 0}, {0.2f, 0.22f}, 0.08f)});
        return Picture(128)
            .Rimmed(tie, red, 0.08f, ink)
            .Fill(Box({0, 0}, {0.12f, 0.14f}, 0.05f), ink)
            .Make("bow tie");
    }();
    return sprite;
}

// Lv2's own icon, an octopus: nobody with tentacles.
gw::SpriteRef Octopus() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 ink = uikit::color::kInk, purple{0.62f, 0.5f, 0.86f, 1.0f};
        std::vector<Shape> legs;
        for (int i = 0; i < 4; ++i) {
            // The legs stand at x -0.45, -0.15, 0.15 and 0.45, and start closer together under the
            // head because of the factor 0.7. Even legs turn their tips left and odd ones right,
            // so the outer tips end at -0.6 and 0.6 while the inner two meet at 0.
            const float x = -0.45f + 0.3f * static_cast<float>(i);
            legs.push_back(Segment({x * 0.7f, 0.0f}, {x, -0.55f}, 0.1f));
            legs.push_back(Segment({x, -0.55f}, {x + (i % 2 ? 0.15f : -0.15f), -0.8f}, 0.08f));
        }
        return Picture(128)
            .Rimmed(Union(Circle({0.0f, 0.3f}, 0.5f), Union(legs)), purple, 0.07f, ink)
            .Fill(Circle({-0.18f, 0.35f}, 0.09f), ink)
            .Fill(Circle({0.18f, 0.35f}, 0.09f), ink)
            .Make("tentacles sign");  // the rule icon of the same subject is "tentacles"
    }();
    return sprite;
}

}  // namespace

// The entries are functions rather than sprites, and Shirt needs small wrappers because it takes
// an argument. The key can differ from the name given to Make: "octopus" leads to the sprite
// "tentacles sign". The table is static, so the returned reference stays valid after the call.
const Vocabulary<RuleIcon>& RuleIcons() {
    static const Vocabulary<RuleIcon> ruleIcons{"rule icon",
                                                {
                                                    {"adult", Adult},
                                                    {"blindfold", Blindfold},
                                                    {"bow tie", BowTie},
                                                    {"casual shirt", [] { return Shirt(false); }},
                                                    {"eye patch", EyePatch},
                                                    {"frog", Frog},
                                                    {"ghost", Ghost},
                                                    {"glasses", Glasses},
                                                    {"hat", Hat},
                                                    {"heart", Heart},
                                                    {"mask", Mask},
                                                    {"mustache", Mustache},
                                                    {"octopus", Octopus},
                                                    {"paw", Paw},
                                                    {"police badge", PoliceBadge},
                                                    {"red shirt", [] { return Shirt(true); }},
                                                    {"swapped photo", SwappedPhoto},
                                                    {"tentacles", Tentacles},
                                                    {"thermometer", Thermometer},
                                                }};
    return ruleIcons;
}

// Returns the very sprite of the "mask" rule, so the button and the rule cannot drift apart.
gw::SpriteRef MaskButton() {
    return Mask();
}

// The ghost of the rule icons stands for invisibility here, so a change to it alters both.
gw::SpriteRef InvisibleButton() {
    return Ghost();
}

gw::SpriteRef HeartButton() {
    return Heart();
}

}  // namespace icons
