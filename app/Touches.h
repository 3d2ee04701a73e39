// The touches that the bot and scenario scripts give the game, made the way a finger
// makes them: pressed, held for some frames, moved, lifted.
#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace gw {

class Button;
class Scene;

class Touches {
public:
    // `advance(n)` takes n frames of the run.
    Touches(Scene& scene, std::function<void(int frames)> advance)
        : scene_(scene), advance_(std::move(advance)) {}

    // A point where no widget takes the press, as near the canvas's middle as can be found.
    std::optional<glm::vec2> FreePoint() const;
    // The button's centre, when a press there would press it (nothing is shown over it).
    std::optional<glm::vec2> PressPoint(Button& button) const;

    // Down, a frame, up.
    void Tap(glm::vec2 at);
    // Down, a frame, moved dx sideways, held for heldFrames, up where it was moved to.
    void Swipe(glm::vec2 from, float dx, int heldFrames);

private:
    Scene& scene_;
    std::function<void(int)> advance_;
};

}  // namespace gw
