#include "game/economy/CoinTween.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float kLandedScale = 0.35f;
constexpr float kLandingSeconds = 0.2f;
}  // namespace

void CoinTween::OnCreate() {
    index = static_cast<int>(Object().SiblingIndex());
    image = Object().Get<gw::Image>();
}

void CoinTween::Move(glm::vec3 start, glm::vec3 control, glm::vec3 target,
                     std::function<void()> onLanded) {
    Object().SetActive(true);
    // A grow-and-fade still running from the previous flight would hide the coin mid-air.
    GetScene().tweens.KillTweensOf(Object());
    returnAction = std::move(onLanded);
    if (image) image->color = glm::vec4(1.0f);
    Object().SetLocalScale(glm::vec3(1.0f));
    startPos = start;
    endPos = control;
    targetPos = target;
    Object().SetPosition(startPos);
    timer = 0.0f;
}

glm::vec3 CoinTween::GetBezierPos(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end) {
    const float u = 1.0f - t;
    return u * u * start + 2.0f * t * u * center + t * t * end;
}

void CoinTween::OnUpdate() {
    if (timer == 1.0f) return;
    Object().SetPosition(GetBezierPos(timer, startPos, endPos, targetPos));
    timer += GetScene().time.deltaTime * (1.0f + 0.1f * static_cast<float>(index));
    timer = std::clamp(timer, 0.0f, 1.0f);
    if (timer == 1.0f) Land();
}

void CoinTween::Land() {
    if (returnAction) {
        // Kept alive while it runs: the landing may start a new flight that replaces it.
        auto landed = returnAction;
        landed();
        if (timer != 1.0f) return;  // the landing sent this coin on a new flight
    }
    // The coin sinks into the balance icon, shrinking as it fades, so that a stream of
    // landings reads as coins going in rather than as a blob growing over the icon.
    auto& tweens = GetScene().tweens;
    tweens.Scale(Object(), glm::vec3(kLandedScale), kLandingSeconds).SetEase(gw::Ease::InQuad);
    gw::Ref<gw::Image> img = image;
    tweens
        .To(
            &Object(), [img] { return img ? img->color : glm::vec4(1.0f); },
            [img](const glm::vec4& c) {
                if (img) img->color = c;
            },
            glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), kLandingSeconds)
        .OnComplete(this, [this] { Object().SetActive(false); });
}
