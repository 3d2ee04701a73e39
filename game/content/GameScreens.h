// The game's screens on the main overlay canvas: the menu with its settings board, the
// game screen with the progress bar and the first-play tips, the OK button, the dance
// and bribe offers with the countdown, the pass and fail panels, the level grid and the
// upgrade screen, the widgets of the tool and choice levels, the offline and sign-in
// panels, and the coin balance.
// Every widget that the UI manager holds is named after its field.
#pragma once

#include "engine/scene/SceneObject.h"

class UIManager;
class DanceBribeOffer;
class PauseMenu;

// Builds the screens under the canvas and fills the widget fields of ui, offers and pause.
void BuildGameScreens(gw::SceneObject& canvas, UIManager& ui, DanceBribeOffer& offers,
                      PauseMenu& pause);
