/*
 * Models the choice levels' props out of simple solids and places them in a scene as hidden
 * objects. A prop kind pairs a name with a function that adds its parts to a mesh builder and,
 * where needed, a second function that dresses the finished object. Building a prop runs the first
 * inside a shared mesh lookup, then the second, then adds the motion component and switches the
 * object off. Things that stand on the ground are modelled upwards from y = 0, while the plane,
 * card, sword, handcuffs and saucer are modelled around their own origin, so the position given to
 * a prop means a different point for those.
 */
#include "game/content/choice/ChoiceProps.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/levels/PropMotion.h"

namespace choice_props {

namespace {

using glm::vec3;
using glm::vec4;
namespace shapes = gw::shapes;

// The palette is shared between the shapes, so changing a colour here recolours each prop that
// uses it. Alpha is 1 throughout; the see-through beam gets its look from its own material
// instead.
constexpr vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr vec4 kBrown{0.55f, 0.34f, 0.18f, 1.0f};
constexpr vec4 kDarkBrown{0.35f, 0.2f, 0.1f, 1.0f};
constexpr vec4 kRed{0.88f, 0.2f, 0.18f, 1.0f};
constexpr vec4 kSteel{0.72f, 0.75f, 0.8f, 1.0f};
constexpr vec4 kBlack{0.14f, 0.14f, 0.16f, 1.0f};
constexpr vec4 kWhite{0.97f, 0.97f, 0.97f, 1.0f};
constexpr vec4 kGreen{0.38f, 0.72f, 0.3f, 1.0f};
constexpr vec4 kWater{0.4f, 0.72f, 1.0f, 1.0f};

// Angles are in degrees. Callers that need a scale but no turn pass {} for the turn, which gives
// zeros; the scale has no such shortcut, because {} there would flatten the part to nothing.
gw::PartStyle Style(vec4 color, vec3 position = vec3(0.0f), vec3 euler = vec3(0.0f),
                    vec3 scale = vec3(1.0f)) {
    return {.color = color, .transform = gw::Pose(position, euler, scale)};
}

void Beef(gw::MeshBuilder& b) {
    b.Add(0, shapes::Cylinder(0.45f, 0.05f, Style(kWhite, {0, 0.8f, 0})));
    b.Add(0, shapes::Sphere(
                 0.32f, Style({0.7f, 0.2f, 0.18f, 1.0f}, {0, 0.9f, 0}, {}, {1.0f, 0.3f, 0.75f})));
    b.Add(0, shapes::Capsule(0.05f, 0.4f, Style(kWhite, {0.35f, 0.92f, 0}, {0, 0, 80})));
    // The stand is a cylinder narrowed by its scale: radius 0.5 * 0.2 = 0.1. Its top at 0.38 + 0.4
    // = 0.78 reaches just into the plate, whose underside is at 0.775, so no gap shows.
    b.Add(0, shapes::Cylinder(0.5f, 0.8f, Style(kBrown, {0, 0.38f, 0}, {}, {0.2f, 1.0f, 0.2f})));
}

void Dinosaur(gw::MeshBuilder& b) {
    const vec4 body{0.58f, 0.42f, 0.85f, 1.0f};
    b.Add(0, shapes::Capsule(0.6f, 2.0f, Style(body, {0, 1.6f, 0}, {25, 0, 0})));
    b.Add(0, shapes::RoundedBox({0.9f, 0.7f, 1.2f}, 0.2f, Style(body, {0, 2.9f, 0.6f})));
    b.Add(0, shapes::Box({0.85f, 0.15f, 1.0f},
                         Style({0.9f, 0.4f, 0.5f, 1.0f}, {0, 2.6f, 0.7f}, {15, 0, 0})));
    // The same x places an eye and a leg on each side; the legs are set wider by the factor, 0.3 *
    // 1.5 = 0.45 from the middle.
    for (float x : {-0.3f, 0.3f}) {
        b.Add(0, shapes::Sphere(0.12f, Style(kWhite, {x, 3.15f, 1.0f})));
        b.Add(0, shapes::Sphere(0.06f, Style(kBlack, {x, 3.15f, 1.1f})));
        b.Add(0, shapes::Capsule(0.22f, 1.0f, Style(body, {x * 1.5f, 0.5f, 0})));
    }
    // Five teeth spaced evenly over the jaw, from x = -0.32 to 0.32, turned by 180 degrees to
    // point down.
    for (int i = 0; i < 5; ++i)
        b.Add(0, shapes::Cone(0.06f, 0.18f,
                              Style(kWhite, {-0.32f + 0.16f * i, 2.62f, 1.15f}, {180, 0, 0})));
    b.Add(0, shapes::Cone(0.45f, 1.8f, Style(body, {0, 0.9f, -1.2f}, {-70, 0, 0})));
    // The plates follow the slope of the back, each 0.45 lower and 0.3 further behind than the
    // last: from y 3.3, z 0.2 down to y 1.5, z -1.0. Changing the lean of the body means changing
    // these steps too.
    for (int i = 0; i < 5; ++i)
        b.Add(0, shapes::Cone(0.14f, 0.35f,
                              Style(kGreen, {0, 3.3f - 0.45f * i, 0.2f - 0.3f * i}, {-25, 0, 0})));
}

void GoldBag(gw::MeshBuilder& b) {
    const vec4 sack{0.85f, 0.65f, 0.3f, 1.0f};
    b.Add(0, shapes::Sphere(0.4f, Style(sack, {0, 0.38f, 0}, {}, {1.0f, 0.9f, 1.0f})));
    b.Add(0, shapes::Cone(0.2f, 0.3f, Style(sack, {0, 0.85f, 0}, {180, 0, 0})));
    b.Add(0, shapes::Torus(0.13f, 0.04f, Style(kDarkBrown, {0, 0.72f, 0})));
    b.Add(0, shapes::Cylinder(0.2f, 0.04f, Style(kGold, {0, 0.4f, 0.38f}, {90, 0, 0})));
    // Coins are 0.05 thick and stacked 0.055 apart, which leaves a thin dark line of 0.005 between
    // them. The lowest is centred at 0.03, so its underside sits at 0.005, just clear of the
    // ground.
    for (int i = 0; i < 4; ++i)
        b.Add(0, shapes::Cylinder(0.15f, 0.05f, Style(kGold, {0.55f, 0.03f + 0.055f * i, 0.1f})));
    for (int i = 0; i < 3; ++i)
        b.Add(0, shapes::Cylinder(0.15f, 0.05f, Style(kGold, {-0.5f, 0.03f + 0.055f * i, 0.2f})));
}

void Plane(gw::MeshBuilder& b) {
    const vec4 body{0.5f, 0.56f, 0.52f, 1.0f};
    // The fuselage is a Y-long capsule turned onto the X axis, with the nose at +x and the tail at
    // -x. The body is centred on the origin, so the prop's position has to supply the flying
    // height.
    b.Add(0, shapes::Capsule(0.25f, 2.6f, Style(body, {}, {0, 0, 90})));
    b.Add(0, shapes::Cone(0.25f, 0.5f, Style(kRed, {1.5f, 0, 0}, {0, 0, -90})));
    b.Add(0, shapes::Box({0.8f, 0.06f, 2.6f}, Style(body, {0.1f, 0, 0})));
    b.Add(0, shapes::Box({0.5f, 0.7f, 0.06f}, Style(body, {-1.1f, 0.35f, 0})));
    b.Add(0, shapes::Box({0.4f, 0.05f, 1.0f}, Style(body, {-1.1f, 0, 0})));
    b.Add(0, shapes::Sphere(0.18f, Style({0.4f, 0.7f, 0.95f, 1.0f}, {0.7f, 0.18f, 0}, {},
                                         {1.6f, 0.8f, 0.8f})));
    for (float z : {-0.8f, 0.8f})
        b.Add(0, shapes::Capsule(0.07f, 0.6f, Style(kBlack, {0.2f, -0.12f, z}, {0, 0, 90})));
}

void IdCard(gw::MeshBuilder& b) {
    b.Add(0, shapes::Box({0.5f, 0.32f, 0.03f}, Style(kWhite)));
    // Each layer is a little thicker than the one below it, 0.03, 0.035 and 0.04, all centred on z
    // = 0. The stripe, photo and text lines therefore stand out from the card on both faces; with
    // equal depths the surfaces would coincide and flicker.
    b.Add(0, shapes::Box({0.48f, 0.08f, 0.035f}, Style({0.3f, 0.55f, 0.95f, 1.0f}, {0, 0.11f, 0})));
    b.Add(0, shapes::Box({0.14f, 0.16f, 0.04f},
                         Style({1.0f, 0.8f, 0.66f, 1.0f}, {-0.14f, -0.04f, 0})));
    for (float y : {0.0f, -0.07f})
        b.Add(0, shapes::Box({0.2f, 0.025f, 0.04f}, Style(kSteel, {0.1f, y, 0})));
}

void Chest(gw::MeshBuilder& b) {
    b.Add(0, shapes::Box({1.0f, 0.55f, 0.65f}, Style(kBrown, {0, 0.28f, 0})));
    // The rounded lid is a cylinder laid along X and half sunk into the box, its axis at the
    // height of the box's top edge, so the upper half is what shows.
    b.Add(0, shapes::Cylinder(0.33f, 1.0f,
                              Style(kBrown, {0, 0.55f, -0.05f}, {0, 0, 90}, {1.0f, 1.0f, 0.9f})));
    // The bands are deeper than the box, 0.7 against 0.65, and reach 0.9, just over the lid's top
    // at 0.55 + 0.33 = 0.88, so they stay visible all the way round.
    for (float x : {-0.42f, 0.42f})
        b.Add(0, shapes::Box({0.08f, 0.9f, 0.7f}, Style(kGold, {x, 0.45f, 0})));
    b.Add(0, shapes::Box({0.16f, 0.2f, 0.06f}, Style(kGold, {0, 0.55f, 0.33f})));
    // The odd coins are moved 0.05 forward by i % 2, so the row looks spilled rather than lined
    // up.
    for (int i = 0; i < 5; ++i)
        b.Add(0, shapes::Cylinder(
                     0.1f, 0.03f,
                     Style(kGold, {-0.25f + 0.12f * i, 0.9f, 0.05f * (i % 2)}, {20, 0, 0})));
}

void Giant(gw::MeshBuilder& b) {
    const vec4 skin{0.45f, 0.62f, 0.4f, 1.0f};
    const vec4 cloth{0.5f, 0.36f, 0.22f, 1.0f};
    for (float x : {-0.35f, 0.35f})
        b.Add(0, shapes::Capsule(0.25f, 1.2f, Style(cloth, {x, 0.6f, 0})));
    b.Add(0, shapes::RoundedBox({1.3f, 1.3f, 0.8f}, 0.3f, Style(skin, {0, 1.8f, 0})));
    // Larger than the torso by 0.02 in width and depth, so the cloth lies 0.01 outside the skin on
    // each side instead of sharing its surfaces.
    b.Add(0, shapes::Box({1.32f, 0.5f, 0.82f}, Style(cloth, {0, 1.3f, 0})));
    b.Add(0, shapes::Sphere(0.45f, Style(skin, {0, 2.8f, 0.05f})));
    for (float x : {-0.16f, 0.16f}) {
        b.Add(0, shapes::Sphere(0.08f, Style(kWhite, {x, 2.9f, 0.42f})));
        b.Add(0, shapes::Sphere(0.04f, Style(kBlack, {x, 2.9f, 0.49f})));
        b.Add(0, shapes::Cone(0.05f, 0.15f, Style(kWhite, {x * 0.8f, 2.62f, 0.42f})));
    }
    b.Add(0, shapes::Capsule(0.22f, 1.3f, Style(skin, {0.85f, 1.7f, 0}, {0, 0, 20})));
    b.Add(0, shapes::Capsule(0.22f, 1.3f, Style(skin, {-0.85f, 1.7f, 0.2f}, {-40, 0, -20})));
    b.Add(0, shapes::TaperedCylinder(0.1f, 0.25f, 1.6f,
                                     Style(kBrown, {-1.05f, 1.6f, 0.8f}, {60, 0, 0})));
}

// A part along Y turned to run from `from` to `to` in the XY plane (z kept from `from`).
gw::PartStyle Along(vec4 color, vec3 from, vec3 to) {
    // The slope in z plays no part in the turn, so both ends should have the same z; otherwise the
    // part would not reach them.
    const vec3 d = to - from;
    // A turn of t about Z takes +Y to (-sin t, cos t), hence the negated x. For d = (1, 0) this
    // gives -90 degrees, which lays the part along +X. The +Y end comes to lie at `to`, so a
    // tapered cylinder's first radius belongs to the `from` end.
    const float turn = glm::degrees(std::atan2(-d.x, d.y));
    // Solids are centred on their own origin, so the middle of the two points is the place for the
    // part. The caller has to give the part the length between the points.
    return Style(color, (from + to) * 0.5f, {0, 0, turn});
}

// A dragon standing on four legs, seen from the side: its head up on a neck at +x, its
// wings spread over its back, its tail curling away behind, spikes down its spine.
void Dragon(gw::MeshBuilder& b) {
    const vec4 scales{0.82f, 0.16f, 0.14f, 1.0f};
    const vec4 dark{0.6f, 0.1f, 0.1f, 1.0f};
    const vec4 belly{1.0f, 0.78f, 0.35f, 1.0f};
    const vec4 wing{0.95f, 0.45f, 0.2f, 1.0f};
    b.Add(0, shapes::Sphere(0.8f, Style(scales, {0, 1.35f, 0}, {}, {1.5f, 0.9f, 0.85f}), 10, 6));
    b.Add(0, shapes::Sphere(0.7f, Style(belly, {0.1f, 1.2f, 0}, {}, {1.35f, 0.75f, 0.8f}), 10, 6));
    for (float x : {-0.65f, 0.65f})
        for (float z : {-0.42f, 0.42f}) {
            b.Add(0, shapes::Capsule(0.2f, 1.0f, Style(scales, {x, 0.5f, z}), 8, 2));
            for (float toe : {-0.1f, 0.1f})
                b.Add(0, shapes::Cone(0.06f, 0.2f,
                                      Style(kWhite, {x + 0.2f, 0.06f, z + toe}, {0, 0, -90})));
        }
    // Neck and head.
    const vec3 shoulder{0.95f, 1.7f, 0}, jaw{1.7f, 2.85f, 0};
    // The neck's length comes from the same two points as its pose, so moving the shoulder or the
    // jaw keeps it joined at both ends. The head parts have positions of their own and do not
    // follow the jaw.
    b.Add(0, shapes::TaperedCylinder(0.42f, 0.28f, glm::length(jaw - shoulder),
                                     Along(scales, shoulder, jaw), 8));
    b.Add(0, shapes::RoundedBox({0.8f, 0.6f, 0.62f}, 0.14f, Style(scales, {1.8f, 3.0f, 0})));
    b.Add(0, shapes::RoundedBox({0.65f, 0.36f, 0.48f}, 0.1f, Style(scales, {2.35f, 2.88f, 0})));
    b.Add(0, shapes::RoundedBox({0.6f, 0.12f, 0.42f}, 0.05f, Style(dark, {2.25f, 2.66f, 0})));
    for (float side : {-1.0f, 1.0f}) {
        b.Add(0, shapes::Sphere(0.12f, Style(kWhite, {1.92f, 3.15f, side * 0.3f})));
        b.Add(0, shapes::Sphere(0.065f, Style(kBlack, {1.98f, 3.16f, side * 0.38f})));
        b.Add(0, shapes::Sphere(0.04f, Style(kBlack, {2.66f, 2.98f, side * 0.12f})));
        // The turn of 50 degrees about Z leans the horns back, away from the snout at +x, and the
        // small turn about X, signed by side, spreads them apart.
        b.Add(0, shapes::Cone(0.09f, 0.55f,
                              Style(kGold, {1.52f, 3.45f, side * 0.2f}, {side * 12.0f, 0, 50})));
        for (float x : {2.1f, 2.45f})
            b.Add(0,
                  shapes::Cone(0.04f, 0.12f, Style(kWhite, {x, 2.72f, side * 0.18f}, {180, 0, 0})));
        // A wing spread from the back, out to this side and up.
        b.Add(0, shapes::Extrude({{0.0f, 0.0f},
                                  {0.7f, 0.3f},
                                  {0.9f, 1.6f},
                                  {0.2f, 1.3f},
                                  {-0.3f, 1.9f},
                                  {-0.6f, 1.1f},
                                  {-1.2f, 1.4f},
                                  {-1.0f, 0.4f}},
                                 0.05f,
                                 Style(wing, {0.0f, 1.85f, side * 0.35f}, {side * 50.0f, 0, 0})));
    }
    // The tail, curling away behind and up at its tip.
    const vec3 tail[] = {{-0.95f, 1.25f, 0},
                         {-1.6f, 0.85f, 0},
                         {-2.2f, 0.8f, 0},
                         {-2.6f, 1.15f, 0},
                         {-2.75f, 1.7f, 0}};
    // Five points make four pieces, so the loop stops one point early to keep tail[i + 1] inside
    // the array. The 5 has to follow the number of points.
    for (int i = 0; i + 1 < 5; ++i) {
        // Start radii run 0.34, 0.27, 0.2, 0.13. Each piece ends 0.07 thinner, exactly where the
        // next begins, so the tail tapers without steps. With more points the radius would soon
        // fall below zero: a sixth piece would start at -0.01.
        const float r = 0.34f - 0.07f * static_cast<float>(i);
        // The extra 0.1 of length pushes each end 0.05 past its point, which closes the wedge that
        // would open on the outside of a bend.
        b.Add(0, shapes::TaperedCylinder(r, r - 0.07f, glm::length(tail[i + 1] - tail[i]) + 0.1f,
                                         Along(scales, tail[i], tail[i + 1]), 8));
        // Raised by the piece's starting radius so the spike sits on the tail's upper surface
        // rather than inside it.
        b.Add(0, shapes::Cone(0.08f, 0.28f,
                              Style(kGold, (tail[i] + tail[i + 1]) * 0.5f + vec3(0, r, 0))));
    }
    b.Add(0, shapes::Cone(0.2f, 0.45f, Along(kGold, tail[4], tail[4] + vec3(-0.2f, 0.4f, 0)), 4));
    // Spikes down the spine, from the head to the tail.
    for (int i = 0; i < 5; ++i) {
        // Runs 0, 0.25, 0.5, 0.75, 1, so the first and last spikes land exactly on the two ends of
        // the line.
        const float t = static_cast<float>(i) / 4.0f;
        const vec3 at = glm::mix(vec3(1.45f, 2.7f, 0), vec3(-0.8f, 2.05f, 0), t);
        b.Add(0, shapes::Cone(0.1f, 0.32f, Style(kGold, at, {0, 0, 25})));
    }
}

void Cannon(gw::MeshBuilder& b) {
    b.Add(0,
          shapes::TaperedCylinder(0.35f, 0.25f, 1.6f, Style(kBlack, {0, 0.75f, 0.3f}, {75, 0, 0})));
    // The ring uses the barrel's own tilt and sits at its muzzle. The barrel's centre plus half
    // its length along 75 degrees gives y = 0.75 + 0.8 * 0.26 = 0.96 and z = 0.3 + 0.8 * 0.97 =
    // 1.07. A new tilt or length needs a new place for the ring.
    b.Add(0, shapes::Torus(0.26f, 0.05f, Style(kGold, {0, 0.95f, 1.05f}, {75, 0, 0})));
    b.Add(0, shapes::Box({0.7f, 0.4f, 1.2f}, Style(kBrown, {0, 0.35f, 0})));
    // The wheels are turned to roll about X, and their centres are at the height of their radius,
    // so they touch the ground.
    for (float x : {-0.42f, 0.42f})
        for (float z : {-0.35f, 0.35f})
            b.Add(0, shapes::Cylinder(0.25f, 0.1f, Style(kDarkBrown, {x, 0.25f, z}, {0, 0, 90})));
    // A pile of three balls: i % 2 moves the second one sideways and the whole-number division i /
    // 2 lifts the third. The centres are (0.8, 0.16), (1.1, 0.16) and (0.8, 0.43), the lower two
    // resting on the ground.
    for (int i = 0; i < 3; ++i)
        b.Add(0, shapes::Sphere(0.16f, Style(kBlack, {0.8f + 0.3f * (i % 2),
                                                      0.16f + 0.27f * (i / 2), -0.2f})));
}

void Sword(gw::MeshBuilder& b) {
    // The origin is at the crossguard, with the blade above and the grip below, so the sword turns
    // about the guard when its object is turned.
    b.Add(0, shapes::Box({0.08f, 0.9f, 0.02f}, Style(kSteel, {0, 0.45f, 0})));
    b.Add(0, shapes::Box({0.3f, 0.05f, 0.06f}, Style(kGold)));
    b.Add(0, shapes::Cylinder(0.04f, 0.22f, Style(kDarkBrown, {0, -0.12f, 0})));
}

void Flowers(gw::MeshBuilder& b) {
    b.Add(0, shapes::Cone(0.16f, 0.5f, Style(kGreen, {0, 0.0f, 0}, {180, 0, 0})));
    const vec4 colors[] = {{1.0f, 0.5f, 0.6f, 1.0f},
                           kRed,
                           {1.0f, 0.62f, 0.2f, 1.0f},
                           kWhite,
                           {0.7f, 0.5f, 0.95f, 1.0f}};
    // The flowers stand in a ring, 360 / 5 = 72 degrees apart, the odd ones 0.05 higher. The count
    // has to match the colour array, which i indexes directly.
    for (int i = 0; i < 5; ++i) {
        float a = glm::radians(72.0f * i);
        vec3 p{0.16f * std::cos(a), 0.35f + 0.05f * (i % 2), 0.16f * std::sin(a)};
        b.Add(0, shapes::Sphere(0.11f, Style(colors[i], p)));
        b.Add(0, shapes::Sphere(0.05f, Style(kGold, p + vec3(0, 0.08f, 0))));
    }
}

void WaterGlass(gw::MeshBuilder& b) {
    b.Add(0, shapes::TaperedCylinder(0.14f, 0.18f, 0.42f,
                                     Style({0.85f, 0.95f, 1.0f, 1.0f}, {0, 0.21f, 0})));
    // Through most of its height the water is slightly wider than the glass around it, for example
    // 0.145 against about 0.142 at the water's foot. A narrower cylinder would be hidden inside
    // the glass, whose colour is opaque.
    b.Add(0, shapes::TaperedCylinder(0.145f, 0.172f, 0.32f, Style(kWater, {0, 0.18f, 0})));
}

void Handcuffs(gw::MeshBuilder& b) {
    // The rings are turned upright to face along Z, and the bar between them overlaps both, so the
    // three parts read as one piece.
    b.Add(0, shapes::Torus(0.16f, 0.04f, Style(kSteel, {-0.22f, 0, 0}, {90, 0, 0})));
    b.Add(0, shapes::Torus(0.16f, 0.04f, Style(kSteel, {0.22f, 0, 0}, {90, 0, 0})));
    b.Add(0, shapes::Box({0.14f, 0.03f, 0.03f}, Style(kSteel, {0, 0.1f, 0})));
}

void Saucer(gw::MeshBuilder& b) {
    b.Add(0, shapes::Sphere(1.2f, Style(kSteel, {0, 0, 0}, {}, {1.0f, 0.22f, 1.0f})));
    b.Add(0, shapes::Sphere(0.55f, Style({0.55f, 0.9f, 0.8f, 1.0f}, {0, 0.2f, 0})));
    // Eight lamps 45 degrees apart near the rim, alternating red and gold. An even count is needed
    // for the colours to keep alternating where the ring closes.
    for (int i = 0; i < 8; ++i) {
        float a = glm::radians(45.0f * i);
        b.Add(0, shapes::Sphere(0.09f, Style(i % 2 ? kGold : kRed,
                                             {1.05f * std::cos(a), 0.02f, 1.05f * std::sin(a)})));
    }
}

// The saucer's beam: from under it down to the ground where it hovers over the guard.
void Beam(gw::MeshBuilder& b) {
    // The first radius is the lower end, so the beam widens downwards from 0.45 to 1.2. It spans y
    // = -2.35 ± 2.1, from -0.25, just inside the hull's underside at -0.264, down to -4.45. At
    // scale 1 the saucer has to hover about 4.45 above the ground for the beam to meet it.
    b.Add(0, shapes::TaperedCylinder(1.2f, 0.45f, 4.2f,
                                     Style({0.7f, 1.0f, 0.6f, 1.0f}, {0, -2.35f, 0})));
}

// Black round bomb with a lit fuse.
void Bomb(gw::MeshBuilder& b) {
    b.Add(0, shapes::Sphere(0.42f, Style(kBlack, {0, 0.42f, 0})));
    b.Add(0, shapes::Cylinder(0.12f, 0.12f, Style({0.4f, 0.4f, 0.44f, 1.0f}, {0, 0.86f, 0})));
    // The fuse leans 30 degrees towards +x, and the spark's position is worked out for its upper
    // tip; the two have to be moved together.
    b.Add(0, shapes::Capsule(0.03f, 0.3f, Style(kBrown, {0.08f, 1.02f, 0}, {0, 0, -30})));
    b.Add(0, shapes::Sphere(0.08f, Style({1.0f, 0.85f, 0.2f, 1.0f}, {0.17f, 1.16f, 0})));
}

void Explosion(gw::MeshBuilder& b) {
    const vec4 colors[] = {
        {1.0f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, {0.95f, 0.3f, 0.1f, 1.0f}};
    const vec3 spots[] = {{0, 1.0f, 0},       {0.7f, 0.7f, 0.2f},  {-0.7f, 0.8f, 0.1f},
                          {0.2f, 1.7f, 0.1f}, {-0.4f, 1.5f, 0.4f}, {0.5f, 1.4f, -0.3f},
                          {0, 0.5f, 0.5f}};
    // The fireballs shrink from 0.75 to 0.39 over the seven spots, so the large one lies at the
    // centre and the later ones break up the outline. i % 3 cycles the colours.
    for (size_t i = 0; i < std::size(spots); ++i)
        b.Add(0, shapes::Sphere(0.75f - 0.06f * i, Style(colors[i % 3], spots[i])));
    for (int i = 0; i < 8; ++i) {
        float a = glm::radians(45.0f * i);
        // A cone points along +Y, so turning it by the angle less 90 degrees aims it outwards. At
        // a = 0 it sits at x = 1.1 and turns by -90 to point along +X; at a = 90 it sits above the
        // centre and needs no turn.
        b.Add(0, shapes::Cone(0.2f, 1.0f,
                              Style({1.0f, 0.9f, 0.3f, 1.0f},
                                    {1.1f * std::cos(a), 1.0f + 1.1f * std::sin(a), 0.3f},
                                    {0, 0, glm::degrees(a) - 90.0f})));
    }
}

void Battery(gw::MeshBuilder& b) {
    b.Add(0, shapes::Cylinder(0.3f, 0.9f, Style({0.22f, 0.24f, 0.28f, 1.0f}, {0, 0.45f, 0})));
    // The charge band is 0.005 wider than the casing so that it shows around it.
    b.Add(0, shapes::Cylinder(0.305f, 0.35f, Style({0.4f, 0.9f, 0.3f, 1.0f}, {0, 0.75f, 0})));
    b.Add(0, shapes::Cylinder(0.1f, 0.1f, Style(kSteel, {0, 0.95f, 0})));
}

void Bucket(gw::MeshBuilder& b) {
    b.Add(0, shapes::TaperedCylinder(0.26f, 0.34f, 0.5f,
                                     Style({0.3f, 0.55f, 0.9f, 1.0f}, {0, 0.25f, 0})));
    b.Add(0, shapes::Cylinder(0.31f, 0.02f, Style(kWater, {0, 0.46f, 0})));
    // A full ring stood upright and centred on the rim: the upper half is the handle, and the
    // lower half stays hidden inside the bucket.
    b.Add(0, shapes::Torus(0.3f, 0.015f, Style(kSteel, {0, 0.5f, 0}, {90, 0, 0})));
}

void Hammer(gw::MeshBuilder& b) {
    b.Add(0, shapes::Cylinder(0.05f, 0.9f, Style(kBrown, {0, 0.45f, 0})));
    b.Add(0, shapes::Box({0.45f, 0.22f, 0.22f}, Style(kSteel, {0, 0.95f, 0})));
}

void Sparks(gw::MeshBuilder& b) {
    for (int i = 0; i < 10; ++i) {
        float a = glm::radians(36.0f * i);
        // Doubling the angle makes the height rise and fall twice around the ring, between about
        // 0.8 and 1.8, so the sparks do not form a flat circle.
        vec3 p{0.7f * std::cos(a), 1.3f + 0.5f * std::sin(a * 2.0f), 0.7f * std::sin(a)};
        b.Add(0,
              shapes::Cone(0.07f, 0.4f,
                           Style({1.0f, 0.95f, 0.3f, 1.0f}, p, {0, 0, 30.0f * (i % 3) - 30.0f})));
        b.Add(0, shapes::Sphere(0.06f, Style({0.6f, 0.9f, 1.0f, 1.0f}, p + vec3(0, 0.25f, 0))));
    }
}

void Firecrackers(gw::MeshBuilder& b) {
    for (int i = 0; i < 5; ++i) {
        b.Add(0, shapes::Cylinder(0.07f, 0.4f,
                                  Style(kRed, {-0.3f + 0.15f * i, 0.2f, 0.05f * (i % 2)})));
        // The band repeats its stick's x and z expressions and is 0.002 wider, so it wraps the
        // stick. Both expressions have to change together.
        b.Add(0, shapes::Cylinder(0.072f, 0.06f,
                                  Style(kGold, {-0.3f + 0.15f * i, 0.3f, 0.05f * (i % 2)})));
    }
    b.Add(0, shapes::Capsule(0.015f, 0.5f, Style(kBlack, {0.0f, 0.45f, 0}, {0, 0, 70})));
}

void BananaPeel(gw::MeshBuilder& b) {
    const vec4 yellow{1.0f, 0.88f, 0.25f, 1.0f};
    // Four strips a quarter turn apart, the whole peel turned by 20 degrees. The separate pose
    // slides each strip out by 0.16, half its length of 0.32, along its own direction: a turn of t
    // about Y points +Z to (sin t, cos t) in x and z. The inner ends thus meet under the ball in
    // the middle.
    for (int i = 0; i < 4; ++i)
        b.Add(0,
              shapes::Box({0.1f, 0.03f, 0.32f},
                          Style(yellow, {0, 0.02f, 0}, {0, 90.0f * i + 20.0f, 0}, {1, 1, 1})),
              gw::Pose({0.16f * std::sin(glm::radians(90.0f * i + 20.0f)), 0,
                        0.16f * std::cos(glm::radians(90.0f * i + 20.0f))}));
    b.Add(0, shapes::Sphere(0.1f, Style({1.0f, 0.95f, 0.75f, 1.0f}, {0, 0.06f, 0})));
}

// Rolled out towards the front, stopping short of the guard, posts on each side.
void RedCarpet(gw::MeshBuilder& b) {
    b.Add(0, shapes::Box({1.4f, 0.03f, 4.0f}, Style(kRed, {0, 0.015f, 0.5f})));
    // The gold edges rise to about 0.0355 against the carpet's 0.03, so they lie visibly on top of
    // it.
    for (float x : {-0.64f, 0.64f})
        b.Add(0, shapes::Box({0.08f, 0.035f, 4.0f}, Style(kGold, {x, 0.018f, 0.5f})));
    for (float x : {-1.1f, 1.1f})
        for (int i = 0; i < 3; ++i) {
            const float z = -0.9f + 1.2f * static_cast<float>(i);
            b.Add(0, shapes::Cylinder(0.05f, 0.8f, Style(kGold, {x, 0.4f, z})));
            b.Add(0, shapes::Sphere(0.16f, Style({1.0f, 0.5f, 0.6f, 1.0f}, {x, 0.9f, z})));
        }
}

// The saucer taking off shines its beam down, a see-through mesh of its own.
void AddBeam(gw::SceneObject& saucer) {
    // The mesh is looked up by name, so this name must differ from the "prop <index>" names that
    // BuildProp uses.
    const gw::MeshRef beam = character::SharedMesh("saucer beam", 1, [] {
        gw::MeshBuilder b;
        Beam(b);
        return b.Build();
    });
    // As a child of the saucer the beam moves, scales and hides with it. AddMesh has already put a
    // plain material in slot 0, which is replaced here by the glowing one; this needs a separate
    // renderer, or the hull would glow too.
    AddMesh(*saucer.AddChild("beam"), beam)->materials[0] = choice_art::GlowMaterial("beam", 0.4f);
}

}  // namespace

// The list is built once, on the first call, and the returned reference stays valid until the
// program ends. Entries without a third value have no dressing function, which BuildProp checks
// for. The two saucers share a shape but are separate entries, so only the one taking off gets a
// beam.
const Vocabulary<PropKind>& PropKinds() {
    static const Vocabulary<PropKind> kinds{"prop kind",
                                            {
                                                {"beef", Beef},
                                                {"dinosaur", Dinosaur},
                                                {"gold bag", GoldBag},
                                                {"plane", Plane},
                                                {"id card", IdCard},
                                                {"chest", Chest},
                                                {"giant", Giant},
                                                {"dragon", Dragon},
                                                {"cannon", Cannon},
                                                {"sword", Sword},
                                                {"flowers", Flowers},
                                                {"water glass", WaterGlass},
                                                {"handcuffs", Handcuffs},
                                                {"saucer", Saucer},
                                                {"saucer taking off", Saucer, AddBeam},
                                                {"explosion", Explosion},
                                                {"bomb", Bomb},
                                                {"battery", Battery},
                                                {"bucket", Bucket},
                                                {"hammer", Hammer},
                                                {"sparks", Sparks},
                                                {"firecrackers", Firecrackers},
                                                {"banana peel", BananaPeel},
                                                {"red carpet", RedCarpet},
                                            }};
    return kinds;
}

// Takes over the mesh reference and gives the renderer one material, matching the shapes above,
// which add all their parts under index 0. The renderer is returned so that a caller can exchange
// that material.
gw::MeshRenderer* AddMesh(gw::SceneObject& o, gw::MeshRef mesh) {
    auto* r = o.Add<gw::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->materials.push_back(choice_art::PlainMaterial("prop"));
    return r;
}

// The kind should come from PropKinds(), since its index there names the shared mesh. Yaw is in
// degrees about the vertical, and the scale is the same in all directions and applies to whatever
// the dressing adds as well.
gw::SceneObject* BuildProp(gw::SceneObject& parent, const std::string& name, const PropKind& kind,
                           glm::vec3 position, float yaw, float scale) {
    gw::SceneObject* o = parent.AddChild(name);
    o->SetLocalPosition(position);
    o->SetLocalEuler({0.0f, yaw, 0.0f});
    o->SetLocalScale(glm::vec3(scale));
    // Every copy of a level in the scene shares its props' meshes.
    const size_t index = PropKinds().IndexOf(kind);
    // The name depends on the kind alone; position, yaw and scale stay on the object, so props of
    // different sizes can use one mesh. Anything that varied per prop inside the builder would
    // break that sharing.
    AddMesh(*o, character::SharedMesh("prop " + std::to_string(index), 1, [&] {
        gw::MeshBuilder b;
        kind.shape(b);
        return b.Build();
    }));
    if (kind.dress) kind.dress(*o);
    o->Add<PropMotion>();
    // The prop starts hidden, so whoever places it must activate it to make it appear. This comes
    // last, once the mesh, any dressing and the motion component are in place.
    o->SetActive(false);
    return o;
}

}  // namespace choice_props
