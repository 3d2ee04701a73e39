/*
 * Turns keys into button presses and game calls. In an update, a key that went down is matched
 * against the screen showing at that moment, becomes an Action, and Perform carries it out, mostly
 * by finding a button and pressing it. The focused button is kept between frames and is what Space
 * and Enter try first; the ring is placed from it once the keys are done.
 */
#include "game/core/DesktopControls.h"

#include <algorithm>
#include <string>

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/core/PauseMenu.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"

namespace {

using Screen = DesktopControls::Screen;
using Action = DesktopControls::Action;
using gw::Key;

// Space, Enter and Tab work on every screen with buttons; the rest is the screen's own.
const DesktopControls::Binding kKeyMap[] = {
    {Screen::Desk, Key::Right, Action::LetIn},
    {Screen::Desk, Key::Left, Action::TurnAway},
    {Screen::Desk, Key::I, Action::ShowId},
    {Screen::Desk, Key::B, Action::ShowBoard},
    {Screen::Desk, Key::Escape, Action::Pause},
    {Screen::Desk, Key::Pause, Action::Pause},
    {Screen::Choice, Key::Num1, Action::Answer1},
    {Screen::Choice, Key::Num2, Action::Answer2},
    {Screen::Choice, Key::Num3, Action::Answer3},
    {Screen::Choice, Key::Escape, Action::Pause},
    {Screen::Choice, Key::Pause, Action::Pause},
    {Screen::Menu, Key::Escape, Action::AskToQuit},
    {Screen::Panel, Key::Escape, Action::Back},
    {Screen::Paused, Key::Escape, Action::Back},
    {Screen::Paused, Key::Pause, Action::Back},
    {Screen::QuitPrompt, Key::Escape, Action::Back},
};

// Keys that go down in the same frame are handled in this order. A key bound in kKeyMap must be
// listed here too, or OnUpdate never asks about it.
constexpr Key kKeysRead[] = {Key::Space, Key::Enter, Key::Tab,  Key::Up,   Key::Down,
                             Key::Right, Key::Left,  Key::I,    Key::B,    Key::Num1,
                             Key::Num2,  Key::Num3,  Key::Escape, Key::Pause};

// Panels over the screen; while one is up the keys speak to it.
const char* const kPanels[] = {"RateBox",       "levelUpRewardPanel", "dailyPanel",
                               "offlinePanel",  "gamePassPanel",      "gameFailPanel",
                               "dancePanel",    "bribePanel",         "levelPanel",
                               "upgradePanel"};

// What Escape presses to close a panel, front-most first. The sign-in, pass and fail
// panels have no close: they wait for their own button.
const char* const kCloseButtons[] = {"quitCancelBtn",    "laterButton",      "levelBackBtn",
                                     "upgradeBackBtn",   "danceNoThanksBtn", "bribeNoThanksBtn",
                                     "resumeBtn"};

// The button Space or Enter presses when none has the focus: the one each screen waits for.
const char* const kDefaultButtons[] = {
    "quitConfirmBtn",    "resumeBtn", "okBtn",      "nextBtn",  "signInBtn", "offlineCollectBtn",
    "levelUpCollectBtn", "retryBtn",  "lvC1_OkBtn", "playBtn"};

bool Shown(const gw::SceneObject* o) { return o && o->ActiveInHierarchy(); }

}  // namespace

// The screen's own bindings win over the shared keys that follow. Right lets a visitor in at the
// desk but finds no row on the menu and ends as None. Screen::Other returns before the shared
// keys, so there even Space and Enter do nothing.
DesktopControls::Action DesktopControls::ActionFor(Screen screen, gw::Key key) {
    for (const Binding& b : kKeyMap)
        if (b.screen == screen && b.key == key) return b.action;
    if (screen == Screen::Other) return Action::None;
    if (key == gw::Key::Space || key == gw::Key::Enter) return Action::Press;
    if (key == gw::Key::Tab || key == gw::Key::Down || key == gw::Key::Up) return Action::NextFocus;
    return Action::None;
}

// The tests run from the front layer to the back, since several can be true together. With the
// quit prompt up in a paused game the prompt must win, and a dancePanel open at the desk gives
// Panel, so the arrows judge nobody until it is gone.
DesktopControls::Screen DesktopControls::CurrentScreen() const {
    gw::Scene& scene = GetScene();
    PauseMenu* pause = PauseMenu::instance.Get();
    UIManager* ui = UIManager::instance.Get();
    if (pause && pause->QuitPromptShown()) return Screen::QuitPrompt;
    if (ui && ui->isShowSetting) return Screen::Panel;
    if (GameManager::paused) return Screen::Paused;
    for (const char* name : kPanels)
        if (Shown(scene.FindAny(name))) return Screen::Panel;
    if (ui && Shown(ui->levelC_Panel.Get())) return Screen::Choice;
    if (PauseMenu::AtTheDesk()) return Screen::Desk;
    if (ui && Shown(ui->gameMenuPanel.Get())) return Screen::Menu;
    return Screen::Other;
}

void DesktopControls::OnUpdate() {
    const gw::Input& input = GetScene().input;
    if (input.FocusWentAway())
        if (PauseMenu* pause = PauseMenu::instance.Get()) pause->Pause();
    if (input.PointerWentDown()) focused_ = nullptr;  // the mouse took over
    for (gw::Key key : kKeysRead) {
        if (!input.KeyWentDown(key)) continue;
        // The screen is worked out again for each key, because the key before it may have opened
        // or closed a panel in this same frame.
        const Action action = ActionFor(CurrentScreen(), key);
        if (action != Action::None) Perform(action);
    }
    PlaceRing();
}

void DesktopControls::Perform(Action action) {
    UIManager* ui = UIManager::instance.Get();
    PauseMenu* pause = PauseMenu::instance.Get();
    auto pressIfReachable = [this](const gw::Ref<gw::Button>& button) {
        if (gw::Button* b = button.Get(); b && Reachable(*b)) Press(*b);
    };
    switch (action) {
        case Action::None:
            break;
        case Action::LetIn:
        case Action::TurnAway:
            PlayerController::JudgeFromKeys(action == Action::LetIn, GetScene().time.frameCount);
            break;
        case Action::Press:
            // A focused button that has since been hidden, disabled or covered is passed over, and
            // the screen's default button is pressed instead.
            if (gw::Button* b = focused_.Get(); b && Reachable(*b)) {
                Press(*b);
            } else if (gw::Button* d = DefaultButton()) {
                Press(*d);
            }
            break;
        case Action::NextFocus:
            MoveFocus();
            break;
        case Action::ShowId:
            if (ui) pressIfReachable(ui->idBtn);
            break;
        case Action::ShowBoard:
            if (ui) pressIfReachable(ui->boardBtn);
            break;
        case Action::Answer1:
        case Action::Answer2:
        case Action::Answer3:
            if (ui) {
                // The index relies on Answer1 to Answer3 standing next to each other in the enum:
                // Answer3 minus Answer1 is 2, which picks levelC_Btn3.
                const gw::Ref<gw::Button>* answers[] = {&ui->levelC_Btn1, &ui->levelC_Btn2,
                                                         &ui->levelC_Btn3};
                pressIfReachable(
                    *answers[static_cast<int>(action) - static_cast<int>(Action::Answer1)]);
            }
            break;
        case Action::Pause:
            if (pause) pause->Pause();
            break;
        case Action::Back:
            Back();
            break;
        case Action::AskToQuit:
            if (pause) pause->ShowQuitPrompt();
            break;
    }
}

// Closes one layer per call: the settings board first, else the first usable button in
// kCloseButtons; with neither, nothing happens. quitCancelBtn stands before resumeBtn, so Escape
// with the prompt up in a paused game presses cancel and not resume.
void DesktopControls::Back() {
    if (UIManager* ui = UIManager::instance.Get(); ui && ui->isShowSetting) {
        ui->ShowSettings();  // the board folds away
        return;
    }
    gw::Scene& scene = GetScene();
    for (const char* name : kCloseButtons) {
        gw::SceneObject* o = scene.FindAny(name);
        gw::Button* b = o ? o->Get<gw::Button>() : nullptr;
        if (b && b->interactable && b->IsActiveAndEnabled()) {
            Press(*b);
            return;
        }
    }
}

// Asks the UI which button lies at the centre of this one's rectangle and accepts only the button
// itself, so one with its centre under another button is refused even if its edges show.
bool DesktopControls::Reachable(gw::Button& button) {
    if (!button.interactable || !button.IsActiveAndEnabled()) return false;
    auto* rect = button.Object().Get<gw::RectTransform>();
    if (!rect) return false;
    gw::Scene& scene = GetScene();
    return gw::UiOf(scene).ButtonAt(scene, rect->ScreenRect().Center()) == &button;
}

void DesktopControls::Press(gw::Button& button) {
    gw::Scene& scene = GetScene();
    if (gw::UiOf(scene).onClick)
        gw::Guarded("a click sound", [&] { gw::UiOf(scene).onClick(button); });
    button.Click();
}

gw::Button* DesktopControls::DefaultButton() {
    gw::Scene& scene = GetScene();
    for (const char* name : kDefaultButtons) {
        gw::SceneObject* o = scene.FindAny(name);
        gw::Button* b = o ? o->Get<gw::Button>() : nullptr;
        if (b && Reachable(*b)) return b;
    }
    return nullptr;
}

// The list is rebuilt on every call because its raw pointers hold good only for the moment. With
// A, B and C reachable, the focus goes from A to B and from C back to A; a focus that is empty or
// no longer reachable also starts at A.
void DesktopControls::MoveFocus() {
    gw::Scene& scene = GetScene();
    reachable_.clear();
    gw::UiOf(scene).ForEachWidget(
        scene, [&](gw::SceneObject& o, gw::RectTransform&, const gw::WidgetPass& pass) {
            if (pass.lingering) return;
            if (auto* b = o.Get<gw::Button>(); b && Reachable(*b)) reachable_.push_back(b);
        });
    if (reachable_.empty()) {
        focused_ = nullptr;
        return;
    }
    auto at = std::find(reachable_.begin(), reachable_.end(), focused_.Get());
    focused_ =
        (at == reachable_.end() || at + 1 == reachable_.end()) ? reachable_.front() : *(at + 1);
}

void DesktopControls::PlaceRing() {
    gw::RectTransform* ring = focusRing.Get();
    if (!ring) return;
    gw::Button* b = focused_.Get();
    auto* rect = b ? b->Object().Get<gw::RectTransform>() : nullptr;
    const bool show = rect && b->IsActiveAndEnabled();
    if (ring->Object().ActiveSelf() != show) ring->Object().SetActive(show);
    if (!show) return;
    const gw::Rect r = rect->ScreenRect();
    constexpr float kMargin = 14.0f;
    // The margin is added on both sides: a 100 by 40 button gets a ring of 128 by 68.
    ring->Set({0.0f, 0.0f}, {0.5f, 0.5f}, r.Size() + glm::vec2(2.0f * kMargin), r.Center());
}
