/*
 * Connects the settings board's buttons to the stored volumes and settings, and shows their
 * current state. A settings button only writes to GameSettings, whose change event then runs
 * Apply, for the effect on camera and texts, and Refresh, for the labels. The volume buttons go
 * through AudioManager and call Refresh themselves. Progress is reset only through a second panel
 * that asks for confirmation.
 */
#include "game/services/SettingsBoardUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/QuitRequest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Feedback.h"
#include "game/services/AudioManager.h"
#include "game/services/GameSettings.h"

namespace {

// Does nothing when the button, its child named "Text" or the text component is missing, so a
// board may leave out any of these.
void SetLabel(const gw::Ref<gw::Button>& button, const std::string& label) {
    gw::Button* b = button.Get();
    gw::SceneObject* text = b ? b->Object().FindChild("Text") : nullptr;
    if (auto* t = text ? text->Get<gw::Text>() : nullptr) t->text = label;
}

std::string OnOff(const char* what, bool on) { return std::string(what) + (on ? ": on" : ": off"); }

}  // namespace

void SettingsBoardUI::OnCreate() {
    // A camera animator set in the scene is kept; the tag is searched only when there is none.
    if (!cameraAnim)
        if (gw::SceneObject* camera = GetScene().FindWithTag("MainCamera"))
            cameraAnim = camera->Get<gw::Animator>();
    auto wire = [this](const gw::Ref<gw::Button>& button, const char* name,
                       std::function<void()> op) {
        if (gw::Button* b = button.Get()) b->AddListener(this, name, std::move(op));
    };
    wire(musicDownBtn, "StepMusic", [this] { StepMusic(-1); });
    wire(musicUpBtn, "StepMusic", [this] { StepMusic(1); });
    wire(effectsDownBtn, "StepEffects", [this] { StepEffects(-1); });
    wire(effectsUpBtn, "StepEffects", [this] { StepEffects(1); });
    wire(reduceMotionBtn, "ReduceMotion",
         [] { GameSettings::SetReduceMotion(!GameSettings::ReduceMotion()); });
    wire(largeTextBtn, "LargeText", [] { GameSettings::SetLargeText(!GameSettings::LargeText()); });
    wire(fullscreenBtn, "Fullscreen",
         [] { GameSettings::SetFullscreen(!GameSettings::Fullscreen()); });
    wire(resetBtn, "AskReset", [this] {
        if (gw::SceneObject* p = resetPanel.Get()) p->SetActive(true);
    });
    wire(resetCancelBtn, "KeepProgress", [this] {
        if (gw::SceneObject* p = resetPanel.Get()) p->SetActive(false);
    });
    wire(resetConfirmBtn, "ResetProgress", [this] { ResetProgress(); });
    if (gw::SceneObject* p = resetPanel.Get()) p->SetActive(false);
    // Taken before the first Apply, while the texts still have their own sizes. A missing text
    // gets 0 as a placeholder, so that both lists keep the same indices.
    for (const gw::Ref<gw::Text>& t : largeTexts) baseSizes_.push_back(t ? t->fontSize : 0.0f);
    // Binding does not call the listener, so the two calls below bring the board in line with the
    // stored settings at the start.
    GameSettings::BindEvent(this, [this] {
        Apply();
        Refresh();
    });
    Apply();
    Refresh();
}

void SettingsBoardUI::OnStart() {
    // Once the whole board has come alive: a row hidden while it is made would be shown
    // again as the board's tree is switched on.
    if (!windowRows)
        for (const gw::Ref<gw::Button>* b : {&fullscreenBtn, &resetBtn})
            if (gw::Button* button = b->Get()) button->Object().SetActive(false);
}

void SettingsBoardUI::StepMusic(int steps) {
    // No range check is needed here: SetMusicVolume clamps, so a step up from 100 stays at 100 and
    // a step down from 0 stays at 0.
    AudioManager::SetMusicVolume(AudioManager::MusicVolume() + steps * kVolumeStep);
    Refresh();
}

void SettingsBoardUI::StepEffects(int steps) {
    AudioManager::SetEffectsVolume(AudioManager::EffectsVolume() + steps * kVolumeStep);
    AudioManager::PlaySFX(0);  // heard at the new volume
    Refresh();
}

// Reads each value afresh from the store, so the board shows what was really kept, such as a
// clamped volume, and not what was asked for.
void SettingsBoardUI::Refresh() {
    if (gw::Text* t = musicVolume.Get())
        t->text = std::to_string(AudioManager::MusicVolume()) + "%";
    if (gw::Text* t = effectsVolume.Get())
        t->text = std::to_string(AudioManager::EffectsVolume()) + "%";
    SetLabel(reduceMotionBtn, OnOff("Reduced motion", GameSettings::ReduceMotion()));
    SetLabel(largeTextBtn, OnOff("Large text", GameSettings::LargeText()));
    SetLabel(fullscreenBtn, OnOff("Fullscreen", GameSettings::Fullscreen()));
}

void SettingsBoardUI::Apply() {
    gw::reducedMotion = GameSettings::ReduceMotion();
    if (gw::Animator* camera = cameraAnim.Get())
        camera->speed = gw::reducedMotion ? kReducedMotionCameraSpeed : 1.0f;
    const float scale = GameSettings::LargeText() ? kLargeTextScale : 1.0f;
    // Scales from the size recorded in OnCreate, not from the current one; otherwise each change
    // of a setting would enlarge the texts again, and turning large text off would not bring the
    // old size back. The second bound covers texts added to the list after the sizes were
    // recorded.
    for (size_t i = 0; i < largeTexts.size() && i < baseSizes_.size(); ++i)
        if (gw::Text* t = largeTexts[i].Get()) t->fontSize = baseSizes_[i] * scale;
}

// Reached from the confirm button alone; it only logs and files the request, and does not touch
// the saved data itself.
void SettingsBoardUI::ResetProgress() {
    gw::Log("reset: the progress goes; the save is kept aside and the game starts again");
    gw::RequestReset();
}
