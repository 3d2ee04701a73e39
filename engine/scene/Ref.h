// Checked handles: a Ref to an object that has been destroyed reads as gone.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace gw {

// A slot in the table of living objects, with the generation it was handed out at.
struct LiveKey {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never lives
};

// Everything a Ref can point at derives from RefTarget: it holds a slot while it exists.
class RefTarget {
public:
    RefTarget();
    RefTarget(const RefTarget&) = delete;
    RefTarget& operator=(const RefTarget&) = delete;
    virtual ~RefTarget();
    LiveKey Key() const { return key_; }

    static bool IsAlive(LiveKey key) {
        return key.generation != 0 && key.slot < generations_.size() &&
               generations_[key.slot] == key.generation;
    }

private:
    LiveKey key_;
    static std::vector<uint32_t> generations_;
    static std::vector<uint32_t> freeSlots_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), key_(p ? p->Key() : LiveKey{}) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.Get()), key_(ptr_ ? other.KeyOf() : LiveKey{}) {}

    // The object, or nullptr when it is gone.
    T* Get() const { return RefTarget::IsAlive(key_) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    LiveKey KeyOf() const { return key_; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p) throw std::runtime_error("use of a destroyed or missing object");
        return p;
    }
    T* ptr_ = nullptr;
    LiveKey key_;
};

}  // namespace gw
