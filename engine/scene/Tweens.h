// Tweens on game time: a value moves from where it stands when the tween starts
// (after its delay) to an end value. Tweens bound to a scene object or an owner
// component die silently with them. A tween of 0 s applies its end value at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace gw {

class Component;
class SceneObject;
class Tweens;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, OutBounce };
inline constexpr Ease kDefaultEase = Ease::OutQuad;
float Evaluate(Ease ease, float t);

// A handle to a tween or a sequence; every setter returns the handle for chaining and
// does nothing once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweens* tweens, uint64_t id) : tweens_(tweens), id_(id) {}
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // The completion runs when the tween reaches its end (each loop, inside a sequence).
    // With an owner it never runs after the owner is destroyed.
    TweenHandle& OnComplete(Component* owner, std::function<void()> call);
    TweenHandle& OnComplete(std::function<void()> call) {
        return OnComplete(nullptr, std::move(call));
    }
    // Sequences only: the number of plays, -1 for ever; each loop restarts at the first tween.
    TweenHandle& SetLoops(int loops);
    // Sequences only: the tween plays after the ones appended before it.
    TweenHandle& Append(TweenHandle tween);
    // Stops the tween where it stands; with complete, jumps to the end and completes.
    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return IsActive(); }

private:
    Tweens* tweens_ = nullptr;
    uint64_t id_ = 0;
};

class Tweens {
public:
    using Getter = std::function<glm::vec4()>;
    using Setter = std::function<void(const glm::vec4&)>;

    Tweens();
    ~Tweens();

    // Any value of up to four components through a getter and a setter; target (may be
    // null) is the object whose destruction ends the tween.
    TweenHandle To(SceneObject* target, Getter get, Setter set, glm::vec4 end, float seconds);
    TweenHandle Value2(SceneObject* target, std::function<glm::vec2()> get,
                       std::function<void(glm::vec2)> set, glm::vec2 end, float seconds);
    TweenHandle Move(SceneObject& object, glm::vec3 worldEnd, float seconds);
    TweenHandle MoveLocal(SceneObject& object, glm::vec3 localEnd, float seconds);
    TweenHandle Scale(SceneObject& object, glm::vec3 end, float seconds);
    // An empty sequence; Append tweens to it.
    TweenHandle Sequence(SceneObject* target = nullptr);

    // Kills every tween whose target is this object.
    void KillTweensOf(const SceneObject& object);
    size_t Count() const { return tweens_.size(); }
    void Advance(float deltaTime);

private:
    friend class TweenHandle;
    struct Tween;
    Tween* Find(uint64_t id) const;
    TweenHandle Add(std::unique_ptr<Tween> tween);
    bool Step(Tween& t, float dt, float& leftover);
    bool StepSequence(Tween& t, float dt, float& leftover);
    void Complete(Tween& t);
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;
    bool advancing_ = false;
    uint64_t nextId_ = 1;
};

}  // namespace gw
