/*
 * Paints the pictures of the choice levels out of simple shapes and hands them out as sprites and
 * materials. A painter lays shapes on a Picture from back to front and bakes it with Make; answer
 * painters start from a common card, while faces and emojis start from an empty square. Three
 * vocabularies tie a record's name to its painter, and a row's index in its vocabulary is the key
 * of the sprite caches. Answer pictures and emojis are cached weakly and painted again once nobody
 * holds them, whereas faces stay cached for good. Names given to Make have to differ between
 * pictures.
 */
#include "game/content/choice/ChoiceArt.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/content/SceneKit.h"
#include "game/content/choice/PixelArt.h"

namespace choice_art {

namespace {

using glm::vec2;
using glm::vec4;
using pixelart::Arc;
using pixelart::Box;
using pixelart::Circle;
using pixelart::Ellipse;
using pixelart::Intersect;
using pixelart::Picture;
using pixelart::Polygon;
using pixelart::Segment;

constexpr vec4 kInk = pixelart::kInk;
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kRed{0.9f, 0.22f, 0.2f, 1.0f};
constexpr vec4 kDarkRed{0.55f, 0.1f, 0.12f, 1.0f};
constexpr vec4 kPink{1.0f, 0.55f, 0.62f, 1.0f};
constexpr vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr vec4 kBrown{0.55f, 0.34f, 0.18f, 1.0f};
constexpr vec4 kGreen{0.38f, 0.74f, 0.3f, 1.0f};
constexpr vec4 kBlue{0.3f, 0.6f, 0.95f, 1.0f};
constexpr vec4 kGrey{0.62f, 0.64f, 0.7f, 1.0f};
constexpr vec4 kTear{0.45f, 0.75f, 1.0f, 1.0f};

// Only the resolution differs between the two sizes. Shapes are placed in a square that runs from
// about -1 to 1 on both axes with y pointing up, so changing a size leaves the coordinates below
// valid.
constexpr int kPictureSize = 192;
constexpr int kFaceSize = 128;

// The card behind every answer picture.
Picture Card(vec4 color) {
    // Box takes a centre and half sizes, so the shadow reaches down to -0.04 - 0.9 = -0.94 and the
    // card only to 0.02 - 0.9 = -0.88. The shadow has to go first: it shows as a strip below and
    // at the sides, and the card hides the rest.
    Picture p(kPictureSize);
    p.Fill(Box({0.0f, -0.04f}, {0.94f, 0.9f}, 0.22f), vec4(0.0f, 0.0f, 0.0f, 0.25f));
    p.Inked(Box({0.0f, 0.02f}, {0.9f, 0.9f}, 0.2f), color, 0.05f);
    return p;
}

// --- Answer pictures ------------------------------------------------------------------

gw::SpriteRef Cow() {
    Picture p = Card({0.75f, 0.9f, 0.65f, 1.0f});
    p.Inked(Polygon({{-0.55f, 0.35f}, {-0.75f, 0.62f}, {-0.4f, 0.45f}}), kWhite);
    p.Inked(Polygon({{0.55f, 0.35f}, {0.75f, 0.62f}, {0.4f, 0.45f}}), kWhite);
    p.Inked(Ellipse({0.0f, 0.1f}, {0.52f, 0.5f}), kWhite);
    p.Fill(Ellipse({-0.25f, 0.3f}, {0.18f, 0.14f}), kInk);
    p.Fill(Ellipse({0.3f, 0.05f}, {0.12f, 0.16f}), kInk);
    p.Inked(Ellipse({0.0f, -0.3f}, {0.42f, 0.26f}), kPink);
    p.Fill(Circle({-0.15f, -0.3f}, 0.06f), kDarkRed);
    p.Fill(Circle({0.15f, -0.3f}, 0.06f), kDarkRed);
    // The eyes come after the dark patches because they overlap them: the left patch reaches down
    // to y 0.16 and the left eye up to 0.22. The white disc under each pupil keeps it visible
    // there.
    p.Fill(Circle({-0.2f, 0.15f}, 0.07f), kWhite);
    p.Fill(Circle({-0.2f, 0.15f}, 0.05f), kInk);
    p.Fill(Circle({0.2f, 0.15f}, 0.07f), kWhite);
    p.Fill(Circle({0.2f, 0.15f}, 0.05f), kInk);
    return p.Make("answer cow");
}

// A grilled steak on its bone: round, brown-red, striped by the grill, in its rim of fat.
gw::SpriteRef Beef() {
    Picture p = Card({1.0f, 0.88f, 0.7f, 1.0f});
    const std::vector<glm::vec2> outline = {{-0.72f, 0.12f}, {-0.55f, 0.46f}, {-0.1f, 0.56f},
                                            {0.45f, 0.48f},  {0.74f, 0.14f},  {0.62f, -0.3f},
                                            {0.15f, -0.52f}, {-0.4f, -0.44f}, {-0.74f, -0.2f}};
    // The meat is the outline shrunk to 80 percent and moved 0.02 to the right; what stays
    // uncovered is the rim of fat. The leftmost point goes from -0.74 to -0.572 and the rightmost
    // from 0.74 to 0.612, so the rim is a little wider on the left.
    std::vector<glm::vec2> inner;
    for (glm::vec2 point : outline) inner.push_back(point * 0.8f + glm::vec2(0.02f, 0.0f));
    p.Inked(Polygon(outline), {1.0f, 0.93f, 0.82f, 1.0f});
    p.Fill(Polygon(inner), {0.76f, 0.3f, 0.2f, 1.0f});
    // Kept as a shape of its own to clip the grill stripes. The last stripe ends at (0.55, 0.45),
    // beyond the meat's edge, and would otherwise run over the fat.
    const pixelart::Shape meat = Polygon(inner);
    for (float x : {-0.3f, 0.05f, 0.4f})
        p.Fill(Intersect(meat, Segment({x - 0.2f, -0.4f}, {x + 0.15f, 0.45f}, 0.045f)),
               {0.46f, 0.16f, 0.1f, 1.0f});
    // The two strokes of the bone are joined before inking, so the outline runs around the whole T
    // and not across the joint.
    p.Inked(Union(Segment({-0.22f, -0.3f}, {-0.22f, 0.3f}, 0.05f),
                  Segment({-0.42f, 0.3f}, {-0.02f, 0.3f}, 0.05f)),
            kWhite, 0.03f);
    return p.Make("answer beef");
}

gw::SpriteRef Dinosaur() {
    Picture p = Card({0.7f, 0.85f, 1.0f, 1.0f});
    const vec4 body{0.58f, 0.42f, 0.85f, 1.0f};
    p.Inked(Polygon({{-0.7f, -0.7f}, {-0.3f, 0.1f}, {0.1f, 0.2f}, {0.2f, -0.7f}}), body);
    p.Inked(Polygon({{-0.2f, 0.1f}, {0.0f, 0.65f}, {0.7f, 0.6f}, {0.75f, 0.25f}, {0.1f, 0.05f}}),
            body);
    // Base and tip heights both follow x, so the spikes climb with the back: at x -0.5 a spike
    // goes from y -0.05 to 0.2, at x -0.1 from 0.19 to 0.4.
    for (float x : {-0.5f, -0.3f, -0.1f})
        p.Inked(Polygon({{x - 0.1f, 0.25f + x * 0.6f},
                         {x, 0.45f + x * 0.5f},
                         {x + 0.1f, 0.25f + x * 0.6f}}),
                kGreen, 0.025f);
    p.Fill(Circle({0.25f, 0.45f}, 0.08f), kWhite);
    p.Fill(Circle({0.27f, 0.45f}, 0.045f), kInk);
    for (float x : {0.35f, 0.5f, 0.65f})
        p.Fill(Polygon({{x - 0.05f, 0.27f}, {x, 0.17f}, {x + 0.05f, 0.27f}}), kWhite);
    return p.Make("answer dinosaur");
}

gw::SpriteRef IdCard() {
    Picture p = Card({0.85f, 0.9f, 1.0f, 1.0f});
    p.Inked(Box({0.0f, 0.0f}, {0.7f, 0.46f}, 0.1f), kWhite);
    // The band spans y 0.28 to 0.44 and so stays just inside the card's top edge at 0.46.
    p.Fill(Box({0.0f, 0.36f}, {0.66f, 0.08f}, 0.04f), kBlue);
    p.Inked(Box({-0.35f, -0.05f}, {0.22f, 0.26f}, 0.05f), {0.8f, 0.9f, 1.0f, 1.0f}, 0.025f);
    p.Fill(Circle({-0.35f, 0.02f}, 0.1f), {1.0f, 0.8f, 0.65f, 1.0f});
    p.Fill(Ellipse({-0.35f, -0.22f}, {0.16f, 0.1f}), kBlue);
    for (float y : {0.1f, -0.05f, -0.2f}) p.Fill(Box({0.28f, y}, {0.26f, 0.03f}, 0.02f), kGrey);
    return p.Make("answer id card");
}

gw::SpriteRef Chest() {
    Picture p = Card({0.7f, 0.88f, 0.95f, 1.0f});
    // The half-transparent glow is painted first, so that it shines out from behind the chest
    // instead of tinting it.
    p.Fill(Circle({0.0f, 0.2f}, 0.4f), {1.0f, 0.95f, 0.5f, 0.5f});
    p.Inked(Box({0.0f, -0.25f}, {0.6f, 0.32f}, 0.05f), kBrown);
    // The lid's lower edge lies on the top of the box, -0.25 + 0.32 = 0.07. Move one and the other
    // has to follow, as does the lock, whose top ends at that same height.
    p.Inked(Polygon({{-0.6f, 0.07f}, {-0.5f, 0.4f}, {0.5f, 0.4f}, {0.6f, 0.07f}}), kBrown);
    p.Fill(Circle({-0.2f, 0.2f}, 0.12f), kGold);
    p.Fill(Circle({0.15f, 0.25f}, 0.12f), kGold);
    p.Inked(Box({-0.6f, -0.25f}, {0.06f, 0.32f}), kGold, 0.02f);
    p.Inked(Box({0.6f, -0.25f}, {0.06f, 0.32f}), kGold, 0.02f);
    p.Inked(Box({0.0f, -0.05f}, {0.1f, 0.12f}, 0.03f), kGold, 0.025f);
    return p.Make("answer treasure chest");
}

gw::SpriteRef DragonHead(const std::string& name, bool withGiant) {
    // One painter serves two answers. The name is passed in because the two pictures differ and
    // must not be baked under the same name.
    Picture p = Card({1.0f, 0.85f, 0.6f, 1.0f});
    if (withGiant) {
        // The giant looks over the dragon's shoulder.
        const vec4 giant{0.45f, 0.62f, 0.4f, 1.0f};
        // The giant is painted before the dragon, whose horn and head then cover part of him and
        // put him in the background.
        p.Inked(Circle({-0.45f, 0.45f}, 0.32f), giant);
        p.Fill(Circle({-0.55f, 0.5f}, 0.06f), kInk);
        p.Fill(Circle({-0.32f, 0.5f}, 0.06f), kInk);
        // Arc takes a centre, a radius and two angles in degrees, counted from the right and going
        // counterclockwise. From 200 to 340 is therefore the lower part of the circle, a smile; 20
        // to 160 would be an arch.
        p.Fill(Arc({-0.44f, 0.38f}, 0.14f, 200.0f, 340.0f, 0.03f), kInk);
    }
    const vec4 scales{0.85f, 0.2f, 0.18f, 1.0f};
    p.Inked(Polygon({{-0.45f, 0.35f}, {-0.7f, 0.8f}, {-0.2f, 0.45f}}), kGold);
    p.Inked(Polygon({{0.1f, 0.45f}, {0.2f, 0.85f}, {0.35f, 0.42f}}), kGold);
    p.Inked(Polygon({{-0.65f, -0.6f},
                     {-0.6f, 0.3f},
                     {0.0f, 0.5f},
                     {0.45f, 0.3f},
                     {0.8f, 0.05f},
                     {0.8f, -0.25f},
                     {0.2f, -0.3f},
                     {0.0f, -0.65f}}),
            scales);
    p.Fill(Ellipse({0.15f, 0.2f}, {0.13f, 0.1f}), kGold);
    // A narrow pupil, 0.04 by 0.09 in an eye 0.1 high, makes the slit of a reptile's eye.
    p.Fill(Ellipse({0.17f, 0.2f}, {0.04f, 0.09f}), kInk);
    p.Fill(Circle({0.65f, -0.05f}, 0.04f), kInk);
    p.Fill(Segment({0.0f, -0.2f}, {0.75f, -0.18f}, 0.025f), kInk);
    p.Fill(Polygon({{0.8f, -0.2f}, {0.92f, -0.1f}, {0.9f, -0.35f}}), {1.0f, 0.6f, 0.1f, 1.0f});
    return p.Make(name);
}

gw::SpriteRef Flowers() {
    Picture p = Card({0.8f, 0.95f, 0.8f, 1.0f});
    p.Inked(Polygon({{-0.25f, -0.75f}, {0.25f, -0.75f}, {0.12f, -0.1f}, {-0.12f, -0.1f}}), kGreen);
    // Heads and colours are matched by index, so both arrays need the same length and order. The
    // last flower is painted over its neighbours, which it overlaps.
    const std::array<vec2, 4> heads = {vec2{-0.35f, 0.2f}, vec2{0.35f, 0.25f}, vec2{0.0f, 0.5f},
                                       vec2{0.0f, 0.08f}};
    const std::array<vec4, 4> colors = {kPink, kRed, vec4{1.0f, 0.6f, 0.2f, 1.0f}, kWhite};
    for (size_t i = 0; i < heads.size(); ++i) {
        for (int k = 0; k < 5; ++k) {
            // Five petals, 1.2566 radians or 72 degrees apart. Their centres lie 0.13 from the
            // middle and about 0.15 from each other, so petals of radius 0.1 overlap into a closed
            // ring.
            float a = static_cast<float>(k) * 1.2566f;
            p.Inked(Circle(heads[i] + 0.13f * vec2(std::cos(a), std::sin(a)), 0.1f), colors[i],
                    0.025f);
        }
        // Painted after the petals, since they reach to within 0.03 of the middle and would cover
        // it.
        p.Fill(Circle(heads[i], 0.08f), kGold);
    }
    return p.Make("answer flowers");
}

gw::SpriteRef WaterGlass() {
    Picture p = Card({0.9f, 0.95f, 1.0f, 1.0f});
    p.Inked(Polygon({{-0.4f, 0.6f}, {0.4f, 0.6f}, {0.3f, -0.7f}, {-0.3f, -0.7f}}),
            {0.9f, 0.97f, 1.0f, 1.0f});
    // The water keeps a narrow gap to the glass on both sides: at y 0.2 the glass is about 0.37
    // wide from the middle and the water 0.36. A change to the slope of the glass needs the same
    // change here.
    p.Fill(Polygon({{-0.36f, 0.2f}, {0.36f, 0.2f}, {0.28f, -0.66f}, {-0.28f, -0.66f}}),
           {0.35f, 0.7f, 1.0f, 1.0f});
    p.Fill(Box({-0.2f, -0.15f}, {0.04f, 0.3f}, 0.04f), vec4(1.0f, 1.0f, 1.0f, 0.7f));
    p.Fill(Circle({0.1f, -0.2f}, 0.05f), vec4(1.0f, 1.0f, 1.0f, 0.7f));
    p.Fill(Circle({0.05f, -0.45f}, 0.035f), vec4(1.0f, 1.0f, 1.0f, 0.7f));
    return p.Make("answer water");
}

gw::SpriteRef Handcuffs() {
    Picture p = Card({0.95f, 0.85f, 0.85f, 1.0f});
    const vec4 steel{0.75f, 0.78f, 0.85f, 1.0f};
    // Outline turns the disc into a ring, and Inked then draws a line along both its edges.
    p.Inked(pixelart::Outline(Circle({-0.35f, -0.15f}, 0.3f), 0.12f), steel, 0.03f);
    p.Inked(pixelart::Outline(Circle({0.35f, -0.15f}, 0.3f), 0.12f), steel, 0.03f);
    // The height grows with the distance from the middle, 0.35, 0.25 and 0.35, so the chain sags
    // between the cuffs. Links are 0.14 wide but only 0.1 apart, which makes them overlap.
    for (float x : {-0.1f, 0.0f, 0.1f})
        p.Inked(pixelart::Outline(Ellipse({x, 0.25f + std::abs(x)}, {0.07f, 0.05f}), 0.04f), steel,
                0.02f);
    return p.Make("answer handcuffs");
}

gw::SpriteRef SearchMan() {
    Picture p = Card({1.0f, 0.93f, 0.75f, 1.0f});
    p.Inked(Ellipse({-0.15f, -0.5f}, {0.45f, 0.35f}), kWhite);
    p.Inked(Circle({-0.15f, 0.15f}, 0.3f), {1.0f, 0.82f, 0.68f, 1.0f});
    p.Fill(Circle({-0.25f, 0.2f}, 0.04f), kInk);
    p.Fill(Circle({-0.05f, 0.2f}, 0.04f), kInk);
    // The handle starts inside the lens, 0.18 from its centre, so it must be painted before the
    // ring that hides its end.
    p.Inked(Segment({0.35f, -0.05f}, {0.7f, -0.45f}, 0.07f), kBrown);
    p.Inked(pixelart::Outline(Circle({0.25f, 0.1f}, 0.22f), 0.08f), kGrey, 0.025f);
    // Half transparent, because the lens lies over the edge of the man's face and that should show
    // through.
    p.Fill(Circle({0.25f, 0.1f}, 0.18f), vec4(0.7f, 0.9f, 1.0f, 0.5f));
    return p.Make("answer search him");
}

gw::SpriteRef Fist() {
    Picture p = Card({1.0f, 0.85f, 0.8f, 1.0f});
    const vec4 skin{1.0f, 0.8f, 0.64f, 1.0f};
    for (float x : {-0.45f, -0.6f})
        p.Fill(Segment({x - 0.3f, 0.0f}, {x - 0.15f, 0.0f}, 0.03f), kInk);
    p.Inked(Box({0.05f, -0.05f}, {0.45f, 0.38f}, 0.18f), skin);
    // The fingers are 0.2 apart and 0.2 high, so they touch without a gap. They reach x 0.58, past
    // the hand's edge at 0.5, which gives the fist its knuckles.
    for (float y : {0.22f, 0.02f, -0.18f})
        p.Inked(Box({0.42f, y}, {0.16f, 0.1f}, 0.09f), skin, 0.025f);
    p.Inked(Box({-0.08f, -0.3f}, {0.3f, 0.1f}, 0.09f), skin, 0.025f);
    p.Fill(Segment({0.62f, 0.55f}, {0.78f, 0.75f}, 0.03f), kInk);
    p.Fill(Segment({0.7f, 0.45f}, {0.88f, 0.55f}, 0.03f), kInk);
    return p.Make("answer fist");
}

gw::SpriteRef Battery() {
    Picture p = Card({0.85f, 1.0f, 0.8f, 1.0f});
    p.Inked(Box({0.0f, -0.05f}, {0.34f, 0.62f}, 0.1f), {0.25f, 0.27f, 0.3f, 1.0f});
    // The cap's lower edge, 0.64 - 0.07 = 0.57, meets the top of the casing, -0.05 + 0.62.
    p.Inked(Box({0.0f, 0.64f}, {0.14f, 0.07f}, 0.03f), kGrey, 0.03f);
    // The charge bars are 0.22 high at steps of 0.3, which leaves gaps of 0.08. Together they span
    // -0.59 to 0.53, inside the casing's -0.67 to 0.57. The bolt goes on top of them.
    for (float y : {-0.48f, -0.18f, 0.12f, 0.42f})
        p.Fill(Box({0.0f, y}, {0.24f, 0.11f}, 0.03f), {0.4f, 0.9f, 0.3f, 1.0f});
    p.Fill(Polygon({{0.05f, 0.35f},
                    {-0.15f, -0.05f},
                    {0.0f, -0.05f},
                    {-0.05f, -0.4f},
                    {0.15f, 0.02f},
                    {0.0f, 0.02f}}),
           kGold);
    return p.Make("answer battery");
}

gw::SpriteRef Bucket() {
    Picture p = Card({0.85f, 0.92f, 1.0f, 1.0f});
    // The handle comes first: its ends, at about y 0.28, have to vanish behind the bucket and the
    // water surface.
    p.Inked(Arc({0.0f, 0.2f}, 0.48f, 10.0f, 170.0f, 0.035f), kGrey, 0.02f);
    p.Inked(Polygon({{-0.55f, 0.25f}, {0.55f, 0.25f}, {0.4f, -0.7f}, {-0.4f, -0.7f}}), kBlue);
    p.Inked(Ellipse({0.0f, 0.25f}, {0.55f, 0.14f}), {0.35f, 0.75f, 1.0f, 1.0f}, 0.03f);
    p.Fill(Ellipse({0.45f, 0.55f}, {0.06f, 0.1f}), {0.35f, 0.75f, 1.0f, 1.0f});
    p.Fill(Ellipse({0.6f, 0.4f}, {0.05f, 0.08f}), {0.35f, 0.75f, 1.0f, 1.0f});
    return p.Make("answer water bucket");
}

gw::SpriteRef Hammer() {
    Picture p = Card({1.0f, 0.9f, 0.8f, 1.0f});
    // The handle ends inside the head, so the head is painted over it.
    p.Inked(Segment({-0.5f, -0.6f}, {0.25f, 0.25f}, 0.09f), kBrown);
    p.Inked(Box({0.25f, 0.3f}, {0.45f, 0.2f}, 0.06f, 45.0f), kGrey);
    return p.Make("answer hammer");
}

gw::SpriteRef Firecrackers() {
    Picture p = Card({1.0f, 0.88f, 0.75f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        // The three crackers stand at x -0.4, 0 and 0.4 and are tilted by -10, 0 and 10 degrees.
        // The gold band takes the same tilt as its cracker; with another one it would stick out at
        // the sides.
        float x = -0.4f + 0.4f * static_cast<float>(i);
        p.Inked(Box({x, -0.2f}, {0.13f, 0.45f}, 0.04f, -10.0f + 10.0f * static_cast<float>(i)),
                kRed);
        p.Fill(Box({x, 0.1f}, {0.13f, 0.04f}, 0.0f, -10.0f + 10.0f * static_cast<float>(i)), kGold);
        p.Fill(Segment({x, 0.25f}, {x + 0.05f, 0.45f}, 0.025f), kInk);
    }
    for (int k = 0; k < 8; ++k) {
        // Eight rays, 0.785 radians or 45 degrees apart, run from 0.1 to 0.22 around a point above
        // the tip of the middle fuse.
        float a = static_cast<float>(k) * 0.785f;
        p.Fill(Segment({0.05f + 0.1f * std::cos(a), 0.62f + 0.1f * std::sin(a)},
                       {0.05f + 0.22f * std::cos(a), 0.62f + 0.22f * std::sin(a)}, 0.025f),
               kGold);
    }
    return p.Make("answer firecrackers");
}

gw::SpriteRef BananaPeel() {
    Picture p = Card({1.0f, 0.97f, 0.8f, 1.0f});
    const vec4 yellow{1.0f, 0.88f, 0.25f, 1.0f};
    p.Inked(Polygon({{-0.1f, -0.1f}, {-0.7f, -0.45f}, {-0.6f, -0.6f}, {0.0f, -0.35f}}), yellow);
    p.Inked(Polygon({{0.1f, -0.1f}, {0.7f, -0.45f}, {0.6f, -0.6f}, {0.0f, -0.35f}}), yellow);
    p.Inked(Polygon({{-0.1f, -0.05f}, {-0.25f, 0.55f}, {-0.05f, 0.5f}, {0.05f, -0.1f}}), yellow);
    // Hides the place where the three strips of peel meet, so it follows them.
    p.Inked(Ellipse({0.0f, -0.22f}, {0.18f, 0.2f}), {1.0f, 0.95f, 0.75f, 1.0f});
    p.Inked(Box({0.0f, 0.05f}, {0.06f, 0.08f}, 0.03f), kBrown, 0.02f);
    return p.Make("answer banana peel");
}

gw::SpriteRef RedCarpet() {
    Picture p = Card({0.95f, 0.9f, 1.0f, 1.0f});
    // The carpet widens from 0.2 to 0.6 on each side of the middle towards the viewer, which gives
    // it depth. The gold borders narrow along with it.
    p.Inked(Polygon({{-0.2f, 0.55f}, {0.2f, 0.55f}, {0.6f, -0.7f}, {-0.6f, -0.7f}}), kRed);
    p.Fill(Polygon({{-0.16f, 0.5f}, {-0.12f, 0.5f}, {-0.45f, -0.66f}, {-0.52f, -0.66f}}), kGold);
    p.Fill(Polygon({{0.16f, 0.5f}, {0.12f, 0.5f}, {0.45f, -0.66f}, {0.52f, -0.66f}}), kGold);
    p.Inked(Ellipse({0.0f, 0.6f}, {0.28f, 0.1f}), kDarkRed, 0.03f);
    for (vec2 c : {vec2{-0.65f, 0.3f}, vec2{0.65f, 0.1f}, vec2{-0.6f, -0.3f}, vec2{0.7f, -0.45f}})
        p.Inked(Circle(c, 0.09f), kPink, 0.025f);
    return p.Make("answer red carpet");
}

// --- Faces ----------------------------------------------------------------------------

void Eye(Picture& p, vec2 c, float r = 0.13f) {
    // The eye is slightly narrower than high, and its glint sits up and to the right. For the
    // default radius 0.13 the glint is moved by (0.039, 0.052) and has a radius of 0.039, so it
    // stays inside the ink.
    p.Fill(Ellipse(c, {r * 0.8f, r}), kInk);
    p.Fill(Circle(c + vec2(r * 0.3f, r * 0.4f), r * 0.3f), kWhite);
}

void WideEye(Picture& p, vec2 c) {
    // The white ball with a tiny pupil gives the stare of the shocked and the scared face.
    p.Inked(Circle(c, 0.17f), kWhite, 0.035f);
    p.Fill(Circle(c, 0.06f), kInk);
}

void Cross(Picture& p, vec2 c) {
    p.Fill(Segment(c - vec2(0.12f), c + vec2(0.12f), 0.04f), kInk);
    p.Fill(Segment(c + vec2(-0.12f, 0.12f), c + vec2(0.12f, -0.12f), 0.04f), kInk);
}

void Spiral(Picture& p, vec2 c) {
    // Two open arcs stand in for a spiral. The inner one runs from 120 past a full turn to 400
    // degrees, so its gap lies at 40 to 120, while the outer one is open from 300 to 360.
    p.Fill(Arc(c, 0.14f, 0.0f, 300.0f, 0.025f), kInk);
    p.Fill(Arc(c, 0.07f, 120.0f, 400.0f, 0.025f), kInk);
}

void ClosedHappyEye(Picture& p, vec2 c) {
    p.Fill(Arc(c, 0.11f, 20.0f, 160.0f, 0.035f), kInk);
}

void Brow(Picture& p, vec2 a, vec2 b) {
    p.Fill(Segment(a, b, 0.035f), kInk);
}

void Blush(Picture& p) {
    p.Fill(Ellipse({-0.55f, -0.15f}, {0.13f, 0.07f}), vec4(1.0f, 0.4f, 0.45f, 0.55f));
    p.Fill(Ellipse({0.55f, -0.15f}, {0.13f, 0.07f}), vec4(1.0f, 0.4f, 0.45f, 0.55f));
}

// The faces place their eyes by these two points, left and right as the viewer sees them, so the
// eyes stay put when a character changes its face. Brows and tears have coordinates of their own
// and do not follow.
constexpr vec2 kLeftEye{-0.36f, 0.2f}, kRightEye{0.36f, 0.2f};

void NeutralFace(Picture& p) {
    // The comma runs the two calls in order as one statement, as in the faces below. This function
    // shares its name with the public NeutralFace, which takes no argument; the type of the
    // pointer in Face selects this one for the vocabulary.
    Eye(p, kLeftEye), Eye(p, kRightEye);
    p.Fill(Arc({0.0f, -0.2f}, 0.2f, 210.0f, 330.0f, 0.035f), kInk);
}

void HappyFace(Picture& p) {
    ClosedHappyEye(p, kLeftEye), ClosedHappyEye(p, kRightEye);
    // The box cuts off the disc's upper half, which leaves an open mouth with a flat top at y
    // -0.25 and its bottom at -0.55. The laughing and mocking mouths are cut in the same way.
    p.Inked(pixelart::Intersect(Circle({0.0f, -0.25f}, 0.3f), Box({0.0f, -0.45f}, {0.4f, 0.2f})),
            kDarkRed, 0.03f);
    Blush(p);
}

void LaughFace(Picture& p) {
    // The eyes curve downwards here, the reverse of the happy face's arches.
    p.Fill(Arc(kLeftEye, 0.11f, 200.0f, 340.0f, 0.035f), kInk);
    p.Fill(Arc(kRightEye, 0.11f, 200.0f, 340.0f, 0.035f), kInk);
    p.Inked(pixelart::Intersect(Circle({0.0f, -0.15f}, 0.42f), Box({0.0f, -0.4f}, {0.5f, 0.25f})),
            kDarkRed, 0.03f);
    p.Fill(Ellipse({0.0f, -0.5f}, {0.18f, 0.09f}), kPink);
    Blush(p);
}

void ShockFace(Picture& p) {
    WideEye(p, kLeftEye), WideEye(p, kRightEye);
    p.Inked(Ellipse({0.0f, -0.38f}, {0.14f, 0.19f}), kDarkRed, 0.03f);
    Brow(p, {-0.5f, 0.5f}, {-0.22f, 0.55f}), Brow(p, {0.22f, 0.55f}, {0.5f, 0.5f});
}

void ScaredFace(Picture& p) {
    WideEye(p, kLeftEye), WideEye(p, kRightEye);
    // Two small arches side by side, meeting near x 0, make a wavering mouth.
    p.Fill(Arc({-0.12f, -0.45f}, 0.12f, 20.0f, 160.0f, 0.03f), kInk);
    p.Fill(Arc({0.12f, -0.45f}, 0.12f, 20.0f, 160.0f, 0.03f), kInk);
    // The inner ends of the brows are higher than the outer ones, 0.58 against 0.45, which looks
    // like fear. The angry face turns this round with 0.35 against 0.5.
    Brow(p, {-0.5f, 0.45f}, {-0.22f, 0.58f}), Brow(p, {0.22f, 0.58f}, {0.5f, 0.45f});
    p.Inked(Ellipse({0.72f, 0.45f}, {0.09f, 0.14f}), kTear, 0.025f);
}

void AngryFace(Picture& p) {
    Eye(p, kLeftEye, 0.11f), Eye(p, kRightEye, 0.11f);
    Brow(p, {-0.55f, 0.5f}, {-0.18f, 0.35f}), Brow(p, {0.18f, 0.35f}, {0.55f, 0.5f});
    // The upper part of a circle centred well below the mouth: its top is at y -0.31 and its ends
    // at -0.43, so the corners point down.
    p.Fill(Arc({0.0f, -0.55f}, 0.24f, 30.0f, 150.0f, 0.04f), kInk);
    p.Fill(Ellipse({-0.55f, -0.15f}, {0.13f, 0.07f}), vec4(1.0f, 0.2f, 0.2f, 0.5f));
    p.Fill(Ellipse({0.55f, -0.15f}, {0.13f, 0.07f}), vec4(1.0f, 0.2f, 0.2f, 0.5f));
}

void DeadFace(Picture& p) {
    Cross(p, kLeftEye), Cross(p, kRightEye);
    p.Fill(Segment({-0.22f, -0.35f}, {0.22f, -0.35f}, 0.035f), kInk);
    // The tongue is painted after the line of the mouth so that it hangs over it.
    p.Inked(Ellipse({0.1f, -0.45f}, {0.09f, 0.11f}), kPink, 0.025f);
}

void FaintFace(Picture& p) {
    Spiral(p, kLeftEye), Spiral(p, kRightEye);
    p.Inked(Circle({0.0f, -0.38f}, 0.09f), kDarkRed, 0.03f);
}

void MockingFace(Picture& p) {
    p.Fill(Segment(kLeftEye + vec2(-0.12f, 0.05f), kLeftEye + vec2(0.12f, -0.02f), 0.035f), kInk);
    Eye(p, kRightEye);
    p.Inked(pixelart::Intersect(Circle({0.05f, -0.15f}, 0.4f), Box({0.0f, -0.4f}, {0.5f, 0.25f})),
            kDarkRed, 0.03f);
    // The teeth fit under the flat top of the mouth at y -0.15 and are narrower than the mouth
    // there, so they must come after it.
    p.Fill(Box({0.05f, -0.19f}, {0.3f, 0.05f}), kWhite);
}

void SmirkFace(Picture& p) {
    // The box ends at the height of the eye's centre, so just the lower half of the pupil is left;
    // the line drawn across it afterwards is the heavy lid.
    p.Fill(Intersect(Ellipse(kLeftEye, {0.12f, 0.13f}),
                     Box(kLeftEye - vec2(0.0f, 0.1f), {0.2f, 0.1f})),
           kInk);
    p.Fill(Intersect(Ellipse(kRightEye, {0.12f, 0.13f}),
                     Box(kRightEye - vec2(0.0f, 0.1f), {0.2f, 0.1f})),
           kInk);
    p.Fill(Segment(kLeftEye + vec2(-0.15f, 0.02f), kLeftEye + vec2(0.15f, 0.02f), 0.03f), kInk);
    p.Fill(Segment(kRightEye + vec2(-0.15f, 0.02f), kRightEye + vec2(0.15f, 0.02f), 0.03f), kInk);
    // An uneven arc: it ends at about (-0.01, -0.34) on the left and (0.34, -0.31) on the right,
    // so the smile pulls to one side.
    p.Fill(Arc({0.15f, -0.15f}, 0.25f, 230.0f, 320.0f, 0.035f), kInk);
}

void DisgustFace(Picture& p) {
    // The pupils are moved 0.05 sideways but their boxes are not, so both eyes look aside from
    // under half-closed lids.
    p.Fill(Intersect(Ellipse(kLeftEye + vec2(0.05f, 0.0f), {0.12f, 0.13f}),
                     Box(kLeftEye - vec2(0.0f, 0.1f), {0.2f, 0.1f})),
           kInk);
    p.Fill(Intersect(Ellipse(kRightEye + vec2(0.05f, 0.0f), {0.12f, 0.13f}),
                     Box(kRightEye - vec2(0.0f, 0.1f), {0.2f, 0.1f})),
           kInk);
    Brow(p, {-0.5f, 0.42f}, {-0.2f, 0.48f}), Brow(p, {0.2f, 0.5f}, {0.5f, 0.56f});
    p.Fill(Segment({-0.2f, -0.4f}, {0.25f, -0.3f}, 0.035f), kInk);
}

void AggrievedFace(Picture& p) {
    p.Inked(Circle(kLeftEye, 0.14f), kWhite, 0.035f);
    p.Inked(Circle(kRightEye, 0.14f), kWhite, 0.035f);
    // The pupils sit 0.04 below the middle of the eyes, for a downcast look.
    p.Fill(Circle(kLeftEye - vec2(0.0f, 0.04f), 0.08f), kInk);
    p.Fill(Circle(kRightEye - vec2(0.0f, 0.04f), 0.08f), kInk);
    Brow(p, {-0.5f, 0.38f}, {-0.22f, 0.5f}), Brow(p, {0.22f, 0.5f}, {0.5f, 0.38f});
    p.Fill(Arc({0.0f, -0.55f}, 0.2f, 40.0f, 140.0f, 0.035f), kInk);
    p.Inked(Ellipse({-0.38f, -0.15f}, {0.06f, 0.12f}), kTear, 0.02f);
}

void DizzyFace(Picture& p) {
    Spiral(p, kLeftEye), Spiral(p, kRightEye);
    p.Fill(Segment({-0.25f, -0.38f}, {-0.08f, -0.3f}, 0.03f), kInk);
    p.Fill(Segment({-0.08f, -0.3f}, {0.08f, -0.38f}, 0.03f), kInk);
    p.Fill(Segment({0.08f, -0.38f}, {0.25f, -0.3f}, 0.03f), kInk);
}

// --- Emojis ---------------------------------------------------------------------------

void AngryEmoji(Picture& p) {
    for (int k = 0; k < 4; ++k) {
        // One corner for each diagonal, at 45, 135, 225 and 315 degrees. Two strokes start 0.18 to
        // either side of the diagonal and meet at 0.7 on it; for the first they start near (0.05,
        // 0.30) and (0.30, 0.05) and meet at (0.49, 0.49).
        float a = 0.785f + 1.5708f * static_cast<float>(k);
        vec2 d(std::cos(a), std::sin(a));
        vec2 side(-d.y, d.x);
        p.Inked(Segment(d * 0.25f + side * 0.18f, d * 0.7f, 0.09f), kRed, 0.04f, kWhite);
        p.Inked(Segment(d * 0.25f - side * 0.18f, d * 0.7f, 0.09f), kRed, 0.04f, kWhite);
    }
}

void QuestionEmoji(Picture& p) {
    p.Inked(Circle({0.0f, 0.0f}, 0.85f), kWhite, 0.05f);
    // Runs from the bottom, (0, -0.05), round the right side and the top to the left. The stem
    // starts at that same bottom point, so the two join.
    p.Fill(Arc({0.0f, 0.25f}, 0.3f, -90.0f, 180.0f, 0.1f), kBlue);
    p.Fill(Segment({0.0f, -0.05f}, {0.0f, -0.25f}, 0.1f), kBlue);
    p.Fill(Circle({0.0f, -0.55f}, 0.11f), kBlue);
}

void HeartsEmoji(Picture& p) {
    // Each pair is a heart's centre and its scale, and the numbers below are for scale 1. Two
    // discs and a triangle are joined before inking, so the outline follows the whole heart and
    // not its pieces.
    for (auto [c, s] : {std::pair{vec2{-0.3f, 0.2f}, 0.5f}, std::pair{vec2{0.4f, -0.2f}, 0.38f}}) {
        pixelart::Shape heart =
            pixelart::Union(pixelart::Union(Circle(c + vec2(-0.45f, 0.2f) * s, 0.5f * s),
                                            Circle(c + vec2(0.45f, 0.2f) * s, 0.5f * s)),
                            Polygon({c + vec2(-0.88f, 0.0f) * s, c + vec2(0.88f, 0.0f) * s,
                                     c + vec2(0.0f, -0.95f) * s}));
        p.Inked(heart, kRed, 0.05f, kWhite);
    }
}

void ExclaimEmoji(Picture& p) {
    p.Inked(Polygon({{-0.2f, 0.8f}, {0.2f, 0.8f}, {0.1f, -0.3f}, {-0.1f, -0.3f}}), kRed, 0.06f,
            kWhite);
    p.Inked(Circle({0.0f, -0.6f}, 0.16f), kRed, 0.06f, kWhite);
}

template <class Key, class Draw>
gw::SpriteRef Cached(std::map<Key, gw::SpriteRef>& cache, Key key, Draw draw) {
    // Draws only on a miss and then keeps a strong reference, so the sprite outlives everyone who
    // uses it.
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    gw::SpriteRef sprite = draw();
    cache.emplace(key, sprite);
    return sprite;
}

// A picture shared by everything that shows it, for as long as something does: a finished
// level takes its pictures with it.
template <class Key, class Draw>
gw::SpriteRef Shared(std::map<Key, std::weak_ptr<gw::Sprite>>& cache, Key key, Draw draw) {
    // A missing key gets an empty entry, which fails to lock just like an expired one, so both
    // lead to drawing. The reference stays valid during the draw because a map does not move its
    // entries. Only a weak pointer is kept, so the caller has to hold the result or the picture is
    // gone.
    std::weak_ptr<gw::Sprite>& shared = cache[key];
    if (gw::SpriteRef sprite = shared.lock()) return sprite;
    gw::SpriteRef sprite = draw();
    shared = sprite;
    return sprite;
}

}  // namespace

// The rows hold plain function pointers without arguments, which is why the two dragons are
// wrapped in lambdas that capture nothing.
const Vocabulary<AnswerPainter>& AnswerPictures() {
    static const Vocabulary<AnswerPainter> pictures{
        "answer picture",
        {
            {"cow", Cow},
            {"beef", Beef},
            {"dinosaur", Dinosaur},
            {"id card", IdCard},
            {"chest", Chest},
            {"giant and dragon", [] { return DragonHead("answer giant and dragon", true); }},
            {"flowers", Flowers},
            {"water glass", WaterGlass},
            {"handcuffs", Handcuffs},
            {"search man", SearchMan},
            {"dragon", [] { return DragonHead("answer dragon", false); }},
            {"fist", Fist},
            {"battery", Battery},
            {"bucket", Bucket},
            {"hammer", Hammer},
            {"firecrackers", Firecrackers},
            {"banana peel", BananaPeel},
            {"red carpet", RedCarpet},
        }};
    return pictures;
}

gw::SpriteRef AnswerPicture(std::string_view name) {
    static std::map<size_t, std::weak_ptr<gw::Sprite>> cache;
    // The name is looked up first and the row's index becomes the key, so the cache never keeps
    // the caller's string view.
    const AnswerPainter* painter = AnswerPictures().Find(name);
    if (!painter) return nullptr;
    return Shared(cache, AnswerPictures().IndexOf(*painter), painter->paint);
}

// The neutral face has to stay the first row, since NeutralFace() returns the front one.
const Vocabulary<Face>& Faces() {
    static const Vocabulary<Face> faces{"face",
                                        {
                                            {"neutral", NeutralFace},
                                            {"happy", HappyFace},
                                            {"laugh", LaughFace},
                                            {"shock", ShockFace},
                                            {"scared", ScaredFace},
                                            {"angry", AngryFace},
                                            {"dead", DeadFace},
                                            {"faint", FaintFace},
                                            {"mocking", MockingFace},
                                            {"smirk", SmirkFace},
                                            {"disgust", DisgustFace},
                                            {"aggrieved", AggrievedFace},
                                            {"dizzy", DizzyFace},
                                        }};
    return faces;
}

const Vocabulary<Emoji>& Emojis() {
    static const Vocabulary<Emoji> emojis{"emoji",
                                          {
                                              {"angry", AngryEmoji},
                                              {"question", QuestionEmoji},
                                              {"hearts", HeartsEmoji},
                                              {"exclaim", ExclaimEmoji},
                                          }};
    return emojis;
}

gw::SpriteRef EmojiSprite(const Emoji& emoji) {
    static std::map<size_t, std::weak_ptr<gw::Sprite>> cache;
    // The emoji must be a row of Emojis() itself, not a copy, for its place in the vocabulary to
    // be found.
    const size_t index = Emojis().IndexOf(emoji);
    // One name per picture: the baked pictures are found by name and size.
    return Shared(cache, index, [&] {
        Picture p(kFaceSize);
        emoji.draw(p);
        return p.Make("emoji " + std::to_string(index));
    });
}

gw::SpriteRef FaceSprite(const Face& face) {
    // Holds strong references, unlike the caches of the answers and emojis: a face once drawn is
    // never drawn again. The face must be a row of Faces().
    static std::map<size_t, gw::SpriteRef> cache;
    const size_t index = Faces().IndexOf(face);
    return Cached(cache, index, [&] {
        Picture p(kFaceSize);
        face.draw(p);
        return p.Make("face " + std::to_string(index));
    });
}

const Face& NeutralFace() {
    return Faces().Rows().front();
}

gw::Material FaceMaterial(const Face& face) {
    gw::Material m("face");
    m.SetMainTexture(FaceSprite(face));
    // Alpha testing keeps or drops a pixel as a whole, with no blending. The empty ground of the
    // picture falls under the cutoff and shows the head behind it; soft colours such as the blush
    // have to stay above it to appear.
    m.EnableKeyword("_ALPHATEST_ON");
    m.SetFloat("_Cutoff", 0.5f);
    return m;
}

// Slightly lighter than pure black.
gw::Material BlackMaterial() {
    return gw::Material("black", {0.08f, 0.08f, 0.09f, 1.0f});
}

gw::Material PlainMaterial(const char* name) {
    return gw::Material(name, glm::vec4(1.0f));
}

gw::Material GlowMaterial(const char* name, float alpha) {
    return scenekit::BlendedMaterial(name, alpha);
}

}  // namespace choice_art
