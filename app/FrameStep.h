// What a window and a web page share each display frame: the canvases laid out for the
// drawable, real time paid out in whole fixed steps, and one Present that draws the latest
// state and takes the screenshots asked for while it was made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ScreenGrab.h"

namespace gw {

class FramePacer;
class GameRun;
class GlRenderer;
class Scene;

// Screenshots asked for during a frame, written as PNG files once that frame is drawn.
class FrameShots : public ScreenGrabber {
public:
    using SizeOf = std::function<glm::ivec2()>;
    // Told of each picture written (the page offers it as a download).
    using Written = std::function<void(const std::string& path, const std::vector<uint8_t>& png)>;

    explicit FrameShots(SizeOf screenSize, Written written = nullptr)
        : screenSize_(std::move(screenSize)), written_(std::move(written)) {}
    glm::ivec2 ScreenSize() const override { return screenSize_(); }
    void CaptureAtEndOfFrame(const std::string& path) override { pending_.push_back(path); }
    bool HasPending() const { return !pending_.empty(); }

    // Reads the frame just drawn once and writes it to every path asked for; false when
    // one could not be written (each such path is logged).
    bool TakePending(const GlRenderer& renderer);

private:
    SizeOf screenSize_;
    Written written_;
    std::vector<std::string> pending_;
    std::vector<uint8_t> pixels_;
};

// The canvases laid out for the drawable's shape before the game steps, so that what a step
// aims at (a coin flying to the balance) is where the next frame draws it.
void FitUiToDrawable(Scene& scene, glm::ivec2 drawable);

// Starts a display frame with the real time since the previous one and takes the steps due,
// stopping early while `drawFirst` says the frame as it stands must be drawn first. Returns
// the steps taken.
int StepFrame(GameRun& run, FramePacer& pacer, double realSeconds, glm::ivec2 drawable,
              const std::function<bool()>& drawFirst = nullptr);

// Draws the scene into the drawable and takes the screenshots asked for; the caller shows
// the frame (a window swaps, a page shows it when the animation frame returns). False when
// a screenshot could not be written.
bool Present(Scene& scene, GlRenderer& renderer, glm::ivec2 drawable, FrameShots& shots);

}  // namespace gw
