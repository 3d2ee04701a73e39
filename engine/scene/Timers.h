// One-shot and repeating timers on game time (or real time), bound to an owner
// component: a timer never runs after its owner is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace gw {

class Component;

struct TimerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Timers {
public:
    // owner may be null: the timer then belongs to nobody and only Cancel stops it.
    TimerHandle After(float seconds, Component* owner, std::function<void()> call);
    TimerHandle Every(float seconds, Component* owner, std::function<void()> call);
    TimerHandle AfterRealTime(float seconds, Component* owner, std::function<void()> call);
    // Cancels and clears the handle; cancelling an ended or empty timer is harmless.
    void Cancel(TimerHandle& timer);
    bool IsActive(TimerHandle timer) const;
    size_t Count() const;

    // Runs every timer that is due; game time and real time of the frame.
    void Advance(float gameDelta, float realDelta);

private:
    struct Entry {
        uint64_t id;
        double remaining;
        double period;  // 0 for one-shot
        bool realTime;
        bool hasOwner;
        Ref<Component> owner;
        std::function<void()> call;
    };
    TimerHandle Add(float seconds, double period, bool realTime, Component* owner,
                    std::function<void()> call);
    Entry* FindEntry(uint64_t id);
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // created while Advance runs
    bool advancing_ = false;
    uint64_t nextId_ = 1;
};

}  // namespace gw
