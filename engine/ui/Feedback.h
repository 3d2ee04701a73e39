// Small motions that answer what just happened, each replayable at any moment: a bump
// of a widget's size (an icon taking something), a shake about its place (a wrong answer),
// a flash of colour that fades (a screen going red). Each starts again from the widget's
// rest when played during a previous run, so a quick series never makes it drift.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Session.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tweens.h"

namespace gw {

// The player asked for less motion: no shakes or flashes, and panels fade instead of
// popping (PopMotion reads it too). The run's own setting.
inline SessionField<bool> reducedMotion{false};

class Pulse : public Component {
public:
    float peak = 1.2f;
    float seconds = 0.18f;
    void Play();

protected:
    void OnCreate() override;

private:
    glm::vec3 restScale_{1.0f};
    TweenHandle back_;
};

class Shake : public Component {
public:
    float amplitude = 20.0f;  // pixels, sideways
    float seconds = 0.4f;
    void Play();

protected:
    void OnCreate() override;

private:
    glm::vec3 rest_{0.0f};
    TweenHandle run_;
};

// On an image of its own object, which rests fully transparent.
class Flash : public Component {
public:
    float peak = 0.9f;  // the alpha it starts from
    float seconds = 0.6f;
    void Play();

private:
    TweenHandle fade_;
};

}  // namespace gw
