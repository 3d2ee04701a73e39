// A slot through which the game reaches one of its services: the one a program installed,
// else a stand-in that serves until then (and again once the program takes its own out).
#pragma once

namespace gw {

template <class Interface, class StandIn>
class ServiceSlot {
public:
    Interface& Get() {
        static StandIn standIn;
        return current_ ? *current_ : standIn;
    }
    // Not owned; null puts the stand-in back.
    void Set(Interface* service) { current_ = service; }

private:
    Interface* current_ = nullptr;
};

}  // namespace gw
