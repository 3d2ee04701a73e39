// The services a platform (desktop, browser) opens for a run, installed together in the
// slots through which the game reaches them.
#pragma once

namespace gw {

class PrefStore;
class Clock;
class AdsBridge;
class Vibrator;
class LinkOpener;
class Attribution;
class SoundDevice;
class Clipboard;

struct PlatformServices {
    PrefStore* prefs = nullptr;
    Clock* clock = nullptr;
    AdsBridge* ads = nullptr;
    Vibrator* vibrator = nullptr;
    LinkOpener* links = nullptr;
    Attribution* attribution = nullptr;
    SoundDevice* sound = nullptr;
    Clipboard* clipboard = nullptr;
};

// Installs every service (not owned) for every run of the process; an empty set puts the
// built-in stand-ins back.
void InstallServices(const PlatformServices& services);
// Installs the services (not owned) that only the current session's run reaches, before
// any the process installed; they go with the session. A run installs its platform's.
void InstallRunServices(const PlatformServices& services);

}  // namespace gw
