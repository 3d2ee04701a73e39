#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"

namespace gw {
namespace {
// Timer lengths are sums of 1/60 s steps; this keeps 2.4 s at exactly 144 frames.
constexpr double kDueEpsilon = 1e-6;
}  // namespace

TimerHandle Timers::After(float seconds, Component* owner, std::function<void()> call) {
    return Add(seconds, 0.0, false, owner, std::move(call));
}
TimerHandle Timers::Every(float seconds, Component* owner, std::function<void()> call) {
    return Add(seconds, seconds, false, owner, std::move(call));
}
TimerHandle Timers::AfterRealTime(float seconds, Component* owner, std::function<void()> call) {
    return Add(seconds, 0.0, true, owner, std::move(call));
}

TimerHandle Timers::Add(float seconds, double period, bool realTime, Component* owner,
                        std::function<void()> call) {
    Entry entry{nextId_++, seconds, period, realTime, owner != nullptr, Ref<Component>(owner),
                std::move(call)};
    // A repeating timer of no length would fire forever within one frame.
    if (entry.period > 0.0 && entry.period < 1e-3) entry.period = 1e-3;
    TimerHandle handle{entry.id};
    (advancing_ ? added_ : entries_).push_back(std::move(entry));
    return handle;
}

Timers::Entry* Timers::FindEntry(uint64_t id) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.id == id) return &e;
    return nullptr;
}

void Timers::Cancel(TimerHandle& timer) {
    if (timer.id != 0)
        if (Entry* e = FindEntry(timer.id)) e->id = 0;
    timer.id = 0;
}

bool Timers::IsActive(TimerHandle timer) const {
    if (timer.id == 0) return false;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.id == timer.id) return !e.hasOwner || e.owner;
    return false;
}

size_t Timers::Count() const {
    size_t n = 0;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list) n += e.id != 0;
    return n;
}

void Timers::Advance(float gameDelta, float realDelta) {
    advancing_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id == 0) continue;
        if (e.hasOwner && !e.owner) {
            e.id = 0;  // the owner is gone: the timer goes with it
            continue;
        }
        e.remaining -= e.realTime ? realDelta : gameDelta;
        if (e.remaining > kDueEpsilon) continue;
        if (e.period > 0.0) {
            e.remaining += e.period;
            if (e.remaining <= kDueEpsilon) e.remaining = e.period;
        } else {
            e.id = 0;
        }
        // Entries stay in place while Advance runs (new timers wait in added_), so the
        // callback may cancel its own or any other timer.
        Guarded("timer", e.call);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    for (auto& e : added_)
        if (e.id != 0) entries_.push_back(std::move(e));
    added_.clear();
    advancing_ = false;
}

}  // namespace gw
