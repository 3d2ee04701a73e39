/*
 * Routes every portrait request through one replaceable studio slot, whose placeholder type
 * answers with a sprite that has the shot's size and no pixels.
 */
#include "engine/render/Portraits.h"

#include "engine/core/ServiceSlot.h"
#include "engine/scene/SceneObject.h"

namespace gw {
namespace {

class PlaceholderStudio : public PortraitStudio {
public:
    SpriteRef Take(SceneObject& subject, const PortraitShot& shot) override {
        return PlaceholderPortrait(subject, shot);
    }
};

ServiceSlot<PortraitStudio, PlaceholderStudio> studioSlot;

}  // namespace

// Only the subject's name is used; its meshes and the shot's camera play no part.
SpriteRef PlaceholderPortrait(const SceneObject& subject, const PortraitShot& shot) {
    return MakeSprite("portrait of " + subject.Name(), shot.width, shot.height, {});
}

PortraitStudio& Portraits() {
    return studioSlot.Get();
}

void SetPortraits(PortraitStudio* studio) {
    studioSlot.Set(studio);
}

}  // namespace gw
