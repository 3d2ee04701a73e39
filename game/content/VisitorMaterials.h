// The materials the visitors are drawn with: vertex colours carry the look, so the
// opaque slots are plain white; faces and accessories are pictures with see-through parts.
#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

gw::Material OpaqueMaterial(const std::string& name);
// Alpha-tested: the transparent parts of the picture are not drawn at all.
gw::Material CutoutMaterial(const std::string& name, gw::SpriteRef picture);
