// Takes the ID photo of every visitor of a level when the level scene goes live, and
// hands the pictures to the level in the order the visitors come.
#pragma once

#include <vector>

#include "engine/render/Portraits.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class InspectionLevel;

// Head and shoulders, from the front: the ID card's photo (and the album's).
inline gw::PortraitShot IdPhotoShot() {
    return {.eye = {0.0f, 2.0f, 2.6f},
            .target = {0.0f, 1.8f, 0.0f},
            .fieldOfView = 28.0f,
            .width = 256,
            .height = 288,
            .background = {0.78f, 0.88f, 0.96f, 1.0f}};
}

class IdPhotos : public gw::Component {
public:
    gw::Ref<InspectionLevel> level;
    std::vector<gw::Ref<gw::SceneObject>> subjects;
    gw::PortraitShot shot = IdPhotoShot();

protected:
    void OnCreate() override;
};
