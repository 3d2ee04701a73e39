/*
 * Builds the services of a desktop run in one pass, installs them together and then drives them
 * frame by frame. Start makes the folder and opens the store before anything else, because a
 * failure there ends the start with nothing installed. The clock comes next, since in a headless
 * run the ads take their time from it. The objects stay owned here and the slots receive plain
 * pointers, so this object must outlive their use.
 */
#include "engine/platform/sdl/DesktopPlatform.h"

#include <filesystem>
#include <system_error>

#include "engine/audio/sdl/SdlSoundDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstantAds.h"
#include "engine/platform/LoggedAttribution.h"
#include "engine/platform/LoggedLinkOpener.h"
#include "engine/platform/NoVibrator.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SqlitePrefStore.h"
#include "engine/platform/sdl/SdlClipboard.h"
#include "engine/platform/sdl/SdlLinkOpener.h"
#include "engine/platform/sdl/SdlVibrator.h"

namespace gw {
DesktopPlatform::DesktopPlatform(PlatformConfig config) : config_(std::move(config)) {}

DesktopPlatform::~DesktopPlatform() {
    // A start that failed installed nothing, so the slots are left alone; otherwise they are
    // emptied here, before the members they point to are destroyed.
    if (!started_) return;
    InstallServices({});
    SetDataFolder("");
}

int DesktopPlatform::Start() {
    const std::optional<DateTime>& start = config_.now;
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    if (ec) {
        LogAsProgram("cannot create the data folder " + config_.dataDir + ": " + ec.message());
        return 1;
    }
    store_ = SqlitePrefStore::OpenOrSay(
        (std::filesystem::path(config_.dataDir) / SqlitePrefStore::kFileName).string());
    // OpenOrSay has already logged the reason when it returns null, so nothing more is said here.
    if (!store_) return 1;

    if (config_.headless) {
        auto stepped = std::make_unique<ManualClock>(start ? *start : SystemClock().Now());
        steppedClock_ = stepped.get();
        clock_ = std::move(stepped);
    } else if (start) {
        clock_ = std::make_unique<StartedClock>(*start);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }

    // Headless, real time is the fixed steps too, so the ad pacing repeats run by run.
    PacedAdsBridge::RealTime realTime = PacedAdsBridge::SteadySeconds;
    // The lambda holds a plain pointer to the clock; ads_ is declared after clock_ and is
    // therefore destroyed before it.
    if (steppedClock_) realTime = [clock = steppedClock_] { return clock->Elapsed(); };
    switch (config_.ads) {
        case AdsMode::House:
            if (config_.houseAds) ads_ = config_.houseAds(realTime);
            // Reached both when no factory was given and when the factory returned null.
            if (!ads_) ads_ = std::make_unique<InstantAds>(realTime);
            break;
        case AdsMode::Off:
            ads_ = std::make_unique<NoAds>(realTime);
            break;
        case AdsMode::Instant:
            ads_ = std::make_unique<InstantAds>(realTime);
            break;
    }

    if (config_.headless) {
        vibrator_ = std::make_unique<NoVibrator>();
        links_ = std::make_unique<LoggedLinkOpener>();
        sound_ = std::make_unique<SilentSoundDevice>();
    } else {
        auto rumble = std::make_unique<SdlVibrator>();
        rumble_ = rumble.get();
        vibrator_ = std::move(rumble);
        links_ = std::make_unique<SdlLinkOpener>();
        sound_ = std::make_unique<SdlSoundDevice>();
        clipboard_ = std::make_unique<SdlClipboard>();
    }
    attribution_ = std::make_unique<LoggedAttribution>();

    InstallServices(Services());
    SetDataFolder(config_.dataDir);
    started_ = true;
    return 0;
}

PlatformServices DesktopPlatform::Services() const {
    return {store_.get(), clock_.get(),       ads_.get(),   vibrator_.get(),
            links_.get(), attribution_.get(), sound_.get(), clipboard_.get()};
}

void DesktopPlatform::AttachScene(Scene& scene) {
    if (ads_) ads_->AttachTo(scene);
}

void DesktopPlatform::FirstFrameShown() {
    if (sound_) sound_->FirstFrameShown();
}

// Each pointer is checked, so a frame before Start or after a failed one does nothing. Headless
// sets steppedClock_ and a window sets rumble_, never both.
void DesktopPlatform::Frame(float realSeconds) {
    if (steppedClock_) steppedClock_->Advance(realSeconds);
    if (store_) store_->Tick(realSeconds);
    if (sound_) sound_->Pump();
    if (rumble_) rumble_->Update();
}

}  // namespace gw
