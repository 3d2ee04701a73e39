/*
 * Models the town's decorations from simple shapes and sets them around the square. A function per
 * decoration collects its parts in a Piece and returns a shared mesh, with its origin at the foot
 * so that a spot on the ground is enough to place it. BuildTownDecor goes through a table of spots
 * in the order of the economy's list, makes a prop for each and leaves it hidden. The returned
 * list keeps that order, so an index means the same decoration in the economy, in the object's
 * name and in the list.
 */
#include "game/content/TownDecor.h"

#include <cmath>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "game/content/SceneKit.h"
#include "game/economy/TownDecorations.h"

namespace {

using scenekit::PartAt;
namespace shapes = gw::shapes;
using V = glm::vec3;
using C = glm::vec4;

constexpr C kStone{0.7f, 0.69f, 0.66f, 1.0f};
constexpr C kWater{0.35f, 0.62f, 0.9f, 1.0f};
constexpr C kIron{0.22f, 0.24f, 0.3f, 1.0f};
constexpr C kLight{1.0f, 0.93f, 0.6f, 1.0f};
constexpr C kLeaf{0.32f, 0.66f, 0.3f, 1.0f};
constexpr C kLeafDark{0.22f, 0.5f, 0.26f, 1.0f};
constexpr C kBark{0.5f, 0.34f, 0.22f, 1.0f};
constexpr C kBirch{0.93f, 0.92f, 0.88f, 1.0f};
constexpr C kWood{0.76f, 0.55f, 0.33f, 1.0f};
constexpr C kRed{0.9f, 0.26f, 0.24f, 1.0f};
constexpr C kBlue{0.26f, 0.46f, 0.86f, 1.0f};
constexpr C kYellow{1.0f, 0.84f, 0.3f, 1.0f};
constexpr C kWhite{0.98f, 0.98f, 0.96f, 1.0f};
constexpr C kPink{0.98f, 0.6f, 0.75f, 1.0f};
constexpr C kGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr C kGreen{0.2f, 0.55f, 0.35f, 1.0f};
constexpr C kStraw{0.93f, 0.8f, 0.42f, 1.0f};

// A decoration's pieces, with its foot at y = 0.
class Piece {
public:
    // The parts go into sub-mesh 0, whatever their colour. A decoration therefore needs a single
    // plain material, and its colours come from the parts.
    Piece& Add(const gw::Mesh& part) {
        b_.Add(0, part);
        return *this;
    }
    gw::MeshRef Build() const { return b_.BuildShared(); }

private:
    gw::MeshBuilder b_;
};

// The sizes follow from the height `h`: the trunk fills the lower half and the crown overlaps it,
// so no gap opens at any size. At h = 2.4 the trunk ends at 1.2 and the crown runs from 0.84 to
// 2.28.
void Tree(Piece& p, V at, float h, C leaf) {
    p.Add(shapes::Cylinder(0.1f, h * 0.5f, PartAt(kBark, at + V(0, h * 0.25f, 0)), 6));
    p.Add(shapes::Sphere(h * 0.3f, PartAt(leaf, at + V(0, h * 0.65f, 0)), 7, 5));
}

void Lamp(Piece& p, V at) {
    p.Add(shapes::Cylinder(0.05f, 1.6f, PartAt(kIron, at + V(0, 0.8f, 0)), 6));
    // The iron cap starts at 1.68, inside the light's ball, which reaches 1.74; the lower part of
    // the ball stays in view.
    p.Add(shapes::Cone(0.18f, 0.2f, PartAt(kIron, at + V(0, 1.78f, 0)), 6));
    p.Add(shapes::Sphere(0.12f, PartAt(kLight, at + V(0, 1.62f, 0)), 6, 4));
}

gw::MeshRef Fountain() {
    Piece p;
    p.Add(shapes::Cylinder(0.8f, 0.3f, PartAt(kStone, {0, 0.15f, 0}), 10));
    // The basin is a solid cylinder, so the water must end above its top to be seen: at 0.32 over
    // 0.3. Being 0.12 narrower in radius, it leaves a stone rim.
    p.Add(shapes::Cylinder(0.68f, 0.06f, PartAt(kWater, {0, 0.29f, 0}), 10));
    p.Add(shapes::Cylinder(0.12f, 0.8f, PartAt(kStone, {0, 0.6f, 0}), 8));
    p.Add(shapes::Cylinder(0.35f, 0.1f, PartAt(kStone, {0, 1.0f, 0}), 8));
    p.Add(shapes::Cone(0.2f, 0.4f, PartAt(kWater, {0, 1.25f, 0}), 8));
    return p.Build();
}

gw::MeshRef LampPosts() {
    Piece p;
    // The posts stand 3 apart, centred on the decoration's origin.
    for (float x : {-4.5f, -1.5f, 1.5f, 4.5f}) Lamp(p, {x, 0, 0});
    return p.Build();
}

gw::MeshRef FlowerBeds() {
    Piece p;
    const C blooms[] = {kRed, kYellow, kPink, kWhite};
    for (float x : {-1.2f, 1.2f}) {
        p.Add(shapes::Box({1.3f, 0.2f, 0.5f}, PartAt(kWood, {x, 0.1f, 0})));
        // Four blooms 0.3 apart lie from -0.45 to 0.45 about the bed's middle, within its half
        // length of 0.65. The loop's count must match the list of colours.
        for (int i = 0; i < 4; ++i)
            p.Add(shapes::Sphere(0.13f, PartAt(blooms[i], {x - 0.45f + 0.3f * i, 0.28f, 0}), 6, 4));
    }
    return p.Build();
}

gw::MeshRef Bandstand() {
    Piece p;
    p.Add(shapes::Cylinder(1.0f, 0.25f, PartAt(kWhite, {0, 0.12f, 0}), 8));
    // Six posts stand 60 degrees apart on a circle of 0.85, inside the deck's radius of 1. They
    // run from 0.25 to 1.55, where the roof begins.
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * static_cast<float>(i));
        p.Add(shapes::Cylinder(
            0.05f, 1.3f, PartAt(kWhite, {0.85f * std::sin(a), 0.9f, 0.85f * std::cos(a)}), 6));
    }
    p.Add(shapes::Cone(1.2f, 0.7f, PartAt(kRed, {0, 1.9f, 0}), 8));
    p.Add(shapes::Sphere(0.08f, PartAt(kGold, {0, 2.3f, 0}), 6, 4));
    return p.Build();
}

gw::MeshRef OakTrees() {
    Piece p;
    Tree(p, {-0.7f, 0, 0}, 2.4f, kLeaf);
    Tree(p, {0.7f, 0, 0.3f}, 2.0f, kLeafDark);
    return p.Build();
}

gw::MeshRef GuardStatue() {
    Piece p;
    // The parts are stacked: the plinth ends at 0.6, the body runs from there to 1.3, and the head
    // from there to 1.7, where the cap sits.
    p.Add(shapes::Box({0.8f, 0.6f, 0.8f}, PartAt(kStone, {0, 0.3f, 0})));
    p.Add(shapes::Box({0.42f, 0.7f, 0.3f}, PartAt(kGold, {0, 0.95f, 0})));  // body
    p.Add(shapes::Sphere(0.2f, PartAt(kGold, {0, 1.5f, 0}), 8, 6));         // head
    p.Add(shapes::Cylinder(0.22f, 0.12f, PartAt(kGold, {0, 1.7f, 0}), 8));  // cap
    p.Add(shapes::Box({0.12f, 0.6f, 0.12f}, PartAt(kGold, {0.3f, 1.15f, 0}, {0, 0, -30})));
    return p.Build();
}

gw::MeshRef MarketStall() {
    Piece p;
    p.Add(shapes::Box({1.4f, 0.7f, 0.7f}, PartAt(kWood, {0, 0.35f, 0})));
    for (float x : {-0.65f, 0.65f})
        p.Add(shapes::Cylinder(0.04f, 1.5f, PartAt(kWood, {x, 0.75f, 0.3f}), 6));
    // Slats 0.36 wide are set 0.36 apart, so they meet without gaps and cover 1.44, a little more
    // than the counter's 1.4.
    for (int i = 0; i < 4; ++i)
        p.Add(shapes::Box(
            {0.36f, 0.05f, 0.9f},
            PartAt(i % 2 ? kWhite : kBlue, {-0.54f + 0.36f * i, 1.55f, 0.1f}, {-15, 0, 0})));
    // The goods are centred at 0.8 with a radius of 0.12, so they sink 0.02 into the counter at
    // 0.7 and do not seem to float.
    for (int i = 0; i < 3; ++i)
        p.Add(shapes::Sphere(0.12f, PartAt(i == 1 ? kYellow : kRed, {-0.4f + 0.4f * i, 0.8f, 0.1f}),
                             6, 4));
    return p.Build();
}

gw::MeshRef TownClock() {
    Piece p;
    p.Add(shapes::Cylinder(0.07f, 2.2f, PartAt(kIron, {0, 1.1f, 0}), 6));
    p.Add(shapes::Cylinder(0.36f, 0.15f, PartAt(kIron, {0, 2.3f, 0}, {90, 0, 0}), 12));
    // The white face is smaller across but thicker than the iron case, 0.17 against 0.15, so it
    // shows on both sides inside an iron rim. The hand is 0.2 deep and goes through both, so it is
    // seen from either side too.
    p.Add(shapes::Cylinder(0.3f, 0.17f, PartAt(kWhite, {0, 2.3f, 0}, {90, 0, 0}), 12));
    p.Add(shapes::Box({0.03f, 0.22f, 0.2f}, PartAt(kIron, {0, 2.38f, 0})));
    return p.Build();
}

gw::MeshRef Bunting() {
    Piece p;
    for (float x : {-3.2f, 3.2f})
        p.Add(shapes::Cylinder(0.05f, 2.6f, PartAt(kWood, {x, 1.3f, 0}), 6));
    p.Add(shapes::Box({6.4f, 0.03f, 0.03f}, PartAt(kWhite, {0, 2.45f, 0})));
    const C flags[] = {kRed, kYellow, kBlue, kGreen, kPink};
    // Fifteen flags 0.43 apart run from -3.0 to 3.02, between the poles at 3.2. The five colours
    // repeat by the remainder, and the triangle's tip has a negative y so that it hangs from the
    // line.
    for (int i = 0; i < 15; ++i) {
        const float x = -3.0f + 0.43f * static_cast<float>(i);
        p.Add(shapes::Extrude({{-0.15f, 0}, {0.15f, 0}, {0, -0.32f}}, 0.02f,
                              PartAt(flags[i % 5], {x, 2.45f, 0})));
    }
    return p.Build();
}

gw::MeshRef DuckPond() {
    Piece p;
    // Stretched 1.4 times along x, the round pond reaches 1.54 to either side and 1.1 to front and
    // back; the reeds at -1.3 and 1.4 still stand inside its edge.
    p.Add(shapes::Cylinder(1.1f, 0.08f, PartAt(kWater, {0, 0.04f, 0}, V(0), {1.4f, 1, 1}), 12));
    for (float x : {-0.5f, 0.4f}) {
        p.Add(
            shapes::Sphere(0.14f, PartAt(kYellow, {x, 0.15f, 0.1f}, V(0), {1.3f, 0.8f, 1}), 6, 4));
        // The head sits 0.15 towards +x from the body, so both ducks look the same way.
        p.Add(shapes::Sphere(0.08f, PartAt(kYellow, {x + 0.15f, 0.28f, 0.1f}), 6, 4));
    }
    for (float x : {-1.3f, 1.4f})
        p.Add(shapes::Cone(0.1f, 0.5f, PartAt(kLeafDark, {x, 0.25f, -0.3f}), 5));
    return p.Build();
}

gw::MeshRef TramStop() {
    Piece p;
    p.Add(shapes::Box({1.6f, 0.1f, 0.7f}, PartAt(kStone, {0, 0.05f, 0})));
    // Both posts and the pane stand at the back, at negative z, which keeps the front open towards
    // the square.
    for (float x : {-0.7f, 0.7f})
        p.Add(shapes::Cylinder(0.04f, 1.6f, PartAt(kGreen, {x, 0.85f, -0.25f}), 6));
    p.Add(shapes::Box({1.7f, 0.08f, 0.8f}, PartAt(kGreen, {0, 1.68f, 0})));
    p.Add(shapes::Box({1.4f, 1.1f, 0.04f}, PartAt({0.7f, 0.85f, 0.95f, 1.0f}, {0, 0.95f, -0.3f})));
    p.Add(shapes::Box({1.0f, 0.08f, 0.3f}, PartAt(kWood, {0, 0.45f, -0.1f})));
    p.Add(shapes::Cylinder(0.2f, 0.04f, PartAt(kYellow, {0.95f, 1.9f, 0}, {90, 0, 0}), 10));
    return p.Build();
}

gw::MeshRef Benches() {
    Piece p;
    for (float x : {-1.0f, 1.0f}) {
        p.Add(shapes::Box({1.0f, 0.08f, 0.35f}, PartAt(kWood, {x, 0.42f, 0})));
        // The backrest is on the -z side, so whoever sits there faces the front. The legs are 0.42
        // high and meet the middle of the seat board.
        p.Add(shapes::Box({1.0f, 0.3f, 0.06f}, PartAt(kWood, {x, 0.65f, -0.16f})));
        for (float dx : {-0.4f, 0.4f})
            p.Add(shapes::Box({0.06f, 0.42f, 0.3f}, PartAt(kIron, {x + dx, 0.21f, 0})));
    }
    return p.Build();
}

gw::MeshRef WishingWell() {
    Piece p;
    p.Add(shapes::Cylinder(0.5f, 0.6f, PartAt(kStone, {0, 0.3f, 0}), 10));
    // As in the fountain, the water ends just above the solid stone, at 0.605 over 0.6, or it
    // would be hidden inside.
    p.Add(shapes::Cylinder(0.4f, 0.05f, PartAt(kWater, {0, 0.58f, 0}), 10));
    for (float x : {-0.45f, 0.45f})
        p.Add(shapes::Cylinder(0.04f, 1.0f, PartAt(kWood, {x, 1.0f, 0}), 6));
    // The roof's eaves at 1.45 lie below the tops of the posts at 1.5, so the posts end inside the
    // roof.
    p.Add(shapes::Extrude({{-0.65f, 0}, {0.65f, 0}, {0, 0.4f}}, 0.7f, PartAt(kRed, {0, 1.45f, 0})));
    return p.Build();
}

gw::MeshRef PostBox() {
    Piece p;
    p.Add(shapes::Cylinder(0.22f, 1.0f, PartAt(kRed, {0, 0.5f, 0}), 10));
    // A ball of the body's own radius, centred on its top edge, rounds it off into a dome. The
    // slot reaches z = 0.235, just past the body's 0.22.
    p.Add(shapes::Sphere(0.22f, PartAt(kRed, {0, 1.0f, 0}), 10, 6));
    p.Add(shapes::Box({0.24f, 0.04f, 0.05f}, PartAt(kIron, {0, 0.8f, 0.21f})));
    return p.Build();
}

gw::MeshRef BirchTrees() {
    Piece p;
    for (int i = 0; i < 3; ++i) {
        const float x = -0.8f + 0.8f * static_cast<float>(i);
        // The remainder makes the middle tree taller, 2.5 against 2.2. The crown starts at 0.45 of
        // the height and the trunk ends at 0.6, so they overlap.
        const float h = 2.2f + 0.3f * static_cast<float>(i % 2);
        p.Add(shapes::Cylinder(0.07f, h * 0.6f, PartAt(kBirch, {x, h * 0.3f, 0}), 6));
        p.Add(shapes::Cone(0.4f, h * 0.6f, PartAt(kLeaf, {x, h * 0.75f, 0}), 6));
    }
    return p.Build();
}

gw::MeshRef Signpost() {
    Piece p;
    p.Add(shapes::Cylinder(0.05f, 1.8f, PartAt(kWood, {0, 0.9f, 0}), 6));
    const float yaws[] = {20.0f, -35.0f, 70.0f};
    const C boards[] = {kWhite, kYellow, kBlue};
    // The outline starts 0.05 behind the post's middle, so a board turned by its yaw swings about
    // the post and stays joined to it. The boards hang at 1.6, 1.3 and 1.0.
    for (int i = 0; i < 3; ++i)
        p.Add(shapes::Extrude(
            {{-0.05f, -0.1f}, {0.55f, -0.1f}, {0.7f, 0}, {0.55f, 0.1f}, {-0.05f, 0.1f}}, 0.04f,
            PartAt(boards[i], {0, 1.6f - 0.3f * i, 0}, {0, yaws[i], 0})));
    return p.Build();
}

gw::MeshRef Hedges() {
    Piece p;
    // Each hedge is 2.6 long and centred 2 from the middle, which leaves a way through from -0.7
    // to 0.7.
    for (float x : {-2.0f, 2.0f})
        p.Add(shapes::RoundedBox({2.6f, 0.6f, 0.5f}, 0.2f, PartAt(kLeafDark, {x, 0.3f, 0})));
    return p.Build();
}

gw::MeshRef BirdBath() {
    Piece p;
    p.Add(shapes::TaperedCylinder(0.2f, 0.08f, 0.8f, PartAt(kStone, {0, 0.4f, 0}), 8));
    // The foot narrows upward and the bowl widens, so the first radius is the lower one. The bowl
    // starts where the foot ends, at 0.8.
    p.Add(shapes::TaperedCylinder(0.15f, 0.45f, 0.15f, PartAt(kStone, {0, 0.87f, 0}), 10));
    p.Add(shapes::Cylinder(0.38f, 0.03f, PartAt(kWater, {0, 0.94f, 0}), 10));
    p.Add(shapes::Sphere(0.08f, PartAt(kBlue, {0.25f, 1.02f, 0}), 6, 4));
    return p.Build();
}

gw::MeshRef FlagPole() {
    Piece p;
    p.Add(shapes::Cylinder(0.06f, 4.2f, PartAt(kWhite, {0, 2.1f, 0}), 6));
    p.Add(shapes::Sphere(0.1f, PartAt(kGold, {0, 4.25f, 0}), 6, 4));
    // The cloth is centred at 0.55 and 1 wide, so its near edge at 0.05 touches the pole of radius
    // 0.06. The yellow patch is thicker than the cloth and shows on both sides.
    p.Add(shapes::Box({1.0f, 0.6f, 0.03f}, PartAt(kBlue, {0.55f, 3.85f, 0})));
    p.Add(shapes::Box({0.3f, 0.3f, 0.04f}, PartAt(kYellow, {0.55f, 3.85f, 0})));
    return p.Build();
}

gw::MeshRef PicnicTable() {
    Piece p;
    p.Add(shapes::Box({1.3f, 0.07f, 0.7f}, PartAt(kWood, {0, 0.7f, 0})));
    for (float z : {-0.55f, 0.55f})
        p.Add(shapes::Box({1.3f, 0.06f, 0.25f}, PartAt(kWood, {0, 0.4f, z})));
    for (float x : {-0.5f, 0.5f})
        p.Add(shapes::Box({0.07f, 0.7f, 1.3f}, PartAt(kBark, {x, 0.35f, 0}, {35, 0, 0})));
    p.Add(shapes::Box({0.6f, 0.02f, 0.4f}, PartAt(kRed, {0, 0.75f, 0})));
    return p.Build();
}

gw::MeshRef HayCart() {
    Piece p;
    p.Add(shapes::Box({1.4f, 0.3f, 0.8f}, PartAt(kWood, {0, 0.55f, 0})));
    p.Add(shapes::RoundedBox({1.3f, 0.5f, 0.7f}, 0.2f, PartAt(kStraw, {0, 0.9f, 0})));
    // Wheels of radius 0.35 are centred at 0.35, so they just touch the ground; the turn about x
    // lays their axle along z.
    for (float z : {-0.45f, 0.45f})
        p.Add(shapes::Cylinder(0.35f, 0.08f, PartAt(kBark, {-0.3f, 0.35f, z}, {90, 0, 0}), 10));
    p.Add(shapes::Box({0.8f, 0.06f, 0.06f}, PartAt(kBark, {1.05f, 0.5f, 0}, {0, 0, 15})));
    return p.Build();
}

gw::MeshRef Scarecrow() {
    Piece p;
    p.Add(shapes::Cylinder(0.05f, 1.8f, PartAt(kWood, {0, 0.9f, 0}), 6));
    // The bar is 1.2 wide and the coat 0.5, so 0.35 sticks out on each side as arms.
    p.Add(shapes::Box({1.2f, 0.08f, 0.08f}, PartAt(kWood, {0, 1.35f, 0})));
    p.Add(shapes::Box({0.5f, 0.6f, 0.25f}, PartAt(kBlue, {0, 1.2f, 0})));
    p.Add(shapes::Sphere(0.2f, PartAt(kStraw, {0, 1.75f, 0}), 8, 5));
    p.Add(shapes::Cone(0.3f, 0.35f, PartAt(kBark, {0, 2.0f, 0}), 8));
    return p.Build();
}

gw::MeshRef Windsock() {
    Piece p;
    p.Add(shapes::Cylinder(0.05f, 3.0f, PartAt(kIron, {0, 1.5f, 0}), 6));
    // Four pieces make one tapering sock: each begins with the radius the last one ended with, 0.2
    // to 0.17, then 0.17 to 0.14, down to 0.08. They are 0.3 long and 0.3 apart, and each hangs
    // 0.04 lower than the one before.
    for (int i = 0; i < 4; ++i)
        p.Add(shapes::TaperedCylinder(
            0.2f - 0.03f * i, 0.17f - 0.03f * i, 0.3f,
            PartAt(i % 2 ? kWhite : kRed, {0.25f + 0.3f * i, 2.85f - 0.04f * i, 0}, {0, 0, 95}),
            8));
    return p.Build();
}

gw::MeshRef Balloon() {
    Piece p;
    p.Add(shapes::Sphere(0.9f, PartAt(kRed, {0, 4.8f, 0}, V(0), {1, 1.15f, 1}), 10, 8));
    // The yellow ball is narrow in x but slightly larger than the red one in y and z, so it comes
    // through as a stripe over the middle. With equal sizes the two surfaces would flicker.
    p.Add(shapes::Sphere(0.91f, PartAt(kYellow, {0, 4.8f, 0}, V(0), {0.45f, 1.16f, 1.01f}), 10, 8));
    // Turned upside down, the cone closes the balloon towards the basket, which hangs about 3 over
    // the ground.
    p.Add(shapes::Cone(0.5f, 0.5f, PartAt(kRed, {0, 3.75f, 0}, {180, 0, 0}), 8));
    p.Add(shapes::Box({0.45f, 0.35f, 0.45f}, PartAt(kWood, {0, 3.2f, 0})));
    return p.Build();
}

struct Spot {
    // The function that builds the mesh, called once when the decoration is placed.
    gw::MeshRef (*mesh)();
    V at;  // on the town's square, in front of the buildings, or at its sides
    float yaw;
};

}  // namespace

// Makes the decorations as hidden children of the town's root, so their positions are in the
// town's space and turn with it. The table must have one row for each of TownDecorations::kCount:
// a row too many does not compile, and a missing one would leave a null function for the loop to
// call.
std::vector<gw::SceneObject*> BuildTownDecor(gw::SceneObject& townRoot) {
    // In the order of the economy's list; the front of the square faces +z.
    const Spot spots[TownDecorations::kCount] = {
        {Fountain, {0.6f, 0, 3.3f}, 0},      {LampPosts, {0.4f, 0, 4.2f}, 0},
        {FlowerBeds, {0.5f, 0, 2.6f}, 0},    {Bandstand, {-5.0f, 0, 4.9f}, 0},
        {OakTrees, {-7.0f, 0, 2.6f}, 0},     {GuardStatue, {-2.4f, 0, 3.2f}, 0},
        {MarketStall, {3.6f, 0, 3.1f}, -10}, {TownClock, {-1.1f, 0, 3.6f}, 0},
        {Bunting, {0.5f, 0, 2.9f}, 0},       {DuckPond, {5.6f, 0, 5.6f}, 0},
        {TramStop, {6.2f, 0, 3.4f}, -20},    {Benches, {0.5f, 0, 5.2f}, 0},
        {WishingWell, {-4.2f, 0, 3.3f}, 0},  {PostBox, {2.3f, 0, 3.5f}, 0},
        {BirchTrees, {7.2f, 0, 1.6f}, 0},    {Signpost, {-6.6f, 0, 6.2f}, 20},
        {Hedges, {0.5f, 0, 6.3f}, 0},        {BirdBath, {2.8f, 0, 5.0f}, 0},
        {FlagPole, {-3.7f, 0, -4.6f}, 0},    {PicnicTable, {-2.6f, 0, 5.6f}, 15},
        {HayCart, {-3.8f, 0, 7.0f}, 30},     {Scarecrow, {2.0f, 0, 7.2f}, -20},
        {Windsock, {-1.0f, 0, -4.8f}, 0},    {Balloon, {3.5f, 0, -5.0f}, 0},
    };
    std::vector<gw::SceneObject*> made;
    for (int i = 0; i < TownDecorations::kCount; ++i) {
        const Spot& spot = spots[i];
        gw::MeshRenderer* piece = scenekit::MakeProp(townRoot, "decoration" + std::to_string(i),
                                                     spot.mesh(), spot.at, {0, spot.yaw, 0});
        piece->Object().SetActive(false);
        // The object is recorded even though it is hidden, so that it can be switched on later
        // through this list.
        made.push_back(&piece->Object());
    }
    return made;
}
