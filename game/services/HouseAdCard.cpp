/*
 * Builds a full-screen ad card and runs its countdown until time runs out or the close button is
 * pressed. Show sets up the canvas, backdrop and face, then adds the component that drives them;
 * OnUpdate counts down, and both endings meet in Finish, which reports the result to the caller's
 * callback. The builder of the face is shared by all cards and is asked anew for each one.
 */
#include "game/services/HouseAdCard.h"

#include <cmath>

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopMotion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gw {
namespace {

BuildHouseAdFace& Face() {
    // Created on first use and kept for the whole run; empty until SetFace is called, and SetFace
    // with an empty function brings the plain face back.
    static BuildHouseAdFace face;
    return face;
}

// A grey card with the countdown and the close button, for a game that gives no face.
HouseAdFace PlainFace(SceneObject& root) {
    auto widget = [](SceneObject* parent, const char* name, glm::vec2 size, glm::vec2 position) {
        SceneObject* o = parent->AddChild(name);
        o->Add<RectTransform>()->Set(glm::vec2(0.5f), glm::vec2(0.5f), size, position);
        return o;
    };
    HouseAdFace face;
    face.card = widget(&root, "houseAdCard", {880, 1400}, {0, 0});
    face.card->Add<Image>()->color = glm::vec4(0.85f, 0.85f, 0.85f, 1.0f);
    face.countdown =
        widget(face.card, HouseAdCard::kCountdownName, {580, 90}, {0, -400})->Add<Text>();
    face.countdown->fontSize = 50.0f;
    SceneObject* close = widget(face.card, HouseAdCard::kCloseButtonName, {380, 130}, {0, -560});
    close->Add<Image>()->color = glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
    face.close = close->Add<Button>();
    Text* label = widget(close, "houseAdCloseText", {360, 120}, {0, 4})->Add<Text>();
    label->text = "Close";
    label->fontSize = 60.0f;
    return face;
}

}  // namespace

void HouseAdCard::SetFace(BuildHouseAdFace build) {
    Face() = std::move(build);
}

HouseAdCard* HouseAdCard::Show(Scene& scene, float seconds, std::string countdownLabel,
                               Closed onClosed) {
    SceneObject* root = scene.CreateObject(kObjectName);
    auto* rootRect = root->Add<RectTransform>();
    rootRect->sizeDelta = kReferenceCanvas;
    root->SetLocalPosition(glm::vec3(kReferenceCanvas * 0.5f, 0.0f));
    root->Add<Canvas>()->sortOrder = kSortOrder;
    // An opaque backdrop over the whole window takes every press, and nothing of the game
    // shows through while the ad runs.
    auto* backdrop = root->Add<Image>();
    backdrop->color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    backdrop->coversWindow = true;
    const HouseAdFace face = Face() ? Face()(*root) : PlainFace(*root);

    auto* self = root->Add<HouseAdCard>();
    self->onClosed_ = std::move(onClosed);
    self->remaining_ = seconds;
    self->countdownLabel_ = std::move(countdownLabel);
    self->countdown_ = face.countdown;
    // Called here so that the countdown is filled in at once and not only after the first update.
    self->ShowRemaining();
    // A face may leave out the button or the countdown text; the card then still ends by time.
    if (face.close) face.close->AddListener(self, "close", [self] { self->Finish(false); });
    root->Add<PopMotion>(PopStyle{}, face.card);
    return self;
}

void HouseAdCard::OnUpdate() {
    if (finished_) return;
    remaining_ -= GetScene().time.unscaledDeltaTime;
    if (remaining_ <= 0.0f) {
        Finish(true);
        return;
    }
    ShowRemaining();
}

void HouseAdCard::ShowRemaining() {
    // Rounded up, so 5.0 and 4.2 both show 5, and 0.3 still shows 1: the text does not reach 0
    // while time is left.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;  // a new text only once a second
    shownSeconds_ = seconds;
    if (Text* t = countdown_.Get()) t->text = countdownLabel_ + std::to_string(seconds);
}

void HouseAdCard::Finish(bool watched) {
    // The first ending wins: a press on close after the time has run out, or the reverse, cannot
    // report a second result.
    if (finished_) return;
    finished_ = true;
    Object().Destroy();
    // Moved to a local, so the call does not depend on the member; finished_ is already set, so a
    // callback that calls Finish again returns at once.
    Closed closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) Guarded("house ad", [&] { closed(watched); });
}

}  // namespace gw
