// Builds the game scene the way an editor would have laid it out.
#pragma once

namespace gw {
class Scene;
void BuildGameScene(Scene& scene);
}  // namespace gw
