// The game's message bus: components that must not know each other talk through it.
// A broadcast calls every listener of its event at once, in the order they were added;
// nothing is queued. An event's listener list holds one signature only, fixed by its
// first listener; mismatches raise EventCenterException with the Chinese texts the
// designers log.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/Ref.h"

enum class EventCenterType : int32_t {
    Accept = 0,
    Reject = 1,
    Change = 2,
    Check = 3,
    ActiveRespiratorBtn = 4,
    LevelCStart = 5,
    Dance = 6,
    DanceBribeOver = 7,
};

const char* EventCenterTypeName(EventCenterType type);

class EventCenterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a signature reads in the error texts: "CallBack", "CallBack<bool, bool>".
template <class T>
std::string CallBackArgName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return typeid(T).name();
}

template <class... Args>
std::string CallBackSignatureName() {
    if constexpr (sizeof...(Args) == 0) {
        return "CallBack";
    } else {
        std::string name = "CallBack<";
        bool first = true;
        ((name += (first ? "" : ", ") + CallBackArgName<Args>(), first = false), ...);
        return name + ">";
    }
}

// Who a callback belongs to and which handler it runs: two callbacks are equal when
// both are the same. A member-function pointer is kept as its bytes plus its type.
struct CallBackIdentity {
    const void* owner = nullptr;
    std::type_index handlerType = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> handlerBytes{};

    bool operator==(const CallBackIdentity& o) const {
        return owner == o.owner && handlerType == o.handlerType && handlerBytes == o.handlerBytes;
    }
};

// A listener with a fixed signature: a handler bound to the object that owns it.
// When the owner is an engine object (a component), a broadcast skips it once the
// owner is gone, so a forgotten unsubscription can never call into a destroyed object.
template <class... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "a listener takes at most five arguments");

public:
    template <class T>
    CallBack(T* owner, void (T::*handler)(Args...)) {
        static_assert(sizeof(handler) <= sizeof(identity_.handlerBytes));
        identity_.owner = owner;
        identity_.handlerType = typeid(handler);
        std::memcpy(identity_.handlerBytes.data(), &handler, sizeof(handler));
        if constexpr (std::is_base_of_v<gw::RefTarget, T>) liveKey_ = owner->Key();
        call_ = [owner, handler](Args... args) { (owner->*handler)(args...); };
    }

    bool operator==(const CallBack& o) const { return identity_ == o.identity_; }
    const CallBackIdentity& Identity() const { return identity_; }
    bool OwnerAlive() const { return liveKey_.generation == 0 || gw::RefTarget::IsAlive(liveKey_); }
    void operator()(Args... args) const { call_(args...); }

private:
    CallBackIdentity identity_;
    gw::LiveKey liveKey_;  // generation 0: the owner is not an engine object
    std::function<void(Args...)> call_;
};

class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventCenterType type, CallBack<Args...> callBack) {
        Entry& entry =
            OnListenerAdding(type, typeid(CallBack<Args...>), CallBackSignatureName<Args...>());
        Mutable(entry).push_back(std::make_shared<Holder<Args...>>(std::move(callBack)));
    }

    template <class... Args>
    static void RemoveListener(EventCenterType type, const CallBack<Args...>& callBack) {
        Entry& entry =
            OnListenerRemoving(type, typeid(CallBack<Args...>), CallBackSignatureName<Args...>());
        // The last equal one goes; removing one that is not there changes nothing.
        const List& current = *entry.list;
        for (size_t i = current.size(); i-- > 0;) {
            if (current[i]->Identity() == callBack.Identity()) {
                List& list = Mutable(entry);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        OnListenerRemoved(type);
    }

    // The argument types select the signature: Broadcast(EventCenterType::Check, true, false).
    template <class... Args>
    static void Broadcast(EventCenterType type, Args... args) {
        auto found = Table().find(type);
        if (found == Table().end()) return;
        Entry& entry = found->second;
        if (entry.signature != std::type_index(typeid(CallBack<std::decay_t<Args>...>)))
            ThrowBroadcastMismatch(type);
        // The list as it stands now: changes made by the listeners count from the next broadcast.
        std::shared_ptr<const List> snapshot = entry.list;
        for (const auto& listener : *snapshot) {
            const auto& holder = static_cast<const Holder<std::decay_t<Args>...>&>(*listener);
            if (holder.callBack.OwnerAlive()) holder.callBack(args...);
        }
    }

    // Listener counts, for tests and the developer's eye; 0 for an event without an entry.
    static size_t ListenerCount(EventCenterType type);
    static bool HasEntry(EventCenterType type);

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual const CallBackIdentity& Identity() const = 0;
    };
    template <class... Args>
    struct Holder : HolderBase {
        explicit Holder(CallBack<Args...> c) : callBack(std::move(c)) {}
        const CallBackIdentity& Identity() const override { return callBack.Identity(); }
        CallBack<Args...> callBack;
    };
    using List = std::vector<std::shared_ptr<const HolderBase>>;
    struct Entry {
        std::type_index signature = typeid(void);
        std::string signatureName;
        std::shared_ptr<List> list = std::make_shared<List>();
    };

    static std::map<EventCenterType, Entry>& Table();
    // Copy-on-write: a broadcast in progress keeps the list it started with.
    static List& Mutable(Entry& entry);
    static Entry& OnListenerAdding(EventCenterType type, std::type_index signature,
                                   const std::string& signatureName);
    static Entry& OnListenerRemoving(EventCenterType type, std::type_index signature,
                                     const std::string& signatureName);
    static void OnListenerRemoved(EventCenterType type);
    [[noreturn]] static void ThrowBroadcastMismatch(EventCenterType type);
};
