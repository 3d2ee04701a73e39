/*
 * Freezes a level by setting the scene's time scale to 0 and raising the shared flag
 * GameManager::paused, and undoes both on resume. The buttons are wired at creation; restarting
 * and going home first resume and then pass to UIManager. A separate prompt stands before quitting
 * from the menu button, and it opens only where canQuit is set.
 */
#include "game/core/PauseMenu.h"

#include "engine/core/Log.h"
#include "engine/core/QuitRequest.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

namespace {

bool Shown(const gw::Ref<gw::SceneObject>& o) {
    return o && o->ActiveInHierarchy();
}

// A reference without an object is passed over, so a scene may leave out a panel.
void SetShown(const gw::Ref<gw::SceneObject>& o, bool shown) {
    if (gw::SceneObject* object = o.Get()) object->SetActive(shown);
}

}  // namespace

void PauseMenu::OnCreate() {
    if (!instance) instance = this;
    auto wire = [this](const gw::Ref<gw::Button>& button, const char* name,
                       void (PauseMenu::*op)()) {
        // Buttons that aren't set are skipped, so each of them is optional.
        if (gw::Button* b = button.Get()) b->AddListener(this, name, [this, op] { (this->*op)(); });
    };
    wire(resumeBtn, "Resume", &PauseMenu::Resume);
    wire(pauseRestartBtn, "Restart", &PauseMenu::Restart);
    wire(pauseHomeBtn, "Home", &PauseMenu::Home);
    wire(pauseSettingsBtn, "Settings", &PauseMenu::Settings);
    wire(quitBtn, "Quit", &PauseMenu::Quit);
    wire(menuQuitBtn, "ShowQuitPrompt", &PauseMenu::ShowQuitPrompt);
    wire(quitConfirmBtn, "Quit", &PauseMenu::Quit);
    wire(quitCancelBtn, "HideQuitPrompt", &PauseMenu::HideQuitPrompt);
    SetShown(pausePanel, false);
    SetShown(quitPanel, false);
}

void PauseMenu::OnStart() {
    // Once every widget has come alive: one hidden while the scene is switched on would
    // be shown again with its tree.
    if (!canQuit)
        for (const gw::Ref<gw::Button>* b : {&quitBtn, &menuQuitBtn})
            if (gw::Button* button = b->Get()) button->Object().SetActive(false);
}

// The flag is static and would stay raised after this menu is gone.
void PauseMenu::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    GameManager::paused = false;
}

// After play, the desk still counts while the OK button is visible, but not once the level is
// passed.
bool PauseMenu::AtTheDesk() {
    UIManager* ui = UIManager::instance.Get();
    if (!ui || ui->gamePass) return false;
    if (GameManager::gameState == GameState::Play) return true;
    return ui->okBtn && ui->okBtn->Object().ActiveInHierarchy();
}

bool PauseMenu::IsPaused() const { return GameManager::paused; }

void PauseMenu::Pause() {
    // A second pause would store the scale 0 as the one to return to, and Resume would then leave
    // time standing.
    if (GameManager::paused || !AtTheDesk()) return;
    gw::Time& time = GetScene().time;
    resumeScale_ = time.timeScale;
    time.timeScale = 0.0f;
    GameManager::paused = true;
    SetShown(pausePanel, true);
    gw::Log("pause: the level stands still");
}

void PauseMenu::Resume() {
    // Lets Restart and Home call this without asking first; with no pause, resumeScale_ isn't
    // applied.
    if (!GameManager::paused) return;
    UIManager* ui = UIManager::instance.Get();
    if (ui && ui->isShowSetting) ui->ShowSettings();  // opened from the pause panel
    GameManager::paused = false;
    GetScene().time.timeScale = resumeScale_;
    SetShown(pausePanel, false);
}

void PauseMenu::Restart() {
    // Time must run and the flag be down before UIManager takes over.
    Resume();
    if (UIManager* ui = UIManager::instance.Get()) ui->RestartGame();
}

void PauseMenu::Home() {
    Resume();
    if (UIManager* ui = UIManager::instance.Get()) ui->HomeBack();
}

void PauseMenu::Settings() {
    if (UIManager* ui = UIManager::instance.Get()) ui->ShowSettings();
}

void PauseMenu::ShowQuitPrompt() {
    if (canQuit) SetShown(quitPanel, true);
}
void PauseMenu::HideQuitPrompt() { SetShown(quitPanel, false); }
bool PauseMenu::QuitPromptShown() const { return Shown(quitPanel); }

void PauseMenu::Quit() {
    gw::Log("quit: the player left the game");
    gw::RequestQuit();
}
