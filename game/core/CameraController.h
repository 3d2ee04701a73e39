// Turns the menu camera rig left and right while the player drags on the menu, within
// 18 degrees either side of straight ahead. It leaves the view alone while a level is in
// play (a swipe there is a verdict) and while a panel shows (the press lands on its
// veil); away from the menu the rig turns back to straight ahead.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class CameraController : public gw::Component {
public:
    // Canvas pixels of pointer movement in one unit of the horizontal axis.
    static constexpr float kPixelsPerUnit = 10.0f;

    float sensitivity = 5.0f;  // degrees per unit of horizontal pointer movement
    float inputX = 0.0f;       // the last frame's turn in degrees

    // The yaw read back from 0 to 360 and kept within 342 to 360 or 0 to 18.
    static float ClampYaw(float yaw);

protected:
    void OnUpdate() override;

private:
    bool OnTheMenu() const;
    void Turn(float degrees);
    void TurnBack();

    bool dragging_ = false;
    glm::vec2 last_{0.0f};
};
