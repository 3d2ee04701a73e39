#include "game/economy/OffLineManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/OffLineRewradPanel.h"
#include "game/economy/UpgradeRecords.h"

namespace {

constexpr float kFirstTick = 0.5f;
constexpr float kTickPeriod = 1.0f;

// What one minute away earns: the offline value of the upgrade data (that of a fresh
// record before the records are loaded).
double OfflineValue() {
    if (OfflineData* offline = DataManager::GetData<OfflineData>()) return offline->Attribute();
    return OfflineData(static_cast<int32_t>(DataType::OfflineData)).Attribute();
}

int32_t Sum(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::min<int64_t>(a + b, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void OffLineManager::OnCreate() {
    tick_ = After(kFirstTick, [this] {
        SaveTime();
        tick_ = Every(kTickPeriod, [this] { SaveTime(); });
    });
}

void OffLineManager::OnUpdate() {
    if (pending_ > 0) OfferWhenMenuShows();
}

int OffLineManager::OfflineMinutes(gw::TimeSpan away) {
    const int64_t minutes = away.totalSeconds / 60;
    if (minutes < minMinutes) return 0;
    return static_cast<int>(std::min<int64_t>(minutes, maxMinutes));
}

int32_t OffLineManager::OfflineReward(int minutes) {
    return static_cast<int32_t>(std::trunc(minutes * OfflineValue()));
}

std::optional<gw::DateTime> OffLineManager::LatestSeen() {
    std::optional<gw::DateTime> latest;
    for (const std::string& key : {lastDateTimeKey, latestDateTimeKey}) {
        const std::optional<gw::DateTime> seen =
            gw::DateTime::Parse(gw::Prefs().GetString(key, ""));
        if (seen && (!latest || *seen > *latest)) latest = seen;
    }
    return latest;
}

void OffLineManager::SaveTime() {
    const gw::DateTime now = gw::LocalClock().Now();
    const std::string stored = gw::Prefs().GetString(lastDateTimeKey, "");
    // Whatever is stored, the time written below is a good one for the next tick.
    if (!stored.empty() && !gw::DateTime::Parse(stored))
        gw::Log("OffLineManager: LastDateTime \"" + stored +
                "\" is no date and time; no offline reward from it");
    const std::optional<gw::DateTime> latest = LatestSeen();
    if (latest && *latest > now) {
        if (!behindSaid_)
            gw::Log("OffLineManager: the clock stands at " + now.ToString() +
                    ", before the latest time seen (" + latest->ToString() +
                    "); no offline reward until it has passed it");
        behindSaid_ = true;
        // Kept, as LastDateTime is about to hold the earlier time.
        if (gw::Prefs().GetString(latestDateTimeKey, "") != latest->ToString())
            gw::Prefs().SetString(latestDateTimeKey, latest->ToString());
    } else {
        behindSaid_ = false;
        if (latest)
            if (int minutes = OfflineMinutes(now - *latest); minutes > 0)
                Earned(OfflineReward(minutes));
        gw::Prefs().SetString(latestDateTimeKey, now.ToString());
    }
    gw::Prefs().SetString(lastDateTimeKey, now.ToString());
}

// The time away is spent once it is measured (the next tick measures from now): what it
// earned is owed from here, so a quit or a kill before the player takes it pays it once.
void OffLineManager::Earned(int32_t coins) {
    if (coins <= 0) return;
    CoinManager::Owe(gw::BigInt(coins));
    pending_ = Sum(pending_, coins);
    OfferWhenMenuShows();
}

// A panel still open adds the new time away to its offer; else the offer waits until
// the player is back on the menu with nothing over it (not in a level, a panel, a prompt).
void OffLineManager::OfferWhenMenuShows() {
    OffLineRewradPanel* panel = offlinePanel.Get();
    if (!panel) return;
    if (panel->Waiting()) {
        panel->Show(Sum(panel->reward_coin, pending_));
        pending_ = 0;
    } else if (MenuShows()) {
        panel->Show(pending_);
        pending_ = 0;
    }
}

bool OffLineManager::MenuShows() const {
    gw::Button* play = playBtn.Get();
    if (!play || !play->Object().ActiveInHierarchy()) return false;
    auto* rect = play->Object().Get<gw::RectTransform>();
    return rect && gw::UiOf(GetScene()).ButtonAt(GetScene(), rect->ScreenRect().Center()) == play;
}
