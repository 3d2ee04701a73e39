#include "game/economy/DailyManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/BigInt.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefStore.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DailyRewardPanel.h"
#include "game/economy/KeyPool.h"
#include "game/economy/OffLineManager.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"

namespace {
constexpr int kFlyingCoins = 20;
}  // namespace

void DailyManager::OnCreate() {
    today = gw::LocalClock().Now().DateString();
    yesterday = GetYesterday();
    clockBehind_ = ClockBehind();
}

// A day already seen lies after today: the clock was set back. No sign-in is paid until
// today has passed it, so moving the clock between days pays each day once at most.
bool DailyManager::ClockBehind() const {
    std::string latest;
    if (std::optional<gw::DateTime> seen = OffLineManager::LatestSeen())
        latest = seen->DateString();
    const std::string signed_ = gw::Prefs().GetString(lastSignDayKey, "");
    if (std::optional<gw::DateTime> day = gw::DateTime::ParseDate(signed_))
        latest = std::max(latest, day->DateString());
    if (latest <= today) return false;
    gw::Log("DailyManager: today (" + today + ") is before " + latest +
            ", a day already seen; no sign-in until that day has passed");
    return true;
}

void DailyManager::OnStart() {
    CheckSign();
}

std::string DailyManager::DayBefore(const std::string& date) {
    std::optional<gw::DateTime> day = gw::DateTime::ParseDate(date);
    return day ? day->AddDays(-1).DateString() : std::string();
}

std::string DailyManager::GetYesterday() const {
    return DayBefore(today);
}

std::string DailyManager::lastSignDay() const {
    const std::string stored = gw::Prefs().GetString(lastSignDayKey, "");
    if (stored.empty()) return stored;
    // A date that is no real day counts as no sign-in at all: the ladder starts again, and
    // the next sign-in stores a good date. (One after today means the clock went back:
    // nothing is offered until today has passed it.)
    std::optional<gw::DateTime> day = gw::DateTime::ParseDate(stored);
    if (day) return stored;
    if (!badDateLogged_) {
        badDateLogged_ = true;
        gw::Log("DailyManager: LastSignDay \"" + stored + "\" is no day up to today (" + today +
                "); the ladder starts again");
    }
    return {};
}

bool DailyManager::canSignIn() const {
    return !clockBehind_ && today != lastSignDay();
}

bool DailyManager::Taken(int index) {
    // Anything but 1 under a day's key is a day not taken.
    return gw::Prefs().GetInt(DayKey(index), 0) == 1;
}

void DailyManager::Init7Day() {
    for (int i = 0; i < dayCount; ++i) gw::Prefs().SetInt(DayKey(i), 0);
}

int DailyManager::GetThisDayIndex() {
    for (int i = 0; i < dayCount; ++i) {
        if (Taken(i)) continue;
        if (today == lastSignDay()) return i == 0 ? 0 : i - 1;
        return i;
    }
    // All seven taken: a new day starts the ladder again.
    if (today != lastSignDay()) Init7Day();
    return 0;
}

bool DailyManager::UpdateDailyState() {
    const bool canSign = canSignIn();
    // A day passed without a sign-in: the ladder starts again at the first day.
    if (canSign && lastSignDay() != yesterday) Init7Day();
    todayindex = GetThisDayIndex();
    bool waiting = false;
    for (int i = 0; i < dayCount; ++i) {
        DailyClass& day = dailyClass[static_cast<size_t>(i)];
        day = DailyClass{i, DailyRewradState::Lock};
        if (Taken(i)) {
            day.state = DailyRewradState::Got;
        } else if (i == todayindex && canSign) {
            // Only a day not signed yet offers a reward.
            day.state = DailyRewradState::ToGet;
            waiting = true;
        }
    }
    return !waiting;
}

void DailyManager::CheckSign() {
    if (!UpdateDailyState())
        if (DailyRewardPanel* panel = dailyPanel.Get()) panel->Show(this);
}

void DailyManager::SignIn() {
    // One sign-in a day, however often it is asked for.
    if (!canSignIn()) return;
    const DailyClass day{todayindex, DailyRewradState::ToGet};
    // The day taken and its reward owed are one commit: a quit or a kill before the coins
    // land pays them, it never takes the day without them.
    gw::PrefTransaction signIn;
    gw::Prefs().SetInt(DayKey(todayindex), 1);
    // The manager's own day, not the clock's: signed just after midnight in a game started
    // the day before, the day stays today's until the game restarts, so it cannot be
    // taken twice.
    gw::Prefs().SetString(lastSignDayKey, today);
    UpdateDailyState();
    gw::Log("===>DailyReward :" + std::to_string(day.Reward()));
    CoinManager::Owe(gw::BigInt(day.Reward()));
    AudioManager::PlaySFX(sfx::kSignIn);
    PayReward(day);
}

// The coins fly from the day's cell into the balance; with no cell or pool to fly
// them, they go into the wallet at once.
void DailyManager::PayReward(const DailyClass& day) {
    KeyPool* pool = KeyPool::Instance.Get();
    gw::SceneObject* target = coinTarget.Get();
    DailyRewardPanel* panel = dailyPanel.Get();
    DailySignUI* cell = panel ? panel->Cell(day.index) : nullptr;
    if (!pool || !target || !cell) {
        CoinManager::PayOwed(gw::BigInt(day.Reward()));
        return;
    }
    pool->Show(cell->Object().Position(), target->Position(), day.Reward(), kFlyingCoins);
}
