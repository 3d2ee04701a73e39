#include "game/content/GameScene.h"

#include "engine/scene/Scene.h"

namespace gw {

void BuildGameScene(Scene& scene) { scene.CreateObject("Game"); }

}  // namespace gw
