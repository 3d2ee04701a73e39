// What scenario scripts read of the game's own state.
#include "app/ScriptRunner.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/CoinManager.h"

namespace gw {

int RunScript(Scene& scene, const std::string& path) {
    ScriptQueries q;
    q.state = [] { return std::string(GameStateName(GameManager::gameState)); };
    q.level = [] { return static_cast<int>(LevelManager::curLevelNum); };
    q.coins = [] { return CoinManager::coin().ToString(); };
    return RunScript(scene, path, q);
}

}  // namespace gw
