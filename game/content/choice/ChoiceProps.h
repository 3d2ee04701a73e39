// The props of the choice levels, low-poly like the rest of the game. A prop is made
// hidden, with a PropMotion so that it pops on stage when an outcome shows it.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "game/content/Vocabulary.h"

namespace gw {
class MeshBuilder;
class SceneObject;
}  // namespace gw

namespace choice_props {

// A kind of prop as a choice record names it, and how it is built.
struct PropKind {
    std::string_view name;
    void (*shape)(gw::MeshBuilder& b);
    // What the prop holds besides its mesh (a see-through beam), if anything.
    void (*dress)(gw::SceneObject& prop) = nullptr;
};
// Every kind of prop a choice record may name.
const Vocabulary<PropKind>& PropKinds();

// A mesh on o in the plain material every prop and stage set wears.
gw::MeshRenderer* AddMesh(gw::SceneObject& o, gw::MeshRef mesh);

gw::SceneObject* BuildProp(gw::SceneObject& parent, const std::string& name, const PropKind& kind,
                           glm::vec3 position, float yaw = 0.0f, float scale = 1.0f);

}  // namespace choice_props
