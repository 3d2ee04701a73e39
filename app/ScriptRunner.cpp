#include "app/ScriptRunner.h"

#include "engine/platform/Log.h"

namespace gw {

int RunScript(Scene&, const std::string& path) {
    Log("gatewatch: scripts are not built yet: " + path);
    return 1;
}

}  // namespace gw
