/*
 * Sets the visitor's flag first, then copies the heart material into its accessory slot if the
 * body has that slot.
 */
#include "game/levels/Lv24.h"

#include "engine/render/Mesh.h"

Lv24::Lv24() : ToolLevel(Tool::Heart) {}

void Lv24::ActiveHeartBtn() {
    ActivateToolButton();
}

void Lv24::OnHeartBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    gw::MeshRenderer* body = visitor ? visitor->smr.Get() : nullptr;
    if (body && body->SlotCount() > kAccessorySlot)
        body->Slot(kAccessorySlot).CopyPropertiesFrom(heartMat);
}
