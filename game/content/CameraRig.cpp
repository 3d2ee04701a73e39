#include "game/content/CameraRig.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/content/Booth.h"
#include "game/content/SceneKit.h"
#include "game/content/Town.h"
#include "game/content/WideLooks.h"
#include "game/core/CameraController.h"

namespace {

using Channel = gw::AnimTrack::Channel;
constexpr float kFieldOfView = 62.0f;  // the main camera's, vertical

// A camera pose in the rig's space: the rig turns the camera round to face the queue,
// so the poses stay within small angles and interpolate cleanly.
struct View {
    glm::vec3 position;
    glm::vec3 euler;
};

glm::vec3 ToRig(glm::vec3 world) {
    return {-world.x, world.y, -world.z};
}

View Looking(glm::vec3 eyeWorld, glm::vec3 targetWorld) {
    glm::vec3 eye = ToRig(eyeWorld);
    return {eye, scenekit::LookEuler(eye, ToRig(targetWorld))};
}

const View& MenuView() {
    static const View v = Looking({7.0f, 4.9f, 3.4f}, {0.2f, 1.1f, -2.0f});
    return v;
}
const View& DeskView() {
    static const View v = Looking(booth::kDeskEye, booth::kDeskTarget);
    return v;
}
// The way between the menu and the desk keeps to open air: round the side of the booth,
// behind it, and in through the open door in its back wall (booth::kDoorWidth wide), on
// the door's middle line and below its top, to just inside.
const View& BesideBoothView() {
    static const View v = Looking({6.0f, 3.8f, 7.6f}, {0.0f, 1.6f, 0.0f});
    return v;
}
const View& BehindBoothView() {
    static const View v = Looking({0.0f, 2.3f, 7.6f}, booth::kDeskTarget);
    return v;
}
const View& ApproachView() {
    static const View v =
        Looking(booth::kDeskEye + glm::vec3(0.0f, 0.05f, 0.25f), booth::kDeskTarget);
    return v;
}
// A close look at the card, square to its holder, from just far enough for the whole card
// and a margin to fill a phone's width.
glm::vec3 IdCardFacing() {
    return {0.0f, std::sin(glm::radians(50.0f)), std::cos(glm::radians(50.0f))};
}
const View& IdCardView() {
    static const View v = Looking(booth::kIdCardSpot + IdCardFacing() * 1.0f, booth::kIdCardSpot);
    return v;
}
// Out through the window, over the visitor's head, up at the board.
constexpr glm::vec3 kBoardEye{0.0f, 2.75f, 0.9f};
const View& BoardView() {
    static const View v = Looking(kBoardEye, booth::kBoardSpot);
    return v;
}

// A close look in a window much wider than the phone's column, which the phone's framing
// leaves mostly empty round a small card or board: from `nearer` of the distance, with what
// is looked at moved `lower` (a share of half the screen's height) below the middle, so
// that the tool hint's line under the rule board's place stays clear of it.
View CloserLook(glm::vec3 eye, glm::vec3 spot, float nearer, float lower) {
    const glm::vec3 toEye = glm::normalize(eye - spot);
    const float distance = glm::length(eye - spot) * nearer;
    const glm::vec3 worldUp{0.0f, 1.0f, 0.0f};
    const glm::vec3 screenUp = glm::normalize(worldUp - toEye * glm::dot(worldUp, toEye));
    const float halfHeight = std::tan(glm::radians(kFieldOfView * 0.5f)) * distance;
    const glm::vec3 aim = spot + screenUp * (lower * halfHeight);
    return Looking(aim + toEye * distance, aim);
}
const View& IdCardWideView() {
    static const View v =
        CloserLook(booth::kIdCardSpot + IdCardFacing(), booth::kIdCardSpot, 0.62f, 0.23f);
    return v;
}
const View& BoardWideView() {
    static const View v = CloserLook(kBoardEye, booth::kBoardSpot, 0.47f, 0.16f);
    return v;
}
const View& ChangeView() {
    static const View v =
        Looking(booth::kDeskEye, booth::kDeskTarget + glm::vec3(-0.6f, 0.0f, 0.5f));
    return v;
}

// A clip through the given views at the given times.
gw::AnimClip Moves(std::initializer_list<std::pair<float, View>> keys, bool loop = false) {
    gw::AnimTrack position{"", Channel::Position, {}};
    gw::AnimTrack euler{"", Channel::Euler, {}};
    float length = 0.0f;
    for (const auto& [time, view] : keys) {
        position.keys.push_back({time, view.position});
        euler.keys.push_back({time, view.euler});
        length = time;
    }
    gw::AnimClip clip;
    clip.length = std::max(length, 0.01f);
    clip.loop = loop;
    clip.tracks = {position, euler};
    return clip;
}

}  // namespace

std::shared_ptr<const gw::AnimatorController> MainCameraController() {
    static const auto controller = [] {
        auto c = std::make_shared<gw::AnimatorController>();
        const View &menu = MenuView(), &desk = DeskView();
        int menuState = c->AddState("Menu", Moves({{0.0f, menu}}, true));
        int go = c->AddState("Go", Moves({{0.0f, menu},
                                          {0.3f, BesideBoothView()},
                                          {0.55f, BehindBoothView()},
                                          {0.8f, ApproachView()}}));
        int ok = c->AddState("Ok", Moves({{0.0f, ApproachView()}, {0.4f, desk}}));
        int deskState = c->AddState("Desk", Moves({{0.0f, desk}}, true));
        // A close look goes out to its view, holds it and comes back to the desk.
        const auto closeLook = [&](const auto& view) {
            return Moves({{0.0f, desk}, {0.35f, view}, {1.9f, view}, {2.3f, desk}});
        };
        int idCard = c->AddState("IdCard", closeLook(IdCardView()));
        int board = c->AddState("Board", closeLook(BoardView()));
        int idCardWide = c->AddState("IdCard wide", closeLook(IdCardWideView()));
        int boardWide = c->AddState("Board wide", closeLook(BoardWideView()));
        int change =
            c->AddState("Change", Moves({{0.0f, desk}, {0.5f, ChangeView()}, {1.2f, desk}}));
        int back = c->AddState("Back", Moves({{0.0f, desk},
                                              {0.2f, BehindBoothView()},
                                              {0.4f, BesideBoothView()},
                                              {0.6f, menu}}));

        c->OnTrigger(gw::AnimTransition::kAnyState, back, "back");
        c->OnTrigger(menuState, go, "go");
        c->OnTrigger(back, go, "go");
        c->AddTransition(back, menuState).hasExitTime = true;
        c->OnTrigger(go, ok, "ok");
        c->AddTransition(ok, deskState).hasExitTime = true;
        // The close looks come closer in a wide window (the "wide" flag, see WideLooks).
        c->bools[kWideLooks] = false;
        const auto look = [&](int from, int to, const char* trigger, bool wide) {
            c->AddTransition(from, to).conditions = {
                {gw::AnimCondition::Kind::Trigger, trigger},
                {wide ? gw::AnimCondition::Kind::BoolTrue : gw::AnimCondition::Kind::BoolFalse,
                 kWideLooks}};
        };
        for (int from : {deskState, ok, idCard, board, idCardWide, boardWide, change}) {
            look(from, idCard, "leftD", false);
            look(from, idCardWide, "leftD", true);
            look(from, board, "leftA", false);
            look(from, boardWide, "leftA", true);
        }
        for (int from : {deskState, idCard, board, idCardWide, boardWide})
            c->OnTrigger(from, change, "change");
        for (int state : {idCard, board, idCardWide, boardWide, change})
            c->AddTransition(state, deskState).hasExitTime = true;
        c->defaultState = menuState;
        return c;
    }();
    return controller;
}

gw::Animator* BuildMainCamera(gw::SceneObject& world) {
    // The rig turns with a drag on the menu, about the corner of the booth that the menu
    // shows, so the booth keeps its place on screen; the mount under it turns the camera
    // round to face the queue.
    const glm::vec3 pivot{1.6f, 0.0f, 1.1f};  // under the corner of the awning
    gw::SceneObject* rig = scenekit::MakeObject(world, "CameraRig", pivot, glm::vec3(0.0f));
    rig->Add<CameraController>();
    gw::SceneObject* mount =
        scenekit::MakeObject(*rig, "CameraMount", -pivot, {0.0f, 180.0f, 0.0f});
    const View& menu = MenuView();
    gw::SceneObject* camera =
        scenekit::MakeObject(*mount, "Main Camera", menu.position, menu.euler);
    camera->SetTag("MainCamera");
    auto* lens = camera->Add<gw::Camera>();
    lens->fieldOfView = kFieldOfView;
    auto* animator = camera->Add<gw::Animator>();
    animator->controller = MainCameraController();
    camera->Add<WideLooks>();
    return animator;
}

gw::SceneObject* BuildSecondCamera(gw::SceneObject& world) {
    // Over the town from above the trees, the town in the upper half of the picture, clear
    // of the rows of upgrades.
    const glm::vec3 eye = town::kCentre + glm::vec3(19.5f, 11.5f, 14.0f);
    const glm::vec3 target = town::kCentre + glm::vec3(4.5f, -3.0f, 3.3f);
    gw::SceneObject* camera =
        scenekit::MakeObject(world, "secondCam", eye, scenekit::LookEuler(eye, target));
    camera->SetTag("MainCamera");
    camera->Add<gw::Camera>()->fieldOfView = 55.0f;
    camera->SetActive(false);
    return camera;
}
