// The scene's store of visitor faces: entry i of faceChangeMaterials is the blinking
// variant of entry i of faceMaterials.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SessionRef.h"

class FaceManager : public gw::Component {
public:
    static inline gw::SessionRef<FaceManager> instance;

    std::vector<gw::Material> faceMaterials;
    std::vector<gw::Material> faceChangeMaterials;

protected:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};
