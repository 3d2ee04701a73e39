/*
 * Builds the services of a browser run in the constructor, installs them and lets the page's
 * frames drive sound and vibration. There is no separate start that can fail: when saving is
 * refused or the old save is unreadable, the player gets a notice and the game goes on. The slots
 * hold plain pointers to objects owned here, so the destructor empties them before the members go.
 */
#include "engine/platform/web/WebPlatform.h"

#include "engine/audio/web/WebSoundDevice.h"
#include "engine/platform/BrowserPrefStore.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstantAds.h"
#include "engine/platform/LoggedAttribution.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/web/LocalStorage.h"
#include "engine/platform/web/Page.h"
#include "engine/platform/web/WebClipboard.h"
#include "engine/platform/web/WebLinkOpener.h"
#include "engine/platform/web/WebVibrator.h"

namespace gw {
namespace {

}  // namespace

// The store keeps to the storage passed by reference, so storage_ must stay declared before store_
// in the class: members are built in that order and destroyed in reverse.
WebPlatform::WebPlatform(const WebPlatformConfig& config)
    : storage_(std::make_unique<LocalStorage>()),
      store_(std::make_unique<BrowserPrefStore>(*storage_, config.storageKey, [] {
          ShowPageNotice("This browser does not let the game save: progress will not be kept.");
      })),
      clock_(std::make_unique<SystemClock>()),
      vibrator_(std::make_unique<WebVibrator>()),
      links_(std::make_unique<WebLinkOpener>()),
      attribution_(std::make_unique<LoggedAttribution>()),
      sound_(std::make_unique<WebSoundDevice>()),
      clipboard_(std::make_unique<WebClipboard>()) {
    if (config.houseAds) ads_ = config.houseAds(PacedAdsBridge::SteadySeconds);
    // Covers a missing factory and one that returned null, so ads_ is set from here on and
    // AttachScene needs no check.
    if (!ads_) ads_ = std::make_unique<InstantAds>(PacedAdsBridge::SteadySeconds);
    InstallServices(Services());
    SetDataFolder(config.dataFolder);
    // Told once: the next visit finds the new game's save.
    if (!store_->MovedAsideTo().empty())
        ShowPageNotice(
            "The saved game could not be read: it was kept aside, and a new game begins.");
}

WebPlatform::~WebPlatform() {
    InstallServices({});
    SetDataFolder("");
}

PlatformServices WebPlatform::Services() const {
    return {store_.get(), clock_.get(),       ads_.get(),   vibrator_.get(),
            links_.get(), attribution_.get(), sound_.get(), clipboard_.get()};
}

void WebPlatform::AttachScene(Scene& scene) {
    ads_->AttachTo(scene);
}

void WebPlatform::FirstFrameShown() {
    sound_->FirstFrameShown();
}

void WebPlatform::Frame(float) {
    sound_->Pump();
    vibrator_->Update();
}

}  // namespace gw
