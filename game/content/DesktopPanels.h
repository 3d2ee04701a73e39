// What a desktop player expects around the game: the pause panel, the quit prompt with
// the menu's Quit button, and the ring that shows which button the keys will press.
#pragma once

#include "engine/scene/SceneObject.h"

class DesktopControls;
class PauseMenu;
class SettingsBoardUI;

// The pause panel and the quit prompt on the game's canvas, the menu's Quit button on
// the menu; fills the widget fields of pause.
void BuildPausePanels(gw::SceneObject& canvas, gw::SceneObject& menu, PauseMenu& pause);
// The focus ring on a canvas of its own, over every panel; fills controls' field.
void BuildFocusRing(gw::SceneObject& canvas, DesktopControls& controls);

// The settings board's rows under its switches: the volumes, reduced motion, large text,
// fullscreen and the reset. The board is 560 wide and 840 high; returns its component.
SettingsBoardUI& BuildSettingsRows(gw::SceneObject& board);
// The reset's confirmation, over the board.
void BuildResetPanel(gw::SceneObject& canvas, SettingsBoardUI& settings);
// The texts that large text makes larger, found in the built game: the rule, the ID
// card, the praise and the panels' sentences.
void CollectLargeTexts(gw::SceneObject& game, SettingsBoardUI& settings);
