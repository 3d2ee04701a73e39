/*
 * Splits a display frame into two halves: StepFrame lays out the UI and takes the game steps the
 * pacer says are due, then Present draws the result. Screenshot paths collect in a FrameShots
 * while the game steps, and TakePending empties that list after the draw, so StepFrame comes
 * before Present.
 */
#include "app/FrameStep.h"

#include <algorithm>
#include <fstream>

#include "app/GameRun.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace gw {
namespace {

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

bool FrameShots::TakePending(const GlRenderer& renderer) {
    if (pending_.empty()) return true;
    int w = 0, h = 0;
    const bool read = renderer.ReadFrame(w, h, pixels_);
    const std::vector<uint8_t> png = read ? EncodePng(w, h, pixels_) : std::vector<uint8_t>{};
    bool all = true;
    for (const std::string& path : pending_) {
        // An empty png stands for a failed read or a failed encode; each waiting path is then
        // logged and nothing is written.
        if (png.empty() || !WriteBytes(path, png)) {
            Log("gatewatch: the screenshot could not be written to " + path);
            all = false;
        } else if (written_) {
            written_(path, png);
        }
    }
    // Failed paths are dropped too, so a bad path is not tried again on the next frame.
    pending_.clear();
    return all;
}

void FitUiToDrawable(Scene& scene, glm::ivec2 drawable) {
    UiOf(scene).SetScreenArea(scene,
                              DrawableInCanvas(std::max(drawable.x, 1), std::max(drawable.y, 1)));
}

int StepFrame(GameRun& run, FramePacer& pacer, double realSeconds, glm::ivec2 drawable,
              const std::function<bool()>& drawFirst) {
    pacer.BeginFrame(realSeconds);
    FitUiToDrawable(run.GetScene(), drawable);
    // drawFirst is asked before each step, the first included, so a frame can take no step.
    while (pacer.StepDue() && !(drawFirst && drawFirst())) {
        run.Step();
        pacer.Stepped();
    }
    return pacer.StepsThisFrame();
}

bool Present(Scene& scene, GlRenderer& renderer, glm::ivec2 drawable, FrameShots& shots) {
    Guarded("drawing a frame", [&] { renderer.Draw(scene, drawable.x, drawable.y); });
    return shots.TakePending(renderer);
}

}  // namespace gw
