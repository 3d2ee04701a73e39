// A dusty day: masks only. The mask button puts a mask on the visitor at the desk.
#pragma once

#include "engine/render/Material.h"
#include "game/levels/ToolLevel.h"

class Lv10 : public ToolLevel {
public:
    Lv10();

    gw::Material respiratorMat;  // the mask laid over the visitor's accessory slot

    void ActiveRespiratorBtn();
    void OnRespiratorBtnClick();

protected:
    CallBack<> ActivationHandler() override { return CallBack<>(this, &Lv10::ActiveRespiratorBtn); }
    void OnToolClick() override { OnRespiratorBtnClick(); }
};
