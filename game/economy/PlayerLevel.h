// The player's level, earned with stars: every pass adds the stars it gave, up to the
// need of the current level (5 stars a level). A full level waits for the player to
// collect its reward, which opens the next one. Displays bind to it and are told the
// level and the progress (0 to 1) at once and after every change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/scene/Ref.h"

namespace gw {
class Component;
}

class PlayerLevel {
public:
    static inline const std::string levelKey = "playerLevel";
    static inline const std::string expKey = "playerExp";
    // A level that high would overflow its reward (1000 coins a level, three times).
    static constexpr int kMaxLevel = 100000;

    static int Level();  // the stored level, at least 1
    static int Exp();    // the stored stars towards the next level, 0 to the need
    static int Need(int level) { return 5 * level; }
    static float Progress();  // Exp over the need; exactly 1 when the level is full
    static int Reward() { return 1000 * Level(); }

    // A pass gave these stars.
    static void AddStars(int stars);
    // The reward of a full level is paid: the next level begins.
    static void LevelUp();

    using Display = std::function<void(int level, float progress)>;
    // Calls `display` now and after every change, until `owner` is destroyed.
    static void BindEvent(gw::Component* owner, Display display);
    static void Refresh();

private:
    struct Listener {
        gw::Ref<gw::Component> owner;
        Display call;
    };
    static inline gw::SessionField<std::vector<Listener>> displays{};
};
