// Builds the game scene the way an editor would have laid it out.
#pragma once

#include <string>

namespace gw {
class Scene;
void BuildGameScene(Scene& scene);
// The game scene that plays this level file at once, as if chosen in the level grid,
// without copying it into the levels folder. False, with the scene as built, when the
// file cannot be played (main says why before any scene is built).
bool PlayLevelFileAtStart(Scene& scene, const std::string& path);
}  // namespace gw
