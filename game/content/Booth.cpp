#include "game/content/Booth.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/render/StaticBatch.h"
#include "game/Constants.h"
#include "game/content/CardDetails.h"
#include "game/content/Effects.h"
#include "game/content/SceneKit.h"
#include "game/content/UiKit.h"
#include "game/content/VisitorLook.h"

namespace {

using gw::Bounds;
using gw::MeshBuilder;
using gw::Pose;
namespace shapes = gw::shapes;

namespace tone {
constexpr glm::vec4 kGrass{0.55f, 0.78f, 0.38f, 1.0f};
constexpr glm::vec4 kGrassDark{0.47f, 0.7f, 0.33f, 1.0f};
constexpr glm::vec4 kRoad{0.72f, 0.7f, 0.66f, 1.0f};
constexpr glm::vec4 kRoadLine{0.95f, 0.93f, 0.86f, 1.0f};
constexpr glm::vec4 kWall{0.96f, 0.91f, 0.8f, 1.0f};
constexpr glm::vec4 kTrim{0.22f, 0.45f, 0.72f, 1.0f};
constexpr glm::vec4 kRoof{0.86f, 0.3f, 0.26f, 1.0f};
constexpr glm::vec4 kWood{0.72f, 0.5f, 0.3f, 1.0f};
constexpr glm::vec4 kWoodDark{0.5f, 0.33f, 0.2f, 1.0f};
constexpr glm::vec4 kMetal{0.55f, 0.58f, 0.63f, 1.0f};
constexpr glm::vec4 kStripeRed{0.9f, 0.22f, 0.2f, 1.0f};
constexpr glm::vec4 kWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kLeaf{0.3f, 0.62f, 0.3f, 1.0f};
constexpr glm::vec4 kLeafLight{0.42f, 0.72f, 0.34f, 1.0f};
constexpr glm::vec4 kTrunk{0.5f, 0.34f, 0.22f, 1.0f};
constexpr glm::vec4 kGateGreen{0.3f, 0.7f, 0.35f, 1.0f};
constexpr glm::vec4 kPaper{0.99f, 0.97f, 0.9f, 1.0f};
constexpr glm::vec4 kGlass{0.7f, 0.86f, 0.95f, 1.0f};
}  // namespace tone

void MarkStatic(gw::MeshRenderer* prop) {
    prop->Object().Add<gw::Static>();
}

gw::PartStyle At(glm::vec4 color, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f),
                 glm::vec3 scale = glm::vec3(1.0f)) {
    return {.color = color, .transform = Pose(position, euler, scale)};
}

// The grass square under everything, just below the roads and patches on it.
constexpr float kGrassSize = 60.0f, kGrassY = -0.01f;

gw::MeshRef GroundMesh() {
    MeshBuilder b;
    b.Add(0, shapes::Plane(kGrassSize, kGrassSize, At(tone::kGrass, {0.0f, kGrassY, 0.0f})));
    // The road the queue stands on, and the two ways out of the checkpoint.
    b.Add(0, shapes::Plane(4.6f, 30.0f, At(tone::kRoad, {0.5f, 0.0f, -12.0f})));
    b.Add(0, shapes::Plane(14.0f, 3.0f, At(tone::kRoad, {-7.5f, 0.0f, 3.2f}, {0.0f, 45.0f, 0.0f})));
    b.Add(0, shapes::Plane(14.0f, 3.0f, At(tone::kRoad, {7.5f, 0.0f, 3.2f}, {0.0f, -45.0f, 0.0f})));
    for (int i = 0; i < 10; ++i)
        b.Add(0, shapes::Plane(
                     0.14f, 1.0f,
                     At(tone::kRoadLine, {-0.9f, 0.005f, -3.0f - 2.4f * static_cast<float>(i)})));
    for (int i = 0; i < 14; ++i) {
        float x = -9.0f + static_cast<float>(i % 7) * 3.0f;
        float z = -6.0f - static_cast<float>(i / 7) * 9.0f + static_cast<float>(i % 3);
        if (x > -2.5f && x < 3.5f) continue;
        b.Add(0, shapes::Plane(2.2f, 1.6f, At(tone::kGrassDark, {x, 0.0f, z}, {0, 20.0f * i, 0})));
    }
    return b.BuildShared();
}

// The guard's booth: a kiosk open in front from the counter up to a header beam under a
// high roof (so the guard sees the rule board over the queue), closed on the other three
// sides, with a door at the back that stands open: the camera comes in and goes out
// through it. Its solid parts are booth::Walls(); the rest is detail in the low-poly style
// (window frames, the roof's edge, the door's frame and leaf, an awning and the desk).
// Stripes and trims stand a little proud of what they lie on and end clear of it: no two
// faces share a plane.
void AddWalls(MeshBuilder& b) {
    const glm::vec4 tones[] = {tone::kWall, tone::kWood, tone::kRoof, tone::kWoodDark};
    for (const booth::Wall& wall : booth::Walls())
        b.Add(0, shapes::Box(wall.box.Size(),
                             At(tones[static_cast<int>(wall.tone)], wall.box.Center())));
}

// A framed window on a face of a side wall, `face` the face's x and `out` (-1 or 1) the way
// out of the wall there: the same frame shows outside and, seen from the desk, inside.
void AddWindow(MeshBuilder& b, float face, float out) {
    const float y = 1.8f, z = 3.0f, height = 0.8f, width = 1.1f;
    b.Add(0, shapes::Box({0.02f, height, width}, At(tone::kGlass, {face + out * 0.01f, y, z})));
    const float frame = face + out * 0.035f;
    for (float dy : {-1.0f, 1.0f})
        b.Add(0, shapes::Box({0.06f, 0.08f, width + 0.16f},
                             At(tone::kTrim, {frame, y + dy * (height + 0.08f) * 0.5f, z})));
    for (float dz : {-1.0f, 1.0f})
        b.Add(0, shapes::Box({0.06f, height, 0.08f},
                             At(tone::kTrim, {frame, y, z + dz * (width + 0.08f) * 0.5f})));
    b.Add(0, shapes::Box({0.04f, height, 0.05f}, At(tone::kTrim, {frame - out * 0.01f, y, z})));
    b.Add(0, shapes::Box({0.16f, 0.05f, width + 0.3f},
                         At(tone::kWood, {face + out * 0.08f, y - height * 0.5f - 0.1f, z})));
}

void AddSideWindows(MeshBuilder& b) {
    const float half = booth::kWallThickness * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        AddWindow(b, side * (booth::kSideX + half), side);
        AddWindow(b, side * (booth::kSideX - half), -side);
    }
}

// The roof's edge: a blue fascia round the sides and back of the roof slab with a white
// lip along its top.
void AddRoofEdge(MeshBuilder& b) {
    const Bounds roof = booth::RoofSlab();
    const float y = roof.Center().y, depth = roof.Size().z;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (roof.max.x + 0.03f);
        b.Add(0, shapes::Box({0.06f, 0.24f, depth + 0.12f},
                             At(tone::kTrim, {x, y, roof.Center().z + 0.0f})));
        b.Add(0, shapes::Box({0.1f, 0.05f, depth + 0.16f},
                             At(tone::kWhite, {x, y + 0.145f, roof.Center().z})));
    }
    b.Add(0, shapes::Box({roof.Size().x + 0.12f, 0.24f, 0.06f},
                         At(tone::kTrim, {0.0f, y, roof.max.z + 0.03f})));
    b.Add(0, shapes::Box({roof.Size().x + 0.16f, 0.05f, 0.1f},
                         At(tone::kWhite, {0.0f, y + 0.145f, roof.max.z + 0.03f})));
}

// The back door: a frame round the doorway and the leaf, swung out flat against the wall
// on the side away from the camera's way round, with its panels and knob.
void AddBackDoor(MeshBuilder& b) {
    const float outside = booth::kBackZ + booth::kWallThickness * 0.5f;
    const float half = booth::kDoorWidth * 0.5f, top = booth::kDoorHeight;
    for (float side : {-1.0f, 1.0f})
        b.Add(0, shapes::Box({0.1f, top + 0.05f, 0.06f},
                             At(tone::kTrim,
                                {side * (half + 0.05f), (top + 0.05f) * 0.5f, outside + 0.03f})));
    b.Add(0, shapes::Box({booth::kDoorWidth + 0.2f, 0.1f, 0.06f},
                         At(tone::kTrim, {0.0f, top + 0.05f, outside + 0.03f})));
    const glm::mat4 leaf = Pose({-half - 0.1f, 0.0f, outside + 0.1f}, {0.0f, -160.0f, 0.0f});
    const auto onLeaf = [&leaf](glm::vec4 color, glm::vec3 at) {
        return gw::PartStyle{.color = color, .transform = leaf * Pose(at)};
    };
    const float width = booth::kDoorWidth - 0.04f, height = top - 0.04f;
    b.Add(0, shapes::Box({width, height, 0.05f},
                         onLeaf(tone::kWood, {width * 0.5f, height * 0.5f, 0.0f})));
    for (float y : {0.65f, 1.6f})
        for (float face : {-1.0f, 1.0f})
            b.Add(0, shapes::Box({width - 0.3f, 0.7f, 0.02f},
                                 onLeaf(tone::kWoodDark, {width * 0.5f, y, face * 0.035f})));
    for (float face : {-1.0f, 1.0f})
        b.Add(0,
              shapes::Sphere(0.045f, onLeaf(tone::kMetal, {width - 0.12f, 1.05f, face * 0.06f})));
}

gw::MeshRef BoothMesh() {
    MeshBuilder b;
    const float front = booth::kFront, top = booth::kWindowTop, roof = booth::kRoofY;
    AddWalls(b);
    // A trim along the counter's front.
    b.Add(0, shapes::Box({2.96f, 0.1f, 0.29f}, At(tone::kTrim, {0.0f, 0.7f, front})));
    // The trim runs along the beam's face, not under it: from the desk the guard looks up
    // under the beam, where a trim's shaded underside showed as a dark band over the bunting.
    b.Add(0, shapes::Box({2.72f, 0.1f, 0.34f}, At(tone::kTrim, {0.0f, top + 0.16f, front})));
    AddSideWindows(b);
    AddRoofEdge(b);
    AddBackDoor(b);
    // Awning stripes.
    for (int i = 0; i < 8; ++i) {
        glm::vec4 c = i % 2 == 0 ? tone::kStripeRed : tone::kWhite;
        b.Add(0, shapes::Box(
                     {0.47f, 0.06f, 0.7f},
                     At(c, {-1.65f + 0.47f * static_cast<float>(i), roof - 0.2f, front - 0.45f},
                        {-22.0f, 0.0f, 0.0f})));
    }
    // The guard's desk inside.
    b.Add(0, shapes::Box({2.4f, 0.06f, 0.9f}, At(tone::kWood, {0.0f, 0.93f, 2.45f})));
    b.Add(0, shapes::Box({2.3f, 0.85f, 0.08f}, At(tone::kWoodDark, {0.0f, 0.45f, 2.05f})));
    // A little monitor and a mug on the desk.
    b.Add(0, shapes::RoundedBox({0.5f, 0.34f, 0.05f}, 0.03f,
                                At(tone::kMetal, {0.85f, 1.22f, 2.3f}, {-8, -20, 0})));
    b.Add(0, shapes::Box({0.44f, 0.28f, 0.01f},
                         At(tone::kGlass, {0.84f, 1.22f, 2.33f}, {-8, -20, 0})));
    b.Add(0, shapes::Cylinder(0.04f, 0.25f, At(tone::kMetal, {0.85f, 1.05f, 2.4f})));
    b.Add(0, shapes::Cylinder(0.05f, 0.12f, At(tone::kStripeRed, {-0.85f, 1.02f, 2.6f})));
    return b.BuildShared();
}

// The let-in gate: two green posts with a raised barrier, on the -x side.
gw::MeshRef GateMesh() {
    MeshBuilder b;
    for (float x : {-1.4f, 1.4f}) {
        b.Add(0, shapes::Box({0.35f, 2.6f, 0.35f}, At(tone::kGateGreen, {x, 1.3f, 0.0f})));
        b.Add(0, shapes::Sphere(0.24f, At(tone::kWhite, {x, 2.75f, 0.0f})));
    }
    b.Add(0, shapes::Box({3.2f, 0.45f, 0.3f}, At(tone::kGateGreen, {0.0f, 2.35f, 0.0f})));
    // The barrier arm, raised, in red and white.
    for (int i = 0; i < 6; ++i) {
        glm::vec4 c = i % 2 == 0 ? tone::kStripeRed : tone::kWhite;
        float along = 0.25f + 0.42f * static_cast<float>(i);
        b.Add(0, shapes::Box(
                     {0.42f, 0.12f, 0.12f},
                     At(c, {-1.2f + along * 0.5f, 1.1f + along * 0.86f, 0.3f}, {0, 0, 60.0f})));
    }
    return b.BuildShared();
}

// The way back: a signpost with an arrow pointing away from the checkpoint, on +x.
gw::MeshRef WayBackMesh() {
    MeshBuilder b;
    b.Add(0, shapes::Cylinder(0.07f, 2.0f, At(tone::kWoodDark, {0.0f, 1.0f, 0.0f})));
    std::vector<glm::vec2> arrow = {{-0.6f, -0.14f}, {0.25f, -0.14f}, {0.25f, -0.32f},
                                    {0.65f, 0.0f},   {0.25f, 0.32f},  {0.25f, 0.14f},
                                    {-0.6f, 0.14f}};
    b.Add(0, shapes::Extrude(arrow, 0.08f, At(tone::kStripeRed, {0.35f, 1.7f, 0.0f})));
    b.Add(0, shapes::Box({0.8f, 0.3f, 0.08f}, At(tone::kWhite, {0.2f, 1.25f, 0.0f})));
    return b.BuildShared();
}

// Posts and ropes along the queue: both sides of the lane, and a rope on the gate side of
// the desk's place.
gw::MeshRef QueueRailMesh() {
    MeshBuilder b;
    auto rail = [&b](float x, float zFront, int posts) {
        for (int i = 0; i < posts; ++i) {
            const float z = zFront - 1.6f * static_cast<float>(i);
            b.Add(0, shapes::Cylinder(0.05f, 1.0f, At(tone::kMetal, {x, 0.5f, z})));
            b.Add(0, shapes::Sphere(0.08f, At(tone::kMetal, {x, 1.02f, z})));
            if (i + 1 < posts)
                b.Add(0, shapes::Box({0.04f, 0.04f, 1.6f},
                                     At(tone::kStripeRed, {x, 0.92f, z - 0.8f})));
        }
    };
    const float lane = queue_layout::kLaneX;
    rail(lane - 0.62f, -1.6f, 6);
    rail(lane + 0.62f, -1.6f, 6);
    rail(-0.95f, -0.6f, 4);
    return b.BuildShared();
}

gw::MeshRef TreeMesh() {
    MeshBuilder b;
    b.Add(0, shapes::Cylinder(0.16f, 1.4f, At(tone::kTrunk, {0.0f, 0.7f, 0.0f})));
    b.Add(0, shapes::Sphere(0.9f, At(tone::kLeaf, {0.0f, 1.9f, 0.0f}), 8, 6));
    b.Add(0, shapes::Sphere(0.6f, At(tone::kLeafLight, {0.35f, 2.5f, 0.2f}), 8, 6));
    return b.BuildShared();
}

gw::MeshRef FenceMesh() {
    MeshBuilder b;
    for (int i = 0; i < 9; ++i)
        b.Add(0, shapes::Box({0.12f, 0.9f, 0.08f},
                             At(tone::kWhite, {0.5f * static_cast<float>(i), 0.45f, 0.0f})));
    for (float y : {0.3f, 0.7f})
        b.Add(0, shapes::Box({4.2f, 0.1f, 0.06f}, At(tone::kWhite, {2.0f, y, 0.05f})));
    return b.BuildShared();
}

// The rule board, centred on its face: a wide wooden frame with its paper, hanging on two
// chains that reach up into the gantry's crossbar (at any scale the board is given).
gw::MeshRef BoardMesh() {
    MeshBuilder b;
    b.Add(0, shapes::RoundedBox({2.8f, 1.42f, 0.1f}, 0.08f, At(tone::kWood, {0.0f, 0.0f, 0.0f})));
    b.Add(0, shapes::Box({2.66f, 1.28f, 0.02f}, At(tone::kPaper, {0.0f, 0.0f, 0.06f})));
    for (float x : {-1.0f, 1.0f})
        b.Add(0, shapes::Cylinder(0.025f, 0.6f, At(tone::kMetal, {x, 0.98f, 0.0f})));
    return b.BuildShared();
}

// What the board hangs from: two posts beside the queue's lane and a crossbar over it.
gw::MeshRef GantryMesh(float barHeight) {
    MeshBuilder b;
    for (float x : {-2.7f, 2.7f}) {
        b.Add(0, shapes::Box({0.16f, barHeight + 0.1f, 0.16f},
                             At(tone::kWoodDark, {x, (barHeight + 0.1f) * 0.5f, 0.0f})));
        b.Add(0, shapes::Sphere(0.13f, At(tone::kWhite, {x, barHeight + 0.18f, 0.0f})));
    }
    b.Add(0, shapes::Box({5.56f, 0.12f, 0.14f}, At(tone::kWoodDark, {0.0f, barHeight, 0.0f})));
    return b.BuildShared();
}

// A lamp over the window: a dark housing and a coloured glass that flashes on "light".
gw::Animator* BuildLamp(gw::SceneObject& parent, const std::string& name, glm::vec3 position,
                        glm::vec4 color) {
    MeshBuilder housing;
    housing.Add(0,
                shapes::Cylinder(0.16f, 0.1f, At(tone::kMetal, {0.0f, 0.0f, -0.05f}, {90, 0, 0})));
    housing.Add(0, shapes::Cylinder(0.03f, 0.2f, At(tone::kMetal, {0.0f, -0.1f, -0.05f})));
    gw::SceneObject* lamp = scenekit::MakeObject(parent, name, position);
    lamp->SetLocalScale(glm::vec3(0.5f));
    scenekit::MakeProp(*lamp, "Housing", housing.BuildShared());
    MeshBuilder glass;
    glass.Add(
        0, shapes::Sphere(0.12f, At(color * glm::vec4(0.55f, 0.55f, 0.55f, 1.0f), {0, 0, 0.02f})));
    scenekit::MakeProp(*lamp, "Glass", glass.BuildShared());
    MeshBuilder glow;
    glow.Add(0, shapes::Sphere(0.15f, At(glm::min(color * 1.25f, glm::vec4(1.0f)), {0, 0, 0.04f})));
    gw::Material bright =
        scenekit::PlainMaterial(name + " glow", glm::vec4(1.4f, 1.4f, 1.4f, 1.0f));
    gw::MeshRenderer* glowProp =
        scenekit::MakeProp(*lamp, "Glow", glow.BuildShared(), {}, {}, {bright});
    glowProp->Object().SetLocalScale(glm::vec3(0.0f));
    auto* animator = lamp->Add<gw::Animator>();
    animator->controller = effects::LampController();
    return animator;
}

void BuildRuleBoard(gw::SceneObject& world, BoothParts& parts) {
    // High over the queue, turned and tipped to face the guard's desk. The board object
    // sits at the middle of its face, so a reading level's smaller board keeps its place.
    const glm::vec3 centre = booth::kBoardSpot;
    const glm::vec3 toDesk = booth::kDeskEye - centre;
    const float yaw = glm::degrees(std::atan2(toDesk.x, toDesk.z));
    MarkStatic(scenekit::MakeProp(world, "BoardGantry", GantryMesh(centre.y + 1.2f),
                                  {centre.x, 0.0f, centre.z}, {0.0f, yaw, 0.0f}));
    gw::SceneObject* kanban =
        scenekit::MakeObject(world, "kanban", centre, scenekit::LookEuler(centre, booth::kDeskEye));
    scenekit::MakeProp(*kanban, "Board", BoardMesh());
    // Its canvas is read from behind its face, as every canvas in the world is, so it
    // stands turned round.
    gw::SceneObject* canvas =
        scenekit::MakeWorldCanvas(*kanban, "BoardCanvas", {1330.0f, 640.0f}, 0.002f,
                                  {0.0f, 0.0f, 0.075f}, {0.0f, 180.0f, 0.0f});
    using uikit::Place;
    parts.levelCondiText =
        uikit::MakeText(canvas, "levelCondiText", "", Place{{0, 115}, {1250, 360}}, 76.0f);
    // The icon and the sign stand at the lower corners, where no tall hat or pair of ears
    // at the desk comes up in front of them.
    gw::Image* icon = uikit::MakeImage(canvas, "conditionImg", Place{{-470, -190}, {220, 220}});
    icon->preserveAspect = true;
    parts.conditionImg = icon;
    // A choice level has no rule: its announcement fills the board on its own.
    parts.levelTitleText =
        uikit::MakeText(canvas, "levelTitleText", "", Place{{0, 0}, {1250, 560}}, 96.0f);
    uikit::Hidden(parts.levelTitleText);
    parts.checkImgOK = &uikit::MakeImage(canvas, "checkImgOK", Place{{470, -190}, {210, 210}},
                                         uikit::color::kWhite, uikit::CheckSprite())
                            ->Object();
    parts.checkImgNo = &uikit::MakeImage(canvas, "checkImgNo", Place{{470, -190}, {210, 210}},
                                         uikit::color::kWhite, uikit::ForbidSprite())
                            ->Object();
    parts.kanban = kanban;
}

// The holder at the front of the desk that the ID card, a framed photo and the lamps lean
// on, tipped back towards the guard: a slanted board (its face at z = 0, facing +z) on feet.
gw::MeshRef CardHolderMesh() {
    MeshBuilder b;
    b.Add(0, shapes::RoundedBox({1.4f, 0.52f, 0.04f}, 0.02f,
                                At(tone::kWoodDark, {0.0f, 0.0f, -0.025f})));
    b.Add(0, shapes::Box({1.4f, 0.05f, 0.06f}, At(tone::kWood, {0.0f, -0.27f, 0.01f})));
    for (float x : {-0.6f, 0.6f})
        b.Add(0, shapes::Box({0.06f, 0.05f, 0.3f}, At(tone::kWoodDark, {x, -0.2f, -0.16f})));
    return b.BuildShared();
}

// What lies on the guard's desk: the visitor's ID card and a framed photo, on their holder.
void BuildDesk(gw::SceneObject& world, BoothParts& parts) {
    using uikit::Place;
    const glm::vec3 facing{0.0f, std::sin(glm::radians(50.0f)), std::cos(glm::radians(50.0f))};
    gw::SceneObject* top = scenekit::MakeObject(
        world, "Desk", booth::kIdCardSpot,
        scenekit::LookEuler(booth::kIdCardSpot, booth::kIdCardSpot + facing));
    scenekit::MakeProp(*top, "CardHolder", CardHolderMesh(), {0.15f, 0.0f, 0.0f});
    // The lamps sit on the holder on either side of the card: green on the side of the way
    // in (the guard's right, the holder's -x), red on the side of the way back.
    parts.greenLightAnim =
        BuildLamp(*top, "GreenLight", {-0.43f, 0.06f, 0.03f}, {0.25f, 0.95f, 0.3f, 1.0f});
    parts.redLightAnim =
        BuildLamp(*top, "RedLight", {0.43f, 0.06f, 0.03f}, {0.98f, 0.25f, 0.2f, 1.0f});
    // A canvas is read from behind its face: turned round.
    gw::SceneObject* desk = scenekit::MakeWorldCanvas(*top, "DeskTop", {2000.0f, 700.0f}, 0.001f,
                                                      {0.0f, 0.0f, 0.004f}, {0.0f, 180.0f, 0.0f});

    gw::Image* frame = uikit::MakePanel(desk, "desktopPhoto", Place{{-630.96f, 0.0f}, {300, 360}},
                                        {0.45f, 0.3f, 0.2f, 1.0f}, 16.0f);
    frame->raycastTarget = false;
    uikit::MakeImage(&frame->Object(), "Picture", Place{{0, 0}, {240, 300}},
                     {0.6f, 0.82f, 0.95f, 1.0f});
    uikit::MakeImage(&frame->Object(), "Sun", Place{{50, 80}, {70, 70}}, {1.0f, 0.86f, 0.3f, 1.0f},
                     uikit::CircleSprite());
    uikit::MakeImage(&frame->Object(), "Hill", Place{{0, -90}, {240, 120}}, tone::kGrass);
    parts.desktopPhoto = &frame->Object();

    gw::Image* card = uikit::MakePanel(desk, "IdCard", Place{{0, 0}, {560, 360}},
                                       {0.92f, 0.96f, 1.0f, 1.0f}, 24.0f);
    card->raycastTarget = false;
    gw::SceneObject* cardObject = &card->Object();
    gw::Image* band = uikit::MakeImage(cardObject, "Band", Place{{0, 145}, {552, 62}}, tone::kTrim);
    band->type = gw::Image::Type::Sliced;
    uikit::MakeText(cardObject, "Title", "ID CARD", Place{{0, 146}, {520, 60}}, 40.0f,
                    uikit::color::kWhite);
    gw::Image* photo =
        uikit::MakeImage(cardObject, "photo", Place{{-155, -30}, {190, 230}}, uikit::color::kWhite);
    photo->Object().SetTag(Constants::Photo);
    gw::Image* avatar =
        uikit::MakeImage(cardObject, "avatar", Place{{232, -80}, {90, 100}}, uikit::color::kWhite);
    avatar->Object().SetTag(Constants::Avatar);
    uikit::MakeText(cardObject, "NameLabel", "NAME", Place{{104, 70}, {300, 40}}, 30.0f,
                    uikit::color::kGrey, gw::Text::Align::MiddleLeft);
    gw::Text* name = uikit::MakeText(cardObject, "name", "", Place{{114, 15}, {320, 70}}, 50.0f,
                                     uikit::color::kInk, gw::Text::Align::MiddleLeft);
    name->Object().SetTag(Constants::Name);
    // The card's own lines, from the visitor's record: between the photo and the small one.
    auto* details = cardObject->Add<CardDetails>();
    details->name = name;
    const glm::vec4 lineInk{0.3f, 0.33f, 0.4f, 1.0f};
    details->born = uikit::MakeText(cardObject, "cardBorn", "", Place{{75, -32}, {210, 30}}, 22.0f,
                                    lineInk, gw::Text::Align::MiddleLeft);
    details->from = uikit::MakeText(cardObject, "cardFrom", "", Place{{75, -60}, {210, 30}}, 22.0f,
                                    lineInk, gw::Text::Align::MiddleLeft);
    details->number = uikit::MakeText(cardObject, "cardNumber", "", Place{{-150, -163}, {200, 26}},
                                      22.0f, uikit::color::kGrey);
    // A reading level's reading is a line of the card, in plain ink: it is what the card
    // says, not a verdict. It stands clear of both photos.
    gw::Text* reading = uikit::MakeText(cardObject, "temperatureText", "",
                                        Place{{64, -122}, {246, 70}}, 70.0f, uikit::color::kInk);
    parts.temperatureText = reading;
    uikit::Hidden(reading);
    // Where a swapped card shows the other face a second time, over the small photo.
    gw::Image* fake = uikit::MakeImage(cardObject, "fakeAvatar", Place{{232, -80}, {90, 100}});
    fake->raycastTarget = false;
    parts.fakeAvatar = fake;
    uikit::Hidden(fake);
    parts.idCard = cardObject;
}

constexpr glm::vec3 kGateAt{-3.6f, 0.0f, 2.8f};
constexpr float kGateYaw = -45.0f;
constexpr glm::vec3 kTrees[] = {{-4.5f, 0, -3.0f}, {-6.0f, 0, -8.0f},  {4.8f, 0, -4.0f},
                                {6.5f, 0, -10.0f}, {-3.8f, 0, -14.0f}, {4.0f, 0, -16.0f},
                                {-9.0f, 0, 1.0f},  {9.0f, 0, 0.0f}};

void BuildScenery(gw::SceneObject& world) {
    gw::MeshRef tree = TreeMesh();
    const auto& trees = kTrees;
    for (size_t i = 0; i < std::size(trees); ++i)
        MarkStatic(scenekit::MakeProp(world, "Tree " + std::to_string(i), tree, trees[i],
                                      {0.0f, 37.0f * static_cast<float>(i), 0.0f}));
    gw::MeshRef fence = FenceMesh();
    MarkStatic(scenekit::MakeProp(world, "Fence L", fence, {-6.6f, 0.0f, -1.4f}));
    MarkStatic(scenekit::MakeProp(world, "Fence R", fence, {3.9f, 0.0f, -1.2f}));
}

// The shadows of the scenery that never moves, in one mesh: one draw for all of them.
void BuildGroundShadows(gw::SceneObject& world, const glm::vec3 (&trees)[8]) {
    MeshBuilder b;
    const auto placed = [](glm::vec3 origin, float yaw, glm::vec3 local) {
        return glm::vec3(gw::Pose(origin, {0.0f, yaw, 0.0f}) * glm::vec4(local, 1.0f));
    };
    for (const glm::vec3& tree : trees) scenekit::AddShadowPatch(b, tree, {1.05f, 1.05f});
    scenekit::AddShadowPatch(b, {0.0f, 0.0f, booth::kFront + 1.45f}, {2.0f, 1.9f});
    for (float x : {-1.4f, 1.4f})
        scenekit::AddShadowPatch(b, placed(kGateAt, kGateYaw, {x, 0.0f, 0.0f}), {0.4f, 0.4f});
    const glm::vec3 board = booth::kBoardSpot;
    const glm::vec3 toDesk = booth::kDeskEye - board;
    const float yaw = glm::degrees(std::atan2(toDesk.x, toDesk.z));
    for (float x : {-2.7f, 2.7f})
        scenekit::AddShadowPatch(b, placed({board.x, 0.0f, board.z}, yaw, {x, 0.0f, 0.0f}),
                                 {0.3f, 0.3f});
    scenekit::MakeProp(world, "GroundShadows", b.BuildShared(), {}, {},
                       {scenekit::ShadowMaterial()});
}

}  // namespace

BoothParts BuildBooth(gw::SceneObject& world) {
    BoothParts parts;
    // The scenery that never moves is drawn in a few merged draws. The ground stays on
    // its own: its triangles are large and take their fog per pixel.
    world.Add<gw::StaticBatch>();
    // The ground lies under everything else: drawn after what stands on it, the parts of it
    // they hide fail the depth test instead of being shaded and then covered.
    gw::MeshRenderer* ground = scenekit::MakeProp(world, "Ground", GroundMesh());
    ground->Slot(0).renderQueue = gw::Material::kShaderQueue + 1;
    // The grass under it all: where it fills the bottom of the picture, no sky is drawn.
    auto* cover = ground->Object().Add<gw::Ground>();
    cover->min = glm::vec2(-kGrassSize * 0.5f);
    cover->max = glm::vec2(kGrassSize * 0.5f);
    cover->height = kGrassY;
    gw::MeshRenderer* boothProp = scenekit::MakeProp(world, "Booth", BoothMesh());
    MarkStatic(boothProp);
    // The counter and the guard's desk are solid: from the desk they hide the ground below
    // the window across the whole picture. (Boxes inside them, clear of the ground.)
    boothProp->Object().Add<gw::Occluder>()->boxes = {
        {{-1.5f, 0.02f, booth::kFront - 0.12f}, {1.5f, 0.86f, booth::kFront + 0.12f}},
        {{-1.2f, 0.9f, 2.0f}, {1.2f, 0.96f, 2.9f}}};
    MarkStatic(scenekit::MakeProp(world, "Gate", GateMesh(), kGateAt, {0.0f, kGateYaw, 0.0f}));
    MarkStatic(scenekit::MakeProp(world, "WayBack", WayBackMesh(), {3.3f, 0.0f, 1.9f},
                                  {0.0f, -20.0f, 0.0f}));
    MarkStatic(scenekit::MakeProp(world, "QueueRail", QueueRailMesh()));
    BuildScenery(world);
    BuildGroundShadows(world, kTrees);
    BuildRuleBoard(world, parts);
    BuildDesk(world, parts);
    parts.tempBuildings = uikit::Hidden(scenekit::MakeObject(world, "tempBuildings"));
    return parts;
}

namespace booth {

// The booth's solid parts, in world space (the booth stands at the origin, square to it).
const std::vector<Wall>& Walls() {
    static const std::vector<Wall> walls = [] {
        const float front = kFront, height = kRoofY - 0.09f, t = kWallThickness;
        const float backOuter = kBackZ + t * 0.5f, backInner = kBackZ - t * 0.5f;
        const float inner = kSideX - t * 0.5f, door = kDoorWidth * 0.5f;
        const float beamBottom = kWindowTop + 0.1f;
        std::vector<Wall> w = {
            // The counter below the window, and its wooden top.
            {{{-1.5f, 0.0f, front - 0.125f}, {1.5f, 0.86f, front + 0.125f}}, Tone::Wall},
            {{{-1.65f, 0.86f, front - 0.225f}, {1.65f, 0.93f, front + 0.225f}}, Tone::Wood},
            // The header beam over the window.
            {{{-1.37f, beamBottom, front - 0.15f}, {1.37f, height, front + 0.15f}}, Tone::Wall},
            // The back wall on either side of the door and over it.
            {{{-inner, 0.0f, backInner}, {-door, height, backOuter}}, Tone::Wall},
            {{{door, 0.0f, backInner}, {inner, height, backOuter}}, Tone::Wall},
            {{{-door, kDoorHeight, backInner}, {door, height, backOuter}}, Tone::Wall},
            // The roof and the floor.
            {RoofSlab(), Tone::Roof},
            {{{-1.35f, 0.0f, front + 0.02f}, {1.35f, 0.1f, backInner}}, Tone::Floor},
        };
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * kSideX;
            // The pillars at the front corners and the side walls behind them.
            w.push_back({{{x - 0.15f, 0.0f, front - 0.15f}, {x + 0.15f, height, front + 0.15f}},
                         Tone::Wall});
            w.push_back({{{x - t * 0.5f, 0.0f, front + 0.02f}, {x + t * 0.5f, height, backOuter}},
                         Tone::Wall});
        }
        return w;
    }();
    return walls;
}

Bounds RoofSlab() {
    return {{-1.9f, kRoofY - 0.09f, kFront - 0.5f}, {1.9f, kRoofY + 0.09f, kBackZ + 0.4f}};
}

}  // namespace booth
