// Plays an effect each time its object is shown (a star's burst of sparks as it lands).
#pragma once

#include "engine/scene/Component.h"

class SoundOnShow : public gw::Component {
public:
    int effect = -1;  // an index of SoundEffects.h

protected:
    void OnEnable() override;
};
