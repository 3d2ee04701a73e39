// What a desktop player expects around the game: the pause panel, the quit prompt with
// the menu's Quit button, and the ring that shows which button the keys will press.
#pragma once

#include "engine/scene/SceneObject.h"

class DesktopControls;
class PauseMenu;

// The pause panel and the quit prompt on the game's canvas, the menu's Quit button on
// the menu; fills the widget fields of pause.
void BuildPausePanels(gw::SceneObject& canvas, gw::SceneObject& menu, PauseMenu& pause);
// The focus ring on a canvas of its own, over every panel; fills controls' field.
void BuildFocusRing(gw::SceneObject& canvas, DesktopControls& controls);
