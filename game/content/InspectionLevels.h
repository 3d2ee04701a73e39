// The own art of the first two levels: Lv1's bow tie icon and its red carpet with
// bunting for the day of formal dress, Lv2's octopus icon and the flying saucer over the
// road. The level table names them ("bow tie", "formal day", "octopus", "saucer").
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

gw::SpriteRef BowTieSprite();
gw::SpriteRef TentacleSprite();
void AddFormalDayProps(gw::SceneObject& root);
void AddSaucerProps(gw::SceneObject& root);

// The scenes of Lv1 and Lv2 as the game's level table makes them.
gw::Template Lv1Template();
gw::Template Lv2Template();
