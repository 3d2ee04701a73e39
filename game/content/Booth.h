// The checkpoint: the guard's booth with its desk, the lamps over the window, the let-in
// gate on one side and the way back on the other, the rule board, the road the queue
// stands on, and the scenery around it.
//
// World layout (metres, left-handed: seen from the guard's desk, looking along -z, +x is
// on the left): the visitor at the desk stands at the origin facing +z; the queue goes
// back along -z; the booth's open window is at z = 1.5, the guard (the camera) sits
// inside at about z = 3.7, and the booth's back wall, with its open door, is at z = 4.3. The gate
// is on the -x side (the player's right, where a swipe to the right sends the visitor), the way
// back on +x.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/MeshBuilder.h"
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
    gw::Text* levelTitleText = nullptr;  // a choice level's title card, in the rule's place
    gw::SceneObject* desktopPhoto = nullptr;
    gw::SceneObject* idCard = nullptr;  // holds the "Avatar", "Photo" and "Name" objects
    gw::Text* temperatureText = nullptr;  // on the card: a reading level's reading
    gw::Image* fakeAvatar = nullptr;      // on the card: the swapped face's second picture
    gw::SceneObject* tempBuildings = nullptr;
};

namespace booth {
// Where the camera looks from in each view, in world space. At the desk the guard sees, on
// a 9:16 screen, the rule board over the queue, the visitor from head to waist through the
// open window, and the ID card on its stand at the front of the desk.
inline constexpr glm::vec3 kDeskEye{0.0f, 1.95f, 3.7f};
inline constexpr glm::vec3 kDeskTarget{0.0f, 1.53f, 0.0f};
inline constexpr glm::vec3 kIdCardSpot{0.0f, 1.08f, 1.95f};
inline constexpr glm::vec3 kBoardSpot{0.0f, 3.9f, -4.5f};  // the middle of the board's face
// The booth's open front: the counter below, the header beam above.
inline constexpr float kFront = 1.5f;
inline constexpr float kWindowTop = 2.99f;
inline constexpr float kRoofY = 3.42f;
// The walls: the side walls' middles, every wall's thickness, the back wall's middle and
// the doorway in it, tall and wide enough for the camera to pass through.
inline constexpr float kSideX = 1.5f;
inline constexpr float kWallThickness = 0.25f;
inline constexpr float kBackZ = 4.3f;
inline constexpr float kDoorWidth = 1.1f;
inline constexpr float kDoorHeight = 2.5f;

// A solid part of the booth: a box in world space, and its colour.
struct Wall {
    enum class Tone { Wall, Wood, Roof, Floor };
    gw::Bounds box;
    Tone tone;
};
using Tone = Wall::Tone;
// The counter, pillars, walls, header beam, roof and floor: what a camera must stay out of.
const std::vector<Wall>& Walls();
gw::Bounds RoofSlab();
}  // namespace booth

BoothParts BuildBooth(gw::SceneObject& world);
