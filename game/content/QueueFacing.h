// Turns a visitor along the way of the queue: waiting at a place it faces the next one, so
// the visitor controller's step forward carries it straight there; at the desk it faces the
// guard. While it steps up it turns, as it goes, from the way it walks to the way it will
// face at the next place, so it comes up to the desk already facing the guard. Its path is
// the controller's and stays straight (a step keeps the heading it began with). It keeps
// still once the visitor is judged.
#pragma once

#include "engine/scene/Component.h"

class QueueFacing : public gw::Component {
public:
    int place = 0;  // where the visitor waits now: 0 at the desk

    // How far a visitor that is not walking turns in a frame, in degrees.
    static constexpr float kTurnPerFrame = 7.0f;
    // The share of a step's way over which the visitor turns: it faces its next way a
    // little before it arrives.
    static constexpr float kTurnDoneAt = 0.8f;

    // The yaw of a visitor that has come this share (0 to 1) of the way from `place` to the
    // next place.
    static float WalkingYaw(int place, float progress);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float Progress() const;
    bool walking_ = false;
};
