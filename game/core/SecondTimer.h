// The dance countdown: a pulsing number from 10 down to 1, one a second. When it runs
// out it lets the dancing visitor in (DanceBribeOver) and hides itself; hidden early,
// it stops without a word and starts again from 10 the next time it shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Text.h"

class SecondTimer : public gw::Component {
public:
    static constexpr float kStartSeconds = 10.0f;

    gw::Ref<gw::Text> timerText;
    float timer = kStartSeconds;
    gw::TweenHandle timeSequence;
    bool done = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopAndReset();
    int shownNumber_ =
        -1;  // the number on the label, so the text is only rewritten when it changes
};
