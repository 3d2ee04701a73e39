// Builds the game scene the way an editor would have laid it out.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Template.h"

// The level a share code stands for, or none with `error` holding one sentence for the player.
std::optional<gw::Template> LevelOfShareCode(const std::string& code, std::string& error);

namespace gw {
class Scene;
void BuildGameScene(Scene& scene);
// The game scene that plays this level file at once, as if chosen in the level grid,
// without copying it into the levels folder. False, with the scene as built, when the
// file cannot be played (main says why before any scene is built).
bool PlayLevelFileAtStart(Scene& scene, const std::string& path);
// The game scene that plays this share code at once, as Play a code does with a pasted one.
void PlayShareCodeAtStart(Scene& scene, const std::string& code);
}  // namespace gw
