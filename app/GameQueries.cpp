// What scenario scripts read of the game's own state.
#include "app/ScriptRunner.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/CoinManager.h"

namespace gw {

// Each query reads the game's static state when it is called, not when it is made, so an expect
// sees the value of that moment. Screenshot is not set here.
ScriptQueries GameScriptQueries() {
    ScriptQueries q;
    q.state = [] { return std::string(GameStateName(GameManager::gameState)); };
    q.level = [] { return static_cast<int>(LevelManager::curLevelNum); };
    q.coins = [] { return CoinManager::coin().ToString(); };
    return q;
}

int RunScript(GameRun& run, const std::string& path) {
    return RunScript(run, path, GameScriptQueries());
}

}  // namespace gw
