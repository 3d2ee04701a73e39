// A cell of the level grid for a level file: its best stars, kept under the file's name,
// and a tap that plays it. A broken file's cell shows why instead and takes no tap.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class LevelFileSelect : public gw::Component {
public:
    // Scene settings.
    std::string fileName;
    std::vector<gw::Ref<gw::SceneObject>> stars;

    void OnClick();

protected:
    void OnEnable() override;
};
