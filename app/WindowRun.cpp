#include "app/Runs.h"

#include "engine/platform/Log.h"

namespace gw {

int RunWindowed(const Options& options) {
    Log("gatewatch: the window is not built yet; running headless");
    return RunHeadless(options);
}

}  // namespace gw
