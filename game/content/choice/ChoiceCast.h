// The characters of the choice levels, built from low-poly parts: a root object with the
// animation controller, a "Body" child whose mesh holds skin (slot 0), clothes (1), the
// face (2) and accessories (3), and arms "Body/ArmL" and "Body/ArmR" of their own. Every
// character answers the same triggers, one per clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "game/content/Vocabulary.h"
#include "game/content/choice/ChoiceArt.h"

namespace gw {
struct Mesh;
class MeshBuilder;
class SceneObject;
}  // namespace gw

namespace choice_cast {

// What a character looks like: its colours and proportions.
struct Look {
    glm::vec4 skin{1.0f, 0.84f, 0.7f, 1.0f};
    glm::vec4 top{0.3f, 0.5f, 0.9f, 1.0f};
    glm::vec4 bottom{0.25f, 0.3f, 0.45f, 1.0f};
    float headRadius = 0.3f;
    float height = 1.0f;  // scale of the whole character
    bool dress = false;
    bool boxyHead = false;
};

// A role as a choice record names it, and how its character is built: a standing body in
// the role's look with what makes it itself added, or a body of its own (which has no arms).
struct Role {
    std::string_view name;
    Look look;
    void (*extras)(gw::MeshBuilder& b, const Look& look) = nullptr;
    gw::Mesh (*body)(const Look& look) = nullptr;
    bool bareArms = false;  // sleeves in the skin's colour
};
// Every role a choice record may cast.
const Vocabulary<Role>& Roles();

// A clip every character can play, by the name of the trigger that starts it, and how it
// is made.
struct Clip {
    std::string_view name;
    gw::AnimClip (*make)();
};
// Every clip a cue may play; the first, "idle", is where a character rests.
const Vocabulary<Clip>& Clips();

// Builds the character under parent at a place on the stage, turned by yaw degrees
// about the vertical (0 faces +z, the audience). Its face starts as `face`.
gw::SceneObject* BuildCharacter(gw::SceneObject& parent, const std::string& name, const Role& role,
                                glm::vec3 position, float yaw,
                                const choice_art::Face& face = choice_art::NeutralFace());

// The controller all characters share.
std::shared_ptr<const gw::AnimatorController> CastController();

}  // namespace choice_cast
