// The sound switch on the settings board: toggles the sound and shows its state.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class SoundBtnUI : public gw::Component {
public:
    gw::Ref<gw::Button> btn;
    gw::Ref<gw::Image> btnImg;
    gw::Ref<gw::Image> soundOn;   // shown while sound is on
    gw::Ref<gw::Image> soundOff;  // shown while sound is off

    void OnClick();
    void UpdateInfo(bool soundon);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool firstload = false;
};
