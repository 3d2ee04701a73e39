#include "game/levels/Lv10.h"

#include "engine/render/Mesh.h"

Lv10::Lv10()
    : ToolLevel({"It’s dusty today. We need to wear a mask",
                 true,
                 AdmitForm::Flagged,
                 {},
                 StartHook::AtStart,
                 RemovalHook::WhenDisabled},
                Tool::Respirator, {2, 5}) {
    nameList = {"Bert", "Christ", "Lilith", "Arno", "Colby", "Borg", "Dale", "Erica"};
}

void Lv10::ActiveRespiratorBtn() {
    ActivateToolButton();
}

void Lv10::OnRespiratorBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    gw::MeshRenderer* body = visitor ? visitor->smr.Get() : nullptr;
    if (body && body->SlotCount() > kAccessorySlot)
        body->Slot(kAccessorySlot).CopyPropertiesFrom(respiratorMat);
}
