// The visitors' looks as data: a small vocabulary of traits (species, skin, outfit,
// headwear, face details, accessories) from which BuildVisitor makes a visitor with its
// parts, its body renderer, its animations and its controller. A level lists one look per
// visitor, in the order they come; what the day's rule asks about must show in the look.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace gw {
class SceneObject;
}

enum class Species { Human, Dog, Cat, Bear, Rabbit, Pig, Alien, Frog };
// Alien visitors carry tentacles; frog folk are green-skinned.

enum class Outfit { Casual, Formal, Police, Suit, Dress, Sporty };
enum class Headwear { None, Cap, TopHat, Beanie, Cowboy, PoliceCap, Beret };
// Hair hugs the head and breaks its outline with tufts, so it never reads as a hat; a bowl
// cut (a round bowl of hair with a rim) does, and the content check keeps it off the
// levels about hats.
enum class Hair { None, Short, Long, Bun, Mohawk, Bowl };

namespace palette {
inline constexpr glm::vec4 SkinPale{1.00f, 0.86f, 0.74f, 1.0f};
inline constexpr glm::vec4 SkinTan{0.87f, 0.66f, 0.48f, 1.0f};
inline constexpr glm::vec4 SkinBrown{0.60f, 0.41f, 0.28f, 1.0f};
inline constexpr glm::vec4 SkinDark{0.40f, 0.27f, 0.19f, 1.0f};
inline constexpr glm::vec4 SkinGreen{0.45f, 0.78f, 0.34f, 1.0f};
inline constexpr glm::vec4 SkinAlien{0.62f, 0.50f, 0.86f, 1.0f};
inline constexpr glm::vec4 FurBrown{0.62f, 0.44f, 0.28f, 1.0f};
inline constexpr glm::vec4 FurGrey{0.66f, 0.66f, 0.70f, 1.0f};
inline constexpr glm::vec4 FurWhite{0.95f, 0.94f, 0.92f, 1.0f};
inline constexpr glm::vec4 FurPink{1.00f, 0.72f, 0.74f, 1.0f};
inline constexpr glm::vec4 Red{0.88f, 0.16f, 0.16f, 1.0f};
inline constexpr glm::vec4 Blue{0.20f, 0.42f, 0.85f, 1.0f};
inline constexpr glm::vec4 Navy{0.12f, 0.18f, 0.38f, 1.0f};
inline constexpr glm::vec4 Green{0.22f, 0.62f, 0.32f, 1.0f};
inline constexpr glm::vec4 Yellow{0.98f, 0.80f, 0.20f, 1.0f};
inline constexpr glm::vec4 Orange{0.98f, 0.55f, 0.18f, 1.0f};
inline constexpr glm::vec4 Purple{0.55f, 0.30f, 0.72f, 1.0f};
inline constexpr glm::vec4 Black{0.12f, 0.12f, 0.14f, 1.0f};
inline constexpr glm::vec4 Grey{0.50f, 0.52f, 0.56f, 1.0f};
inline constexpr glm::vec4 White{0.96f, 0.96f, 0.96f, 1.0f};
inline constexpr glm::vec4 Brown{0.45f, 0.30f, 0.18f, 1.0f};
inline constexpr glm::vec4 Blond{0.96f, 0.82f, 0.42f, 1.0f};
inline constexpr glm::vec4 Denim{0.26f, 0.38f, 0.60f, 1.0f};
}  // namespace palette

struct VisitorLook {
    Species species = Species::Human;
    glm::vec4 skin = palette::SkinPale;  // skin or fur
    Outfit outfit = Outfit::Casual;
    glm::vec4 top = palette::Blue;      // shirt, jacket or dress
    glm::vec4 bottom = palette::Denim;  // trousers
    bool bowTie = false;
    Headwear headwear = Headwear::None;
    glm::vec4 hat = palette::Red;
    Hair hair = Hair::Short;
    glm::vec4 hairColor = palette::Brown;
    bool glasses = false;
    bool mustache = false;
    bool eyePatch = false;
    bool blindfold = false;
    bool mask = false;       // a mouth mask
    bool heart = false;      // a heart sign
    bool invisible = false;  // see-through, as the invisible button makes a visitor
    float height = 1.0f;     // 0.85 to 1.15 looks right
};

// Where the visitors stand, in the local space of the object that holds them: the
// visitor at the desk at the origin facing +z (the guard's desk); the next one at the turn,
// beside it on +x (the guard's left, out of the guard's view) and facing its place; the rest in a
// lane behind the turn, along -z. So the visitor at the desk stands alone in the guard's view.
// Places are one step apart along the way, and a visitor waiting at a place faces the next one, so
// a step forward carries it straight there. A verdict sends the visitor forward and to -x (let in,
// the gate) or to +x (turned away, the way back).
namespace queue_layout {
inline constexpr float kSpacing = 1.35f;
// One step forward (2.5 s at 0.3 of the step per frame) carries a visitor one place.
inline constexpr float kStep = kSpacing / (150.0f * 0.3f);
// Beside the desk and a little behind it, out of the guard's view and off the way back
// that a visitor turned away takes (forward and to +x): the two never cross, and the
// visitor stepping up walks in half facing the guard already.
inline constexpr glm::vec3 kTurn{kSpacing * 0.9659f, 0.0f, -kSpacing * 0.2588f};  // 15 degrees back
inline constexpr float kLaneX = 1.8f;
glm::vec3 Spot(int queueIndex);
// The yaw (degrees about +y) of a visitor waiting at this place: towards the next place.
float FacingYaw(int queueIndex);
}  // namespace queue_layout

// Builds "Visitor (queueIndex)" under parent at its queue spot, with its parts, its body
// renderer (slot 0 skin, 1 clothes and details, 2 face, 3 accessory), its mover, its
// animator and its controller. The level's objects are made before the level goes live,
// so the controller is created with its level.
gw::SceneObject* BuildVisitor(gw::SceneObject& parent, int queueIndex, const VisitorLook& look);
// The visitor's figure alone (parts and body renderer, no mover, animator or controller),
// inactive, facing +z: a look to take a picture of.
gw::SceneObject* BuildVisitorFigure(gw::SceneObject& parent, const std::string& name,
                                    const VisitorLook& look);

// The accessory materials that the tool levels lay over slot 3.
gw::Material MaskMaterial();
gw::Material HeartMaterial();
