/*
 * Builds the animator controller that the visitors share: its clips, its states and the
 * transitions between them. The clips move the parts named in Rest, whose paths have to match the
 * part names VisitorLook.cpp gives the figure. A visitor switches between idle and walk on a bool,
 * while triggers start a verdict reaction or a dance from any state. Because triggers can outlast
 * the moment they were set for, several states carry an FSMClearSignals behaviour that drops the
 * stale ones. The controller is built on first use and handed out as const.
 */
#include "game/content/VisitorAnimations.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "game/content/CharacterBuilder.h"
#include "game/core/FSMClearSignals.h"

namespace {

using character::Channel;
using character::Keys;

// The animated parts, below the visitor's own object (which the controller moves), at rest.
const std::vector<character::Rest>& Rest() {
    // Each channel moved by a clip below has its rest value here, including the turn of "Model"
    // that only dance3 uses. A new move on another part or channel needs an entry too.
    static const std::vector<character::Rest> rest = [] {
        std::vector<character::Rest> r;
        for (const char* part :
             {"Model", "Model/Body", "Model/ArmL", "Model/ArmR", "Model/LegL", "Model/LegR"})
            r.push_back({part, Channel::Euler, glm::vec3(0.0f)});
        r.push_back({"Model", Channel::Position, glm::vec3(0.0f)});
        r.push_back({"Model/Body", Channel::Scale, glm::vec3(1.0f)});
        return r;
    }();
    return rest;
}

// Supplies the same rest list to each clip, so the states agree on the pose they start from and a
// clip need only name the parts it moves.
gw::AnimClip Clip(float length, bool loop, const std::vector<character::Move>& moves) {
    return character::Clip(Rest(), length, loop, moves);
}

// X, Y and Z make a vector along a single axis. They serve both as angles in degrees on Euler
// channels and as offsets on Position channels.
glm::vec3 X(float d) {
    return {d, 0.0f, 0.0f};
}
glm::vec3 Y(float d) {
    return {0.0f, d, 0.0f};
}
glm::vec3 Z(float d) {
    return {0.0f, 0.0f, d};
}

// The legs swing against each other, and each arm swings against the leg on its own side. The body
// rises at the second and fourth keys, where the legs are furthest apart, so it bobs twice per
// cycle. First and last keys are equal, which keeps the loop free of a jump.
gw::AnimClip Walk(float length) {
    return Clip(
        length, true,
        {{"Model/LegL", Channel::Euler, Keys(length, {X(0), X(28), X(0), X(-28), X(0)})},
         {"Model/LegR", Channel::Euler, Keys(length, {X(0), X(-28), X(0), X(28), X(0)})},
         {"Model/ArmL", Channel::Euler, Keys(length, {X(0), X(-22), X(0), X(22), X(0)})},
         {"Model/ArmR", Channel::Euler, Keys(length, {X(0), X(22), X(0), X(-22), X(0)})},
         {"Model", Channel::Position, Keys(length, {Y(0), Y(0.05f), Y(0), Y(0.05f), Y(0)})}});
}

// Makes a new behaviour for one state. The exit list may be left out, and then nothing is cleared
// on leaving.
std::shared_ptr<FSMClearSignals> Clears(std::vector<std::string> atEnter,
                                        std::vector<std::string> atExit = {}) {
    auto c = std::make_shared<FSMClearSignals>();
    c->clearAtEnter = std::move(atEnter);
    c->cleatAtExit = std::move(atExit);
    return c;
}

std::shared_ptr<gw::AnimatorController> Build() {
    auto c = std::make_shared<gw::AnimatorController>();
    // Starts false, so a new visitor stays in idle until the parameter is set.
    c->bools["walk"] = false;
    const std::vector<std::string> dances = {"dance", "dance1", "dance2", "dance3", "dance4"};

    // AddState returns the state's index. The transitions and the behaviours further down use
    // these indices, so a state must be added before anything refers to it.
    const int idle = c->AddState(
        "idle", Clip(2.4f, true,
                     {{"Model/Body", Channel::Scale,
                       Keys(2.4f, {glm::vec3(1), glm::vec3(1.012f, 1.03f, 1.012f), glm::vec3(1)})},
                      {"Model/ArmL", Channel::Euler, Keys(2.4f, {Z(0), Z(-4), Z(0)})},
                      {"Model/ArmR", Channel::Euler, Keys(2.4f, {Z(0), Z(4), Z(0)})}}));
    const int walk = c->AddState("walk", Walk(0.6f));
    const int accept = c->AddState(
        "accept",
        Clip(0.8f, false,
             {{"Model", Channel::Position, Keys(0.8f, {Y(0), Y(0.3f), Y(0), Y(0.12f), Y(0)})},
              {"Model/ArmL", Channel::Euler, Keys(0.8f, {Z(0), Z(-160), Z(-140), Z(-160), Z(0)})},
              {"Model/ArmR", Channel::Euler, Keys(0.8f, {Z(0), Z(160), Z(140), Z(160), Z(0)})},
              {"Model/Body", Channel::Euler, Keys(0.8f, {X(0), X(-8), X(6), X(-4), X(0)})}}));
    const int reject = c->AddState(
        "reject",
        Clip(
            0.9f, false,
            {{"Model/Body", Channel::Euler, Keys(0.9f, {Y(0), Y(20), Y(-20), Y(20), Y(-20), Y(0)})},
             {"Model/ArmL", Channel::Euler,
              Keys(0.9f, {Z(0), Z(-30), Z(-30), Z(-30), Z(-30), Z(0)})},
             {"Model/ArmR", Channel::Euler, Keys(0.9f, {Z(0), Z(30), Z(30), Z(30), Z(30), Z(0)})},
             {"Model", Channel::Position,
              Keys(0.9f, {Y(0), Y(-0.04f), Y(-0.04f), Y(-0.04f), Y(0)})}}));
    // The same stride as walk, but in 0.5 instead of 0.6 seconds, so the visitor leaves with
    // quicker steps.
    const int out = c->AddState("out", Walk(0.5f));
    // A short lead-in that does not loop. It raises the arms to -150 and 150, the angles at which
    // dance1 and dance3 begin, so those two continue without a jerk.
    const int dance =
        c->AddState("dance", Clip(0.25f, false,
                                  {{"Model/ArmL", Channel::Euler, Keys(0.25f, {Z(0), Z(-150)})},
                                   {"Model/ArmR", Channel::Euler, Keys(0.25f, {Z(0), Z(150)})}}));
    // The arms keep above the shoulders, so that a dancer in the lane never reaches into
    // the posts beside it.
    const int dance1 = c->AddState(  // waving both arms in turn, swaying
        "dance1",
        Clip(0.8f, true,
             {{"Model/ArmL", Channel::Euler,
               Keys(0.8f, {Z(-150), Z(-172), Z(-150), Z(-125), Z(-150)})},
              {"Model/ArmR", Channel::Euler, Keys(0.8f, {Z(150), Z(125), Z(150), Z(172), Z(150)})},
              {"Model/Body", Channel::Euler, Keys(0.8f, {Z(0), Z(9), Z(0), Z(-9), Z(0)})},
              {"Model", Channel::Position, Keys(0.8f, {Y(0), Y(0.06f), Y(0), Y(0.06f), Y(0)})}}));
    const int dance2 = c->AddState(  // jumping jacks
        "dance2", Clip(0.6f, true,
                       {{"Model", Channel::Position, Keys(0.6f, {Y(0), Y(0.22f), Y(0)})},
                        {"Model/ArmL", Channel::Euler, Keys(0.6f, {Z(-10), Z(-165), Z(-10)})},
                        {"Model/ArmR", Channel::Euler, Keys(0.6f, {Z(10), Z(165), Z(10)})},
                        {"Model/LegL", Channel::Euler, Keys(0.6f, {Z(0), Z(-16), Z(0)})},
                        {"Model/LegR", Channel::Euler, Keys(0.6f, {Z(0), Z(16), Z(0)})}}));
    // The turn ends at 360 degrees, the same pose as 0, so the looped spin runs on without turning
    // back.
    const int dance3 = c->AddState(  // a spin with the arms up
        "dance3",
        Clip(1.2f, true,
             {{"Model", Channel::Euler, Keys(1.2f, {Y(0), Y(90), Y(180), Y(270), Y(360)})},
              {"Model/ArmL", Channel::Euler, Keys(1.2f, {Z(-150), Z(-160), Z(-150)})},
              {"Model/ArmR", Channel::Euler, Keys(1.2f, {Z(150), Z(160), Z(150)})},
              {"Model/Body", Channel::Scale,
               Keys(1.2f, {glm::vec3(1), glm::vec3(1.04f, 0.96f, 1.04f), glm::vec3(1)})}}));
    const int dance4 = c->AddState(  // pointing up and down, hips swinging
        "dance4", Clip(1.0f, true,
                       {{"Model/ArmR", Channel::Euler, Keys(1.0f, {Z(150), Z(30), Z(150)})},
                        {"Model/ArmL", Channel::Euler, Keys(1.0f, {Z(-20), Z(-35), Z(-20)})},
                        {"Model/Body", Channel::Euler, Keys(1.0f, {Z(-10), Z(10), Z(-10)})},
                        {"Model/LegL", Channel::Euler, Keys(1.0f, {X(0), X(-25), X(0)})},
                        {"Model", Channel::Position, Keys(1.0f, {Y(0), Y(0.05f), Y(0)})}}));

    c->defaultState = idle;
    c->AddTransition(idle, walk).conditions.push_back({gw::AnimCondition::Kind::BoolTrue, "walk"});
    c->AddTransition(walk, idle).conditions.push_back({gw::AnimCondition::Kind::BoolFalse, "walk"});
    c->OnTrigger(gw::AnimTransition::kAnyState, accept, "accept");
    c->OnTrigger(gw::AnimTransition::kAnyState, reject, "reject");
    for (int reaction : {accept, reject}) {
        // Leaving needs the "out" trigger and also has an exit time, so the trigger alone does not
        // cut the reaction short.
        gw::AnimTransition& leave = c->AddTransition(reaction, out);
        leave.conditions.push_back({gw::AnimCondition::Kind::Trigger, "out"});
        leave.hasExitTime = true;
    }
    c->OnTrigger(gw::AnimTransition::kAnyState, dance, "dance");
    int n = 1;
    // The four moves are reached only from the lead-in: "dance" has to come first, then "dance1"
    // to "dance4". There is no direct way from one move to another; a dancer changes through
    // "dance" again, or is interrupted by a verdict.
    for (int move : {dance1, dance2, dance3, dance4})
        c->OnTrigger(dance, move, "dance" + std::to_string(n++));

    // Leftover triggers must not replay a move later: a visitor on its way out forgets the
    // verdict, a judged one forgets any dance, a dancer forgets how it started.
    c->states[static_cast<size_t>(out)].behaviours.push_back(Clears({"accept", "reject"}));
    for (int reaction : {accept, reject})
        c->states[static_cast<size_t>(reaction)].behaviours.push_back(Clears(dances));
    // Clearing "dance" on entry keeps a leftover one from throwing the dancer straight back to the
    // lead-in through the any-state transition. Clearing the numbered triggers on exit keeps them
    // from choosing a move the next time the lead-in plays.
    for (int move : {dance1, dance2, dance3, dance4})
        c->states[static_cast<size_t>(move)].behaviours.push_back(
            Clears({"dance"}, {"dance1", "dance2", "dance3", "dance4"}));
    // A leftover "out" would otherwise be waiting when the next verdict comes, and would send the
    // visitor off without a new signal.
    c->states[static_cast<size_t>(idle)].behaviours.push_back(Clears({"out"}));
    return c;
}

}  // namespace

std::shared_ptr<const gw::AnimatorController> VisitorAnimations() {
    // Visitors share this one object, so nothing that belongs to a single visitor may be stored in
    // it.
    static const std::shared_ptr<const gw::AnimatorController> controller = Build();
    return controller;
}
