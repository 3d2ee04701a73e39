// What every game benchmark stands on: a fresh in-memory store, a session of its own (the
// game's class-level state as a new process has it), and a silent log, from construction
// to destruction.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/PrefStore.h"

struct QuietGame {
    gw::OwnSession session;
    gw::MemoryPrefStore prefs;
    QuietGame() {
        gw::SetPrefs(&prefs);
        gw::SetLogQuiet(true);
    }
    ~QuietGame() {
        gw::SetLogQuiet(false);
        gw::SetPrefs(nullptr);
    }
};

namespace bench {

// Ads that grant every rewarded video at once and show nothing.
class QuietAds : public gw::AdsBridge {
public:
    void StartServices() override {}
    void ShowBanner() override {}
    bool ShowInterstitial() override { return false; }
    void ShowRewardedVideo(Completion onRewarded) override { onRewarded("rewarded"); }
};

}  // namespace bench
