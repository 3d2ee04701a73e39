#include "game/economy/IdleDemoEarner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/TownDecorations.h"
#include "game/economy/UpgradeRecords.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"

namespace {

// The camera the popups follow, looked up once a frame for every earner: the walk through
// the tree costs more than the rest of an earner's step. The handle is checked, so a
// camera destroyed since (or a scene gone) means a fresh look.
gw::Camera* CameraOfThisFrame(gw::Scene& scene) {
    struct Seen {
        const gw::Scene* scene = nullptr;
        int64_t frame = -1;
        gw::Ref<gw::Camera> camera;
    };
    thread_local Seen seen;
    gw::Camera* camera = seen.camera.Get();
    if (seen.scene != &scene || seen.frame != scene.time.frameCount || !camera) {
        camera = gw::FindMainCamera(scene);
        seen = {&scene, scene.time.frameCount, camera};
    }
    return camera;
}

}  // namespace

void IdleDemoEarner::OnStart() {
    // Full is a scale vector of length 1: a uniform scale of 1 / sqrt(3).
    const float phase = std::clamp(startPhase, 0.0f, 0.999f);
    Object().SetLocalScale(glm::vec3(phase / std::sqrt(3.0f)));
}

void IdleDemoEarner::OnUpdate() {
    const SpeedData* speed = DataManager::GetData<SpeedData>();
    const float v = speed ? static_cast<float>(speed->Attribute()) : 1.0f;
    const float dt = GetScene().time.deltaTime;
    // At v = 1 each axis gains 0.1 a second, so the length passes 1 at a scale of about 0.577,
    // after roughly 5.8 seconds; v = 2 halves that.
    glm::vec3 scale = Object().LocalScale() + glm::vec3(dt * 0.1f * v);
    // Full once the scale vector is longer than 1 (a uniform scale of 1/sqrt(3)).
    if (glm::length(scale) > 1.0f) {
        Object().SetLocalScale(glm::vec3(0.0f));
        Earning();
    } else {
        Object().SetLocalScale(scale);
    }
    if (popupAge_ >= 0.0f) {
        popupAge_ += dt;
        MovePopup();
    }
}

void IdleDemoEarner::OnDisable() {
    // A hidden earner shows no popup; it resumes its growth where it stood.
    popupAge_ = -1.0f;
    if (popup) popup->Object().SetActive(false);
}

void IdleDemoEarner::Earning() {
    const PriceData* price = DataManager::GetData<PriceData>();
    const int coins = price ? static_cast<int>(price->Attribute()) : 0;
    CoinManager::AddCoin(gw::BigInt(coins));
    // The town's decorations pay their share beside the payment, never in place of it.
    const int beside = static_cast<int>(
        coins * static_cast<int64_t>(TownDecorations::BonusPercent(DecorBonus::EarnerPay)) / 100);
    if (beside > 0) CoinManager::AddCoin(gw::BigInt(beside));
    AudioManager::PlaySFX(sfx::kEarner);
    ShowPopup(coins + beside);
}

void IdleDemoEarner::ShowPopup(int coins) {
    gw::Text* text = popup.Get();
    if (!text) return;
    if (coins != popupCoins_) {
        popupCoins_ = coins;
        text->text = "+" + CoinManager::BigToString(gw::BigInt(coins));
    }
    popupAge_ = 0.0f;
    text->Object().SetActive(true);
    // Places the text in the same call that shows it, so it does not appear where the last popup
    // ended.
    MovePopup();
}

// The popup stands over the earner as the camera sees it now, rising and fading.
void IdleDemoEarner::MovePopup() {
    gw::Text* text = popup.Get();
    if (!text) return;
    if (popupAge_ >= kPopupSeconds) {
        popupAge_ = -1.0f;
        text->Object().SetActive(false);
        return;
    }
    const float t = popupAge_ / kPopupSeconds;
    glm::vec2 at;
    gw::Camera* camera = CameraOfThisFrame(GetScene());
    if (!camera || !gw::CanvasPoint(*camera, Object().Position() + popupOffset, at)) {
        text->Object().SetActive(false);
        return;
    }
    text->Object().SetLocalPosition(glm::vec3(at + glm::vec2(0.0f, kPopupRise * t), 0.0f));
    text->color.a = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
    text->outlineColor.a = text->color.a;
}
