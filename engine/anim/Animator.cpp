/*
 * Plays keyframed animation on a scene object and its children through a state machine. A
 * controller holds the states, the transitions and the default bools; the Animator keeps its own
 * current state, time in that state, triggers and bools. Each update advances the time, takes at
 * most one transition, then writes the current clip's sampled values to the targets found when the
 * state was entered. States are referred to by index, so their order must not change once
 * transitions name them.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"

namespace gw {

// Keys must be in ascending time order. Outside their range the first or last value holds, and a
// track without keys gives zero.
glm::vec3 AnimTrack::Sample(float t) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        // Here t lies after a and no later than b. With keys at 1 s and 3 s, t = 1.5 gives k =
        // 0.25. Two keys at the same time make a jump: the earlier one applies at that exact time,
        // the later one just after.
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        float span = b.time - a.time;
        float k = span > 0.0f ? (t - a.time) / span : 1.0f;
        return a.value + (b.value - a.value) * k;
    }
    return keys.back().value;
}

int AnimatorController::AddState(std::string name, AnimClip clip) {
    states.push_back(AnimState{std::move(name), std::move(clip), {}});
    return static_cast<int>(states.size()) - 1;
}

AnimTransition& AnimatorController::AddTransition(int from, int to) {
    transitions.push_back(AnimTransition{from, to, {}, false, 1.0f});
    return transitions.back();
}

void AnimatorController::OnTrigger(int from, int to, std::string trigger) {
    // The name is copied here because it may be moved into the trigger list below, which holds
    // each name once.
    AddTransition(from, to).conditions.push_back({AnimCondition::Kind::Trigger, trigger});
    bool known = false;
    for (auto& t : triggers) known = known || t == trigger;
    if (!known) triggers.push_back(std::move(trigger));
}

// A trigger stays set across frames until a transition that uses it is taken or it is reset.
void Animator::SetTrigger(const std::string& name) { triggers_[name] = true; }
void Animator::ResetTrigger(const std::string& name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
// A value set on this animator wins over the controller's default; a name known to neither is
// false.
bool Animator::GetBool(const std::string& name) const {
    if (auto it = bools_.find(name); it != bools_.end()) return it->second;
    if (controller)
        if (auto it = controller->bools.find(name); it != controller->bools.end())
            return it->second;
    return false;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    if (!controller || current_ < 0) return none;
    return controller->states[static_cast<size_t>(current_)].name;
}

void Animator::OnStart() {
    if (controller && current_ < 0 && !controller->states.empty()) Enter(controller->defaultState);
}

void Animator::OnUpdate() { Evaluate(GetScene().time.deltaTime * speed); }

bool Animator::ConditionsHold(const AnimTransition& t) const {
    if (t.hasExitTime) {
        // The exit time is a fraction of the clip's length: 0.75 of a 2 s clip holds from 1.5 s
        // on. The state time isn't wrapped for loops, so 1.5 means one and a half rounds.
        const AnimClip& clip = controller->states[static_cast<size_t>(current_)].clip;
        if (stateTime_ < clip.length * t.exitTime) return false;
    }
    for (auto& c : t.conditions) {
        switch (c.kind) {
            case AnimCondition::Kind::Trigger:
                if (!IsTriggerSet(c.parameter)) return false;
                break;
            case AnimCondition::Kind::BoolTrue:
                if (!GetBool(c.parameter)) return false;
                break;
            case AnimCondition::Kind::BoolFalse:
                if (GetBool(c.parameter)) return false;
                break;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimTransition& t) {
    for (auto& c : t.conditions)
        if (c.kind == AnimCondition::Kind::Trigger) ResetTrigger(c.parameter);
}

void Animator::Enter(int state) {
    // An exit behaviour may destroy this animator, so the reference is checked before any member
    // is written.
    Ref<Animator> self(this);
    if (current_ >= 0)
        for (auto& b : controller->states[static_cast<size_t>(current_)].behaviours)
            Guarded("state exit", [&] { b->OnStateExit(*this); });
    if (!self) return;
    current_ = state;
    stateTime_ = 0.0f;
    // The clip's targets are found once per entry, not in every frame.
    poseTargets_.clear();
    // One entry per track, in track order, since Pose pairs them by index.
    for (auto& track : controller->states[static_cast<size_t>(current_)].clip.tracks)
        poseTargets_.emplace_back(track.path.empty() ? &Object() : Object().FindChild(track.path));
    for (auto& b : controller->states[static_cast<size_t>(current_)].behaviours)
        Guarded("state enter", [&] { b->OnStateEnter(*this); });
}

void Animator::Evaluate(float dt) {
    if (!controller || controller->states.empty()) return;
    if (current_ < 0) Enter(controller->defaultState);
    stateTime_ += dt;
    // One transition per frame; transitions from any state are looked at first.
    const AnimTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (auto& t : controller->transitions) {
            bool fromAny = t.from == AnimTransition::kAnyState;
            if ((pass == 0) != fromAny || (!fromAny && t.from != current_)) continue;
            // Without this an unconditional transition would re-enter its own state again and
            // again; one with conditions may restart it.
            if (fromAny && t.to == current_ && t.conditions.empty()) continue;
            if (ConditionsHold(t)) {
                taken = &t;
                break;
            }
        }
    if (taken) {
        // Cleared before entering, so a trigger set by an enter behaviour survives for the next
        // update.
        ConsumeTriggers(*taken);
        Enter(taken->to);
    }
    Pose();
}

void Animator::Pose() {
    const AnimClip& clip = controller->states[static_cast<size_t>(current_)].clip;
    if (clip.tracks.empty()) return;
    float t = stateTime_;
    // With a 2 s loop, 4.5 s samples at 0.5 s.
    if (clip.loop && clip.length > 0.0f) t = std::fmod(t, clip.length);
    for (size_t i = 0; i < clip.tracks.size() && i < poseTargets_.size(); ++i) {
        const AnimTrack& track = clip.tracks[i];
        SceneObject* target = poseTargets_[i].Get();
        if (!target) continue;
        glm::vec3 v = track.Sample(t);
        switch (track.channel) {
            case AnimTrack::Channel::Position: target->SetLocalPosition(v); break;
            case AnimTrack::Channel::Euler: target->SetLocalEuler(v); break;
            case AnimTrack::Channel::Scale: target->SetLocalScale(v); break;
        }
    }
}

}  // namespace gw
