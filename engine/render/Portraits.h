// Portraits: a picture of part of the scene (a head for a photo), taken
// from a camera pose and handed back as a sprite that any Image can show.
//
//   SpriteRef photo =
//       Portraits().Take(*character, {.eye = {0, 1.7f, 1.4f}, .target = {0, 1.6f, 0}});
//   cardPhoto->sprite = photo;
//
// The sprite is returned at once; the window's renderer draws it before the next frame
// it shows (so the subject's build and pose at that moment are what the picture holds,
// and a subject destroyed before then leaves the sprite blank). Headless runs and tests
// get a plain placeholder sprite of the same size; nothing there needs a GPU.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace gw {

class SceneObject;

// Where the portrait camera stands, in the subject's own space (so the same shot fits a
// subject wherever it stands), and what the picture looks like.
struct PortraitShot {
    glm::vec3 eye{0.0f, 1.6f, 1.5f};
    glm::vec3 target{0.0f, 1.5f, 0.0f};
    float fieldOfView = 30.0f;  // vertical, degrees
    int width = 256;
    int height = 256;
    glm::vec4 background{0.0f};  // transparent: the card shows through
};

class PortraitStudio {
public:
    virtual ~PortraitStudio() = default;
    // Draws the active meshes under `subject` (the subject included) and nothing else.
    virtual SpriteRef Take(SceneObject& subject, const PortraitShot& shot) = 0;
};

// The studio in use: the renderer's in a window, a placeholder maker otherwise.
PortraitStudio& Portraits();
// The window installs its studio (null puts the placeholder back).
void SetPortraits(PortraitStudio* studio);

// The sprite a studio without a GPU hands out: the shot's size, no pixels.
SpriteRef PlaceholderPortrait(const SceneObject& subject, const PortraitShot& shot);

}  // namespace gw
