// The renderer's CPU side on the demo scene, without a display: the draw list, the UI
// triangles and text layout per frame, and the meshes the content builds from parts.
#include <benchmark/benchmark.h>

#include "app/DemoScene.h"
#include "engine/render/Font.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/render/UiMesh.h"
#include "engine/scene/Scene.h"

namespace {

// Stands in for the renderer's textures so UI triangles can be built without a graphics context:
// each sprite resolves at once to texture id 1 and the full 0 to 1 rectangle. Since the sprites
// share one id, the batch count reported below leaves out splits that differing sprite textures
// would cause.
class NoTextures : public gw::SpriteTextures {
public:
    bool Resolve(const gw::SpriteRef&, uint32_t& texture, glm::vec4& uvRect) override {
        texture = 1;
        uvRect = {0, 0, 1, 1};
        return true;
    }
};

void BM_DrawList(benchmark::State& state) {
    gw::Scene scene;
    gw::BuildDemoScene(scene, gw::DemoSettings{20});
    gw::RenderList list;
    for (auto _ : state) {
        // The step is inside the timed loop, so the figure is scene update plus list building, not
        // the list alone.
        scene.Step();
        list.Build(scene.Root(), glm::vec3(0, 2, -6));
        benchmark::DoNotOptimize(list.Items().data());
    }
    // Read after the loop, so this is the size of the last frame's list, not a sum over frames.
    state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_DrawList);

void BM_UiTriangles(benchmark::State& state) {
    gw::Scene scene;
    gw::BuildDemoScene(scene, gw::DemoSettings{20});
    // Called before the loop to keep any font preparation out of the per-frame time.
    gw::Fonts::Instance().Ready();
    NoTextures textures;
    gw::UiMesh ui;
    for (auto _ : state) {
        scene.Step();
        // One mesh serves all frames and takes both the overlay and the world UI, so it is emptied
        // once per frame, before the first of the two builds.
        ui.Clear();
        ui.BuildOverlay(scene, textures);
        ui.BuildWorld(scene, textures);
        benchmark::DoNotOptimize(ui.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(ui.Vertices().size());
    state.counters["batches"] = static_cast<double>(ui.Batches().size());
}
BENCHMARK(BM_UiTriangles);

// A visitor-sized mesh of a dozen parts in four slots.
void BM_BuildVisitorMesh(benchmark::State& state) {
    for (auto _ : state) {
        // A new builder each iteration keeps parts from piling up across iterations.
        gw::MeshBuilder b;
        b.Add(0, gw::shapes::Capsule(0.3f, 1.0f, {.transform = gw::Pose({0, 0.5f, 0})}));
        b.Add(0, gw::shapes::Sphere(0.3f, {.transform = gw::Pose({0, 1.3f, 0})}));
        b.Add(1, gw::shapes::RoundedBox({0.7f, 0.5f, 0.4f}, 0.08f,
                                        {.transform = gw::Pose({0, 0.8f, 0})}));
        // Mirrored pairs: side -1 and 1 put the capsules at x = -0.4 and 0.4. Three parts before,
        // two passes of three and two after make 11.
        for (float side : {-1.0f, 1.0f}) {
            b.Add(1, gw::shapes::Capsule(0.08f, 0.5f,
                                         {.transform = gw::Pose({side * 0.4f, 0.8f, 0})}));
            b.Add(1, gw::shapes::Cylinder(0.1f, 0.5f,
                                          {.transform = gw::Pose({side * 0.15f, 0.25f, 0})}));
            b.Add(2, gw::shapes::Sphere(0.04f, {.transform = gw::Pose({side * 0.1f, 1.35f, 0.27f})},
                                        8, 4));
        }
        b.Add(3, gw::shapes::Cone(0.3f, 0.4f, {.transform = gw::Pose({0, 1.7f, 0})}));
        b.Add(3, gw::shapes::Torus(0.3f, 0.05f, {.transform = gw::Pose({0, 1.55f, 0})}));
        benchmark::DoNotOptimize(b.BuildShared());
    }
}
BENCHMARK(BM_BuildVisitorMesh);

}  // namespace
