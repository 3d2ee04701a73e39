// The checkpoint: the guard's booth with its desk, the lamps over the window, the let-in
// gate on one side and the way back on the other, the rule board, the road the queue
// stands on, and the scenery around it.
//
// World layout (metres, left-handed: seen from the guard's desk, looking along -z, +x is
// on the left): the visitor at the desk stands at the origin facing +z; the queue goes
// back along -z; the booth's open window is at z = 1.5 and the guard (the camera) sits
// inside at about z = 3.5. The gate is on the -x side (the player's right, where a swipe
// to the right sends the visitor), the way back on +x.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct BoothParts {
    gw::Animator* greenLightAnim = nullptr;
    gw::Animator* redLightAnim = nullptr;
    gw::SceneObject* kanban = nullptr;  // the rule board, scaled as a whole
    gw::Image* conditionImg = nullptr;
    gw::SceneObject* checkImgOK = nullptr;
    gw::SceneObject* checkImgNo = nullptr;
    gw::Text* levelCondiText = nullptr;
    gw::SceneObject* desktopPhoto = nullptr;
    gw::SceneObject* idCard = nullptr;  // holds the "Avatar", "Photo" and "Name" objects
    gw::SceneObject* tempBuildings = nullptr;
};

namespace booth {
// Where the camera looks from in each view, in world space.
inline constexpr glm::vec3 kDeskEye{0.3f, 1.9f, 3.55f};
inline constexpr glm::vec3 kDeskTarget{0.0f, 1.0f, -0.3f};
inline constexpr glm::vec3 kIdCardSpot{-0.06f, 0.97f, 2.26f};
inline constexpr glm::vec3 kBoardSpot{-1.9f, 1.95f, -1.8f};
}  // namespace booth

BoothParts BuildBooth(gw::SceneObject& world);
