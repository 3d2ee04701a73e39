// Every platform service of a browser run, opened at startup and installed in the
// service slots for the game to use.
//
//   store      one JSON text in the page's localStorage, under the key the game names
//   clock      the browser's local time
//   ads        house ads
//   vibrator   navigator.vibrate where the browser has it
//   links      a new tab (https:) or the mail program (mailto:)
//   sound      Web Audio through OpenAL
//   clipboard  the browser's clipboard, written to on a copy
//   data       a folder in the page's memory (the game names it); screenshots are
//              offered as downloads
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/PacedAdsBridge.h"
#include "engine/platform/Platform.h"

namespace gw {

class Scene;
class LocalStorage;
class BrowserPrefStore;
class Clock;
class AdsBridge;
class WebVibrator;
class LinkOpener;
class Attribution;
class SoundDevice;
class WebClipboard;

struct WebPlatformConfig {
    std::string storageKey;  // the localStorage key the store is kept under
    std::string dataFolder;  // where the files the game writes live while the page is open
    // Makes the game's own house ads, which the page shows; without it they are granted at once.
    std::function<std::unique_ptr<AdsBridge>(PacedAdsBridge::RealTime)> houseAds;
};

class WebPlatform : public Platform {
public:
    explicit WebPlatform(const WebPlatformConfig& config);
    ~WebPlatform() override;  // takes every service out of its slot again
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // House ads show in this scene.
    void AttachScene(Scene& scene) override;
    // Feeds the sound device and plays repeating vibration patterns on.
    void Frame(float realSeconds) override;
    // From now on sound may load.
    void FirstFrameShown() override;
    PlatformServices Services() const override;

private:
    std::unique_ptr<LocalStorage> storage_;
    std::unique_ptr<BrowserPrefStore> store_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<AdsBridge> ads_;
    std::unique_ptr<WebVibrator> vibrator_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<SoundDevice> sound_;
    std::unique_ptr<WebClipboard> clipboard_;
};

}  // namespace gw
