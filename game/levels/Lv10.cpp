/*
 * Lays a mask over the current visitor when the tool is clicked. FlagCurrentVisitor is called
 * before the body checks, so a visitor without the accessory slot still goes through it.
 */
#include "game/levels/Lv10.h"

#include "engine/render/Mesh.h"

Lv10::Lv10() : ToolLevel("Lv10", Tool::Respirator) {}

void Lv10::ActiveRespiratorBtn() {
    ActivateToolButton();
}

void Lv10::OnRespiratorBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    gw::MeshRenderer* body = visitor ? visitor->smr.Get() : nullptr;
    if (body && body->SlotCount() > kAccessorySlot)
        body->Slot(kAccessorySlot).CopyPropertiesFrom(respiratorMat);
}
