/*
 * Builds an ad card out of scene objects and runs it from its own per-frame update until it ends.
 * Show lays out the backdrop, card and button first, then adds the component and hands it the
 * callback, the time and the label. The timeout and the close button both end in Finish, which
 * destroys the card's root object and reports through that callback whether the ad was watched.
 * The poster is shared by the whole process and read while a card is being built, so it has to be
 * set before Show.
 */
#include "engine/platform/HouseAdCard.h"

#include <cmath>

#include "engine/scene/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopMotion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gw {
namespace {

// The game's palette, kept here since the engine knows nothing of the game's kit.
constexpr glm::vec4 kSky{0.25f, 0.6f, 0.95f, 1.0f};
constexpr glm::vec4 kCream{1.0f, 0.97f, 0.9f, 1.0f};
constexpr glm::vec4 kInk{0.16f, 0.18f, 0.24f, 1.0f};
constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.31f, 1.0f};
constexpr glm::vec4 kGrey{0.62f, 0.64f, 0.7f, 1.0f};

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
SpriteRef& Poster() {
    static SpriteRef poster;
    return poster;
}

// Positions are offsets from the parent's centre with y upwards: the ribbon at 600, 170 high,
// spans 515 to 685 in a card that reaches from -700 to 700.
SceneObject* Widget(SceneObject* parent, const char* name, glm::vec2 size, glm::vec2 position) {
    SceneObject* o = parent->AddChild(name);
    o->Add<RectTransform>()->Set(glm::vec2(0.5f), glm::vec2(0.5f), size, position);
    return o;
}

Text* Label(SceneObject* parent, const char* name, glm::vec2 size, glm::vec2 position,
            const std::string& text, float fontSize, glm::vec4 color = kInk) {
    Text* t = Widget(parent, name, size, position)->Add<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

// A rounded face with the game's dark outline and a drop shadow.
Image* Face(SceneObject* o, glm::vec4 color, float radius, float shadow) {
    auto* image = o->Add<Image>();
    image->type = Image::Type::Sliced;
    image->color = color;
    image->cornerRadius = radius;
    image->outlineWidth = 6.0f;
    image->outlineColor = kInk;
    image->shadowOffset = glm::vec2(0.0f, -shadow);
    return image;
}

}  // namespace

void HouseAdCard::SetPoster(SpriteRef poster) {
    Poster() = std::move(poster);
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
    backdrop->color = kSky;
    backdrop->coversWindow = true;

    SceneObject* card = Widget(root, "houseAdCard", {880, 1400}, {0, 0});
    Face(card, kCream, 48.0f, 16.0f);
    SceneObject* ribbon = Widget(card, "houseAdRibbon", {780, 170}, {0, 600});
    Face(ribbon, kGreen, 50.0f, 10.0f);
    Text* title = Label(ribbon, "houseAdTitle", {740, 150}, {0, 0}, "GATEWATCH", 104.0f,
                        glm::vec4(1.0f));
    title->outlineWidth = 7.0f;
    title->outlineColor = kInk;
    // Without a poster the space from -140 to 480 stays empty; the other parts keep their places.
    if (const SpriteRef& poster = Poster()) {
        auto* picture = Widget(card, "houseAdPicture", {620, 620}, {0, 170})->Add<Image>();
        picture->sprite = poster;
        picture->preserveAspect = true;
        picture->raycastTarget = false;
    }
    Label(card, "houseAdText", {780, 150}, {0, -250}, "Guard the gate.\nLet the right ones in!",
          56.0f);

    SceneObject* pill = Widget(card, "houseAdCountdownBack", {600, 96}, {0, -400});
    // Face sets an outline on what it draws, so the pill's is taken off again here.
    Face(pill, glm::vec4(0.0f, 0.0f, 0.0f, 0.55f), 48.0f, 0.0f)->outlineWidth = 0.0f;
    pill->Get<Image>()->raycastTarget = false;

    SceneObject* closeObject = Widget(card, kCloseButtonName, {380, 130}, {0, -560});
    Face(closeObject, kGrey, 39.0f, 10.0f);
    auto* close = closeObject->Add<Button>();
    Text* closeText =
        Label(closeObject, "houseAdCloseText", {360, 120}, {0, 4}, "Close", 60.0f, glm::vec4(1.0f));
    closeText->outlineWidth = 4.0f;
    closeText->outlineColor = kInk;

    auto* self = root->Add<HouseAdCard>();
    self->onClosed_ = std::move(onClosed);
    self->remaining_ = seconds;
    self->countdownLabel_ = std::move(countdownLabel);
    self->countdown_ = Label(pill, kCountdownName, {580, 90}, {0, 2}, "", 50.0f, glm::vec4(1.0f));
    // Reads the remaining time, the label and the text object, so all three must be set by now.
    self->ShowRemaining();
    close->AddListener(self, "close", [self] { self->Finish(false); });
    root->Add<PopMotion>(PopStyle{}, card);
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
    // Rounded up: 4.2 seconds left shows 5, and 1 stays up until the time runs out.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;  // a new text only once a second
    shownSeconds_ = seconds;
    if (Text* t = countdown_.Get()) t->text = countdownLabel_ + std::to_string(seconds);
}

void HouseAdCard::Finish(bool watched) {
    if (finished_) return;
    // Set before the callback runs, so a Finish called from inside it returns at once.
    finished_ = true;
    Object().Destroy();
    // Moved to a local, so a Forget from inside the callback cannot destroy the function while it
    // is running.
    Closed closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) Guarded("house ad", [&] { closed(watched); });
}

}  // namespace gw
