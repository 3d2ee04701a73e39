/*
 * Builds the scenery of two levels from coloured primitive shapes and lists it under the names
 * that level records use. Each builder function gathers its shapes in one MeshBuilder and hands
 * the shared mesh to scenekit::MakeProp, so a whole set becomes a single prop under the scene
 * root. Nothing is built until a caller picks a set from LevelPropSets and calls its add function.
 */
#include "game/content/InspectionLevels.h"

#include <string>

#include "engine/render/MeshBuilder.h"
#include "game/content/SceneKit.h"

namespace {
using gw::Pose;
namespace shapes = gw::shapes;

// --- Lv1: Formal Dress day ---------------------------------------------------------------

// A red carpet and bunting for the day of formal dress.
void AddFormalDayProps(gw::SceneObject& root) {
    gw::MeshBuilder b;
    b.Add(0, shapes::Plane(
                 1.4f, 12.0f,
                 {.color = {0.75f, 0.1f, 0.15f, 1.0f}, .transform = Pose({0, 0.012f, -5.5f})}));
    // Nine flags 0.4 apart run from x = -1.6 to 1.6, centred on the carpet; even ones are blue,
    // odd ones yellow.
    for (int i = 0; i < 9; ++i) {
        const glm::vec4 c =
            i % 2 ? glm::vec4(1.0f, 0.85f, 0.2f, 1.0f) : glm::vec4(0.2f, 0.4f, 0.85f, 1.0f);
        std::vector<glm::vec2> flag = {{-0.16f, 0.0f}, {0.16f, 0.0f}, {0.0f, -0.32f}};
        // The flag's points hang down from its own zero line, so its top edge at 3.15 meets the
        // cord at 3.16.
        b.Add(0, shapes::Extrude(flag, 0.02f,
                                 {.color = c, .transform = Pose({-1.6f + 0.4f * i, 3.15f, 1.2f})}));
    }
    b.Add(0, shapes::Box({3.6f, 0.03f, 0.03f},
                         {.color = {0.3f, 0.3f, 0.3f, 1.0f}, .transform = Pose({0, 3.16f, 1.2f})}));
    scenekit::MakeProp(root, "FormalDay", b.BuildShared());
}

// --- Lv2: no tentacles ----------------------------------------------------------------------

// A flying saucer over the road: the visitors with tentacles came in it.
void AddSaucerProps(gw::SceneObject& root) {
    gw::MeshBuilder b;
    b.Add(0, shapes::Sphere(1.0f, {.color = {0.7f, 0.74f, 0.8f, 1.0f},
                                   .transform = Pose({0, 0, 0}, {}, {1.6f, 0.3f, 1.6f})}));
    b.Add(0, shapes::Sphere(0.6f, {.color = {0.6f, 0.9f, 0.8f, 1.0f},
                                   .transform = Pose({0, 0.2f, 0}, {}, {1, 0.8f, 1})}));
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is about 60 degrees, so six lamps close the ring.
        float a = static_cast<float>(i) * 1.047f;
        b.Add(0, shapes::Sphere(
                     0.1f, {.color = {1.0f, 0.85f, 0.3f, 1.0f},
                            .transform = Pose({1.3f * std::cos(a), -0.05f, 1.3f * std::sin(a)})}));
    }
    scenekit::MakeProp(root, "Saucer", b.BuildShared(), {3.5f, 6.0f, -9.0f}, {8.0f, 0.0f, -12.0f});
}

}  // namespace

const Vocabulary<LevelProps>& LevelPropSets() {
    static const Vocabulary<LevelProps> sets{
        "props", {{"formal day", AddFormalDayProps}, {"saucer", AddSaucerProps}}};
    return sets;
}
