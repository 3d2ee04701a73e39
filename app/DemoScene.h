// A scene that shows what the renderer can draw before the game exists: each mesh
// primitive, a fading material over an opaque one, a world-space sign, a portrait, and
// the UI pieces (panel with text and the ℃ sign, a filled bar, a radial fill, a scroll
// view, buttons). `gatewatch --demo` opens it in a window; tests and benchmarks build it.
#pragma once

#include <glm/glm.hpp>

#include "app/CommandLine.h"
#include "engine/ui/RectTransform.h"

namespace gw {

class Scene;
class Platform;

struct DemoSettings {
    int movingSprites = 6;  // coins that drift over the screen
};

void BuildDemoScene(Scene& scene);
void BuildDemoScene(Scene& scene, const DemoSettings& settings);

// Where the demo puts what a test looks at, in reference-canvas pixels.
namespace demo {
inline constexpr Rect kBarRect{{140.0f, 760.0f}, {940.0f, 820.0f}};
inline constexpr float kBarFill = 0.65f;
inline constexpr Rect kTextRect{{100.0f, 870.0f}, {980.0f, 1080.0f}};
inline constexpr glm::vec4 kTextColor{0.16f, 0.18f, 0.24f, 1.0f};
inline constexpr glm::vec4 kPanelColor{1.0f, 0.97f, 0.9f, 1.0f};
// The fading box stands in front of the opaque ball; its front face centre, world units.
inline constexpr glm::vec3 kFadeProbe{0.0f, 1.1f, -0.55f};
inline constexpr glm::vec4 kFadeColor{0.2f, 0.45f, 1.0f, 0.5f};
inline constexpr glm::vec4 kBallColor{1.0f, 0.25f, 0.2f, 1.0f};
}  // namespace demo

// The demo in a window (the --demo option).
int RunDemoWindow(const Options& options, Platform& platform);

}  // namespace gw
