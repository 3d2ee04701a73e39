// A small kit for the builders of the game's screens: canvases, panels, texts, images,
// buttons with a label, stars and a progress bar, in one look. Every maker creates a
// scene object with the given name under the parent, gives it a RectTransform placed by
// a Place, and returns the widget it made (its scene object is widget->Object()).
//
// Positions are reference-canvas pixels (1080x1920, y up) relative to the anchor point
// in the parent's rectangle; the default anchor and pivot are the centres.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopMotion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace gw {
class Scene;
}

namespace uikit {

struct Place {
    glm::vec2 pos{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 anchor{0.5f};
    glm::vec2 pivot{0.5f};
};

// Shorthands for the usual places.
inline Place At(glm::vec2 pos, glm::vec2 size) {
    return Place{pos, size};
}
inline Place AtTop(glm::vec2 pos, glm::vec2 size) {
    return Place{pos, size, {0.5f, 1.0f}, {0.5f, 1.0f}};
}
inline Place AtTopRight(glm::vec2 pos, glm::vec2 size) {
    return Place{pos, size, {1.0f, 1.0f}, {1.0f, 1.0f}};
}
// A widget whose centre keeps this offset from a corner or an edge of its parent (the
// window's, on a canvas that fits it): `anchor` names the corner, {0, 1} the top left.
inline Place Around(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    return Place{offset, size, anchor, {0.5f, 0.5f}};
}
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTopEdge{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f}, kBottomEdge{0.5f, 0.0f},
    kBottomRight{1.0f, 0.0f};

// The game's palette.
namespace color {
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kInk{0.16f, 0.18f, 0.24f, 1.0f};    // dark text and outlines
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.9f, 1.0f};    // panel faces
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};    // dims what is behind a panel
inline constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.31f, 1.0f};  // go buttons
inline constexpr glm::vec4 kBlue{0.25f, 0.6f, 0.95f, 1.0f};    // plain buttons
inline constexpr glm::vec4 kOrange{1.0f, 0.62f, 0.16f, 1.0f};  // reward buttons
inline constexpr glm::vec4 kRed{0.92f, 0.3f, 0.28f, 1.0f};     // stop and warning
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};     // stars and coins
inline constexpr glm::vec4 kGrey{0.62f, 0.64f, 0.7f, 1.0f};    // unlit stars, disabled
inline constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};     // invisible press catcher
}  // namespace color

// An overlay canvas covering the reference canvas, under the scene root or a parent
// that sits at the origin.
gw::SceneObject* MakeCanvas(gw::Scene& scene, const std::string& name, int sortOrder = 0);
gw::SceneObject* MakeCanvas(gw::SceneObject& parent, const std::string& name, int sortOrder = 0);
// A bare rectangle (a group of widgets).
gw::SceneObject* MakeNode(gw::SceneObject* parent, const std::string& name, const Place& place);
// A rectangle that fills its parent.
gw::SceneObject* MakeFill(gw::SceneObject* parent, const std::string& name);

// A dark veil over the whole canvas that keeps presses away from what lies behind a panel.
gw::Image* MakeVeil(gw::SceneObject* parent);
// A rounded panel with an outline and a soft shadow.
gw::Image* MakePanel(gw::SceneObject* parent, const std::string& name, const Place& place,
                     glm::vec4 color = color::kCream, float cornerRadius = 36.0f);
// A plain image: a sprite tinted by color, or a solid rectangle without one.
gw::Image* MakeImage(gw::SceneObject* parent, const std::string& name, const Place& place,
                     glm::vec4 color = color::kWhite, gw::SpriteRef sprite = nullptr);
gw::Text* MakeText(gw::SceneObject* parent, const std::string& name, const std::string& text,
                   const Place& place, float fontSize = 48.0f, glm::vec4 color = color::kInk,
                   gw::Text::Align align = gw::Text::Align::MiddleCenter);
// A rounded button with a centred label in a child object named "Text" (empty label:
// no label object). The button's image is on the same object.
gw::Button* MakeButton(gw::SceneObject* parent, const std::string& name, const std::string& label,
                       const Place& place, glm::vec4 color = color::kBlue, float fontSize = 56.0f);
// The white, outlined label of a button, in a child named "Text".
gw::Text* MakeButtonLabel(gw::SceneObject* button, const std::string& label, glm::vec2 size,
                          float fontSize = 56.0f);
// A round icon button: a circle with a sprite on it.
gw::Button* MakeIconButton(gw::SceneObject* parent, const std::string& name, const Place& place,
                           gw::SpriteRef icon, glm::vec4 color = color::kBlue);
// A five-pointed star.
gw::Image* MakeStar(gw::SceneObject* parent, const std::string& name, const Place& place,
                    glm::vec4 color = color::kGold);
// A progress bar: a rounded track with a horizontally filled image named "Fill" on it;
// returns the fill image (fillAmount 0).
gw::Image* MakeFillBar(gw::SceneObject* parent, const std::string& name, const Place& place,
                       glm::vec4 track = color::kShade, glm::vec4 fill = color::kGreen);
// A coin picture.
gw::Image* MakeCoin(gw::SceneObject* parent, const std::string& name, const Place& place);

// Rows of an icon and a label (on a button, beside a coin): the items stand side by side
// with `gap` between them, centred as a group on their parent's middle; each takes its
// rectangle's width, and a text's rectangle is first made as wide as its label.
void CenterRow(const std::vector<gw::SceneObject*>& items, float gap = 16.0f);
// How wide a label comes out in the game's bold face, from its letters' shapes.
float LabelWidth(const std::string& text, float fontSize);

// Motion: `shown` pops in (a short scale-and-fade with a little overshoot) each time it
// is shown and fades out when hidden; with `grows`, the whole of `shown` fades while
// only `grows` (its panel, not its veil) pops. The shown state never waits for it.
gw::PopMotion* PopIn(gw::SceneObject* shown, gw::SceneObject* grows = nullptr);
// A panel on its screen (over a veil) grows to read well in a window wider than the
// phone's column (gw::PanelFit); PopInPanel also pops it in as the screen shows, as PopIn.
void GrowsInWideWindow(gw::SceneObject* panel);
gw::PopMotion* PopInPanel(gw::SceneObject* screen, gw::SceneObject* panel);
// Only the fade of PopIn, for what has a motion of its own (the rating box's panel).
gw::PopMotion* FadeIn(gw::SceneObject* shown);
// Items that pop one after another once their panel is shown (stars, answers).
gw::PopMotion* PopInAfter(gw::SceneObject* item, float delay, gw::SceneObject* effect = nullptr);

// Hides an object (the usual start state of panels); returns it for chaining.
gw::SceneObject* Hidden(gw::SceneObject* object);
gw::SceneObject* Hidden(gw::Component* widget);

// Drawn pictures, made once and shared. Anti-aliased, white where the tint applies.
gw::SpriteRef StarSprite();
gw::SpriteRef EmptyStarSprite();  // a grey outline with a pale inside: a star not yet won
gw::SpriteRef CircleSprite();
gw::SpriteRef CoinSprite();
gw::SpriteRef HandSprite();
gw::SpriteRef CheckSprite();   // a tick in a circle: allowed
gw::SpriteRef ForbidSprite();  // a struck-through circle: forbidden
gw::SpriteRef HeartSprite();
gw::SpriteRef GearSprite();
gw::SpriteRef HomeSprite();
gw::SpriteRef RestartSprite();
gw::SpriteRef VideoSprite();    // a play sign on a screen: watch a video for it
gw::SpriteRef IdSprite();       // a little ID card
gw::SpriteRef RuleSprite();     // a notice board
gw::SpriteRef PhoneSprite();    // a vibrating phone
gw::SpriteRef SpeakerSprite();  // a loudspeaker with sound coming out

}  // namespace uikit
