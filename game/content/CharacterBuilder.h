// One builder for every character the game shows: the visitors at the gate and the cast of
// the choice levels. A character is a root object (with its animator) over a pivot that
// the clips move as a whole, a body mesh and limbs hung at shoulders and hips. Every body
// mesh has the same material slots, and its face is a picture quad in the face slot.
//
// The looks (a visitor's traits, a choice level's role) say which parts a character
// wears and in what colours; the parts, the face quad, the rig and the clip making are
// here, once. Part meshes are shared by every character that wears the same part.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace gw {
class SceneObject;
}

namespace character {

// The material slots of every body mesh; limbs use the same list. Details (shoes, hats,
// buttons) draw with the same plain material as the clothes and share their slot, since
// each slot of a part is a draw of its own.
inline constexpr size_t kSkin = 0, kClothes = 1, kFace = 2, kAccessory = 3;
inline constexpr size_t kDetails = kClothes;
inline constexpr size_t kSlots = 4;

gw::PartStyle Flat(glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f));
gw::PartStyle Smooth(glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f));
glm::vec4 Shade(glm::vec4 color, float by);

// A picture quad facing +z. Seen from the front a picture shows as it was painted: the
// world is left-handed, so its left edge is at +x; meshes sample pictures with v = 0 at
// the last row. `uv` (u0, v0, u1, v1) is the part of the picture shown, v0 at its top.
gw::Mesh PictureQuad(glm::vec3 centre, glm::vec2 size, glm::vec4 uv = {0.0f, 0.0f, 1.0f, 1.0f});

// --- Body parts: one shape of each, in the proportions a look gives -------------------
// (The limbs' defaults are the choice cast's proportions; a visitor's are its own.)

// A torso: a rounded box standing on the ground at `centreY`.
struct TorsoShape {
    glm::vec3 size;
    float radius;
    float centreY;
    int segments = 2;
};
void AddTorso(gw::MeshBuilder& b, const TorsoShape& shape, glm::vec4 color);

// A head: a rounded box, or a ball as wide as the box when `ball` is set.
struct HeadShape {
    glm::vec3 size;
    float radius = 0.0f;  // of the box's edges
    float centreY = 0.0f;
    bool ball = false;
    int segments = 2;
    gw::Shading shading = gw::Shading::Flat;
};
void AddHead(gw::MeshBuilder& b, const HeadShape& shape, glm::vec4 skin);

// An arm hanging from its shoulder (the object's origin) along -y: bare skin (when
// `bareRadius` is not zero), a sleeve that starts `sleeveTop` above the shoulder, and a hand.
struct ArmShape {
    float bareRadius = 0.0f;
    float bareLength = 0.5f;
    float sleeveRadius = 0.09f;
    float sleeveLength = 0.5f;
    float sleeveTop = 0.03f;
    float handRadius = 0.1f;
    float handY = -0.5f;
    gw::Shading shading = gw::Shading::Flat;
};
void AddArm(gw::MeshBuilder& b, const ArmShape& shape, glm::vec4 skin, glm::vec4 sleeve);

// A leg hanging from its hip (the origin, or `at`) with a shoe at its foot.
struct LegShape {
    float radius = 0.11f;
    float length = 0.6f;
    float centreY = 0.32f;
    glm::vec3 shoe{0.2f, 0.1f, 0.3f};
    float shoeRadius = 0.0f;         // 0: a plain box
    glm::vec2 shoeAt{0.05f, 0.05f};  // y and z of the shoe's centre
    size_t legSlot = kClothes;
    size_t shoeSlot = kClothes;
    gw::Shading shading = gw::Shading::Flat;
};
void AddLeg(gw::MeshBuilder& b, const LegShape& shape, glm::vec4 leg, glm::vec4 shoe,
            const glm::mat4& at = glm::mat4(1.0f));

// The face picture's quad, in the face slot.
void AddFace(gw::MeshBuilder& b, glm::vec3 centre, glm::vec2 size);

// --- Shared meshes ------------------------------------------------------------------------

// How long a shared mesh stays: while anything wears it (the visitors' parts, of which a
// run sees ever more, and the choice levels' props and stage sets), or for the whole run
// (a small set that comes back often, such as the choice levels' cast, which would
// otherwise be made again at every play).
enum class Keep { WhileWorn, ForTheRun };

// The mesh made by `build` for this key, shared by every character or prop that wears
// it. A run that draws nothing gets a mesh with `slots` empty slots instead: names and
// bounds matter there, triangles do not.
gw::MeshRef SharedMesh(const std::string& key, size_t slots,
                       const std::function<gw::Mesh()>& build, Keep keep = Keep::WhileWorn);

// --- The rig ------------------------------------------------------------------------------

struct Limb {
    const char* name;
    glm::vec3 at;  // from the pivot
    gw::MeshRef mesh;
    std::vector<gw::Material> materials;
};

struct Figure {
    // The pivot's name; the body mesh is a child named `body`, or sits on the pivot when
    // `body` is empty, and the limbs hang from the pivot in this order.
    std::string pivot;
    std::string body;
    gw::MeshRef bodyMesh;
    std::vector<gw::Material> bodyMaterials;
    std::vector<Limb> limbs;
};

// Builds the figure's parts under `root`; returns the body's renderer.
gw::MeshRenderer* Assemble(gw::SceneObject& root, Figure figure);

// --- Clips --------------------------------------------------------------------------------

using Channel = gw::AnimTrack::Channel;
using Key = gw::AnimTrack::Key;

// A part's channel and its value at rest.
struct Rest {
    const char* part;
    Channel channel;
    glm::vec3 value;
};

struct Move {
    const char* part;
    Channel channel;
    std::vector<Key> keys;
};

// A clip from its moves; every channel of `rest` that it does not move is held at rest,
// so a state never inherits the last pose of the one before.
gw::AnimClip Clip(const std::vector<Rest>& rest, float length, bool loop,
                  const std::vector<Move>& moves);

// Evenly spaced keys over a length.
std::vector<Key> Keys(float length, std::initializer_list<glm::vec3> values);

}  // namespace character
