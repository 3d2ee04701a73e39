/*
 * Steers an Animator through a small graph of states by setting bools and triggers and stepping
 * the scene, then checks which state it stands in. Each test builds its own Scene and Visitorish,
 * hands the controller to an Animator and steps once, so that idle is current before any parameter
 * changes. Parameters take effect in the next Step, not when they are set. A behaviour on the
 * accept state writes to a journal held by Visitorish, which shows the order of enter and exit.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace gw::test {
namespace {

// Writes what it is told into a journal, like a behaviour that clears triggers would act.
class JournalBehaviour : public StateBehaviour {
public:
    // The journal is held by reference, so the vector must outlive the calls made to this
    // behaviour.
    JournalBehaviour(std::vector<std::string>& j, std::string name)
        : j_(j), name_(std::move(name)) {}
    // Asks the animator for its state during the call, so "enter b accept" also proves that the
    // new state is already current when OnStateEnter runs.
    void OnStateEnter(Animator& a) override {
        j_.push_back("enter " + name_ + " " + a.CurrentStateName());
    }
    void OnStateExit(Animator&) override { j_.push_back("exit " + name_); }

private:
    std::vector<std::string>& j_;
    std::string name_;
};

struct Visitorish {
    std::vector<std::string> journal;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    int idle, walk, accept, out;

    Visitorish() {
        AnimClip step;
        step.length = 1.0f;
        // Rises one unit in one second, so y equals the seconds spent in walk and is easy to
        // check.
        step.tracks.push_back(
            {"", AnimTrack::Channel::Position, {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}}});
        idle = controller->AddState("idle");
        walk = controller->AddState("walk", step);
        accept = controller->AddState("accept");
        out = controller->AddState("out");
        // Gives the bool its starting value, so idle holds until a test sets it to true.
        controller->bools["walk"] = false;
        controller->AddTransition(idle, walk)
            .conditions.push_back({AnimCondition::Kind::BoolTrue, "walk"});
        controller->AddTransition(walk, idle)
            .conditions.push_back({AnimCondition::Kind::BoolFalse, "walk"});
        // Starting from kAnyState, so idle and walk need no accept transitions of their own.
        controller->OnTrigger(AnimTransition::kAnyState, accept, "accept");
        auto& leave = controller->AddTransition(accept, out);
        leave.hasExitTime = true;
        // With an exit time of zero nothing has to play first: the trigger alone decides when
        // accept is left.
        leave.exitTime = 0.0f;
        leave.conditions.push_back({AnimCondition::Kind::Trigger, "out"});
        controller->states[accept].behaviours.push_back(
            std::make_shared<JournalBehaviour>(journal, "b"));
    }
};

TEST(Animator, TriggersAndBoolsMoveBetweenStates) {
    Scene scene;
    Visitorish v;
    auto* anim = scene.CreateObject("visitor")->Add<Animator>();
    anim->controller = v.controller;
    scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "idle");

    anim->SetBool("walk", true);
    scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "walk");
    // Thirty steps of 1/60 second are half of the one-second clip, hence y near 0.5; the tolerance
    // of 0.05 is worth three frames.
    for (int i = 0; i < 30; ++i) scene.Step();
    EXPECT_NEAR(anim->Object().LocalPosition().y, 0.5f, 0.05f);  // the clip poses the object

    anim->SetBool("walk", false);
    scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "idle");

    // Both triggers are set before a single step. No transition out of idle listens to "out", so
    // it stays set until accept is current and then moves the animator on in the following step.
    anim->SetTrigger("accept");
    anim->SetTrigger("out");
    scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "accept");
    EXPECT_FALSE(anim->IsTriggerSet("accept"));  // consumed by the transition
    EXPECT_TRUE(anim->IsTriggerSet("out"));      // one transition per frame
    scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "out");
    EXPECT_EQ(v.journal, (std::vector<std::string>{"enter b accept", "exit b"}));
}

TEST(Animator, ResetTriggerCancelsAPendingTransition) {
    Scene scene;
    Visitorish v;
    auto* anim = scene.CreateObject("visitor")->Add<Animator>();
    anim->controller = v.controller;
    scene.Step();
    anim->SetTrigger("accept");
    anim->ResetTrigger("accept");
    scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "idle");
    // An unknown trigger is simply remembered; nothing listens to it.
    anim->SetTrigger("no-such-trigger");
    scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "idle");
}

TEST(Animator, ExceptionInABehaviourIsLoggedAndTheStateStillChanges) {
    struct Throwing : StateBehaviour {
        void OnStateEnter(Animator&) override { throw std::runtime_error("enter failed"); }
    };
    Scene scene;
    Visitorish v;
    v.controller->states[v.out].behaviours.push_back(std::make_shared<Throwing>());
    auto* anim = scene.CreateObject("visitor")->Add<Animator>();
    anim->controller = v.controller;
    // The exception below is expected, so the log is kept quiet until the steps are done.
    SetLogQuiet(true);
    scene.Step();
    anim->SetTrigger("accept");
    anim->SetTrigger("out");
    scene.Step();
    scene.Step();
    SetLogQuiet(false);
    // The throw comes in the third step, on entering out. It must neither escape from Step nor
    // undo the change of state.
    EXPECT_EQ(anim->CurrentStateName(), "out");
}

}  // namespace
}  // namespace gw::test
