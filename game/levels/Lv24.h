// A caring donation meeting: only visitors with a sign of love get in. The heart button
// gives the visitor at the desk a heart.
#pragma once

#include "engine/render/Material.h"
#include "game/levels/ToolLevel.h"

class Lv24 : public ToolLevel {
public:
    Lv24();

    gw::Material heartMat;  // the heart laid over the visitor's accessory slot

    void ActiveHeartBtn();
    void OnHeartBtnClick();

protected:
    CallBack<> ActivationHandler() override { return CallBack<>(this, &Lv24::ActiveHeartBtn); }
    void OnToolClick() override { OnHeartBtnClick(); }
};
