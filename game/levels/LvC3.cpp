/*
 * The "grow" verb tweens the alien, when found, to scale 1.2.
 */
#include "game/levels/LvC3.h"

#include "engine/scene/Scene.h"

LvC3::LvC3() {
    AddVerb("grow", [this] {
        if (gw::SceneObject* alien = Find("alien"))
            GetScene().tweens.Scale(*alien, glm::vec3(1.2f), 0.2f);
    });
}
