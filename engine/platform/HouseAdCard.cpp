#include "engine/platform/HouseAdCard.h"

#include <cmath>

#include "engine/scene/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gw {
namespace {

SceneObject* Widget(SceneObject* parent, const char* name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position) {
    SceneObject* o = parent->AddChild(name);
    o->Add<RectTransform>()->Set(anchor, glm::vec2(0.5f), size, position);
    return o;
}

Text* Label(SceneObject* parent, const char* name, glm::vec2 size, glm::vec2 position,
            const std::string& text, float fontSize) {
    SceneObject* o = Widget(parent, name, glm::vec2(0.5f), size, position);
    Text* t = o->Add<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = glm::vec4(0.16f, 0.12f, 0.10f, 1.0f);
    return t;
}

}  // namespace

HouseAdCard* HouseAdCard::Show(Scene& scene, float seconds, std::string countdownLabel,
                               Closed onClosed) {
    SceneObject* root = scene.CreateObject(kObjectName);
    auto* rootRect = root->Add<RectTransform>();
    rootRect->sizeDelta = kReferenceCanvas;
    root->SetLocalPosition(glm::vec3(kReferenceCanvas * 0.5f, 0.0f));
    root->Add<Canvas>()->sortOrder = kSortOrder;
    // The dimmed backdrop takes every press, so nothing of the game is touched meanwhile.
    root->Add<Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.82f);

    SceneObject* card = Widget(root, "houseAdCard", glm::vec2(0.5f), {860, 1240}, {0, 0});
    auto* cardImage = card->Add<Image>();
    cardImage->type = Image::Type::Sliced;
    cardImage->cornerRadius = 48.0f;
    cardImage->color = glm::vec4(1.0f, 0.93f, 0.78f, 1.0f);
    cardImage->outlineWidth = 8.0f;
    cardImage->outlineColor = glm::vec4(0.36f, 0.22f, 0.12f, 1.0f);
    cardImage->shadowOffset = glm::vec2(0.0f, -16.0f);

    Label(card, "houseAdTitle", {760, 160}, {0, 420}, "GATEWATCH", 110.0f);
    Label(card, "houseAdText", {720, 420}, {0, 80},
          "Guard the gate.\nRead the day's rule.\nLet the right ones in!", 64.0f);

    SceneObject* closeObject =
        Widget(card, kCloseButtonName, glm::vec2(0.5f), {360, 140}, {0, -470});
    auto* closeImage = closeObject->Add<Image>();
    closeImage->type = Image::Type::Sliced;
    closeImage->cornerRadius = 36.0f;
    closeImage->color = glm::vec4(0.85f, 0.33f, 0.24f, 1.0f);
    auto* close = closeObject->Add<Button>();
    Label(closeObject, "houseAdCloseText", {340, 120}, {0, 0}, "Close", 60.0f)->color =
        glm::vec4(1.0f);

    auto* self = root->Add<HouseAdCard>();
    self->onClosed_ = std::move(onClosed);
    self->remaining_ = seconds;
    self->countdownLabel_ = std::move(countdownLabel);
    self->countdown_ = Label(card, kCountdownName, {760, 120}, {0, -250}, "", 60.0f);
    self->ShowRemaining();
    close->AddListener(self, "close", [self] { self->Finish(false); });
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
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;  // a new text only once a second
    shownSeconds_ = seconds;
    if (Text* t = countdown_.Get()) t->text = countdownLabel_ + std::to_string(seconds);
}

void HouseAdCard::Finish(bool watched) {
    if (finished_) return;
    finished_ = true;
    Object().Destroy();
    Closed closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) Guarded("house ad", [&] { closed(watched); });
}

}  // namespace gw
