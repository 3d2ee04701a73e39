// The main camera on its rig, with the animation controller that moves the view:
//   "go"     menu view to the desk          "ok"    play begins: settle at the desk
//   "back"   back to the menu view          "change" follow the visitor who leaves
//   "leftD"  look down at the ID card       "leftA" look over at the rule board
// The looks to the side and the change return to the desk view on their own.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"

std::shared_ptr<const gw::AnimatorController> MainCameraController();

// Makes "CameraRig" with the "Main Camera" (tagged "MainCamera") under world; returns
// the camera's animator.
gw::Animator* BuildMainCamera(gw::SceneObject& world);

// The upgrade screen's own camera, hidden until that screen opens.
gw::SceneObject* BuildSecondCamera(gw::SceneObject& world);
