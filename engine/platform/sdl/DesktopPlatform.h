// Every platform service of a desktop run, chosen for a window or for headless, opened
// at startup and installed in the service slots for the game to use.
//
//              window                      headless
//   store      prefs.sqlite3 in the data folder (both)
//   clock      system time, or the given   the given start (or the real start time)
//              start running with real     moved by each step
//              time
//   ads        as the config says: house ads, granted at once (the default) or none
//   vibrator   controller rumble           none
//   links      handed to the desktop       logged as "open URL"
//   sound      SDL audio device            none
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

#include "engine/platform/PacedAdsBridge.h"
#include "engine/platform/Platform.h"

namespace gw {

class Scene;
class SqlitePrefStore;
class Clock;
class ManualClock;
class AdsBridge;
class Vibrator;
class SdlVibrator;
class LinkOpener;
class Attribution;
class SoundDevice;

// Rewarded videos and interstitials: granted at once, our house ads, or never.
enum class AdsMode { Instant, House, Off };

struct PlatformConfig {
    bool headless = false;
    std::string dataDir;          // the resolved data folder
    std::optional<DateTime> now;  // where the local clock starts; none for the real clock
    AdsMode ads = AdsMode::Instant;
    // Makes the game's own house ads (AdsMode::House); without it they are granted at once.
    std::function<std::unique_ptr<AdsBridge>(PacedAdsBridge::RealTime)> houseAds;
};

class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(PlatformConfig config);
    ~DesktopPlatform() override;  // takes every service out of its slot again
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // Creates the data folder, opens the store and installs every service. Returns 0
    // when the game can go on, else 1 after one line in the log: another copy of the game
    // is running, another program holds the store or there is nowhere to save.
    int Start();

    // House ads show in this scene.
    void AttachScene(Scene& scene) override;
    // Moves the stepped clock on, tries again to save values that could not be saved,
    // feeds the sound device and plays vibration patterns on.
    void Frame(float realSeconds) override;
    void FirstFrameShown() override;
    PlatformServices Services() const override;

private:
    PlatformConfig config_;
    std::unique_ptr<SqlitePrefStore> store_;
    std::unique_ptr<Clock> clock_;
    ManualClock* steppedClock_ = nullptr;  // the clock_, when headless
    std::unique_ptr<AdsBridge> ads_;
    std::unique_ptr<Vibrator> vibrator_;
    SdlVibrator* rumble_ = nullptr;  // the vibrator_, when windowed
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<SoundDevice> sound_;
    std::unique_ptr<Clipboard> clipboard_;  // the system's, when windowed
    bool started_ = false;
};

}  // namespace gw
