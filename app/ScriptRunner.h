// Scenario scripts: one command a line, run against a built scene, headless.
//
//   wait 0.8 | frames 30 | click NAME | down X Y | move X Y | up X Y | swipe right|left
//   key F | screenshot FILE
//   expect shown|hidden NAME | expect text NAME "..." | expect pref KEY VALUE
//   expect state Menu|Play|Pass | expect level N | expect coins N | expect log "..."
//
// '#' starts a comment. Positions are pixels of the 1080x1920 reference canvas as a
// screenshot shows them: origin at the top left, y downwards.
#pragma once

#include <functional>
#include <string>

namespace gw {
class Scene;

// What a script asks of the game besides the scene: answered by the game's own state.
struct ScriptQueries {
    std::function<std::string()> state;  // "Menu", "Play" or "Pass"
    std::function<int()> level;
    std::function<std::string()> coins;  // decimal text
    // Draws the current frame into a PNG, when there is a renderer; false when not.
    std::function<bool(const std::string& path)> screenshot;
    // One frame; the scene's own Step when not given.
    std::function<void()> step;
};

// The queries answered by the game's own state (no screenshots, plain steps).
ScriptQueries GameScriptQueries();

// Runs the script; 0 when every expect held, 1 when one failed or the script is broken.
int RunScript(Scene& scene, const std::string& path, const ScriptQueries& queries);
int RunScript(Scene& scene, const std::string& path);  // with GameScriptQueries()
}  // namespace gw
