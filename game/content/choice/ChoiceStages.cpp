/*
 * Builds the scenery around a level's cast as one mesh of boxes, cones, cylinders and spheres.
 * BuildStageSet makes the child object, spells a key from the set's place in StageSets and the
 * bits of the ground colour, and passes SharedMesh a function that runs the set's builder into a
 * fresh MeshBuilder. Each builder lays the ground first, then the backdrop, and ends with FrontRow
 * for the strip nearest the camera. The builders keep no state and take their scatter from a fixed
 * formula, so the same key stands for the same geometry.
 */
#include "game/content/choice/ChoiceStages.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/choice/ChoiceProps.h"

namespace choice_stages {

namespace {

using glm::vec3;
using glm::vec4;
namespace shapes = gw::shapes;

// The cast stands around the origin, the audience looks from +z; screen left is +x.

constexpr vec4 kLeaf{0.32f, 0.66f, 0.3f, 1.0f};
constexpr vec4 kDarkLeaf{0.2f, 0.48f, 0.24f, 1.0f};
constexpr vec4 kBark{0.55f, 0.36f, 0.2f, 1.0f};
constexpr vec4 kStone{0.75f, 0.74f, 0.72f, 1.0f};
constexpr vec4 kDarkStone{0.5f, 0.5f, 0.52f, 1.0f};
constexpr vec4 kWood{0.62f, 0.42f, 0.24f, 1.0f};
constexpr vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr vec4 kWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr vec4 kRed{0.85f, 0.22f, 0.2f, 1.0f};
constexpr vec4 kWindow{0.35f, 0.5f, 0.7f, 1.0f};

// Angles are in degrees: five palm fronds turn by 72 each to fill the circle. The position is the
// shape's centre, so a box or cylinder that stands on the ground is given half its height as y.
// Scale stretches the shape's own size, which turns a sphere into a hedge or a flat rock.
gw::PartStyle Style(vec4 color, vec3 position, vec3 euler = vec3(0.0f), vec3 scale = vec3(1.0f)) {
    return {.color = color, .transform = gw::Pose(position, euler, scale)};
}

// A number in 0..1 that stays the same for the same i: scatter without a random source.
float Scatter(int i) {
    // Callers add offsets such as 20 or 100 to i to get unrelated values for the same item; i = 0
    // gives exactly 0.
    const float s = std::sin(static_cast<float>(i) * 12.9898f) * 43758.547f;
    // Floor rounds down and not towards zero, so negative values land in range too: -3.25 - (-4)
    // is 0.75.
    return s - std::floor(s);
}

// The ground from the front hedges back to `back`, wide enough for a wide window.
void Ground(gw::MeshBuilder& b, vec4 color, float back = -16.0f) {
    // With the default back of -16 the box is 24 deep and centred on z = -4. It is 0.2 thick with
    // its centre at -0.1, which puts the top at y = 0, where the props have their feet.
    const float front = 8.0f;
    b.Add(0,
          shapes::Box({44.0f, 0.2f, front - back}, Style(color, {0, -0.1f, (front + back) / 2})));
}

// A row across the front, between the camera and the cast, of whatever `one` builds at x.
template <class One>
void FrontRow(gw::MeshBuilder& b, One one) {
    // Thirteen places 1.2 apart run from x = -7.2 to 7.2, centred on the cast. Odd places stand
    // 0.25 nearer the camera, which breaks up the straight line. `one` gets the index so that it
    // can vary colour or kind from place to place.
    for (int i = 0; i < 13; ++i) {
        const float x = -7.2f + 1.2f * static_cast<float>(i);
        one(b, i, vec3{x, 0.0f, 4.6f + 0.25f * static_cast<float>(i % 2)});
    }
}

void FloweringHedge(gw::MeshBuilder& b, int i, vec3 at) {
    const vec4 blossoms[] = {{1.0f, 0.55f, 0.65f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, kWhite};
    b.Add(0, shapes::Sphere(0.62f, Style(kLeaf, at + vec3(0, 0.25f, 0), {}, {1.0f, 0.75f, 0.8f})));
    // The middle blossom sits 0.08 lower than the outer two. Starting the colours at i shifts them
    // by one from hedge to hedge: hedge 0 has pink, yellow, white and hedge 1 has yellow, white,
    // pink.
    for (int k = 0; k < 3; ++k)
        b.Add(0, shapes::Sphere(0.1f,
                                Style(blossoms[(i + k) % 3],
                                      at + vec3(-0.35f + 0.35f * static_cast<float>(k),
                                                0.68f - 0.08f * static_cast<float>(k % 2), 0.3f))));
}

// Size scales the offsets as well as the shapes, so `at` stays the foot of the trunk.
void Tree(gw::MeshBuilder& b, vec3 at, float size) {
    b.Add(0,
          shapes::Cylinder(0.15f * size, 1.2f * size, Style(kBark, at + vec3(0, 0.6f * size, 0))));
    b.Add(0, shapes::Sphere(0.95f * size, Style(kLeaf, at + vec3(0, 1.8f * size, 0))));
}

void Lamp(gw::MeshBuilder& b, vec3 at) {
    b.Add(0,
          shapes::Cylinder(0.08f, 3.2f, Style({0.14f, 0.14f, 0.16f, 1.0f}, at + vec3(0, 1.6f, 0))));
    b.Add(0, shapes::Sphere(0.28f, Style({1.0f, 0.95f, 0.7f, 1.0f}, at + vec3(0, 3.3f, 0))));
}

// A house with a pitched roof and windows on its front, standing on z = at.z.
void House(gw::MeshBuilder& b, vec3 at, float height, vec4 wall) {
    // The walls are 2.4 deep around at.z, which puts the front face at at.z + 1.2. The windows
    // below are 0.05 thick and centred on 1.22, so they stand a little proud of the wall; flush
    // faces would flicker.
    b.Add(0, shapes::Box({2.6f, height, 2.4f}, Style(wall, at + vec3(0, height * 0.5f, 0))));
    b.Add(0, shapes::Cone(1.9f, 1.2f,
                          Style({0.75f, 0.3f, 0.25f, 1.0f}, at + vec3(0, height + 0.6f, 0)), 4));
    // Rows start at 1.2 and stop half a unit below the top of the walls. A house 4.7 high has the
    // limit 4.2 and gets rows at 1.2, 2.5 and 3.8.
    for (float y = 1.2f; y < height - 0.5f; y += 1.3f)
        for (float x : {-0.6f, 0.6f})
            b.Add(0, shapes::Box({0.5f, 0.6f, 0.05f}, Style(kWindow, at + vec3(x, y, 1.22f))));
}

// --- The sets ---------------------------------------------------------------------------

// A square of the town: pavement, a low wall with lamps, trees and houses behind, barrier
// cones at the sides, flowering hedges in front.
void TownSquare(gw::MeshBuilder& b, vec4 ground) {
    Ground(b, ground);
    // The pavement's top is at -0.09 + 0.11 = 0.02, just above the ground's 0; at equal height the
    // two would flicker.
    b.Add(0, shapes::Box({44.0f, 0.22f, 2.0f}, Style(kStone, {0, -0.09f, 2.6f})));
    b.Add(0, shapes::Box({16.0f, 1.0f, 0.5f}, Style({0.85f, 0.8f, 0.72f, 1.0f}, {0, 0.5f, -4.5f})));
    for (float x : {-5.5f, 5.5f}) Lamp(b, {x, 0, -3.8f});
    for (float x : {-7.0f, -4.0f, 4.0f, 7.0f}) Tree(b, {x, 0, -6.0f}, 1.0f);
    const vec4 walls[] = {{0.95f, 0.78f, 0.62f, 1.0f},
                          {0.7f, 0.82f, 0.95f, 1.0f},
                          {0.98f, 0.9f, 0.7f, 1.0f},
                          {0.85f, 0.7f, 0.85f, 1.0f}};
    // Houses 2.6 wide stand every 3 units, which leaves gaps of 0.4. (i * 7) % 4 runs 0, 3, 2, 1
    // and repeats, giving heights 3.0, 8.1, 6.4 and 4.7, so neighbours differ. The wall colours
    // repeat over the same four steps, so a colour goes with one height.
    for (int i = 0; i < 11; ++i)
        House(b, {-15.0f + 3.0f * static_cast<float>(i), 0, -10.0f},
              3.0f + 1.7f * static_cast<float>((i * 7) % 4), walls[i % 4]);
    const vec4 orange{1.0f, 0.5f, 0.1f, 1.0f};
    for (float x : {-4.2f, 4.4f}) {
        b.Add(0, shapes::Cone(0.25f, 0.7f, Style(orange, {x, 0.35f, 1.8f})));
        b.Add(0, shapes::Cylinder(0.18f, 0.1f, Style(kWhite, {x, 0.42f, 1.8f})));
    }
    FrontRow(b, FloweringHedge);
}

// Where the dinosaur king comes from: a stone gate between palms, a smoking volcano far
// behind, ferns and rocks in front.
void JungleGate(gw::MeshBuilder& b, vec4 ground) {
    Ground(b, ground);
    const vec4 lava{1.0f, 0.45f, 0.1f, 1.0f};
    b.Add(0,
          shapes::Cone(9.0f, 9.0f, Style({0.55f, 0.42f, 0.36f, 1.0f}, {-3.0f, 4.5f, -26.0f}), 8));
    // Turned upside down, this cone has its wide end at y = 9.1, just over the volcano's tip at 9,
    // and stands in for a glowing crater.
    b.Add(0, shapes::Cone(2.2f, 1.8f, Style(lava, {-3.0f, 8.2f, -25.6f}, {180, 0, 0}), 8));
    for (int i = 0; i < 3; ++i)
        b.Add(0, shapes::Sphere(
                     1.2f + 0.4f * static_cast<float>(i),
                     Style({0.85f, 0.85f, 0.85f, 1.0f},
                           {-3.0f + 0.8f * static_cast<float>(i), 10.0f + 1.6f * i, -26.0f})));
    // The pillars are centred on x = 0.2, not 0, and so is the beam across them; move all three
    // together. The beam's 8.4 runs from the outer edge of one cap to that of the other, -4.0 to
    // 4.4.
    for (float x : {-3.4f, 3.8f}) {
        b.Add(0, shapes::Box({0.9f, 3.6f, 0.9f}, Style(kDarkStone, {x, 1.8f, -4.2f})));
        b.Add(0, shapes::Box({1.2f, 0.4f, 1.2f}, Style(kStone, {x, 3.8f, -4.2f})));
        b.Add(0, shapes::Sphere(0.3f, Style(kGold, {x, 4.3f, -4.2f})));
    }
    b.Add(0, shapes::Box({8.4f, 0.5f, 0.8f}, Style(kStone, {0.2f, 3.6f, -4.2f})));
    // Palms alternate between the sides, and the integer division i / 2 moves them outwards in
    // pairs: 5 gives side +1 and x = 5.5 + 1.8 * 2 = 9.1. Each frond is placed in two steps. Its
    // style sets it beside the trunk's axis and tilts it down, then the pose passed to Add lifts
    // it to the top and turns it about the trunk.
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const vec3 at{side * (5.5f + 1.8f * static_cast<float>(i / 2)), 0,
                      -5.0f - 1.5f * Scatter(i)};
        const float height = 3.2f + 1.2f * Scatter(i + 20);
        b.Add(0, shapes::TaperedCylinder(
                     0.22f, 0.14f, height,
                     Style(kBark, at + vec3(0, height / 2, 0), {0, 0, side * -6.0f})));
        // Fronds reaching out and drooping, turned about the top of the trunk.
        for (int k = 0; k < 5; ++k)
            b.Add(0,
                  shapes::Box({1.8f, 0.06f, 0.55f},
                              Style(k % 2 ? kLeaf : kDarkLeaf, {0.85f, -0.3f, 0}, {0, 0, -22.0f})),
                  gw::Pose(at + vec3(0, height, 0), {0, 72.0f * static_cast<float>(k) + 20.0f, 0}));
    }
    FrontRow(b, [](gw::MeshBuilder& b, int i, vec3 at) {
        if (i % 3 == 1) {
            b.Add(0, shapes::Sphere(
                         0.55f, Style(kDarkStone, at + vec3(0, 0.15f, 0), {}, {1.3f, 0.7f, 1.0f}),
                         6, 4));
            return;
        }
        for (int k = 0; k < 5; ++k)
            b.Add(0, shapes::Cone(0.22f, 1.2f,
                                  Style(k % 2 ? kLeaf : kDarkLeaf, at + vec3(0, 0.45f, 0),
                                        {-35.0f + 17.5f * static_cast<float>(k), 0, 0}),
                                  5));
    });
}

// A quay by the sea: planks, bollards and barrels, a ship at anchor behind, crates in front.
void Harbour(gw::MeshBuilder& b, vec4 ground) {
    // The ground stops at z = -6 here instead of -16, because the sea begins there: its box is 80
    // deep around -46. The water's top is at -0.3, below the quay.
    Ground(b, ground, -6.0f);
    const vec4 sea{0.22f, 0.55f, 0.78f, 1.0f};
    b.Add(0, shapes::Box({120.0f, 0.1f, 80.0f}, Style(sea, {0, -0.35f, -46.0f})));
    b.Add(0, shapes::Box({44.0f, 0.35f, 1.2f}, Style(kWood, {0, -0.05f, -5.6f})));
    for (int i = 0; i < 9; ++i) {
        const float x = -10.0f + 2.5f * static_cast<float>(i);
        b.Add(0,
              shapes::Cylinder(0.2f, 0.6f, Style({0.25f, 0.25f, 0.28f, 1.0f}, {x, 0.3f, -5.4f})));
    }
    // The ship, broadside on, a little to the right.
    const vec3 ship{-4.5f, 0.0f, -14.0f};
    // The ship's parts are placed from `ship`, so it moves as one. The hull's underside is at y =
    // -0.5, which is 0.2 under the water, so that no gap shows below it.
    b.Add(0, shapes::Box({9.0f, 1.8f, 2.6f},
                         Style({0.45f, 0.26f, 0.14f, 1.0f}, ship + vec3(0, 0.4f, 0))));
    b.Add(0, shapes::Box({9.2f, 0.3f, 2.7f}, Style(kRed, ship + vec3(0, 1.35f, 0))));
    b.Add(0, shapes::Box({2.4f, 1.4f, 2.4f},
                         Style({0.55f, 0.34f, 0.18f, 1.0f}, ship + vec3(-3.2f, 2.1f, 0))));
    for (float x : {-1.2f, 2.0f}) {
        b.Add(0, shapes::Cylinder(0.14f, 7.0f, Style(kBark, ship + vec3(x, 4.9f, 0))));
        b.Add(0, shapes::Box({2.6f, 2.6f, 0.1f}, Style(kWhite, ship + vec3(x, 5.2f, 0.2f))));
        b.Add(0, shapes::Box({0.9f, 0.5f, 0.05f},
                             Style({0.1f, 0.1f, 0.12f, 1.0f}, ship + vec3(x + 0.45f, 8.6f, 0))));
    }
    for (int i = 0; i < 4; ++i) {
        const float x = 5.0f + 1.1f * static_cast<float>(i % 2) + 3.5f * static_cast<float>(i / 2);
        b.Add(0,
              shapes::Cylinder(0.42f, 1.0f,
                               Style(kWood, {x, 0.5f, -4.0f + 0.9f * static_cast<float>(i % 2)})));
        b.Add(0, shapes::Torus(0.42f, 0.04f,
                               Style({0.3f, 0.3f, 0.32f, 1.0f},
                                     {x, 0.75f, -4.0f + 0.9f * static_cast<float>(i % 2)})));
    }
    for (float x : {-6.0f, 8.5f}) Lamp(b, {x, 0, -4.6f});
    FrontRow(b, [](gw::MeshBuilder& b, int i, vec3 at) {
        if (i % 2) {
            b.Add(0, shapes::Box({0.9f, 0.9f, 0.9f},
                                 Style(kWood, at + vec3(0, 0.3f, 0), {0, 15.0f * Scatter(i), 0})));
            // The lid repeats the crate's turn. Scatter(i) gives the same angle both times, so the
            // two stay lined up.
            b.Add(0, shapes::Box({0.95f, 0.1f, 0.95f},
                                 Style({0.45f, 0.28f, 0.14f, 1.0f}, at + vec3(0, 0.55f, 0),
                                       {0, 15.0f * Scatter(i), 0})));
        } else {
            b.Add(0, shapes::Cylinder(0.45f, 0.9f,
                                      Style({0.6f, 0.4f, 0.22f, 1.0f}, at + vec3(0, 0.3f, 0))));
            b.Add(0, shapes::Torus(0.45f, 0.04f,
                                   Style({0.3f, 0.3f, 0.32f, 1.0f}, at + vec3(0, 0.55f, 0))));
        }
    });
}

// A field far out of town at night: a big moon, stars, rocks and a wooden fence, glowing
// mushrooms in front.
void NightField(gw::MeshBuilder& b, vec4 ground) {
    Ground(b, ground);
    b.Add(0, shapes::Sphere(3.0f, Style({1.0f, 0.96f, 0.78f, 1.0f}, {6.0f, 11.0f, -40.0f})));
    // The offsets 100 and 200 keep x, height and size unrelated; with an offset under 40, some
    // stars would reuse another star's numbers. The stars' z of -45 lies behind the moon's centre
    // at -40, so the moon covers those in its way.
    for (int i = 0; i < 40; ++i) {
        const vec3 at{-30.0f + 60.0f * Scatter(i), 5.0f + 16.0f * Scatter(i + 100), -45.0f};
        b.Add(0, shapes::Sphere(0.12f + 0.12f * Scatter(i + 200), Style(kWhite, at), 4, 3));
    }
    for (int i = 0; i < 8; ++i) {
        const float x = -14.0f + 4.0f * static_cast<float>(i) + 1.5f * Scatter(i + 7);
        b.Add(0,
              shapes::Sphere(2.0f + 1.5f * Scatter(i + 30),
                             Style({0.28f, 0.26f, 0.42f, 1.0f},
                                   {x, 0, -14.0f - 3.0f * Scatter(i + 9)}, {}, {1.6f, 0.9f, 1.0f}),
                             8, 5));
    }
    for (int i = 0; i < 15; ++i) {
        const float x = -14.0f + 2.0f * static_cast<float>(i);
        b.Add(0, shapes::Box({0.16f, 1.1f, 0.16f}, Style(kWood, {x, 0.55f, -5.0f})));
    }
    for (float y : {0.45f, 0.85f})
        b.Add(0, shapes::Box({30.0f, 0.12f, 0.08f}, Style(kWood, {0, y, -5.0f})));
    for (float x : {-5.0f, 5.5f})
        b.Add(0, shapes::Sphere(0.6f, Style(kDarkStone, {x, 0.2f, -2.5f}, {}, {1.4f, 0.8f, 1.0f}),
                                6, 4));
    FrontRow(b, [](gw::MeshBuilder& b, int i, vec3 at) {
        const vec4 caps[] = {
            {0.55f, 0.95f, 0.75f, 1.0f}, {0.75f, 0.6f, 1.0f, 1.0f}, {1.0f, 0.6f, 0.8f, 1.0f}};
        b.Add(0, shapes::Sphere(0.55f,
                                Style({0.2f, 0.3f, 0.28f, 1.0f}, at + vec3(0, 0.1f, 0), {},
                                      {1.2f, 0.6f, 0.9f}),
                                8, 5));
        // The stem is centred on its position, so adding 0.15, half its height, sets the cap on
        // its top. Adding k to the colour index gives the pair two different caps.
        for (int k = 0; k < 2; ++k) {
            const vec3 stem = at + vec3(-0.25f + 0.5f * static_cast<float>(k), 0.45f, 0.25f);
            b.Add(0, shapes::Cylinder(0.05f, 0.3f, Style(kWhite, stem)));
            b.Add(0, shapes::Sphere(
                         0.18f,
                         Style(caps[(i + k) % 3], stem + vec3(0, 0.15f, 0), {}, {1.0f, 0.6f, 1.0f}),
                         8, 4));
        }
    });
}

// A workshop: a concrete floor with warning stripes, a wall of pipes and a big gear behind,
// a charging post, crates and tool chests in front.
void Workshop(gw::MeshBuilder& b, vec4 ground) {
    Ground(b, ground);
    const vec4 wall{0.78f, 0.82f, 0.86f, 1.0f};
    const vec4 pipe{0.45f, 0.62f, 0.72f, 1.0f};
    b.Add(0, shapes::Box({44.0f, 8.0f, 0.5f}, Style(wall, {0, 4.0f, -6.5f})));
    b.Add(0,
          shapes::Box({44.0f, 0.6f, 0.55f}, Style({0.55f, 0.6f, 0.66f, 1.0f}, {0, 0.3f, -6.2f})));
    for (float y : {2.6f, 3.2f, 5.6f})
        b.Add(0, shapes::Cylinder(0.16f, 44.0f,
                                  Style(y > 5.0f ? kRed : pipe, {0, y, -6.1f}, {0, 0, 90})));
    for (float x : {-8.0f, -2.0f, 6.0f, 11.0f})
        b.Add(0, shapes::Cylinder(0.2f, 8.0f, Style(pipe, {x, 4.0f, -6.05f})));
    // The gear over the cast, to the left.
    const vec3 gear{4.0f, 4.6f, -6.1f};
    b.Add(0, shapes::Cylinder(1.3f, 0.3f, Style(kGold, gear, {90, 0, 0}), 10));
    // The angle appears twice in different units: 0.628 radians for cos and sin, 36 degrees for
    // the tooth's own turn, both a tenth of a circle. Change both if the number of teeth changes.
    // Teeth centred at 1.45 reach in to 1.225, inside the disc's 1.3, so they join it.
    for (int i = 0; i < 10; ++i)
        b.Add(0,
              shapes::Box({0.45f, 0.5f, 0.3f}, Style(kGold,
                                                     gear + vec3(1.45f * std::cos(0.628f * i),
                                                                 1.45f * std::sin(0.628f * i), 0),
                                                     {0, 0, 36.0f * static_cast<float>(i)})));
    b.Add(0, shapes::Cylinder(0.4f, 0.4f, Style(kDarkStone, gear + vec3(0, 0, 0.1f), {90, 0, 0})));
    for (int i = 0; i < 3; ++i)
        b.Add(0, shapes::Box({1.6f, 1.0f, 0.06f},
                             Style({0.6f, 0.8f, 0.95f, 1.0f}, {-3.5f + 2.2f * i, 4.8f, -6.2f})));
    // Warning stripes across the floor behind the cast.
    for (int i = 0; i < 22; ++i)
        b.Add(0, shapes::Box(
                     {0.5f, 0.02f, 0.5f},
                     Style(i % 2 ? vec4{0.15f, 0.15f, 0.16f, 1.0f} : vec4{1.0f, 0.8f, 0.1f, 1.0f},
                           {-10.5f + 1.0f * i, 0.01f, -3.8f}, {0, 45, 0})));
    // The charging post by the robot.
    b.Add(0,
          shapes::Box({0.7f, 2.2f, 0.6f}, Style({0.3f, 0.34f, 0.4f, 1.0f}, {3.6f, 1.1f, -2.6f})));
    b.Add(0, shapes::Box({0.4f, 0.5f, 0.05f},
                         Style({0.4f, 0.95f, 0.45f, 1.0f}, {3.6f, 1.6f, -2.28f})));
    // Two pairs of crates: x is -6.0 and -4.7, then 6.5 and 7.8. The first of each pair also
    // carries a smaller crate, shifted by 0.5 towards its neighbour; the centre at 1.7 is the
    // lower crate's top at 1.2 plus half the upper one's height.
    for (int i = 0; i < 4; ++i) {
        const float x = (i < 2 ? -6.0f : 6.5f) + 1.3f * static_cast<float>(i % 2);
        b.Add(0, shapes::Box({1.2f, 1.2f, 1.2f}, Style(kWood, {x, 0.6f, -4.6f})));
        if (i % 2 == 0)
            b.Add(0, shapes::Box({1.0f, 1.0f, 1.0f},
                                 Style(kWood, {x + 0.5f, 1.7f, -4.6f}, {0, 20, 0})));
    }
    FrontRow(b, [](gw::MeshBuilder& b, int i, vec3 at) {
        const vec4 chest = i % 2 ? vec4{0.85f, 0.22f, 0.2f, 1.0f} : vec4{0.3f, 0.34f, 0.4f, 1.0f};
        b.Add(0, shapes::Box({1.0f, 0.7f, 0.7f}, Style(chest, at + vec3(0, 0.35f, 0))));
        b.Add(0, shapes::Box({1.02f, 0.06f, 0.72f},
                             Style({0.2f, 0.2f, 0.22f, 1.0f}, at + vec3(0, 0.5f, 0))));
        b.Add(0, shapes::Box({0.3f, 0.06f, 0.1f}, Style(kStone, at + vec3(0, 0.75f, 0))));
    });
}

// Before the palace: a gravel court, the palace front with columns, towers and flags,
// trimmed hedges and a fountain at the sides, flower beds in front.
void PalaceCourt(gw::MeshBuilder& b, vec4 ground) {
    Ground(b, ground);
    const vec4 cream{0.97f, 0.92f, 0.8f, 1.0f};
    const vec4 roof{0.35f, 0.45f, 0.8f, 1.0f};
    b.Add(0, shapes::Box({3.2f, 0.04f, 14.0f},
                         Style({0.86f, 0.8f, 0.66f, 1.0f}, {0.5f, 0.01f, -6.0f})));
    // The facade's parts are placed from this z. The main block is 3 deep, so its front is at z +
    // 1.5; door and windows sit at z + 1.52 and the columns at z + 1.8.
    const float z = -12.0f;
    b.Add(0, shapes::Box({20.0f, 6.0f, 3.0f}, Style(cream, {0, 3.0f, z})));
    b.Add(0, shapes::Box({20.4f, 0.5f, 3.2f}, Style({0.85f, 0.8f, 0.7f, 1.0f}, {0, 6.2f, z})));
    // Eight columns 1.5 apart span -5.25 to 5.25 and end at y = 4.6. The beam fills 4.6 to 5.2 and
    // the gable, a three-sided cone squeezed flat, starts at 5.2, so changing one height means
    // moving what rests on it.
    for (int i = 0; i < 8; ++i)
        b.Add(0, shapes::Cylinder(0.3f, 4.6f, Style(kWhite, {-5.25f + 1.5f * i, 2.3f, z + 1.8f})));
    b.Add(0, shapes::Box({12.0f, 0.6f, 1.0f}, Style(cream, {0, 4.9f, z + 1.8f})));
    b.Add(0,
          shapes::Cone(6.5f, 1.8f, Style(cream, {0, 6.1f, z + 1.6f}, {}, {1.0f, 1.0f, 0.15f}), 3));
    for (float x : {-3.0f, 3.0f})
        b.Add(0, shapes::Box({1.1f, 1.8f, 0.1f}, Style(kWindow, {x * 2.3f, 3.0f, z + 1.52f})));
    for (float x : {-10.0f, 10.0f}) {
        b.Add(0, shapes::Cylinder(1.6f, 9.0f, Style(cream, {x, 4.5f, z})));
        b.Add(0, shapes::Cone(2.0f, 3.0f, Style(roof, {x, 10.5f, z})));
        b.Add(0, shapes::Cylinder(0.05f, 1.6f, Style(kDarkStone, {x, 12.6f, z})));
        b.Add(0, shapes::Box({1.0f, 0.6f, 0.05f}, Style(kRed, {x + 0.5f, 13.0f, z})));
    }
    b.Add(0, shapes::Box({1.6f, 2.6f, 0.1f},
                         Style({0.45f, 0.26f, 0.14f, 1.0f}, {0, 1.3f, z + 1.52f})));
    // Trimmed hedges and cone trees along the court.
    for (float side : {-1.0f, 1.0f}) {
        b.Add(0, shapes::Box({4.0f, 1.0f, 0.9f}, Style(kDarkLeaf, {side * 6.0f, 0.5f, -5.0f})));
        for (float x : {5.0f, 8.5f}) {
            b.Add(0, shapes::Cone(0.8f, 2.6f, Style(kLeaf, {side * x, 1.6f, -3.2f}), 8));
            b.Add(0, shapes::Cylinder(0.5f, 0.4f,
                                      Style({0.75f, 0.45f, 0.3f, 1.0f}, {side * x, 0.2f, -3.2f})));
        }
    }
    const vec3 fountain{-6.5f, 0.0f, -1.0f};
    b.Add(0, shapes::Cylinder(1.3f, 0.5f, Style(kStone, fountain + vec3(0, 0.25f, 0)), 10));
    // The water is a disc centred on the basin's top at 0.5, so 0.03 of it rises above the stone;
    // its smaller radius leaves a rim of 0.2.
    b.Add(0, shapes::Cylinder(1.1f, 0.06f,
                              Style({0.45f, 0.75f, 0.95f, 1.0f}, fountain + vec3(0, 0.5f, 0)), 10));
    b.Add(0, shapes::Cylinder(0.15f, 1.2f, Style(kStone, fountain + vec3(0, 1.0f, 0))));
    b.Add(0, shapes::Cylinder(0.5f, 0.15f, Style(kStone, fountain + vec3(0, 1.6f, 0)), 10));
    b.Add(0, shapes::Sphere(0.3f, Style({0.6f, 0.85f, 1.0f, 1.0f}, fountain + vec3(0, 1.85f, 0))));
    FrontRow(b, [](gw::MeshBuilder& b, int i, vec3 at) {
        const vec4 blossoms[] = {
            {1.0f, 0.4f, 0.55f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, {0.75f, 0.55f, 1.0f, 1.0f}};
        b.Add(0, shapes::Box({1.1f, 0.45f, 0.7f}, Style(kDarkLeaf, at + vec3(0, 0.22f, 0))));
        for (int k = 0; k < 3; ++k)
            b.Add(0, shapes::Sphere(
                         0.14f,
                         Style(blossoms[(i + k) % 3], at + vec3(-0.35f + 0.35f * k, 0.5f, 0.15f)),
                         6, 4));
    });
}

}  // namespace

const Vocabulary<StageSet>& StageSets() {
    // Built on the first call and kept for the rest of the program. A new set needs a builder
    // above and a line here.
    static const Vocabulary<StageSet> sets{"stage set",
                                           {
                                               {"town square", TownSquare},
                                               {"jungle gate", JungleGate},
                                               {"harbour", Harbour},
                                               {"night field", NightField},
                                               {"workshop", Workshop},
                                               {"palace court", PalaceCourt},
                                           }};
    return sets;
}

// `set` must be an entry of StageSets(), since its index there goes into the key. Returns the new
// child of parent.
gw::SceneObject* BuildStageSet(gw::SceneObject& parent, const StageSet& set, glm::vec4 ground) {
    gw::SceneObject* o = parent.AddChild("stageSet");
    // One mesh per set and ground colour, told apart to the last bit.
    std::string key = "stage set " + std::to_string(StageSets().IndexOf(set));
    // Each channel is written as the hex of its bits: 1.0 becomes 3f800000 and 0.5 becomes
    // 3f000000. Rounded decimal text could give two close colours the same key, and one of them
    // the other's ground.
    for (int i = 0; i < 4; ++i) {
        uint32_t bits = 0;
        std::memcpy(&bits, &ground[i], sizeof bits);
        // The leading space keeps the channels apart, since hex numbers vary in length. Eight
        // digits and the space need 9 of the 12 chars. std::to_chars writes no terminating zero,
        // so append takes the end pointer it returns.
        char channel[12] = " ";
        key.append(channel, std::to_chars(channel + 1, std::end(channel), bits, 16).ptr);
    }
    // The function holds `set` and `ground` by reference, so it must not outlive this call.
    // Anything new that a builder's result depends on must also go into the key, or levels would
    // share a mesh that does not fit them.
    choice_props::AddMesh(*o, character::SharedMesh(key, 1, [&] {
        gw::MeshBuilder b;
        set.build(b, ground);
        return b.Build();
    }));
    return o;
}

}  // namespace choice_stages
