// The message bus: who gets called, in which order, and the errors of mismatched lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/scene/Scene.h"
#include "game/core/EventCenter.h"

namespace {

// Checks the message bus by letting small listeners write their calls into one shared list and
// comparing that list with the order expected. Callbacks are added, broadcast to and removed
// through the static functions of EventCenter, and the fixture's session gives each test a table
// of its own. The cases go from plain delivery and removal to mismatched signatures, whose
// messages are compared word for word, and then to listeners that change the list, broadcast
// again, throw or are destroyed.
struct Listener {
    // Points to a list shared by several listeners, so the order between them can be seen and not
    // just the calls of each.
    std::vector<std::string>* calls;
    std::string name;
    void OnChange() { calls->push_back(name); }
    void OnCheck(bool accept, bool uncheck) {
        // Both flags show in the text: (true, false) on a gives "a:in", and (false, true) gives
        // "a:out:free".
        calls->push_back(name + (accept ? ":in" : ":out") + (uncheck ? ":free" : ""));
    }
    void Other() { calls->push_back(name + ":other"); }
};

class EventCenterTest : public ::testing::Test {
protected:
    // A new fixture is made for each test, so listeners left behind by one never hear the
    // broadcasts of the next.
    gw::OwnSession session;  // an empty table of listeners

    // Gives the message of the bus's own exception, or an empty string when nothing was thrown, so
    // comparing with a text also fails if no error came. Other exception types pass through and
    // fail the test.
    std::string ErrorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const EventCenterException& e) {
            return e.what();
        }
        return "";
    }

    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
};

TEST_F(EventCenterTest, BroadcastWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(EventCenter::Broadcast(EventCenterType::Change));
    EXPECT_NO_THROW(EventCenter::Broadcast(EventCenterType::Check, true, false));
    // Broadcasting to an event nobody listens to must not create an entry for it.
    EXPECT_FALSE(EventCenter::HasEntry(EventCenterType::Change));
}

TEST_F(EventCenterTest, ListenersAreCalledInOrderWithTheArguments) {
    EventCenter::AddListener(EventCenterType::Check, CallBack<bool, bool>(&a, &Listener::OnCheck));
    EventCenter::AddListener(EventCenterType::Check, CallBack<bool, bool>(&b, &Listener::OnCheck));
    EventCenter::Broadcast(EventCenterType::Check, true, false);
    EventCenter::Broadcast(EventCenterType::Check, false, true);
    // The second broadcast starts only after both listeners heard the first, so the calls come in
    // pairs and not grouped by listener.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:in", "b:in", "a:out:free", "b:out:free"}));
}

TEST_F(EventCenterTest, TheSameCallbackTwiceIsCalledTwiceAndRemovedOneAtATime) {
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    EventCenter::Broadcast(EventCenterType::Change);
    // Adding does not weed out duplicates: each addition is one more call and needs one removal.
    EXPECT_EQ(calls.size(), 2u);
    // A freshly made callback for the same object and handler is the one that was added.
    EventCenter::RemoveListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    calls.clear();
    EventCenter::Broadcast(EventCenterType::Change);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventCenterTest, RemovalTakesTheLastEqualCallbackAndKeepsOthers) {
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&b, &Listener::OnChange));
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&a, &Listener::Other));
    // Same object, other handler; other object, same handler: neither is equal.
    EventCenter::RemoveListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    EventCenter::Broadcast(EventCenterType::Change);
    // The list was a, b, a:other. Taking out the first leaves the other two in their old order.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a:other"}));
    // Removing something never added to an existing event is silent.
    EXPECT_NO_THROW(
        EventCenter::RemoveListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange)));
    // The silent removal must not have taken a near match, such as the other handler of the same
    // object.
    EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Change), 2u);
}

TEST_F(EventCenterTest, TheLastRemovalDeletesTheEntryAndAFurtherOneRaises) {
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    EventCenter::RemoveListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    // The entry goes with its last callback, which is why the next removal raises: removing an
    // unknown callback is silent only while the event still has an entry.
    EXPECT_FALSE(EventCenter::HasEntry(EventCenterType::Change));
    EXPECT_EQ(ErrorOf([&] {
                  EventCenter::RemoveListener(EventCenterType::Change,
                                              CallBack<>(&a, &Listener::OnChange));
              }),
              "移除监听错误：没有事件码Change");
    // Once empty, an event takes listeners of any signature again.
    EXPECT_NO_THROW(EventCenter::AddListener(EventCenterType::Change,
                                             CallBack<bool, bool>(&a, &Listener::OnCheck)));
}

TEST_F(EventCenterTest, MismatchedSignaturesRaiseAndLeaveTheListAlone) {
    EventCenter::AddListener(EventCenterType::Check, CallBack<bool, bool>(&a, &Listener::OnCheck));
    const std::string add = ErrorOf([&] {
        EventCenter::AddListener(EventCenterType::Check, CallBack<>(&b, &Listener::OnChange));
    });
    // The message names the event, then the signature the list holds, then the one offered. A
    // callback without arguments is written as plain CallBack, with no angle brackets.
    EXPECT_EQ(add,
              "尝试为事件Check添加不同类型的委托，当前事件所对应的委托是CallBack<bool, "
              "bool>，要添加的委托类型为CallBack");
    const std::string remove = ErrorOf([&] {
        EventCenter::RemoveListener(EventCenterType::Check, CallBack<>(&a, &Listener::OnChange));
    });
    EXPECT_EQ(remove,
              "移除监听错误：尝试为事件Check移除不同类型的委托，当前委托类型为CallBack<bool, "
              "bool>，要移除的委托类型为CallBack");
    // The event has a listener, but one of another signature. This raises, while an event with no
    // listeners at all takes a broadcast of any arguments quietly.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(EventCenterType::Check); }),
              "广播事件错误：事件Check对应委托具有不同的类型");
    // All three errors must come before the list is touched: the one good listener is still there
    // and still called.
    EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Check), 1u);
    EventCenter::Broadcast(EventCenterType::Check, true, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:in"}));
}

// A listener that changes the list during a broadcast: the change counts from the next one.
struct SelfRemover {
    std::vector<std::string>* calls;
    // Added from inside the broadcast, to show that a newcomer is not called in the same round.
    Listener* late;
    void OnChange() {
        calls->push_back("remover");
        // Takes out the callback that is running at this moment. The broadcast has to go on to the
        // listeners after it, neither skipping one nor stopping.
        EventCenter::RemoveListener(EventCenterType::Change,
                                    CallBack<>(this, &SelfRemover::OnChange));
        EventCenter::AddListener(EventCenterType::Change, CallBack<>(late, &Listener::OnChange));
    }
};

TEST_F(EventCenterTest, ChangesDuringABroadcastTakeEffectFromTheNextOne) {
    SelfRemover remover{&calls, &b};
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&remover, &SelfRemover::OnChange));
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    EventCenter::Broadcast(EventCenterType::Change);
    // The list was remover, a when the broadcast began, and that is who gets called. The changes
    // leave a, b for the second one.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "a"}));
    calls.clear();
    EventCenter::Broadcast(EventCenterType::Change);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

struct Nester {
    std::vector<std::string>* calls;
    void OnOver() {
        calls->push_back("over");
        // A broadcast of another event from inside a handler. It runs to its end before this
        // handler goes on, which the two marks around it make visible.
        EventCenter::Broadcast(EventCenterType::Check, true, true);
        calls->push_back("over done");
    }
};

TEST_F(EventCenterTest, BroadcastsNest) {
    Nester nester{&calls};
    EventCenter::AddListener(EventCenterType::DanceBribeOver, CallBack<>(&nester, &Nester::OnOver));
    EventCenter::AddListener(EventCenterType::Check, CallBack<bool, bool>(&a, &Listener::OnCheck));
    EventCenter::Broadcast(EventCenterType::DanceBribeOver);
    EXPECT_EQ(calls, (std::vector<std::string>{"over", "a:in:free", "over done"}));
}

struct Many {
    std::string got;
    void Five(int a, float b, std::string c, bool d, double e) {
        // to_string writes floating-point numbers with six decimals, so 2.5f arrives as "2.500000"
        // and 4.0 as "4.000000".
        got = std::to_string(a) + " " + std::to_string(b) + " " + c + " " + (d ? "yes" : "no") +
              " " + std::to_string(e);
    }
};

TEST_F(EventCenterTest, FiveArgumentsOfAnyTypesArriveAndNameTheirSignature) {
    Many many;
    EventCenter::AddListener(EventCenterType::Accept,
                             CallBack<int, float, std::string, bool, double>(&many, &Many::Five));
    // The arguments are spelled in the exact types of the handler's parameters, with a std::string
    // made on purpose, because the bus compares signatures and raises when they differ.
    EventCenter::Broadcast(EventCenterType::Accept, 1, 2.5f, std::string("three"), true, 4.0);
    EXPECT_EQ(many.got, "1 2.500000 three yes 4.000000");
    // Matching the first two of five parameters is not enough: the whole signature must agree.
    EXPECT_EQ(ErrorOf([&] { EventCenter::Broadcast(EventCenterType::Accept, 1, 2.5f); }),
              "广播事件错误：事件Accept对应委托具有不同的类型");
    // In the message std::string is written as plain string.
    EXPECT_EQ(
        ErrorOf([&] {
            EventCenter::AddListener(EventCenterType::Accept, CallBack<>(&a, &Listener::OnChange));
        }),
        "尝试为事件Accept添加不同类型的委托，当前事件所对应的委托是CallBack<int, float, string, "
        "bool, double>，要添加的委托类型为CallBack");
}

struct Thrower {
    void OnChange() { throw std::runtime_error("broken listener"); }
};

TEST_F(EventCenterTest, AThrowingListenerStopsItsBroadcast) {
    Thrower thrower;
    // Added before a, so that a's silence shows the broadcast ended at the exception. The bus does
    // not swallow it: the caller of Broadcast receives it.
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&thrower, &Thrower::OnChange));
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(&a, &Listener::OnChange));
    EXPECT_THROW(EventCenter::Broadcast(EventCenterType::Change), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

// A component that forgot to unsubscribe is never called once it is destroyed.
struct Forgetful : gw::Component {
    // The counter lives outside the component, so the test can still read it once the component is
    // gone.
    int* count = nullptr;
    void OnChange() { ++*count; }
};

TEST_F(EventCenterTest, ADestroyedComponentIsNeverCalled) {
    gw::Scene scene;
    int count = 0;
    gw::SceneObject* object = scene.CreateObject("listener");
    auto* listener = object->Add<Forgetful>();
    listener->count = &count;
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(listener, &Forgetful::OnChange));
    // Proves the listener was really subscribed; without this call a count that stays put would
    // say nothing.
    EventCenter::Broadcast(EventCenterType::Change);
    object->Destroy();
    // Lets the scene take a step after Destroy before the event is sent again.
    scene.Step();
    EventCenter::Broadcast(EventCenterType::Change);
    // The one call is from before the destruction; the second broadcast added none, although
    // nobody removed the callback.
    EXPECT_EQ(count, 1);
}

}  // namespace
