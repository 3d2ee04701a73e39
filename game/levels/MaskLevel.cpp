/*
 * Flags the visitor at the desk before touching its look, so a body with three slots or fewer is
 * still admitted, merely without the mask material.
 */
#include "game/levels/MaskLevel.h"

#include "engine/render/Mesh.h"

MaskLevel::MaskLevel() : ToolLevel(Tool::Respirator) {}

void MaskLevel::ActiveRespiratorBtn() {
    ActivateToolButton();
}

void MaskLevel::OnRespiratorBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    gw::MeshRenderer* body = visitor ? visitor->smr.Get() : nullptr;
    if (body && body->SlotCount() > kAccessorySlot)
        body->Slot(kAccessorySlot).CopyPropertiesFrom(respiratorMat);
}
