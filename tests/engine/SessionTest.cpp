/*
 * Checks that a SessionField, though declared static, holds a separate value for each session and
 * reads the one that is current. Tests make a session current with OwnSession or Session::Use,
 * write the fields, and look at them again after other sessions have come and gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Session.h"

namespace gw::test {
namespace {

// Fields as a game class declares them.
struct Counters {
    // The values in braces are what each new session starts from, whatever earlier sessions wrote.
    static inline SessionField<int> count{0};
    static inline SessionField<std::string> label{"first"};
    static inline SessionField<std::vector<int>> seen;
};

TEST(Session, EachSessionStartsFromTheFieldsFirstValues) {
    OwnSession a;
    Counters::count = 5;
    ++Counters::count;
    Counters::label = "changed";
    Counters::seen->push_back(1);
    {
        OwnSession b;
        EXPECT_EQ(Counters::count, 0);
        EXPECT_EQ(Counters::label.Value(), "first");
        EXPECT_TRUE(Counters::seen->empty());
        Counters::count = 9;
    }
    // 5 and one increment make 6; the 9 written in the inner session stayed there.
    EXPECT_EQ(Counters::count, 6);
    EXPECT_EQ(Counters::label.Value(), "changed");
    EXPECT_EQ(Counters::seen->size(), 1u);
}

TEST(Session, TheLatestUseIsCurrentAndGivesWayWhenItEnds) {
    Session a, b;
    const Session::Use inA(a);
    Counters::count = 1;
    {
        const Session::Use inB(b);
        Counters::count = 2;
        EXPECT_EQ(&Session::Current(), &b);
    }
    EXPECT_EQ(&Session::Current(), &a);
    EXPECT_EQ(Counters::count, 1);
}

// Runs side by side may end in any order: the session current afterwards is one that lives.
TEST(Session, SessionsEndingOutOfOrderLeaveALivingOneCurrent) {
    Session& before = Session::Current();
    auto first = std::make_unique<OwnSession>();
    auto second = std::make_unique<OwnSession>();
    Counters::count = 2;
    // second was made later and is current, so ending first must change neither the current
    // session nor its fields.
    first.reset();
    EXPECT_EQ(&Session::Current(), &second->Get());
    EXPECT_EQ(Counters::count, 2);
    second.reset();
    EXPECT_EQ(&Session::Current(), &before);
}

}  // namespace
}  // namespace gw::test
