#include "game/content/WideLooks.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace {
// A window this much wider than tall has room for a card that fills half its height.
constexpr float kWideShape = 1.25f;
}  // namespace

void WideLooks::OnUpdate() {
    auto* camera = Object().Get<gw::Animator>();
    if (!camera) return;
    const glm::vec2 window = gw::UiOf(GetScene()).ScreenArea().Size();
    const bool wide = window.x >= kWideShape * window.y;
    if (camera->GetBool(kWideLooks) != wide) camera->SetBool(kWideLooks, wide);
}
