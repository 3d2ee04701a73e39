/*
 * Puts a mask on the current visitor at a tool click. With no visitor or no body to draw on, the
 * null checks skip the material copy.
 */
#include "game/levels/Lv3.h"

#include "engine/render/Mesh.h"

Lv3::Lv3() : ToolLevel("Lv3", Tool::Respirator) {}

void Lv3::ActiveRespiratorBtn() {
    ActivateToolButton();
}

void Lv3::OnRespiratorBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    gw::MeshRenderer* body = visitor ? visitor->smr.Get() : nullptr;
    if (body && body->SlotCount() > kAccessorySlot)
        body->Slot(kAccessorySlot).CopyPropertiesFrom(respiratorMat);
}
