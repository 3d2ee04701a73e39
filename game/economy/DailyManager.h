// The seven-day sign-in ladder: once per calendar day the player takes the next day's
// reward (50 to 350 coins); a missed day starts the ladder again. The ladder lives in the
// store ("LastSignDay" and "Day0" ... "Day6"); at the scene's start the sign-in panel
// opens when today's reward is waiting. Today's date is fixed when the manager is
// created: a game left running across midnight keeps its day until it is restarted.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/DailyClass.h"

class DailyRewardPanel;

class DailyManager : public gw::Component {
public:
    static inline const std::string lastSignDayKey = "LastSignDay";
    static inline const std::string dayKey = "Day";  // followed by the ladder position 0 to 6
    static constexpr int dayCount = 7;

    std::string today;      // "yyyy-MM-dd"
    std::string yesterday;  // the day before today, same form
    int todayindex = 0;     // the ladder position that today's sign-in takes
    std::array<DailyClass, dayCount> dailyClass;
    gw::Ref<DailyRewardPanel> dailyPanel;
    gw::Ref<gw::SceneObject> coinTarget;  // where the day's coins fly: the balance's coin

    // The stored date of the last sign-in; empty when there is none, or when what is
    // stored is no real date (that is logged once).
    std::string lastSignDay() const;
    // Today is not signed yet, and the clock has not been set back before a day seen.
    bool canSignIn() const;
    // Takes today's day and pays its reward; nothing when today is already taken.
    void SignIn();
    // At start: updates the ladder and opens the panel when a reward is waiting.
    void CheckSign();
    // Rebuilds the ladder; true when nothing is waiting today.
    bool UpdateDailyState();
    int GetThisDayIndex();
    void Init7Day();
    std::string GetYesterday() const;
    // The day before a "yyyy-MM-dd" date, in the same form.
    static std::string DayBefore(const std::string& date);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static std::string DayKey(int index) { return dayKey + std::to_string(index); }
    static bool Taken(int index);
    void PayReward(const DailyClass& day);
    bool ClockBehind() const;
    mutable bool badDateLogged_ = false;
    bool clockBehind_ = false;  // today is before a day the game has seen (fixed at creation)
};
