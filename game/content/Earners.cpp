#include "game/content/Earners.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/StaticBatch.h"
#include "game/content/SceneKit.h"
#include "game/content/UiKit.h"
#include "game/economy/IdleDemoEarner.h"
#include "game/economy/IdleDemoEarnersManager.h"

namespace {

using gw::MeshBuilder;
using scenekit::PartAt;
namespace shapes = gw::shapes;
using V = glm::vec3;

constexpr glm::vec4 kSoil{0.45f, 0.32f, 0.22f, 1.0f};
constexpr glm::vec4 kStem{0.3f, 0.6f, 0.28f, 1.0f};
constexpr glm::vec4 kLeaf{0.36f, 0.74f, 0.32f, 1.0f};
constexpr glm::vec4 kCoin{1.0f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kRim{0.86f, 0.58f, 0.1f, 1.0f};
constexpr glm::vec4 kBed{0.5f, 0.36f, 0.25f, 1.0f};
constexpr glm::vec4 kPlank{0.72f, 0.5f, 0.3f, 1.0f};

// A coin plant at its full size (the earner's scale tops out near 0.58, so the plant then
// stands about 1.3 m tall, over the heads of the queue): a mound of soil, a stem with two
// leaves and a big gold coin for a flower, turned to the viewer.
constexpr float kPlantSize = 1.8f;
constexpr float kFlowerHeight = 1.2f * kPlantSize;  // the coin's centre, in the plant's space

gw::MeshRef CoinPlant() {
    MeshBuilder b;
    b.Add(0, shapes::Sphere(0.32f, PartAt(kSoil, {0, 0, 0}, V(0), {1.0f, 0.35f, 1.0f}), 10, 5));
    b.Add(0, shapes::Cylinder(0.05f, 0.9f, PartAt(kStem, {0, 0.45f, 0})));
    for (float side : {-1.0f, 1.0f})
        b.Add(0, shapes::Sphere(0.2f,
                                PartAt(kLeaf, {0.2f * side, 0.45f, 0}, {0, 0, -30.0f * side},
                                       {1.4f, 0.45f, 0.8f}),
                                8, 5));
    b.Add(0, shapes::Cylinder(0.36f, 0.1f, PartAt(kRim, {0, 1.2f, 0}, {90, 0, 0}), 16));
    b.Add(0, shapes::Cylinder(0.28f, 0.12f, PartAt(kCoin, {0, 1.2f, 0}, {90, 0, 0}), 16));
    b.Add(0, shapes::Box({0.08f, 0.26f, 0.14f}, PartAt(kRim, {0, 1.2f, 0})));
    gw::MeshBuilder sized;
    sized.Merge(b.Build(), 0, gw::Pose(V(0.0f), V(0.0f), V(kPlantSize)));
    return sized.BuildShared();
}

// A low wooden bed the plants stand in.
gw::MeshRef Bed(float length) {
    MeshBuilder b;
    b.Add(0, shapes::Box({0.9f, 0.08f, length}, PartAt(kBed, {0, 0.04f, 0})));
    for (float x : {-0.47f, 0.47f})
        b.Add(0, shapes::Box({0.06f, 0.16f, length + 0.1f}, PartAt(kPlank, {x, 0.08f, 0})));
    for (float z : {-0.5f, 0.5f})
        b.Add(0,
              shapes::Box({1.0f, 0.16f, 0.06f}, PartAt(kPlank, {0, 0.08f, z * (length + 0.06f)})));
    return b.BuildShared();
}

}  // namespace

void BuildIdleEarners(gw::SceneObject& world, gw::SceneObject& game) {
    // Two beds along the queue, outside its ropes: four plants on the way-back side,
    // three on the gate side, so the desk and the menu both see some of them.
    // Two beds along the queue, just outside its ropes, the first plant nearest the desk;
    // the plants alternate between the beds as more are bought.
    // The way-back side's bed stands beyond the queue's lane.
    const V spots[] = {{3.4f, 0, -2.15f}, {-1.5f, 0, -2.3f}, {3.4f, 0, -3.25f}, {-1.5f, 0, -3.4f},
                       {3.4f, 0, -4.35f}, {-1.5f, 0, -4.5f}, {3.4f, 0, -5.45f}};
    // The beds never move: scenery for the world's static batch.
    scenekit::MakeProp(world, "EarnerBed L", Bed(4.3f), {3.4f, 0.0f, -3.8f})
        ->Object()
        .Add<gw::Static>();
    scenekit::MakeProp(world, "EarnerBed R", Bed(3.2f), {-1.5f, 0.0f, -3.4f})
        ->Object()
        .Add<gw::Static>();

    gw::SceneObject* canvas = uikit::MakeCanvas(game, "EarnerCanvas", -10);
    gw::SceneObject* root = scenekit::MakeObject(world, "IdleEarners");
    gw::MeshRef plant = CoinPlant();
    for (size_t i = 0; i < std::size(spots); ++i) {
        const std::string n = std::to_string(i);
        gw::MeshRenderer* body =
            scenekit::MakeProp(*root, "earner" + n, plant, spots[i] + V(0, 0.08f, 0));
        body->Object().SetLocalScale(V(0.0f));
        scenekit::MakeShadow(body->Object(), glm::vec2(0.42f * kPlantSize), V(0.0f, -0.08f, 0.0f));
        auto* earner = body->Object().Add<IdleDemoEarner>();
        // A seventh of a cycle apart, the first (the one a new game has) from the start.
        earner->startPhase = static_cast<float>(i) / static_cast<float>(std::size(spots));
        // The payment pops out of the plant's coin as the plant pops back to nothing: a
        // coin and its amount rise from where the flower was.
        gw::Text* popup =
            uikit::MakeText(canvas, "earnerPopup" + n, "+100", uikit::Place{{0, 0}, {260, 80}},
                            52.0f, uikit::color::kGold);
        popup->outlineWidth = 5.0f;
        popup->outlineColor = uikit::color::kInk;
        uikit::MakeCoin(&popup->Object(), "Coin", uikit::Place{{0, 62}, {64, 64}});
        uikit::Hidden(popup);
        earner->popup = popup;
        earner->popupOffset = V(0.0f, 0.08f + kFlowerHeight / std::sqrt(3.0f), 0.0f);
        body->Object().SetActive(false);
    }
    root->Add<IdleDemoEarnersManager>();
}
