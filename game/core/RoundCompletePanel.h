// The panel over the pass panel when a round is finished: "You guarded all 30 days!", the
// round's stars out of three a level and how long the round took. Its button closes it;
// the pass panel under it goes on as after any pass.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/RoundProgress.h"

class RoundCompletePanel : public gw::Component {
public:
    // Scene settings.
    gw::Ref<gw::SceneObject> panel;
    gw::Ref<gw::Text> titleText;
    gw::Ref<gw::Text> starsText;
    gw::Ref<gw::Text> timeText;

    void Show(const RoundProgress::Finished& round);
    void OnCloseBtnClick();
};
