// The slots through which the game reaches its platform services, with the plain
// stand-ins that serve until the program installs the real ones.
#include "engine/platform/AdsBridge.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/platform/Vibrator.h"

namespace gw {
namespace {

class InstantAds : public AdsBridge {
public:
    void StartServices() override {}
    void ShowBanner() override {}
    bool ShowInterstitial() override { return false; }
    void ShowRewardedVideo(Completion onRewarded) override {
        if (onRewarded) onRewarded("rewarded");
    }
};

class NoVibrator : public Vibrator {
public:
    bool HasVibrator() const override { return false; }
    bool HasAmplitudeControl() const override { return false; }
    int ApiLevel() const override { return 0; }
    void Vibrate(int64_t) override {}
    void OneShot(int64_t, int) override {}
    void Waveform(const std::vector<int64_t>&, int) override {}
    void Waveform(const std::vector<int64_t>&, const std::vector<int>&, int) override {}
    void Cancel() override {}
    std::string OperatingSystem() const override { return "desktop"; }
    std::string DeviceModel() const override { return "desktop"; }
};

class LoggedLinks : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        if (!IsOpenableLink(url)) {
            Log("refused to open link: " + url);
            return false;
        }
        Log("open " + url);
        return true;
    }
};

class NoAttribution : public Attribution {
public:
    void SetDeveloperKey(const std::string&) override {}
    void SetAppId(const std::string&) override {}
    void Init(const std::string&, const std::string&) override {}
};

template <class Interface, class StandIn>
struct Slot {
    Interface* current = nullptr;
    Interface& Get() {
        static StandIn standIn;
        return current ? *current : standIn;
    }
};

Slot<AdsBridge, InstantAds> ads;
Slot<Vibrator, NoVibrator> vibrator;
Slot<LinkOpener, LoggedLinks> links;
Slot<Attribution, NoAttribution> attribution;

}  // namespace

bool IsOpenableLink(const std::string& url) {
    return url.rfind("https:", 0) == 0 || url.rfind("mailto:", 0) == 0;
}

AdsBridge& Ads() { return ads.Get(); }
void SetAds(AdsBridge* b) { ads.current = b; }
Vibrator& Vibration() { return vibrator.Get(); }
void SetVibration(Vibrator* v) { vibrator.current = v; }
LinkOpener& Links() { return links.Get(); }
void SetLinks(LinkOpener* l) { links.current = l; }
Attribution& AttributionService() { return attribution.Get(); }
void SetAttributionService(Attribution* a) { attribution.current = a; }

}  // namespace gw
