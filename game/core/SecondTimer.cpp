/*
 * Counts down through a looping pulse on its own label: the tween callback lowers timer, OnUpdate
 * writes the number and announces the end, and OnDisable restores 10 for the next showing.
 */
#include "game/core/SecondTimer.h"

#include <string>

#include "engine/scene/Scene.h"
#include "game/core/EventCenter.h"

void SecondTimer::OnCreate() {
    timer = kStartSeconds;
}

void SecondTimer::OnEnable() {
    done = false;
    timerText = Object().Get<gw::Text>();
    shownNumber_ = -1;
    gw::Tweens& tweens = GetScene().tweens;
    gw::SceneObject& label = Object();
    // Each one-second pulse: shrink to half (the number drops at the smallest point), then grow
    // back.
    timeSequence = tweens.Sequence(&label);
    // The first drop comes after 0.5 second and the tenth at 9.5, so OnUpdate ends the countdown
    // before the last grow finishes.
    timeSequence
        .Append(tweens.Scale(label, glm::vec3(0.5f), 0.5f)
                    .SetEase(gw::Ease::Linear)
                    .OnComplete(this, [this] { timer -= 1.0f; }))
        .Append(tweens.Scale(label, glm::vec3(1.0f), 0.5f).SetEase(gw::Ease::Linear))
        .SetLoops(10);
}

void SecondTimer::OnUpdate() {
    if (timer <= 0.0f && !done) {
        // done goes up before the broadcast, so one showing announces its end once.
        done = true;
        EventCenter::Broadcast(EventCenterType::DanceBribeOver);
        Object().SetActive(false);
        return;
    }
    const int number = static_cast<int>(timer);
    if (number == shownNumber_) return;
    shownNumber_ = number;
    if (gw::Text* text = timerText.Get()) text->text = std::to_string(number);
}

void SecondTimer::StopAndReset() {
    timeSequence.Kill();
    timeSequence = {};
    timer = kStartSeconds;
}

void SecondTimer::OnDisable() {
    StopAndReset();
}

void SecondTimer::OnDestroy() {
    StopAndReset();
}
