// The town behind the checkpoint: ten buildings that go up one by one as the earners' pay
// is upgraded, and the old wall that hems the town in until the fifth.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"

struct TownParts {
    gw::SceneObject* oldWall = nullptr;
    std::vector<gw::SceneObject*> buildings;  // building0 ... building9, hidden
    std::vector<gw::SceneObject*> decorations;  // decoration0 ..., hidden until bought
};

namespace town {
// The middle of the town's square and the way its fronts face (world space): in the
// background of the menu view.
inline constexpr glm::vec3 kCentre{-14.0f, 0.0f, -12.0f};
inline constexpr float kYaw = 54.0f;  // degrees; the fronts look towards the menu camera
}  // namespace town

TownParts BuildTown(gw::SceneObject& world);
