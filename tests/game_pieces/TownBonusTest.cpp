// The town bonus of a three-star pass: a minute of what the earners pay now.
#include <gtest/gtest.h>

#include "game/economy/TownBonus.h"

namespace pieces {
namespace {

TEST(TownBonus, AMinuteOfTheEarnersPay) {
    struct Case {
        const char* what;
        TownEarning town;
        int32_t bonus;
    };
    // Per minute: earners x pay x 60 / (10 / (sqrt(3) x speed)), truncated.
    const Case cases[] = {
        {"one plant at the start", {1.0, 100, 1}, 1039},
        {"faster", {1.5, 100, 1}, 1558},
        {"pay level 5", {1.0, 260, 1}, 2701},
        {"two plants", {1.0, 100, 2}, 2078},
        {"every upgrade at its maximum", {15.5, 550, 7}, 620160},
        {"earner pay +10% (55 more a payment)", {15.5, 550, 7, 10}, 682176},
        {"town bonus +15%", {15.5, 550, 7, 0, 15}, 713184},
        {"a share too small to pay: 1% of 50", {1.0, 50, 1, 1}, 519},
        {"no earners", {1.0, 100, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(town_bonus::ForThreeStars(c.town), c.bonus);
    }
}

}  // namespace
}  // namespace pieces
