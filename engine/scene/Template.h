// A reusable fragment (a room, a character...): a builder that fills a fresh root object.
// Scene::Instantiate builds the copy detached, then attaches it, so every component of
// the copy runs its created and enabled hooks inside that call.
#pragma once

#include <functional>
#include <string>

namespace gw {

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
    bool active = true;  // whether the copy starts active
};

}  // namespace gw
