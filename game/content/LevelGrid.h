// Builds the level grid into the level panel: a scroll view with one cell per level,
// named "Level (N)", each with its number, its three stars and its lock, and the panel's
// centring on the current level.
#pragma once

#include <string>
#include <vector>

class LevelTable;
class UIManager;

namespace gw {
class SceneObject;
}

// A level file's cell after the built-in levels: its name, and why it is broken, if it is.
struct GridFile {
    std::string name;
    std::string fault;
};

// Fills the panel's "Panel/Grid" area (or the panel itself when it has none), one cell
// per level of `levels`, then one per level file.
void BuildLevelGrid(UIManager& ui, const LevelTable& levels,
                    const std::vector<GridFile>& files = {});
