// Every platform service of a browser run, opened at startup and installed in the
// service slots for the game to use.
//
//   store      one JSON text in the page's localStorage
//   clock      the browser's local time
//   ads        house ads
//   vibrator   navigator.vibrate where the browser has it
//   links      a new tab (https:) or the mail program (mailto:)
//   sound      Web Audio through OpenAL
//   data       a folder in the page's memory; screenshots are offered as downloads
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace gw {

class Scene;
class LocalStorage;
class BrowserPrefStore;
class Clock;
class AdsBridge;
class HouseAds;
class WebVibrator;
class LinkOpener;
class Attribution;
class SoundDevice;

class WebPlatform {
public:
    WebPlatform();
    ~WebPlatform();  // takes every service out of its slot again
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Lets the platform follow this scene's frames (sound, vibration patterns) and puts
    // house ads into it. Call once the scene exists.
    void AttachScene(Scene& scene);

    // One frame has passed.
    void Frame();
    // The page has shown its first frame: from now on sound may load.
    void FirstFrameShown();

private:
    std::unique_ptr<LocalStorage> storage_;
    std::unique_ptr<BrowserPrefStore> store_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<AdsBridge> ads_;
    HouseAds* houseAds_ = nullptr;  // the ads_
    std::unique_ptr<WebVibrator> vibrator_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<SoundDevice> sound_;
    Ref<Component> frame_;  // follows the attached scene's frames
};

}  // namespace gw
