// Scenario scripts: one command a line, run against a game run.
//
//   wait 0.8 | frames 30 | click NAME | down X Y | move X Y | up X Y | swipe right|left
//   key F | screenshot FILE
//   expect shown|hidden NAME | expect text NAME "..." | expect pref KEY VALUE
//   expect state Menu|Play|Pass | expect level N | expect coins N | expect log "..."
//
// '#' starts a comment. Positions are pixels of the 1080x1920 reference canvas as a
// screenshot shows them: origin at the top left, y downwards.
//
// A script may begin with what the game finds when it starts, before any other command:
//   now "yyyy-MM-dd HH:mm:ss"        the run's clock, as --now gives it
//   store KEY int|string VALUE       a key in the store, as an earlier run left it
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gw {
class GameRun;

// What a script asks of the game besides the scene: answered by the game's own state.
struct ScriptQueries {
    std::function<std::string()> state;  // "Menu", "Play" or "Pass"
    std::function<int()> level;
    std::function<std::string()> coins;  // decimal text
    // Draws the current frame into a PNG, when there is a renderer; false when not.
    std::function<bool(const std::string& path)> screenshot;
};

// The lines at the top of a script that set up the run before the game starts.
struct ScriptSetup {
    struct StoredKey {
        std::string key;
        bool isInt = false;
        int number = 0;
        std::string text;
    };
    std::string now;  // empty when the script does not fix the clock
    std::vector<StoredKey> keys;
};

// Reads the setup lines of a script; false with the reason when one of them is broken.
bool ReadScriptSetup(const std::string& path, ScriptSetup& setup, std::string& error);
// Writes the setup's keys into the game's store.
void StoreSetupKeys(const ScriptSetup& setup);

// The queries answered by the game's own state (no screenshots).
ScriptQueries GameScriptQueries();

// Runs the script, stepping the run; 0 when every expect held, 1 when one failed or the
// script is broken.
int RunScript(GameRun& run, const std::string& path, const ScriptQueries& queries);
int RunScript(GameRun& run, const std::string& path);  // with GameScriptQueries()
}  // namespace gw
