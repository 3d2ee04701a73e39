// The slots through which the game reaches its platform services, with the plain
// services that serve until the program installs its own: ads granted at once, no
// vibrator, links written to the log, attribution written to the log, a clipboard in memory.
#include "engine/audio/SoundDevice.h"
#include "engine/core/ServiceSlot.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/InstantAds.h"
#include "engine/platform/Links.h"
#include "engine/platform/LoggedAttribution.h"
#include "engine/platform/LoggedLinkOpener.h"
#include "engine/platform/NoVibrator.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Vibrator.h"

namespace gw {
namespace {

// Each slot names an interface and the plain class that serves it by default. Two calls fill a
// slot: Set, through the setters below, and SetForRun, through InstallRunServices.
ServiceSlot<PrefStore, MemoryPrefStore> storeSlot;
ServiceSlot<Clock, SystemClock> clockSlot;
ServiceSlot<AdsBridge, InstantAds> ads;
ServiceSlot<Vibrator, NoVibrator> vibrator;
ServiceSlot<LinkOpener, LoggedLinkOpener> links;
ServiceSlot<Attribution, LoggedAttribution> attribution;
// The silent device reports IsOpen() as false and its Pump does nothing, so a frame loop can pump
// it like a real one.
ServiceSlot<SoundDevice, SilentSoundDevice> sound;
ServiceSlot<Clipboard, MemoryClipboard> clipboardSlot;

}  // namespace

PrefStore& Prefs() {
    return storeSlot.Get();
}
// Only the pointer is handed on: the store must outlive its use here, and no values are copied
// from the store used before.
void SetPrefs(PrefStore* store) {
    storeSlot.Set(store);
}
Clock& LocalClock() {
    return clockSlot.Get();
}
void SetLocalClock(Clock* clock) {
    clockSlot.Set(clock);
}
AdsBridge& Ads() {
    return ads.Get();
}
void SetAds(AdsBridge* b) {
    ads.Set(b);
}
// Even steps are off and odd steps use the default strength, so the pattern starts with a pause: 4
// steps give 0, default, 0, default. Zero steps give an empty list.
std::vector<int> OffOnAmplitudes(size_t steps) {
    std::vector<int> amplitudes(steps);
    for (size_t i = 0; i < steps; ++i) amplitudes[i] = i % 2 ? Vibrator::kDefaultAmplitude : 0;
    return amplitudes;
}

Vibrator& Vibration() {
    return vibrator.Get();
}
void SetVibration(Vibrator* v) {
    vibrator.Set(v);
}
LinkOpener& Links() {
    return links.Get();
}
void SetLinks(LinkOpener* l) {
    links.Set(l);
}
Attribution& AttributionService() {
    return attribution.Get();
}
void SetAttributionService(Attribution* a) {
    attribution.Set(a);
}
SoundDevice& Sound() {
    return sound.Get();
}
void SetSound(SoundDevice* device) {
    sound.Set(device);
}

Clipboard& TheClipboard() {
    return clipboardSlot.Get();
}
void SetClipboard(Clipboard* clipboard) {
    clipboardSlot.Set(clipboard);
}

// Passes on every field, null ones too: a null prefs puts the built-in memory store back instead
// of keeping the one installed earlier. To change a single service, call its own setter.
void InstallServices(const PlatformServices& services) {
    SetPrefs(services.prefs);
    SetLocalClock(services.clock);
    SetAds(services.ads);
    SetVibration(services.vibrator);
    SetLinks(services.links);
    SetAttributionService(services.attribution);
    SetSound(services.sound);
    SetClipboard(services.clipboard);
}

// Goes to the slots directly because the public setters only reach Set. For preferences, the run's
// store comes before one given to SetPrefs. A new service needs its slot, its getter and setter,
// and a line in both install functions; if it is left out here, a run cannot supply its own.
void InstallRunServices(const PlatformServices& services) {
    storeSlot.SetForRun(services.prefs);
    clockSlot.SetForRun(services.clock);
    ads.SetForRun(services.ads);
    vibrator.SetForRun(services.vibrator);
    links.SetForRun(services.links);
    attribution.SetForRun(services.attribution);
    sound.SetForRun(services.sound);
    clipboardSlot.SetForRun(services.clipboard);
}

}  // namespace gw
