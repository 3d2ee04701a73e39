/*
 * Reads the main camera's animation state by name at each update and switches off the hint's parts
 * while that name begins with IdCard or Board, then switches them on again.
 */
#include "game/content/TipsAside.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/UIManager.h"

void TipsAside::OnUpdate() {
    const UIManager* ui = UIManager::instance.Get();
    const gw::Animator* camera = ui ? ui->cameraAnim.Get() : nullptr;
    if (!camera) return;
    const std::string& state = camera->CurrentStateName();
    const bool looking = state.starts_with("IdCard") || state.starts_with("Board");
    gw::SceneObject& tips = Object();
    // Only the children are switched, so the object that carries this component stays active.
    for (size_t i = 0; i < tips.ChildCount(); ++i)
        if (tips.Child(i)->ActiveSelf() == looking) tips.Child(i)->SetActive(!looking);
}
