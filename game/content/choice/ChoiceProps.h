// The props of the choice levels, low-poly like the rest of the game. A prop is made
// hidden, with a PropMotion so that it pops on stage when an outcome shows it.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace gw {
class SceneObject;
}

namespace choice_props {

enum class Prop {
    Beef,
    Dinosaur,
    GoldBag,
    Plane,
    IdCard,
    Chest,
    Giant,
    Dragon,
    Cannon,
    Sword,
    Flowers,
    WaterGlass,
    Handcuffs,
    Saucer,
    SaucerTakingOff,
    Explosion,
    Bomb,
    Battery,
    Bucket,
    Hammer,
    Sparks,
    Firecrackers,
    BananaPeel,
    RedCarpet,
};

gw::SceneObject* BuildProp(gw::SceneObject& parent, const std::string& name, Prop prop,
                           glm::vec3 position, float yaw = 0.0f, float scale = 1.0f);

// The stage itself: ground, a low wall and lamps behind the cast, made shown.
gw::SceneObject* BuildStageSet(gw::SceneObject& parent, glm::vec4 groundColor);
// The town behind a choice level's stage.
gw::SceneObject* BuildBackdropTown(gw::SceneObject& parent, const std::string& name);

}  // namespace choice_props
