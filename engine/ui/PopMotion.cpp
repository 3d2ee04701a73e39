/*
 * Runs two tweens side by side, one on the scale of the target and one on the alpha of this
 * object's own rectangle. OnCreate records the resting scale, and both showing and hiding begin
 * with Settle, which stops whatever still runs and returns to that state. Only then does OnEnable
 * start the pop, or OnDisable the fade-out.
 */
#include "engine/ui/PopMotion.h"

#include "engine/ui/Feedback.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gw {

namespace {
constexpr float kOutScale =
    0.8f;  // a panel leaves with a pop too: it swells a hair, then shrinks as it fades
}

bool PopMotion::Animating() const {
    return grow_.IsActive() || fade_.IsActive();
}

SceneObject& PopMotion::Scaled() const {
    SceneObject* s = scaled.Get();
    return s ? *s : Object();
}

void SetSettledScale(SceneObject& widget, glm::vec3 scale) {
    // The search goes upwards because the motion may sit on a screen while it scales a panel
    // below; a motion that scales some other object is passed over.
    for (SceneObject* o = &widget; o; o = o->Parent())
        if (auto* pop = o->Get<PopMotion>(); pop && &pop->Scaled() == &widget) {
            pop->SetRestScale(scale);
            return;
        }
    widget.SetLocalScale(scale);
}

void PopMotion::SetRestScale(glm::vec3 scale) {
    restScale_ = scale;
    if (!Animating()) Scaled().SetLocalScale(scale);
}

void PopMotion::OnCreate() {
    rect_ = Object().Get<RectTransform>();
    restScale_ = Scaled().LocalScale();
}

TweenHandle PopMotion::Alpha(float to, float seconds) {
    // The tween's lambdas hold a Ref, not this, and check it at each use.
    Ref<RectTransform> rect = rect_;
    return GetScene().tweens.To(
        &Object(), [rect] { return glm::vec4(rect ? rect->alpha : 1.0f); },
        [rect](const glm::vec4& v) {
            if (rect) rect->alpha = v.x;
        },
        glm::vec4(to), seconds);
}

// Back at rest: full size, opaque, not lingering.
void PopMotion::Settle() {
    grow_.Kill();
    fade_.Kill();
    Scaled().SetLocalScale(restScale_);
    if (rect_) {
        rect_->alpha = 1.0f;
        rect_->lingering = false;
    }
}

void PopMotion::OnEnable() {
    Settle();
    if (!rect_) return;
    if (SceneObject* e = effect.Get()) e->SetActive(false);
    Tweens& tweens = GetScene().tweens;
    Scaled().SetLocalScale(restScale_ * (reducedMotion ? 1.0f : style.fromScale));
    // The tweens wait out the delay, so the widget has to be invisible from now on.
    rect_->alpha = 0.0f;
    grow_ = tweens.Scale(Scaled(), restScale_, style.duration)
                .SetEase(Ease::OutBack)
                .SetDelay(style.delay);
    Ref<SceneObject> burst = effect;
    // With the default 0.3 s pop the fade takes 0.18 s, so the effect shows before the growth
    // ends.
    fade_ = Alpha(1.0f, style.duration * 0.6f).SetDelay(style.delay).OnComplete(this, [burst] {
        if (SceneObject* e = burst.Get()) e->SetActive(true);
    });
}

void PopMotion::OnDisable() {
    // Read before Settle, which stops the tweens and sets alpha to 1, so that a half-shown widget
    // would look settled too. It also proves rect_ for FadeOut, which doesn't check it.
    const bool settled = rect_ && !Animating() && rect_->alpha >= 1.0f;
    Settle();
    if (settled && style.outDuration > 0.0f && !Object().IsDestroying()) FadeOut();
}

void PopMotion::FadeOut() {
    rect_->lingering = true;
    grow_ = GetScene()
                .tweens
                .Scale(Scaled(), restScale_ * (reducedMotion ? 1.0f : kOutScale), style.outDuration)
                .SetEase(Ease::InBack);
    // Settle clears lingering, which ends the drawing, and restores scale and alpha.
    fade_ =
        Alpha(0.0f, style.outDuration).SetEase(Ease::InQuad).OnComplete(this, [this] { Settle(); });
}

}  // namespace gw
