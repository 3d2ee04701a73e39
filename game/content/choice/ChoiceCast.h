// The characters of the choice levels, built from low-poly parts: a root object with the
// animation controller, a "Body" child whose mesh holds skin (slot 0), clothes (1), the
// face (2) and accessories (3), and arms "Body/ArmL" and "Body/ArmR" of their own. Every
// character answers the same triggers: "idle", "run", "die", "shock", "angry", "laugh",
// "happy", "attack", "upset", "faint", "aoman", "no", "victory", "yes", "yun", "idCard".
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "game/content/choice/ChoiceArt.h"

namespace gw {
class SceneObject;
}

namespace choice_cast {

enum class Role {
    DinoKing,
    Police,
    Soldier,
    Cow,
    Pirate,
    Alien,
    NormalMan,
    BombMan,
    Robot,
    Queen,
};

// The triggers every character's controller answers.
inline constexpr const char* kTriggers[] = {"idle",    "run",    "die",   "shock", "angry", "laugh",
                                            "happy",   "attack", "upset", "faint", "aoman", "no",
                                            "victory", "yes",    "yun",   "idCard"};

// Builds the character under parent at a place on the stage, turned by yaw degrees
// about the vertical (0 faces +z, the audience). Its face starts as `face`.
gw::SceneObject* BuildCharacter(gw::SceneObject& parent, const std::string& name, Role role,
                                glm::vec3 position, float yaw,
                                choice_art::Expression face = choice_art::Expression::Neutral);

// The controller all characters share.
std::shared_ptr<const gw::AnimatorController> CastController();

}  // namespace choice_cast
