// Builds the level grid into the level panel: a scroll view with one cell per level,
// named "Level (N)", each with its number, its three stars and its lock, and the panel's
// centring on the current level.
#pragma once

class LevelTable;
class UIManager;

namespace gw {
class SceneObject;
}

// Fills the panel's "Panel/Grid" area (or the panel itself when it has none), one cell
// per level of `levels`.
void BuildLevelGrid(UIManager& ui, const LevelTable& levels);
