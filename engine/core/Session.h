// What one run of the game keeps from frame to frame that its classes reach by class name:
// the singletons' slots, the wallet, the switches, the event center's listeners, the random
// numbers. Each run owns a session; a class's field lives in the current session, so two
// runs in one process, one after another or side by side, never see each other's.
//
// A field is declared where it always was, under the name the game uses:
//     static inline gw::SessionField<int> index{0};
//     static inline gw::SessionRef<UIManager> instance;   (engine/scene/SessionRef.h)
// and reads and writes the current session's copy, made from its first value at its first
// use in that session.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace gw {

class Session {
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session made current last that still is (a run's, while it steps or lives),
    // else the process's own, which serves tools and tests of single pieces.
    static Session& Current();

    // Makes a session current for as long as it lives.
    class Use {
    public:
        explicit Use(Session& session);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Session& session_;
    };

    // This session's copy of the field in `slot`, made from `first` at its first use.
    template <class T>
    T& Value(size_t slot, const T& first) {
        if (slot >= values_.size()) values_.resize(slot + 1);
        std::unique_ptr<Held>& held = values_[slot];
        if (!held) held = std::make_unique<Typed<T>>(first);
        return static_cast<Typed<T>&>(*held).value;
    }

    // A number of its own for each field, handed out as the fields are made at start.
    static size_t NewSlot();

private:
    struct Held {
        virtual ~Held() = default;
    };
    template <class T>
    struct Typed : Held {
        explicit Typed(const T& first) : value(first) {}
        T value;
    };
    std::vector<std::unique_ptr<Held>> values_;
};

// A session of its own, current while this lives: a test's fresh start, a tool's run.
class OwnSession {
public:
    OwnSession() : use_(session_) {}
    Session& Get() { return session_; }

private:
    Session session_;
    Session::Use use_;
};

// A class-level value kept in the current session. It reads as the value (conversions,
// comparisons, arithmetic), takes assignments, and reaches the value's members with ->.
template <class T>
class SessionField {
public:
    SessionField() : SessionField(T{}) {}
    explicit SessionField(T first) : first_(std::move(first)), slot_(Session::NewSlot()) {}
    SessionField(const SessionField&) = delete;

    T& Value() const { return Session::Current().Value(slot_, first_); }
    operator T&() const { return Value(); }
    T* operator->() const { return &Value(); }
    SessionField& operator=(T value) {
        Value() = std::move(value);
        return *this;
    }

private:
    const T first_;
    const size_t slot_;
};

}  // namespace gw
