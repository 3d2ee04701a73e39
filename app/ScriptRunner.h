// Scenario scripts: one command a line, run against a built scene, headless.
#pragma once

#include <string>

namespace gw {
class Scene;
// Runs the script; 0 when every expect held, 1 when one failed or the script is broken.
int RunScript(Scene& scene, const std::string& path);
}  // namespace gw
