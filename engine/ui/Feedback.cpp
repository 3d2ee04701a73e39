#include "engine/ui/Feedback.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace gw {

void Pulse::OnCreate() {
    restScale_ = Object().LocalScale();
}

void Pulse::Play() {
    if (!IsActiveAndEnabled()) return;
    back_.Kill();
    Object().SetLocalScale(restScale_ * peak);
    back_ = GetScene().tweens.Scale(Object(), restScale_, seconds).SetEase(Ease::OutQuad);
}

void Shake::OnCreate() {
    rest_ = Object().LocalPosition();
}

void Shake::Play() {
    if (!IsActiveAndEnabled() || reducedMotion) return;
    run_.Kill();
    // Not bound to the object: whatever else animates it and stops its tweens (a praise
    // text taking over from the last one) leaves the shake to settle it back home.
    Ref<SceneObject> self = &Object();
    const glm::vec3 rest = rest_;
    const float amplitude = this->amplitude;
    run_ = GetScene()
               .tweens
               .To(
                   nullptr, [] { return glm::vec4(0.0f); },
                   [self, rest, amplitude](const glm::vec4& v) {
                       const float t = v.x;  // swings that die away: three and a half of them
                       const float swing = std::sin(t * 7.0f * glm::pi<float>()) * (1.0f - t);
                       if (SceneObject* o = self.Get())
                           o->SetLocalPosition(rest + glm::vec3(amplitude * swing, 0.0f, 0.0f));
                   },
                   glm::vec4(1.0f), seconds)
               .SetEase(Ease::Linear);
}

void Flash::Play() {
    Image* image = Object().Get<Image>();
    if (!image || !IsActiveAndEnabled() || reducedMotion) return;
    fade_.Kill();
    image->color.a = peak;
    Ref<Image> target = image;
    fade_ = GetScene().tweens.To(
        &Object(), [target] { return glm::vec4(target ? target->color.a : 0.0f); },
        [target](const glm::vec4& v) {
            if (target) target->color.a = v.x;
        },
        glm::vec4(0.0f), seconds)
        .SetEase(Ease::InQuad);  // it holds for a moment, then goes
}

}  // namespace gw
