// Turns a visitor along the way of the queue: waiting at a place it faces the next one, so
// the visitor controller's step forward carries it straight there; at the desk it faces the
// guard. It turns on the spot after each step and keeps still once the visitor is judged.
#pragma once

#include "engine/scene/Component.h"

class QueueFacing : public gw::Component {
public:
    int place = 0;  // where the visitor waits now: 0 at the desk

    // How far a visitor turns in a frame, in degrees.
    static constexpr float kTurnPerFrame = 7.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool walking_ = false;
};
