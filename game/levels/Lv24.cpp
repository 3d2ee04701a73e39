#include "game/levels/Lv24.h"

#include "engine/render/Mesh.h"

Lv24::Lv24()
    : ToolLevel({"Caring donation meeting, only those with a sign of love can enter",
                 true,
                 AdmitForm::Flagged,
                 {},
                 StartHook::AtStart,
                 RemovalHook::WhenDisabled},
                Tool::Heart, {0, 2, 5}) {
    nameList = {"Edwiin", "Duke", "Elton", "Colin", "Harley", "Asa", "Eli", "Cora"};
}

void Lv24::ActiveHeartBtn() {
    ActivateToolButton();
}

void Lv24::OnHeartBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    gw::MeshRenderer* body = visitor ? visitor->smr.Get() : nullptr;
    if (body && body->SlotCount() > kAccessorySlot)
        body->Slot(kAccessorySlot).CopyPropertiesFrom(heartMat);
}
