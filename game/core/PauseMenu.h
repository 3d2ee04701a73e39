// The pause panel and the quit prompt. Pausing stops game time (timers, tweens, the dance
// countdown, the queue) and shows Resume, Restart, Home, Settings and Quit; resuming gives
// time back at the scale it had. The quit prompt asks before the game ends from the menu.
// Closing the window or quitting loses nothing: every change is stored as it happens.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"
#include "engine/ui/Button.h"

class PauseMenu : public gw::Component {
public:
    static inline gw::SessionRef<PauseMenu> instance;
    // Whether the run can end itself: a window can, a web page is left by closing its tab
    // and shows no Quit.
    static inline bool canQuit = true;

    // Scene settings.
    gw::Ref<gw::SceneObject> pausePanel;
    gw::Ref<gw::Button> resumeBtn;
    gw::Ref<gw::Button> pauseRestartBtn;
    gw::Ref<gw::Button> pauseHomeBtn;
    gw::Ref<gw::Button> pauseSettingsBtn;
    gw::Ref<gw::Button> quitBtn;
    gw::Ref<gw::SceneObject> quitPanel;
    gw::Ref<gw::Button> quitConfirmBtn;
    gw::Ref<gw::Button> quitCancelBtn;
    gw::Ref<gw::Button> menuQuitBtn;

    // A level is being played (or about to be, the OK button up): a pause has a meaning.
    static bool AtTheDesk();
    void Pause();
    void Resume();
    bool IsPaused() const;
    void ShowQuitPrompt();
    void HideQuitPrompt();
    bool QuitPromptShown() const;
    // Ends the game as closing the window does.
    void Quit();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Restart();
    void Home();
    void Settings();
    float resumeScale_ = 1.0f;
};
