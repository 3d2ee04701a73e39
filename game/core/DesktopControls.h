// The keyboard (and a game controller, through the same actions) on every screen: the
// arrows give verdicts at the desk, Space or Enter presses the focused button or the
// screen's default one, Tab moves a visible focus ring between the buttons a press could
// reach, I and B show the ID card and the board, 1 to 3 pick a choice level's answers,
// and Escape goes back: it closes the front panel, pauses a level, or asks to quit on the
// menu. A window that loses the focus pauses a level.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class DesktopControls : public gw::Component {
public:
    // What the player is looking at, as far as the keys care.
    enum class Screen { Menu, Desk, Choice, Panel, Paused, QuitPrompt, Other };
    enum class Action {
        None, LetIn, TurnAway, Press, NextFocus, ShowId, ShowBoard,
        Answer1, Answer2, Answer3, Pause, Back, AskToQuit
    };
    struct Binding {
        Screen screen;
        gw::Key key;
        Action action;
    };

    // Scene settings.
    gw::Ref<gw::RectTransform> focusRing;  // drawn around the focused button

    // The action of a key on a screen (Action::None for a key the screen does not use).
    static Action ActionFor(Screen screen, gw::Key key);
    Screen CurrentScreen() const;
    // Does what the action means on the current screen, as a key or a controller would.
    void Perform(Action action);
    gw::Button* Focused() const { return focused_.Get(); }

protected:
    void OnUpdate() override;

private:
    bool Reachable(gw::Button& button);
    void Press(gw::Button& button);
    gw::Button* DefaultButton();
    void MoveFocus();
    void Back();
    void PlaceRing();
    gw::Ref<gw::Button> focused_;
    std::vector<gw::Button*> reachable_;  // filled on Tab only
};
