/*
 * Logs the first start of the run and ignores later ones.
 */
#include "engine/platform/LoggedAttribution.h"

#include "engine/core/Log.h"

namespace gw {

void LoggedAttribution::Init(const std::string& key, const std::string& callbackReceiver) {
    if (started_) return;  // one start per run
    started_ = true;
    // The key may have been set earlier or come with this call; either counts.
    const bool keyed = hasKey_ || !key.empty();
    Log("attribution: started for " + (appId_.empty() ? std::string("no app id") : appId_) +
        ", callbacks to " + callbackReceiver + (keyed ? "" : " (no developer key)"));
}

}  // namespace gw
