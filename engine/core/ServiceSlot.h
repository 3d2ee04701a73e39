// A slot through which the game reaches one of its services: the current run's own, else
// the one the program installed, else a stand-in that serves until then (and again once
// the program takes its own out).
#pragma once

#include "engine/core/Session.h"

namespace gw {

template <class Interface, class StandIn>
class ServiceSlot {
public:
    Interface& Get() {
        if (Interface* own = ofRun_.Value()) return *own;
        static StandIn standIn;
        return current_ ? *current_ : standIn;
    }
    // Not owned; null puts the stand-in back. Serves every run of the process.
    void Set(Interface* service) { current_ = service; }
    // Not owned; serves the current session's run only, and goes with its session.
    void SetForRun(Interface* service) { ofRun_ = service; }

private:
    Interface* current_ = nullptr;
    SessionField<Interface*> ofRun_{nullptr};
};

}  // namespace gw
