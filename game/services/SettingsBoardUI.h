// The settings board's own rows beside the sound and vibration switches: the music and
// effects volumes in five steps, reduced motion, large text, fullscreen, and resetting
// the progress behind a confirmation that names what goes. It applies the settings to
// what the board is given: the camera's fly-ins, the texts that grow.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SettingsBoardUI : public gw::Component {
public:
    static constexpr int kVolumeStep = 25;  // 0, 25, 50, 75, 100 %
    // Whether the run has a window it can fill and can start again after a reset: a web
    // page has neither, and shows neither row.
    static inline bool windowRows = true;
    static constexpr float kLargeTextScale = 1.25f;
    static constexpr float kReducedMotionCameraSpeed = 20.0f;  // a fly-in becomes a cut

    // Scene settings.
    gw::Ref<gw::Text> musicVolume;  // "75%"
    gw::Ref<gw::Text> effectsVolume;
    gw::Ref<gw::Button> musicDownBtn, musicUpBtn, effectsDownBtn, effectsUpBtn;
    gw::Ref<gw::Button> reduceMotionBtn, largeTextBtn, fullscreenBtn;
    gw::Ref<gw::Button> resetBtn;
    gw::Ref<gw::SceneObject> resetPanel;
    gw::Ref<gw::Button> resetConfirmBtn, resetCancelBtn;
    gw::Ref<gw::Animator> cameraAnim;
    std::vector<gw::Ref<gw::Text>> largeTexts;  // the rule, the card, the praise, panel texts

    void StepMusic(int steps);
    void StepEffects(int steps);
    // Puts the save aside and starts the game again from nothing.
    void ResetProgress();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void Apply();
    std::vector<float> baseSizes_;
};
