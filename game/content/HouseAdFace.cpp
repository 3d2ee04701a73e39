/*
 * Builds the widget tree of the ad card under a given root and hands back the card, the close
 * button and the countdown text. The small helpers each make one centred object and dress it with
 * a text or a rounded face, and the main function stacks them from the ribbon down to the button.
 * A parent has to exist before its children, because positions are offsets from the middle of the
 * parent.
 */
#include "game/content/HouseAdFace.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HouseAdPoster.h"
#include "game/content/UiKit.h"

namespace {

using namespace gw;

// The game's palette, as the ads card wears it.
constexpr glm::vec4 kSky{0.25f, 0.6f, 0.95f, 1.0f};
constexpr glm::vec4 kCream{1.0f, 0.97f, 0.9f, 1.0f};
constexpr glm::vec4 kInk = uikit::color::kInk;
constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.31f, 1.0f};
constexpr glm::vec4 kGrey{0.62f, 0.64f, 0.7f, 1.0f};

// The two 0.5 vectors centre the rect on its parent, so position {0, 600} puts a child 600 units
// above the parent's middle.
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

// The root must already carry an Image, since its colour is set here without adding one.
gw::HouseAdFace GatewatchAdFace(gw::SceneObject& root) {
    root.Get<Image>()->color = kSky;
    HouseAdFace face;
    SceneObject* card = Widget(&root, "houseAdCard", {880, 1400}, {0, 0});
    face.card = card;
    Face(card, kCream, 48.0f, 16.0f);
    SceneObject* ribbon = Widget(card, "houseAdRibbon", {780, 170}, {0, 600});
    Face(ribbon, kGreen, 50.0f, 10.0f);
    Text* title = Label(ribbon, "houseAdTitle", {740, 150}, {0, 0}, "GATEWATCH", 104.0f,
                        glm::vec4(1.0f));
    title->outlineWidth = 7.0f;
    title->outlineColor = kInk;
    // With no poster the picture is left out and nothing else moves. The 620 square at y 170 spans
    // -140 to 480, between the ribbon's lower edge at 515 and the text's upper edge at -175.
    if (const SpriteRef poster = HouseAdPoster()) {
        auto* picture = Widget(card, "houseAdPicture", {620, 620}, {0, 170})->Add<Image>();
        picture->sprite = poster;
        picture->preserveAspect = true;
        picture->raycastTarget = false;
    }
    Label(card, "houseAdText", {780, 150}, {0, -250}, "Guard the gate.\nLet the right ones in!",
          56.0f);

    SceneObject* pill = Widget(card, "houseAdCountdownBack", {600, 96}, {0, -400});
    // Radius 48 is half the height of 96, which gives fully round ends. Face sets a 6 unit
    // outline, so it has to be cleared afterwards.
    Face(pill, glm::vec4(0.0f, 0.0f, 0.0f, 0.55f), 48.0f, 0.0f)->outlineWidth = 0.0f;
    pill->Get<Image>()->raycastTarget = false;

    // The name comes from HouseAdCard, as does the countdown's, so both sides agree on one
    // constant.
    SceneObject* closeObject = Widget(card, HouseAdCard::kCloseButtonName, {380, 130}, {0, -560});
    Face(closeObject, kGrey, 39.0f, 10.0f);
    face.close = closeObject->Add<Button>();
    Text* closeText =
        Label(closeObject, "houseAdCloseText", {360, 120}, {0, 4}, "Close", 60.0f, glm::vec4(1.0f));
    closeText->outlineWidth = 4.0f;
    closeText->outlineColor = kInk;
    // Starts empty; the pointer goes back in face so that the text can be set later.
    face.countdown = Label(pill, HouseAdCard::kCountdownName, {580, 90}, {0, 2}, "", 50.0f,
                           glm::vec4(1.0f));
    return face;
}
