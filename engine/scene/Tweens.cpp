/*
 * Moves values over time by passing a setter points between a start and an end value, shaped by an
 * easing curve. Advance drives it: Step works through the delay, reads the start value, writes the
 * current one and runs the completion, while StepSequence hands the time one child did not use to
 * the next. Handles hold an id and look the tween up on each call. Ending a tween only marks it
 * dead; a sweep in Advance removes it.
 */
#include "engine/scene/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace gw {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        // Dips below zero before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088,
        // so setters must accept values outside the start-to-end range.
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::OutBounce: {
            // Four parabolas that meet at 1: at t = 1 / d the first gives n / (d * d) = 1 and the
            // second 0.25 + 0.75 = 1. Changing n or d alone breaks the joins.
            constexpr float n = 7.5625f, d = 2.75f;
            if (t < 1.0f / d) return n * t * t;
            if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
            if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    return t;
}

struct Tweens::Tween {
    uint64_t id = 0;
    // Tells a tween that was never bound from one whose object is gone, as the Ref is null in both
    // cases; hasOwner does the same for owner.
    bool hasTarget = false;
    Ref<SceneObject> target;
    Getter get;
    Setter set;
    glm::vec4 from{0.0f}, to{0.0f};
    float duration = 0.0f;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    Ease ease = kDefaultEase;
    bool started = false;
    bool dead = false;
    bool hasOwner = false;
    Ref<Component> owner;
    std::function<void()> onComplete;
    // A sequence plays its children one after another, loops times.
    bool isSequence = false;
    std::vector<std::unique_ptr<Tween>> children;
    size_t current = 0;
    int loops = 1;
    int loopsDone = 0;

    bool TargetGone() const { return (hasTarget && !target) || (hasOwner && !owner); }
};

// Defined here because destroying the vectors of unique_ptr needs the complete Tween type.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

TweenHandle Tweens::Add(std::unique_ptr<Tween> tween) {
    tween->id = nextId_++;
    // A tween of no length shows its end value in the call that makes it.
    if (!tween->isSequence && tween->duration <= 0.0f && tween->set) tween->set(tween->to);
    // Taken before the move empties the pointer. A tween made during Advance waits in added_, so
    // its first step comes in the next Advance.
    TweenHandle handle(this, tween->id);
    (advancing_ ? added_ : tweens_).push_back(std::move(tween));
    return handle;
}

TweenHandle Tweens::To(SceneObject* target, Getter get, Setter set, glm::vec4 end,
                       float seconds) {
    auto t = std::make_unique<Tween>();
    t->hasTarget = target != nullptr;
    t->target = target;
    t->get = std::move(get);
    t->set = std::move(set);
    t->to = end;
    t->duration = std::max(0.0f, seconds);
    return Add(std::move(t));
}

TweenHandle Tweens::Value2(SceneObject* target, std::function<glm::vec2()> get,
                           std::function<void(glm::vec2)> set, glm::vec2 end, float seconds) {
    return To(
        target, [get = std::move(get)] { return glm::vec4(get(), 0.0f, 0.0f); },
        [set = std::move(set)](const glm::vec4& v) { set(glm::vec2(v)); }, glm::vec4(end, 0, 0),
        seconds);
}

TweenHandle Tweens::Move(SceneObject& o, glm::vec3 end, float seconds) {
    // The lambdas may hold a plain reference because the object is also the target, and Step
    // checks that it still exists before calling them.
    return To(
        &o, [&o] { return glm::vec4(o.Position(), 0.0f); },
        [&o](const glm::vec4& v) { o.SetPosition(glm::vec3(v)); }, glm::vec4(end, 0.0f), seconds);
}

TweenHandle Tweens::MoveLocal(SceneObject& o, glm::vec3 end, float seconds) {
    return To(
        &o, [&o] { return glm::vec4(o.LocalPosition(), 0.0f); },
        [&o](const glm::vec4& v) { o.SetLocalPosition(glm::vec3(v)); }, glm::vec4(end, 0.0f),
        seconds);
}

TweenHandle Tweens::Scale(SceneObject& o, glm::vec3 end, float seconds) {
    return To(
        &o, [&o] { return glm::vec4(o.LocalScale(), 0.0f); },
        [&o](const glm::vec4& v) { o.SetLocalScale(glm::vec3(v)); }, glm::vec4(end, 0.0f),
        seconds);
}

TweenHandle Tweens::Sequence(SceneObject* target) {
    auto t = std::make_unique<Tween>();
    t->isSequence = true;
    t->hasTarget = target != nullptr;
    t->target = target;
    return Add(std::move(t));
}

// Searches top-level tweens only, so one moved into a sequence can't be reached through its
// handle. A dead tween counts as missing even before it is swept.
Tweens::Tween* Tweens::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->id == id) return t->dead ? nullptr : t.get();
    return nullptr;
}

void Tweens::KillTweensOf(const SceneObject& object) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->hasTarget && t->target.Get() == &object) t->dead = true;
}

void Tweens::Complete(Tween& t) {
    // Checked again here because the setter that ran just before may have destroyed the owner.
    if (!t.onComplete || (t.hasOwner && !t.owner)) return;
    Guarded("tween completion", t.onComplete);
}

// Advances one tween by dt; true when it has ended, with the time it did not use.
bool Tweens::Step(Tween& t, float dt, float& leftover) {
    leftover = 0.0f;
    if (t.dead) return true;
    if (t.TargetGone()) {
        t.dead = true;
        return true;
    }
    if (t.isSequence) return StepSequence(t, dt, leftover);
    if (t.delayLeft > 0.0f) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0.0f) return false;
        // The delay's overshoot goes to the motion: 0.1 s left and a dt of 0.25 leave delayLeft at
        // -0.15, so the tween moves by 0.15 s.
        dt = -t.delayLeft;
        t.delayLeft = 0.0f;
    }
    if (!t.started) {
        t.started = true;
        if (t.get) t.from = t.get();
    }
    t.elapsed += dt;
    // A zero duration counts as finished, which also avoids dividing by zero.
    float u = t.duration <= 0.0f ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
    if (t.set) {
        float k = u >= 1.0f ? 1.0f : Evaluate(t.ease, u);
        Guarded("tween", [&] { t.set(t.from + (t.to - t.from) * k); });
    }
    if (u < 1.0f) return false;
    // With a duration of 0.5, an elapsed 0.45 and a dt of 0.1, 0.05 s is left for the next child
    // of a sequence.
    leftover = std::max(0.0f, t.elapsed - t.duration);
    Complete(t);
    return true;
}

bool Tweens::StepSequence(Tween& s, float dt, float& leftover) {
    if (s.children.empty()) {
        Complete(s);
        return true;
    }
    // Bounded so that a sequence of empty tweens cannot spin for ever.
    for (int guard = 0; guard < 1000; ++guard) {
        Tween& child = *s.children[s.current];
        float rest = 0.0f;
        if (!Step(child, dt, rest)) return false;
        dt = rest;
        if (++s.current < s.children.size()) continue;
        ++s.loopsDone;
        // A negative count never ends; 0 plays once, like 1, because the check follows a full
        // pass.
        if (s.loops >= 0 && s.loopsDone >= s.loops) {
            leftover = dt;
            Complete(s);
            return true;
        }
        s.current = 0;
        // started stays set, so a replayed child runs from the start value read on its first play.
        for (auto& c : s.children) {
            c->elapsed = 0.0f;
            c->delayLeft = c->delay;
            c->dead = false;
        }
        // With no time left the next pass waits for the next Advance; a step of 0 s could write
        // the first child's start value over the end value just shown.
        if (dt <= 0.0f) return false;
    }
    return false;
}

void Tweens::Advance(float dt) {
    advancing_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        float rest = 0.0f;
        if (!t.dead && Step(t, dt, rest)) t.dead = true;
    }
    // Erasing waits until the loop is done, so callbacks that kill tweens cannot shift the indices
    // or free the tween being stepped.
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    advancing_ = false;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->ease = ease;
    return *this;
}

// delay is kept to refill delayLeft on each loop of a sequence; calling this during the wait
// restarts it.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->delay = t->delayLeft = seconds;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Component* owner, std::function<void()> call) {
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) {
        // The owner binds the whole tween, not just the callback: once it is destroyed, Step ends
        // the tween without completing it.
        t->hasOwner = owner != nullptr;
        t->owner = owner;
        t->onComplete = std::move(call);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops) {
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->loops = loops;
    return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle tween) {
    auto* seq = tweens_ ? tweens_->Find(id_) : nullptr;
    if (!seq || !seq->isSequence || tween.id_ == id_) return *this;
    for (auto* list : {&tweens_->tweens_, &tweens_->added_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& t) { return t->id == tween.id_ && !t->dead; });
        if (it == list->end()) continue;
        // The sequence now owns the tween, so set its ease, delay and completion before appending
        // it.
        seq->children.push_back(std::move(*it));
        // The slot stays until the next sweep; an empty dead placeholder keeps indices valid.
        *it = std::make_unique<Tweens::Tween>();
        (*it)->dead = true;
        break;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto* t = tweens_ ? tweens_->Find(id_) : nullptr;
    if (!t) return;
    // Marked first, so a completion that kills the same handle finds nothing and cannot run twice.
    t->dead = true;
    if (complete && !t->TargetGone()) {
        if (t->set) t->set(t->to);
        tweens_->Complete(*t);
    }
}

bool TweenHandle::IsActive() const {
    auto* t = tweens_ ? tweens_->Find(id_) : nullptr;
    return t && !t->TargetGone();
}

}  // namespace gw
