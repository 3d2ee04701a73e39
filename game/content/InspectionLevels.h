// The own props of the first two levels: Lv1's red carpet with bunting for the day of
// formal dress and Lv2's flying saucer over the road, as the level table names them
// ("formal day", "saucer"); their rule icons are with the others (game/content/Icons.h).
#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "game/content/Vocabulary.h"

// Props of a level's own, as a level record names them, and what adds them to its scene.
struct LevelProps {
    std::string_view name;
    void (*add)(gw::SceneObject& root);
};
// Every set of props a level record may name.
const Vocabulary<LevelProps>& LevelPropSets();

// The scenes of Lv1 and Lv2 as the game's level table makes them.
gw::Template Lv1Template();
gw::Template Lv2Template();
