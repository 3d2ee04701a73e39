/*
 * Hands out the portrait studio in use: the one set with SetPortraits, or else a placeholder that
 * makes sprites from the subject's name and the shot's size.
 */
#include "engine/render/Portraits.h"

#include "engine/scene/SceneObject.h"

namespace gw {
namespace {

class PlaceholderStudio : public PortraitStudio {
public:
    SpriteRef Take(SceneObject& subject, const PortraitShot& shot) override {
        return PlaceholderPortrait(subject, shot);
    }
};

PortraitStudio* installed = nullptr;

}  // namespace

SpriteRef PlaceholderPortrait(const SceneObject& subject, const PortraitShot& shot) {
    return MakeSprite("portrait of " + subject.Name(), shot.width, shot.height, {});
}

PortraitStudio& Portraits() {
    static PlaceholderStudio placeholder;
    return installed ? *installed : placeholder;
}

// Null brings the placeholder back. The studio is not owned here and must outlive its use.
void SetPortraits(PortraitStudio* studio) {
    installed = studio;
}

}  // namespace gw
