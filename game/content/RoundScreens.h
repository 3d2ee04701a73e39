// What rounds and first uses add to the game screens: the round-complete panel over the
// pass panel, the round number on the level grid and the tool hint on the play screen.
#pragma once

class UIManager;

namespace gw {
class SceneObject;
}

void BuildRoundScreens(gw::SceneObject& canvas, UIManager& ui);
