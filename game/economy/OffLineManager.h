// The offline time keeper: once a second of game time it writes the local date and time
// under "LastDateTime", and measures the time since the value it finds there. That is
// about a second while the game runs; the first tick after a start, a return from the
// background or a long stall of the frame loop sees the whole time away. Two minutes
// or more away earn the offline reward (up to 1000 minutes, each worth the offline
// value of the upgrade data), offered on the offline panel once the menu shows.
//
// The latest time any tick has seen is kept too ("LatestDateTime"): a clock set back pays
// nothing until it has passed that time again, and the time away is measured from it, so
// moving the clock back and forth earns no more than time that really passed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"

class OffLineRewradPanel;
namespace gw {
class Button;
}

class OffLineManager : public gw::Component {
public:
    static inline const std::string lastDateTimeKey = "LastDateTime";
    static inline const std::string latestDateTimeKey = "LatestDateTime";
    static constexpr int minMinutes = 2;     // less time away earns nothing
    static constexpr int maxMinutes = 1000;  // more time away earns no more

    gw::Ref<OffLineRewradPanel> offlinePanel;
    // The menu's Play button: the offer waits until it shows with nothing over it.
    gw::Ref<gw::Button> playBtn;

    // One tick: measures the time away and stores the current time.
    void SaveTime();

    // The whole minutes of a time away that earn a reward: 0 below two, at most 1000.
    static int OfflineMinutes(gw::TimeSpan away);
    // What that many minutes earn: minutes times the offline value, truncated.
    static int32_t OfflineReward(int minutes);
    // The latest time the game has seen running (of the two keys); none on a first launch.
    static std::optional<gw::DateTime> LatestSeen();
    // The reward waiting for the menu to show.
    int32_t PendingReward() const { return pending_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Earned(int32_t coins);
    void OfferWhenMenuShows();
    bool MenuShows() const;

    gw::TimerHandle tick_;
    int32_t pending_ = 0;
    bool behindSaid_ = false;  // the clock stands before the latest time seen, and the log said so
};
