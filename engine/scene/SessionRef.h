// A class-level handle (a singleton's slot) kept in the current session.
#pragma once

#include "engine/core/Session.h"
#include "engine/scene/Ref.h"

namespace gw {

// Used as the Ref it holds.
template <class T>
class SessionRef {
public:
    SessionRef() : slot_(Session::NewSlot()) {}
    SessionRef(const SessionRef&) = delete;

    Ref<T>& Value() const { return Session::Current().Value(slot_, Ref<T>{}); }
    operator Ref<T>() const { return Value(); }
    T* Get() const { return Value().Get(); }
    explicit operator bool() const { return static_cast<bool>(Value()); }
    T* operator->() const { return Value().operator->(); }
    T& operator*() const { return *Value(); }
    SessionRef& operator=(Ref<T> ref) {
        Value() = ref;
        return *this;
    }

private:
    const size_t slot_;
};

}  // namespace gw
