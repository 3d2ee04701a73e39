// Animation controllers. Content defines a controller (states, transitions, parameters);
// an Animator component runs one on its object: transitions are taken on triggers and
// boolean parameters (or when a state's clip has played), the current state's clip
// poses the object and its children, and behaviours attached to a state are told when
// it is entered and left. The game learns nothing it did not ask for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace gw {

class Animator;
class SceneObject;

// A pose track: one channel of one object (a path of child names below the animator's
// object, empty for the object itself), keyed over time and interpolated linearly.
struct AnimTrack {
    enum class Channel { Position, Euler, Scale };
    std::string path;
    Channel channel = Channel::Position;
    struct Key {
        float time;
        glm::vec3 value;
    };
    std::vector<Key> keys;
    glm::vec3 Sample(float t) const;
};

struct AnimClip {
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimTrack> tracks;
};

// Told when its state is entered and left.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

struct AnimCondition {
    enum class Kind { Trigger, BoolTrue, BoolFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;
};

struct AnimTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimCondition> conditions;  // all must hold
    // With an exit time the transition waits until the clip has played that share (1 = once).
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimState {
    std::string name;
    AnimClip clip;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

struct AnimatorController {
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    std::vector<std::string> triggers;
    std::map<std::string, bool> bools;  // name and default
    int defaultState = 0;

    int AddState(std::string name, AnimClip clip = {});
    AnimTransition& AddTransition(int from, int to);
    // Shorthand: from (or any state) to `to` when the trigger is set.
    void OnTrigger(int from, int to, std::string trigger);
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;  // how fast its clips play: a player who asks for less motion gets cuts

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    const std::string& CurrentStateName() const;
    int CurrentState() const { return current_; }
    float StateTime() const { return stateTime_; }
    // Plays the animation on its own: evaluate transitions and pose. Called each frame.
    void Evaluate(float deltaTime);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Enter(int state);
    bool ConditionsHold(const AnimTransition& t) const;
    void ConsumeTriggers(const AnimTransition& t);
    void Pose();
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    int current_ = -1;
    float stateTime_ = 0.0f;
    std::vector<Ref<SceneObject>> poseTargets_;  // one per track of the current state's clip
};

}  // namespace gw
