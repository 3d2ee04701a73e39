// What rounds, days and first uses add to the game screens: the round-complete panel over
// the pass panel, the round number on the level grid, the daily shift's way in on the menu
// and the tool hint on the play screen.
#pragma once

class UIManager;

namespace gw {
class SceneObject;
}

void BuildRoundScreens(gw::SceneObject& canvas, UIManager& ui);
