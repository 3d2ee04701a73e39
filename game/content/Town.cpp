/*
 * Models the town from simple coloured shapes and places it in the world. One function per
 * building fills a Builder and returns a shared mesh; BuildTown then walks a table of plots, makes
 * a prop and a shadow from each mesh, and hides it until it is earned. The old wall and the
 * pavement are made visible, and the decorations come from BuildTownDecor under the same root. A
 * building's place in the table is its number in the returned list, so the order of the rows
 * matters to whoever shows them.
 */
#include "game/content/Town.h"

#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/StaticBatch.h"
#include "game/content/SceneKit.h"
#include "game/content/TownDecor.h"

namespace {

using gw::MeshBuilder;
using scenekit::PartAt;
namespace shapes = gw::shapes;
using V = glm::vec3;

namespace tone {
constexpr glm::vec4 kCream{0.97f, 0.92f, 0.8f, 1.0f};
constexpr glm::vec4 kRed{0.86f, 0.3f, 0.26f, 1.0f};
constexpr glm::vec4 kBrick{0.74f, 0.36f, 0.28f, 1.0f};
constexpr glm::vec4 kBlue{0.3f, 0.52f, 0.82f, 1.0f};
constexpr glm::vec4 kSky{0.62f, 0.8f, 0.95f, 1.0f};
constexpr glm::vec4 kYellow{0.98f, 0.82f, 0.36f, 1.0f};
constexpr glm::vec4 kPink{0.96f, 0.66f, 0.72f, 1.0f};
constexpr glm::vec4 kMint{0.58f, 0.84f, 0.68f, 1.0f};
constexpr glm::vec4 kGreen{0.3f, 0.62f, 0.36f, 1.0f};
constexpr glm::vec4 kWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kSlate{0.36f, 0.4f, 0.5f, 1.0f};
constexpr glm::vec4 kWood{0.72f, 0.5f, 0.3f, 1.0f};
constexpr glm::vec4 kWoodDark{0.5f, 0.33f, 0.2f, 1.0f};
constexpr glm::vec4 kGlass{0.55f, 0.75f, 0.9f, 1.0f};
constexpr glm::vec4 kStone{0.64f, 0.63f, 0.6f, 1.0f};
constexpr glm::vec4 kStoneDark{0.5f, 0.49f, 0.47f, 1.0f};
constexpr glm::vec4 kMoss{0.45f, 0.58f, 0.32f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kPavement{0.8f, 0.77f, 0.7f, 1.0f};
}  // namespace tone

// A building's pieces, with its front at +z and its foot at y = 0.
class Builder {
public:
    // A block of walls standing on the ground.
    void Walls(V size, glm::vec4 color, V at = V(0.0f)) {
        // A box is centred on its position, so it is raised by half its height to put its foot on
        // the ground: walls 1.5 high are centred at 0.75.
        b.Add(0, shapes::Box(size, PartAt(color, at + V(0, size.y * 0.5f, 0))));
    }
    // A gable roof along x over walls `width` wide and `depth` deep, eaves at `y`.
    void Gable(float width, float depth, float y, float rise, glm::vec4 color, V at = V(0.0f)) {
        // The roof reaches 0.15 past the walls on each side, and the 0.3 added to the depth does
        // the same at front and back. Over walls 1.8 wide the triangle runs from -1.05 to 1.05. It
        // lies in x and y and is drawn out along z.
        const float w = width * 0.5f + 0.15f;
        b.Add(0, shapes::Extrude({{-w, 0}, {w, 0}, {0, rise}}, depth + 0.3f,
                                 PartAt(color, at + V(0, y, 0))));
    }
    // A window on the front face (z = `front`), with a white frame.
    void Window(float x, float y, float front, glm::vec2 size = {0.36f, 0.42f}) {
        // The frame is 0.1 larger than the pane, which leaves a white border of 0.05 around it.
        // The pane's surface must stand in front of the frame's or it would vanish inside it: it
        // ends at front + 0.04, the frame at front + 0.02.
        b.Add(0, shapes::Box({size.x + 0.1f, size.y + 0.1f, 0.04f},
                             PartAt(tone::kWhite, {x, y, front})));
        b.Add(0, shapes::Box({size.x, size.y, 0.06f}, PartAt(tone::kGlass, {x, y, front + 0.01f})));
    }
    void Door(float x, float front, glm::vec4 color = tone::kWoodDark, float height = 0.8f) {
        // The door's centre is half its height up, so its foot meets the ground at any height, and
        // the knob stays at its middle.
        b.Add(0, shapes::Box({0.42f, height, 0.06f}, PartAt(color, {x, height * 0.5f, front})));
        b.Add(0, shapes::Sphere(0.03f,
                                PartAt(tone::kGold, {x + 0.13f, height * 0.5f, front + 0.04f})));
    }
    // A striped awning over the front.
    void Awning(float width, float y, float front, glm::vec4 a, glm::vec4 c) {
        // The count is rounded down and the stripes are then widened to fill the front exactly:
        // 2.1 / 0.25 gives 8 stripes of 0.2625. The width must be at least 0.25, or there would be
        // no stripe to divide by.
        const int stripes = static_cast<int>(width / 0.25f);
        const float step = width / static_cast<float>(stripes);
        // Colours alternate beginning with `a`. The half step centres each stripe in its share of
        // the width, counted from the left end at -width / 2.
        for (int i = 0; i < stripes; ++i)
            b.Add(0, shapes::Box({step, 0.05f, 0.5f},
                                 PartAt(i % 2 ? c : a,
                                        {-width * 0.5f + step * (static_cast<float>(i) + 0.5f), y,
                                         front + 0.2f},
                                        {-25.0f, 0, 0})));
    }
    void Add(gw::Mesh part) { b.Add(0, std::move(part)); }
    gw::MeshRef Build() { return b.BuildShared(); }

private:
    MeshBuilder b;
};

// A cottage: cream walls, a red gable roof, a chimney.
gw::MeshRef Cottage() {
    Builder b;
    b.Walls({1.8f, 1.5f, 1.5f}, tone::kCream);
    b.Gable(1.8f, 1.5f, 1.5f, 0.9f, tone::kRed);
    // The chimney runs from 1.85 to 2.45. Its foot is sunk under the roof's slope, which is about
    // 1.97 high at x = 0.5, and its top just clears the ridge at 2.4.
    b.Add(shapes::Box({0.25f, 0.6f, 0.25f}, PartAt(tone::kBrick, {0.5f, 2.15f, -0.2f})));
    // The wall's front is at 0.75, so 0.76 sets the door and window slightly proud of it with
    // their backs still sunk in the wall. The other houses follow the same habit: half the depth
    // of the walls plus a little.
    b.Door(-0.35f, 0.76f);
    b.Window(0.4f, 0.9f, 0.76f);
    return b.Build();
}

// A bakery: yellow, a striped awning and a round bread sign.
gw::MeshRef Bakery() {
    Builder b;
    b.Walls({2.0f, 1.9f, 1.6f}, tone::kYellow);
    b.Add(shapes::Box({2.15f, 0.15f, 1.75f}, PartAt(tone::kWoodDark, {0, 1.95f, 0})));
    b.Awning(2.0f, 1.35f, 0.8f, tone::kRed, tone::kWhite);
    b.Window(0.45f, 0.75f, 0.81f, {0.7f, 0.6f});
    b.Door(-0.5f, 0.81f, tone::kRed);
    // Turned by 90 degrees about x, the flat cylinder shows its round face to the front. The loaf
    // is a sphere flattened along z, and it bulges out of the board to 0.97.
    b.Add(shapes::Cylinder(0.28f, 0.06f, PartAt(tone::kWood, {0, 1.65f, 0.84f}, {90, 0, 0})));
    b.Add(shapes::Sphere(0.16f, PartAt(tone::kGold, {0, 1.65f, 0.89f}, V(0), {1.3f, 0.8f, 0.5f})));
    return b.Build();
}

// A narrow tower house with a pointed blue roof.
gw::MeshRef TowerHouse() {
    Builder b;
    b.Walls({1.3f, 3.0f, 1.3f}, tone::kSky);
    // A cone with four sides makes the pyramid. It is centred at 3.7 and 1.4 high, so its base
    // rests on the walls at 3.0.
    b.Add(shapes::Cone(1.0f, 1.4f, PartAt(tone::kBlue, {0, 3.7f, 0}, V(0), {1.0f, 1.0f, 1.0f}), 4));
    for (float y : {0.9f, 1.8f, 2.55f}) b.Window(0, y, 0.66f, {0.32f, 0.4f});
    b.Door(0.0f, 0.66f, tone::kBlue, 0.6f);
    return b.Build();
}

// A grocer's: a flat roof, a wide shop window, a green awning and crates of fruit.
gw::MeshRef Grocer() {
    Builder b;
    b.Walls({2.1f, 1.7f, 1.5f}, tone::kMint);
    b.Add(shapes::Box({2.2f, 0.2f, 1.6f}, PartAt(tone::kWhite, {0, 1.8f, 0})));
    b.Window(-0.35f, 0.85f, 0.76f, {1.0f, 0.7f});
    b.Door(0.65f, 0.76f, tone::kGreen);
    b.Awning(2.1f, 1.45f, 0.76f, tone::kGreen, tone::kWhite);
    for (float x : {-0.7f, -0.1f}) {
        b.Add(shapes::Box({0.5f, 0.3f, 0.35f}, PartAt(tone::kWood, {x, 0.15f, 1.05f})));
        // The flattened sphere reaches from 0.23 to 0.43 and the crate ends at 0.3, so only the
        // upper part shows, as a heap of fruit. The test on x gives the left crate red fruit and
        // the other gold.
        b.Add(shapes::Sphere(0.2f, PartAt(x < -0.5f ? tone::kRed : tone::kGold, {x, 0.33f, 1.05f},
                                          V(0), {1.1f, 0.5f, 0.8f})));
    }
    return b.Build();
}

// A red barn with a dark roof and a white cross on its doors.
gw::MeshRef Barn() {
    Builder b;
    b.Walls({2.1f, 1.6f, 1.8f}, tone::kBrick);
    b.Gable(2.1f, 1.8f, 1.6f, 1.1f, tone::kSlate);
    // The doors are layers that must keep their order: the white panel ends at z = 0.935, the
    // smaller red one at 0.95 and the crossed bars at 0.97. The white that is left around the red
    // forms the border.
    b.Add(shapes::Box({0.9f, 1.0f, 0.05f}, PartAt(tone::kWhite, {0, 0.5f, 0.91f})));
    b.Add(shapes::Box({0.8f, 0.9f, 0.06f}, PartAt(tone::kRed, {0, 0.5f, 0.92f})));
    for (float r : {45.0f, -45.0f})
        b.Add(
            shapes::Box({1.15f, 0.08f, 0.04f}, PartAt(tone::kWhite, {0, 0.5f, 0.95f}, {0, 0, r})));
    b.Window(0, 2.05f, 0.91f, {0.35f, 0.35f});
    return b.Build();
}

// The town hall: wide and white, columns, a pediment and a clock.
gw::MeshRef TownHall() {
    Builder b;
    b.Walls({2.8f, 2.0f, 1.8f}, tone::kCream);
    b.Add(shapes::Box({3.0f, 0.2f, 2.0f}, PartAt(tone::kWhite, {0, 2.1f, 0})));
    b.Gable(2.7f, 1.8f, 2.2f, 0.7f, tone::kWhite);
    b.Add(shapes::Box({3.0f, 0.15f, 2.3f}, PartAt(tone::kStone, {0, 0.07f, 0.2f})));
    // The columns stand at -1.05, -0.35, 0.35 and 1.05. They run from 0.15 to 2.05, from the top
    // of the step into the underside of the slab.
    for (int i = 0; i < 4; ++i)
        b.Add(shapes::Cylinder(
            0.1f, 1.9f, PartAt(tone::kWhite, {-1.05f + 0.7f * static_cast<float>(i), 1.1f, 1.1f})));
    // The roof's front face is at 1.05, so the clock has to sit beyond it. The disc, the smaller
    // dark face and the hand end at 1.145, 1.16 and 1.18, each in front of the one before.
    b.Add(shapes::Cylinder(0.28f, 0.05f, PartAt(tone::kWhite, {0, 2.55f, 1.12f}, {90, 0, 0})));
    b.Add(shapes::Cylinder(0.22f, 0.06f, PartAt(tone::kSlate, {0, 2.55f, 1.13f}, {90, 0, 0})));
    b.Add(shapes::Box({0.03f, 0.16f, 0.02f}, PartAt(tone::kGold, {0, 2.6f, 1.17f})));
    b.Door(0.0f, 0.91f, tone::kBlue, 1.0f);
    b.Window(-0.7f, 1.1f, 0.91f);
    b.Window(0.7f, 1.1f, 0.91f);
    return b.Build();
}

// A pink café with parasols out front.
gw::MeshRef Cafe() {
    Builder b;
    b.Walls({1.9f, 1.8f, 1.5f}, tone::kPink);
    b.Gable(1.9f, 1.5f, 1.8f, 0.6f, tone::kWhite);
    b.Window(-0.4f, 0.9f, 0.76f, {0.6f, 0.55f});
    b.Door(0.5f, 0.76f, tone::kWhite);
    for (float x : {-0.5f, 0.55f}) {
        // The pole, the shade and the table top share one x and z, with the table halfway up the
        // pole.
        b.Add(shapes::Cylinder(0.03f, 0.9f, PartAt(tone::kWhite, {x, 0.45f, 1.35f})));
        b.Add(shapes::Cone(0.45f, 0.25f,
                           PartAt(x < 0 ? tone::kRed : tone::kMint, {x, 0.98f, 1.35f}), 8));
        b.Add(shapes::Cylinder(0.22f, 0.05f, PartAt(tone::kWhite, {x, 0.45f, 1.35f})));
    }
    return b.Build();
}

// A windmill: a tapered tower, a cap and four sails.
gw::MeshRef Windmill() {
    Builder b;
    b.Add(shapes::TaperedCylinder(0.75f, 0.5f, 2.6f, PartAt(tone::kWhite, {0, 1.3f, 0}), 8));
    b.Add(shapes::Cone(0.62f, 0.7f, PartAt(tone::kRed, {0, 2.95f, 0}), 8));
    b.Door(0.0f, 0.72f, tone::kWoodDark, 0.7f);
    b.Window(0.0f, 1.7f, 0.6f, {0.25f, 0.3f});
    b.Add(shapes::Cylinder(0.1f, 0.3f, PartAt(tone::kWoodDark, {0, 2.5f, 0.65f}, {90, 0, 0})));
    // The sails are a quarter turn apart, starting 20 degrees off upright. Each is centred 0.7
    // from the hub at (0, 2.5) and turned by -a so that its long side points outward; the first
    // lands at about x = 0.24, y = 3.16. At 1.2 long, a sail runs from 0.1 to 1.3 from the hub's
    // middle.
    for (int i = 0; i < 4; ++i) {
        const float a = 20.0f + 90.0f * static_cast<float>(i);
        const float r = glm::radians(a);
        b.Add(shapes::Box({0.28f, 1.2f, 0.03f},
                          PartAt(tone::kWood, {0.7f * std::sin(r), 2.5f + 0.7f * std::cos(r), 0.8f},
                                 {0, 0, -a})));
    }
    return b.Build();
}

// A three-storey house of flats, with balconies.
gw::MeshRef Flats() {
    Builder b;
    b.Walls({1.9f, 3.3f, 1.5f}, {0.62f, 0.7f, 0.86f, 1.0f});
    b.Add(shapes::Box({2.0f, 0.15f, 1.6f}, PartAt(tone::kSlate, {0, 3.37f, 0})));
    for (int floor = 0; floor < 3; ++floor) {
        // The storeys' windows are centred at 0.6, 1.65 and 2.7. A balcony 0.32 lower sits just
        // under the window frame, which reaches 0.275 down; the ground floor has the door there
        // instead.
        const float y = 0.6f + 1.05f * static_cast<float>(floor);
        for (float x : {-0.5f, 0.5f}) b.Window(x, y, 0.76f, {0.38f, 0.45f});
        if (floor > 0)
            b.Add(shapes::Box({1.7f, 0.06f, 0.3f}, PartAt(tone::kWhite, {0, y - 0.32f, 0.9f})));
    }
    b.Door(0.0f, 0.76f, tone::kSlate, 0.55f);
    return b.Build();
}

// The clock tower: tall brick, clock faces, a pyramid roof with a gold tip.
gw::MeshRef ClockTower() {
    Builder b;
    b.Walls({1.3f, 4.2f, 1.3f}, tone::kBrick);
    b.Add(shapes::Box({1.45f, 0.2f, 1.45f}, PartAt(tone::kStone, {0, 4.25f, 0})));
    b.Add(shapes::Cone(1.05f, 1.3f, PartAt(tone::kSlate, {0, 5.0f, 0}, {0, 45, 0}), 4));
    b.Add(shapes::Sphere(0.12f, PartAt(tone::kGold, {0, 5.7f, 0})));
    b.Add(shapes::Cylinder(0.42f, 0.05f, PartAt(tone::kWhite, {0, 3.5f, 0.66f}, {90, 0, 0})));
    // The hands are boxes shifted by nearly half their length, so that both start near the clock's
    // middle at y = 3.5: one reaches up to 3.75, the other sideways to x = 0.2.
    b.Add(shapes::Box({0.04f, 0.3f, 0.02f}, PartAt(tone::kSlate, {0, 3.6f, 0.7f})));
    b.Add(shapes::Box({0.22f, 0.04f, 0.02f}, PartAt(tone::kSlate, {0.09f, 3.5f, 0.7f})));
    b.Door(0.0f, 0.66f, tone::kWoodDark, 0.9f);
    b.Window(0.0f, 2.0f, 0.66f, {0.3f, 0.5f});
    return b.Build();
}

// The old wall: weathered stones with a gap and moss, in the way of the town's growth.
gw::MeshRef OldWall() {
    Builder b;
    const float length = 11.0f;
    int i = 0;
    // Stones are placed 0.7 apart and are 0.68 wide, which leaves thin joints. Sixteen places fit,
    // numbered 0 to 15.
    for (float x = -length * 0.5f; x < length * 0.5f; x += 0.7f, ++i) {
        // The height varies by the stone's number instead of by chance, so the wall is the same in
        // each run: 1.1, 1.45, 1.33, 1.22, then again from 1.1.
        const float h = 1.1f + 0.35f * static_cast<float>((i * 7) % 4) / 3.0f;
        // Skipping the stone still advances x and i in the loop's head, so the gap is one place
        // wide, from x = 0.1 to 0.8.
        if (i == 8) continue;  // a gap where stones fell
        b.Add(shapes::Box({0.68f, h, 0.55f},
                          PartAt(i % 2 ? tone::kStone : tone::kStoneDark, {x + 0.35f, h * 0.5f, 0},
                                 {0, 0, static_cast<float>((i % 3) - 1) * 2.0f})));
        if (i % 3 == 0)
            b.Add(shapes::Box({0.5f, 0.1f, 0.6f}, PartAt(tone::kMoss, {x + 0.35f, h + 0.03f, 0})));
    }
    // The fallen stone lies at x = 0.6 in front of that gap. It is tied to stone 8 by the factor
    // 8, so moving the gap means changing both.
    b.Add(shapes::Box({0.6f, 0.4f, 0.5f},
                      PartAt(tone::kStoneDark, {-5.0f + 0.7f * 8.0f, 0.2f, 0.6f}, {0, 20, 8})));
    return b.Build();
}

// The pavement lies 0.01 over the ground so that the two do not flicker through each other, and
// under the shadow patches at 0.015.
gw::MeshRef Square() {
    MeshBuilder b;
    b.Add(0, shapes::Plane(14.0f, 9.0f, PartAt(tone::kPavement, {0, 0.01f, -0.5f})));
    return b.BuildShared();
}

}  // namespace

// Builds the whole town under one root that carries its place and turn, so the positions below are
// in the town's own space with the fronts towards +z. The returned pointers refer to objects in
// the scene.
TownParts BuildTown(gw::SceneObject& world) {
    gw::SceneObject* root = scenekit::MakeObject(world, "Town", town::kCentre, {0, town::kYaw, 0});
    root->Add<gw::Static>();  // scenery: a building shown on an upgrade merges it anew
    scenekit::MakeProp(*root, "Square", Square());
    // Two rows: the first five in front, the rest behind, where the old wall stands.
    struct Plot {
        gw::MeshRef (*mesh)();
        glm::vec3 at;
        float yaw;
    };
    // The row number becomes both the object's name and its index in parts.buildings. Rows 5 to 9
    // stand behind the old wall at z = -0.6, so moving a row changes which building appears at a
    // step and whether the wall is in its way.
    const Plot plots[] = {{Cottage, {-0.5f, 0, 1.5f}, 0},    {Bakery, {1.9f, 0, 1.6f}, -6},
                          {TowerHouse, {-2.6f, 0, 1.3f}, 8}, {Grocer, {4.3f, 0, 1.3f}, -12},
                          {Barn, {-5.0f, 0, 1.0f}, 14},      {TownHall, {0.6f, 0, -2.6f}, 0},
                          {Cafe, {3.6f, 0, -2.3f}, -8},      {Windmill, {-2.4f, 0, -2.4f}, 10},
                          {Flats, {6.0f, 0, -2.0f}, -16},    {ClockTower, {-4.8f, 0, -2.8f}, 14}};
    TownParts parts;
    for (size_t i = 0; i < std::size(plots); ++i) {
        gw::MeshRenderer* house =
            scenekit::MakeProp(*root, "building" + std::to_string(i), plots[i].mesh(), plots[i].at,
                               {0, plots[i].yaw, 0});
        // The shadow is a child of the house and is hidden and shown along with it.
        scenekit::MakeShadow(house->Object(), {1.5f, 1.3f});
        house->Object().SetActive(false);
        parts.buildings.push_back(&house->Object());
    }
    parts.oldWall = &scenekit::MakeProp(*root, "oldWall", OldWall(), {0.5f, 0, -0.6f})->Object();
    parts.decorations = BuildTownDecor(*root);
    return parts;
}
