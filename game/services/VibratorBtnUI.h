// The vibration switch on the settings board: toggles the switch and shows its state.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class VibratorBtnUI : public gw::Component {
public:
    gw::Ref<gw::Button> btn;
    gw::Ref<gw::Image> btnImg;
    gw::Ref<gw::Image> vibratorOn;   // shown while on
    gw::Ref<gw::Image> vibratorOff;  // shown while off

    void OnClick();
    void UpdateInfo(bool vibratoron);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool firstload = false;
};
