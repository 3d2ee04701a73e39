// A soft shadow on the ground under a character, so that it stands on the ground instead of
// floating over it. The patch is an object of its own beside the character (under the same
// parent), not one of its parts: whatever recolours, fades or counts a character's parts
// leaves it alone. It follows the character's place and size each frame, shows while the
// character does and goes with it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class ContactShadow : public gw::Component {
public:
    // The patch's half width in the character's own size (metres at a scale of 1).
    float radius = 0.45f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    gw::Ref<gw::SceneObject> patch_;
};
