// Builds the level grid into the level panel: a scroll view with one cell per level,
// named "Level (N)", each with its number, its three stars and its lock, and the panel's
// centring on the current level.
#pragma once

class UIManager;

namespace gw {
class SceneObject;
}

// Fills the panel's "Panel/Grid" area (or the panel itself when it has none).
void BuildLevelGrid(UIManager& ui, int levelCount);
