// The player's display and comfort settings, each an int 1 or 0 stored under its key at
// once: reduced motion, large text and fullscreen. A stored value that is neither heals
// to off with one line and is written back. Listeners hear every change.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Session.h"
#include "engine/scene/Component.h"
#include "game/services/SwitchListeners.h"

class GameSettings {
public:
    static inline const std::string kReduceMotionKey = "reduceMotion";
    static inline const std::string kLargeTextKey = "largeText";
    static inline const std::string kFullscreenKey = "fullscreen";

    static bool ReduceMotion() { return Read(kReduceMotionKey); }
    static bool LargeText() { return Read(kLargeTextKey); }
    static bool Fullscreen() { return Read(kFullscreenKey); }
    static void SetReduceMotion(bool on) { Write(kReduceMotionKey, on); }
    static void SetLargeText(bool on) { Write(kLargeTextKey, on); }
    static void SetFullscreen(bool on) { Write(kFullscreenKey, on); }

    // Counts the changes, for a window that looks once a frame whether to follow one.
    static int Changes() { return changes; }

    // Called after every change.
    static void BindEvent(gw::Component* owner, std::function<void()> changed);

private:
    static bool Read(const std::string& key);
    static void Write(const std::string& key, bool on);
    static inline gw::SessionField<SwitchListeners> onChange{SwitchListeners("setting listener")};
    static inline gw::SessionField<int> changes{0};
};
