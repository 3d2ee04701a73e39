// The mask days (a cold epidemic, a dusty day): masks only. The mask button puts a mask on
// the visitor at the desk. Every mask day is this class with its own record of the level
// table.
#pragma once

#include "engine/render/Material.h"
#include "game/levels/ToolLevel.h"

class MaskLevel : public ToolLevel {
public:
    MaskLevel();

    gw::Material respiratorMat;  // the mask laid over the visitor's accessory slot

    void ActiveRespiratorBtn();
    void OnRespiratorBtnClick();

protected:
    CallBack<> ActivationHandler() override {
        return CallBack<>(this, &MaskLevel::ActiveRespiratorBtn);
    }
    void OnToolClick() override { OnRespiratorBtnClick(); }
};
