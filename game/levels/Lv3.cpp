#include "game/levels/Lv3.h"

#include "engine/render/Mesh.h"

Lv3::Lv3()
    : ToolLevel({"Global cold epidemic, people without masks are not allowed to enter",
                 true,
                 AdmitForm::Flagged,
                 {},
                 StartHook::AtStart,
                 RemovalHook::WhenDestroyed},
                Tool::Respirator, {0, 2, 5, 7}) {}

void Lv3::ActiveRespiratorBtn() {
    ActivateToolButton();
}

void Lv3::OnRespiratorBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    gw::MeshRenderer* body = visitor ? visitor->smr.Get() : nullptr;
    if (body && body->SlotCount() > kAccessorySlot)
        body->Slot(kAccessorySlot).CopyPropertiesFrom(respiratorMat);
}
