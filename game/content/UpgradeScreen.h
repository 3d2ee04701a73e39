// The upgrade screen's four rows, the player's level under the coin label and the
// reward panel of a full level. Every widget is named after its field, with the kind
// appended on the rows (levelTextSpeedData, upgradeBtnEarningObjectData, ...).
#pragma once

#include "engine/scene/SceneObject.h"

// Fills the rows node of the upgrade panel.
void BuildUpgradeRows(gw::SceneObject& rows);
// The level display goes on the menu; its reward panel over everything on the canvas.
void BuildPlayerLevel(gw::SceneObject& menu, gw::SceneObject& canvas);
