// One day of the seven-day sign-in ladder and its state.
#pragma once

enum class DailyRewradState {
    Lock = 0,   // not taken, and not today's
    Got = 1,    // taken
    ToGet = 2,  // today's, waiting to be taken
};

struct DailyClass {
    int index = 0;  // 0 to 6
    DailyRewradState state = DailyRewradState::Lock;

    // 50 coins for the first day, 50 more for each day after it.
    int Reward() const { return index * 50 + 50; }
};
