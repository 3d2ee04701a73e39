// A widget that pops in each time it is shown: it grows from a little smaller to a little
// past its size and settles, fading in; hidden once it has settled, it stays drawn for a
// moment while it fades out, though it already counts as hidden and takes no presses.
// Hidden while it still pops in, it is gone at once. Only scale and alpha move: when a
// widget is shown or hidden is never its business.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tweens.h"

namespace gw {

class RectTransform;

struct PopStyle {
    float delay = 0.0f;         // after being shown, before the pop (items one after another)
    float duration = 0.3f;      // of the pop
    float fromScale = 0.75f;    // where the pop starts; 1: a fade without a pop
    float outDuration = 0.25f;  // of the exit after being hidden (about the pop's); 0: none
};

class PopMotion : public Component {
public:
    // Given whole when added, since a shown object runs its hooks at once.
    explicit PopMotion(PopStyle style = {}, SceneObject* scaled = nullptr,
                       SceneObject* effect = nullptr)
        : style(style), scaled(scaled), effect(effect) {}

    PopStyle style;
    // What grows (this object when unset): a screen fades as a whole while its panel pops.
    Ref<SceneObject> scaled;
    // Shown as the pop lands (a burst of sparks), hidden again with each showing.
    Ref<SceneObject> effect;

    // The pop or the fade-out is still running.
    bool Animating() const;
    // What it scales, and the size that settles at (larger for a panel in a wide window):
    // taken at once when nothing moves, else when the motion ends.
    SceneObject& Scaled() const;
    void SetRestScale(glm::vec3 scale);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Settle();
    void FadeOut();
    TweenHandle Alpha(float to, float seconds);

    RectTransform* rect_ = nullptr;
    glm::vec3 restScale_{1.0f};
    TweenHandle grow_, fade_;
};

// Sets the size a widget settles at: through the motion that pops it in (on it or on a
// parent), which would otherwise settle it back at its old size, or at once.
void SetSettledScale(SceneObject& widget, glm::vec3 scale);

}  // namespace gw
