/*
 * Builds the widgets of the game's screens and draws the icons they show. Rectangles set by a
 * Place go through one helper, and the makers then add an image, text or button to that object and
 * set its look, so buttons, bars and stars are built from the simpler makers. Layout and motion
 * helpers work afterwards on finished objects: they measure, move, animate or hide them. The icons
 * are composed from signed-distance shapes, painted in order, and kept in function-level statics,
 * so a picture is drawn at the first request and then shared. Parents are dereferenced unchecked,
 * so they must exist before a maker is called.
 */
#include "game/content/UiKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/ShapePicture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PanelFit.h"

namespace uikit {

namespace {

// Base of the makers that take a Place. RectTransform::Set wants anchor and pivot first, while
// Place lists position and size first, so the fields are passed by name here and callers need not
// know the other order.
gw::SceneObject* MakeRectObject(gw::SceneObject* parent, const std::string& name,
                                const Place& place) {
    gw::SceneObject* object = parent->AddChild(name);
    auto* rect = object->Add<gw::RectTransform>();
    rect->Set(place.anchor, place.pivot, place.size, place.pos);
    return object;
}

using namespace gw::sdf;

// Ten points, 36 degrees apart, starting straight up at 90 degrees. Even ones lie on the outer
// radius and odd ones on the inner, which gives five tips with a notch between neighbours.
std::vector<glm::vec2> StarOutline(float outer, float inner, glm::vec2 centre) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = 1.5707963f + static_cast<float>(i) * 0.62831853f;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kOutline = color::kInk;

}  // namespace

gw::SceneObject* MakeCanvas(gw::Scene& scene, const std::string& name, int sortOrder) {
    return MakeCanvas(scene.Root(), name, sortOrder);
}

gw::SceneObject* MakeCanvas(gw::SceneObject& parent, const std::string& name, int sortOrder) {
    gw::SceneObject* object = parent.AddChild(name);
    auto* rect = object->Add<gw::RectTransform>();
    rect->sizeDelta = gw::kReferenceCanvas;
    // Half the reference size, (540, 960) for 1080x1920, so the canvas's middle stands there when
    // its parent is at the origin.
    object->SetLocalPosition(glm::vec3(gw::kReferenceCanvas * 0.5f, 0.0f));
    auto* canvas = object->Add<gw::Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->fitsWindow = true;
    return object;
}

gw::SceneObject* MakeNode(gw::SceneObject* parent, const std::string& name, const Place& place) {
    return MakeRectObject(parent, name, place);
}

// Takes no Place, since the parent's rectangle decides the size. A caller that wants margins calls
// Stretch again with insets, as MakeFillBar does.
gw::SceneObject* MakeFill(gw::SceneObject* parent, const std::string& name) {
    gw::SceneObject* object = parent->AddChild(name);
    object->Add<gw::RectTransform>()->Stretch();
    return object;
}

gw::Image* MakeVeil(gw::SceneObject* parent) {
    gw::Image* veil = MakeImage(parent, "Veil", Place{{0, 0}, {1080, 1920}}, color::kShade);
    // MakeImage has just switched this off for pictures. Without turning it on again, presses
    // would pass through the veil to what lies behind.
    veil->raycastTarget = true;
    veil->coversWindow = true;
    return veil;
}

// The widget's raycastTarget is left at the Image default; a panel that must not take presses has
// it switched off by its maker, as in MakeFillBar. The shadow offset is negative because y points
// up.
gw::Image* MakePanel(gw::SceneObject* parent, const std::string& name, const Place& place,
                     glm::vec4 color, float cornerRadius) {
    auto* image = MakeRectObject(parent, name, place)->Add<gw::Image>();
    image->type = gw::Image::Type::Sliced;
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->outlineWidth = 6.0f;
    image->outlineColor = color::kInk;
    image->shadowOffset = {0.0f, -12.0f};
    return image;
}

gw::Image* MakeImage(gw::SceneObject* parent, const std::string& name, const Place& place,
                     glm::vec4 color, gw::SpriteRef sprite) {
    auto* image = MakeRectObject(parent, name, place)->Add<gw::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    // Tests the member, not the parameter, which has been moved from by now. A plain rectangle
    // keeps the flag off and fills its Place; a caller who assigns a sprite later has to set the
    // flag too.
    image->preserveAspect = image->sprite != nullptr;
    image->raycastTarget = false;  // pictures do not swallow swipes
    return image;
}

gw::Text* MakeText(gw::SceneObject* parent, const std::string& name, const std::string& text,
                   const Place& place, float fontSize, glm::vec4 color, gw::Text::Align align) {
    auto* label = MakeRectObject(parent, name, place)->Add<gw::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = align;
    return label;
}

namespace {
// A rounded, outlined button with a drop shadow; roundness is the corner radius as a share
// of the shorter side.
gw::Button* MakeButtonFace(gw::SceneObject* parent, const std::string& name, const Place& place,
                           glm::vec4 color, float roundness, float shadowDepth) {
    gw::SceneObject* object = MakeRectObject(parent, name, place);
    auto* image = object->Add<gw::Image>();
    image->type = gw::Image::Type::Sliced;
    image->color = color;
    // Taking the shorter side keeps the corners round on wide buttons: 400x120 at 0.3 gives a
    // radius of 36. At 0.5 a square becomes a full circle, while an oblong becomes a capsule.
    image->cornerRadius = std::min(place.size.x, place.size.y) * roundness;
    image->outlineWidth = 5.0f;
    image->outlineColor = color::kInk;
    image->shadowOffset = {0.0f, -shadowDepth};
    return object->Add<gw::Button>();
}
}  // namespace

gw::Button* MakeButton(gw::SceneObject* parent, const std::string& name, const std::string& label,
                       const Place& place, glm::vec4 color, float fontSize) {
    gw::Button* button = MakeButtonFace(parent, name, place, color, 0.3f, 10.0f);
    // With no label there is no "Text" child, so code that looks the child up must allow for that.
    // The caller can still add one later through MakeButtonLabel.
    if (!label.empty()) MakeButtonLabel(&button->Object(), label, place.size, fontSize);
    return button;
}

gw::Text* MakeButtonLabel(gw::SceneObject* button, const std::string& label, glm::vec2 size,
                          float fontSize) {
    // The label has the button's full size but sits 4 units above its middle.
    gw::Text* text =
        MakeText(button, "Text", label, Place{{0.0f, 4.0f}, size}, fontSize, color::kWhite);
    text->outlineWidth = 4.0f;
    text->outlineColor = color::kInk;
    return text;
}

gw::Button* MakeIconButton(gw::SceneObject* parent, const std::string& name, const Place& place,
                           gw::SpriteRef icon, glm::vec4 color) {
    gw::Button* button = MakeButtonFace(parent, name, place, color, 0.5f, 8.0f);
    gw::SceneObject* object = &button->Object();
    // The picture takes 62 percent of the button, 62 units on a 100 unit one. Without an icon the
    // bare face is returned. MakeImage leaves the picture out of raycasts, so it does not take the
    // button's presses.
    if (icon)
        MakeImage(object, "Icon", Place{{0.0f, 0.0f}, place.size * 0.62f}, color::kWhite, icon);
    return button;
}

gw::Image* MakeStar(gw::SceneObject* parent, const std::string& name, const Place& place,
                    glm::vec4 color) {
    return MakeImage(parent, name, place, color, StarSprite());
}

// The track is a panel whose radius is half its height, which rounds its ends fully; its shadow
// and raycasts are then switched off. The caller gets the inner image and shows progress by
// changing fillAmount; the track is that object's parent.
gw::Image* MakeFillBar(gw::SceneObject* parent, const std::string& name, const Place& place,
                       glm::vec4 track, glm::vec4 fill) {
    gw::Image* back = MakePanel(parent, name, place, track, place.size.y * 0.5f);
    back->raycastTarget = false;
    back->shadowOffset = {0.0f, 0.0f};
    gw::SceneObject* fillObject = MakeFill(&back->Object(), "Fill");
    // Replaces the full stretch from MakeFill with insets of 8, wider than the panel's outline of
    // 6, so the fill stays clear of the outline.
    fillObject->Get<gw::RectTransform>()->Stretch({8.0f, 8.0f}, {8.0f, 8.0f});
    auto* image = fillObject->Add<gw::Image>();
    image->type = gw::Image::Type::Filled;
    image->fillMethod = gw::Image::FillMethod::Horizontal;
    image->fillAmount = 0.0f;
    image->color = fill;
    image->raycastTarget = false;
    return image;
}

gw::Image* MakeCoin(gw::SceneObject* parent, const std::string& name, const Place& place) {
    return MakeImage(parent, name, place, color::kWhite, CoinSprite());
}

float LabelWidth(const std::string& text, float fontSize) {
    return gw::BoldLabelWidth(text, fontSize);
}

// Works in two passes, because the first item's place depends on the total width. Items need a
// RectTransform, and their anchor and pivot should be centred, since x is set as the offset of an
// item's middle from the parent's middle. Texts are measured only during the call, so call it
// again after a label changes.
void CenterRow(const std::vector<gw::SceneObject*>& items, float gap) {
    std::vector<float> widths;
    // The size is unsigned, so an empty list is handled apart: 0 - 1 would wrap to a huge number.
    float total = gap * static_cast<float>(items.empty() ? 0 : items.size() - 1);
    for (gw::SceneObject* item : items) {
        auto* rect = item->Get<gw::RectTransform>();
        if (auto* text = item->Get<gw::Text>()) {
            // The width is an estimate, so 8 units are added as slack.
            rect->sizeDelta.x = LabelWidth(text->text, text->fontSize) + 8.0f;
            text->alignment = gw::Text::Align::MiddleCenter;  // an estimate errs on both sides
        }
        widths.push_back(rect->sizeDelta.x);
        total += rect->sizeDelta.x;
    }
    float left = -total * 0.5f;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* rect = items[i]->Get<gw::RectTransform>();
        const glm::vec2 at = rect->AnchoredPosition();
        // Widths 60 and 200 with a gap of 16 total 276, so left starts at -138. The first middle
        // lands at -108, left moves on to -62, and the second middle lands at 38, ending at 138.
        // The height set by the Place is kept.
        rect->SetAnchoredPosition({left + widths[i] * 0.5f, at.y});
        left += widths[i] + gap;
    }
}

// If the object already has a motion, that one is returned unchanged and `grows` is ignored, so
// the first call decides the style.
gw::PopMotion* PopIn(gw::SceneObject* shown, gw::SceneObject* grows) {
    // Two motions on one object would fight over its scale.
    if (auto* motion = shown->Get<gw::PopMotion>()) return motion;
    return shown->Add<gw::PopMotion>(gw::PopStyle{}, grows);
}

// Can be called repeatedly on one panel, since a second PanelFit is not added.
void GrowsInWideWindow(gw::SceneObject* panel) {
    if (!panel->Get<gw::PanelFit>()) panel->Add<gw::PanelFit>();
}

// The two components go on different objects: the fit on the panel, the motion on the screen,
// which fades as a whole while the panel grows.
gw::PopMotion* PopInPanel(gw::SceneObject* screen, gw::SceneObject* panel) {
    GrowsInWideWindow(panel);
    return PopIn(screen, panel);
}

gw::PopMotion* FadeIn(gw::SceneObject* shown) {
    if (auto* motion = shown->Get<gw::PopMotion>()) return motion;
    gw::PopStyle style;
    // Starting at full scale leaves the motion nothing to grow, so only the fade remains.
    style.fromScale = 1.0f;
    style.duration = 0.25f;
    return shown->Add<gw::PopMotion>(style);
}

gw::PopMotion* PopInAfter(gw::SceneObject* item, float delay, gw::SceneObject* effect) {
    gw::PopStyle style;
    style.delay = delay;
    style.fromScale = 0.0f;
    style.duration = 0.35f;
    // An existing motion keeps its own delay and effect; calling again with another delay does not
    // retime the item.
    if (auto* motion = item->Get<gw::PopMotion>()) return motion;
    return item->Add<gw::PopMotion>(style, nullptr, effect);
}

gw::SceneObject* Hidden(gw::SceneObject* object) {
    object->SetActive(false);
    return object;
}

// Hides the widget's whole object, with whatever else sits on it, not just this component.
gw::SceneObject* Hidden(gw::Component* widget) {
    return Hidden(&widget->Object());
}

namespace {

// The icons' dark rim inside their edge.
constexpr float kIconRim = 0.08f;

Picture IconPicture(int size = 128) {
    return Picture(size, Ink{kOutline, kIconRim});
}

// A white icon with a dark rim.
gw::SpriteRef OutlinedIcon(const std::string& name, const Shape& shape) {
    return IconPicture().Rimmed(shape, kWhite).Make(name);
}

}  // namespace

gw::SpriteRef StarSprite() {
    // The star's centre is lowered by 0.05 because its top tip reaches 0.95 but its lower tips
    // only about -0.77. After the shift it spans about 0.90 to -0.82, close to centred.
    static const gw::SpriteRef sprite =
        IconPicture()
            .Rimmed(Polygon(StarOutline(0.95f, 0.42f, {0.0f, -0.05f})), kWhite, 0.09f)
            .Make("star");
    return sprite;
}

// Uses the same outline as StarSprite, so the two match in size and position when one replaces the
// other.
gw::SpriteRef EmptyStarSprite() {
    static const gw::SpriteRef sprite =
        IconPicture()
            .Rimmed(Polygon(StarOutline(0.95f, 0.42f, {0.0f, -0.05f})),
                    glm::vec4(1.0f, 1.0f, 1.0f, 0.18f), 0.13f, glm::vec4(0.6f, 0.62f, 0.68f, 1.0f))
            .Make("empty star");
    return sprite;
}

// Filled without a dark rim, so a tint colours the whole disc.
gw::SpriteRef CircleSprite() {
    static const gw::SpriteRef sprite =
        IconPicture().Fill(Circle({0, 0}, 0.98f), kWhite).Make("circle");
    return sprite;
}

gw::SpriteRef CoinSprite() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 rim{0.85f, 0.55f, 0.08f, 1.0f}, face{1.0f, 0.8f, 0.18f, 1.0f},
            shine{1.0f, 0.93f, 0.55f, 1.0f};
        // Later fills cover earlier ones, so the discs go from largest to smallest. The face is
        // raised by 0.04, leaving 0.12 of rim above it and 0.20 below, which gives the coin a
        // thick lower edge. The colours are painted in, hence the white tint in MakeCoin.
        return IconPicture(96)
            .Fill(Circle({0, 0}, 0.97f), kOutline)
            .Fill(Circle({0, 0}, 0.86f), rim)
            .Fill(Circle({0, 0.04f}, 0.7f), face)
            .Fill(Box({0, 0.04f}, {0.12f, 0.42f}, 0.1f), rim)
            .Fill(Segment({-0.38f, 0.36f}, {-0.2f, 0.52f}, 0.07f), shine)
            .Make("coin");
    }();
    return sprite;
}

gw::SpriteRef HandSprite() {
    // The parts are joined before the rim is drawn, so the rim follows the whole hand and no dark
    // lines cross it where the parts overlap.
    static const gw::SpriteRef sprite =
        IconPicture()
            .Rimmed(Union({Box({0.05f, -0.38f}, {0.38f, 0.36f}, 0.2f),          // palm
                           Segment({-0.12f, -0.1f}, {-0.12f, 0.78f}, 0.14f),    // finger
                           Segment({-0.3f, -0.42f}, {-0.58f, -0.08f}, 0.13f),   // thumb
                           Segment({0.12f, -0.08f}, {0.32f, -0.08f}, 0.13f)}),  // knuckles
                    kWhite, 0.07f)
            .Make("hand");
    return sprite;
}

gw::SpriteRef CheckSprite() {
    // The two strokes share the point (-0.12, -0.35), which makes the bend of the tick without a
    // gap.
    static const gw::SpriteRef sprite =
        IconPicture()
            .Fill(Circle({0, 0}, 0.97f), kOutline)
            .Fill(Circle({0, 0}, 0.88f), {0.3f, 0.75f, 0.3f, 1.0f})
            .Fill(Union(Segment({-0.45f, 0.0f}, {-0.12f, -0.35f}, 0.12f),
                        Segment({-0.12f, -0.35f}, {0.5f, 0.38f}, 0.12f)),
                  kWhite)
            .Make("allowed");
    return sprite;
}

gw::SpriteRef ForbidSprite() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 red{0.9f, 0.22f, 0.2f, 1.0f};
        // The bar's ends lie 0.55 * sqrt(2), about 0.78, from the middle. That is the ring's
        // radius, so the bar runs into the ring on both sides.
        return IconPicture()
            .Fill(Circle({0, 0}, 0.97f), kWhite)
            .Fill(Outline(Circle({0, 0}, 0.78f), 0.32f), red)
            .Fill(Segment({-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f), red)
            .Make("forbidden");
    }();
    return sprite;
}

gw::SpriteRef HeartSprite() {
    static const gw::SpriteRef sprite = [] {
        // The circles reach 0.06 past the middle line and so overlap. The polygon's side points
        // lie almost exactly on the circles, so the lobes run into the point without a step; its
        // upper middle point fills the space below the notch.
        const Shape heart =
            Union({Circle({-0.36f, 0.25f}, 0.42f), Circle({0.36f, 0.25f}, 0.42f),
                   Polygon({{-0.76f, 0.12f}, {0.0f, -0.85f}, {0.76f, 0.12f}, {0.0f, 0.3f}})});
        return IconPicture().Rimmed(heart, {0.95f, 0.25f, 0.4f, 1.0f}).Make("heart");
    }();
    return sprite;
}

gw::SpriteRef GearSprite() {
    // Eight square teeth round a ring: the teeth ride on the angle, so the shape is given
    // with its box.
    static const gw::SpriteRef sprite = OutlinedIcon(
        "gear", Shape{[](glm::vec2 p) {
                          float angle = std::atan2(p.y, p.x);
                          // Multiplying by 3 before clamping flattens the cosine into near-square
                          // teeth. The edge lies at 0.72 + 0.1 = 0.82 on a tooth and at 0.62
                          // between teeth; the box of 0.83 must stay outside the larger one.
                          float teeth =
                              std::clamp(std::cos(angle * 8.0f) * 3.0f, -1.0f, 1.0f) * 0.1f;
                          float body = glm::length(p) - (0.72f + teeth);
                          // Negative means inside. The larger of the body and the negated hole
                          // cuts a hole of radius 0.28 from the middle.
                          return std::max(body, -(glm::length(p) - 0.28f));
                      },
                      glm::vec2(-0.83f), glm::vec2(0.83f)});
    return sprite;
}

gw::SpriteRef HomeSprite() {
    // The door is cut after roof and walls are joined. It reaches down to -0.82, just past the
    // walls' end at -0.80, so no sill is left under it.
    static const gw::SpriteRef sprite = OutlinedIcon(
        "home", Subtract(Union(Polygon({{-0.85f, 0.05f}, {0.0f, 0.82f}, {0.85f, 0.05f}}),  // roof
                               Box({0.0f, -0.35f}, {0.58f, 0.45f}, 0.04f)),                // walls
                         Box({0.0f, -0.52f}, {0.16f, 0.3f}, 0.04f)));                      // door
    return sprite;
}

gw::SpriteRef RestartSprite() {
    // An open ring: the gap at the top right carries the arrow head.
    static const gw::SpriteRef sprite = OutlinedIcon(
        "restart",
        Union(Subtract(Outline(Circle({0, 0}, 0.56f), 0.28f),
                       Polygon({{0.0f, 0.0f}, {0.2f, 1.2f}, {1.2f, 1.2f}, {1.2f, 0.35f}})),
              Polygon({{0.15f, 0.95f}, {0.15f, 0.28f}, {0.72f, 0.6f}})));
    return sprite;
}

gw::SpriteRef VideoSprite() {
    // The triangle reaches further right than left, from -0.22 to 0.38, so that its centre of
    // area, at about -0.02, sits in the middle of the screen.
    static const gw::SpriteRef sprite =
        IconPicture()
            .Rimmed(Box({0.0f, 0.0f}, {0.85f, 0.6f}, 0.18f), kWhite)
            .Fill(Polygon({{-0.22f, -0.32f}, {0.38f, 0.0f}, {-0.22f, 0.32f}}),
                  {0.92f, 0.3f, 0.28f, 1.0f})
            .Make("video");
    return sprite;
}

gw::SpriteRef IdSprite() {
    // The card comes first, as the dark portrait and text bars are painted over its white face.
    static const gw::SpriteRef sprite =
        IconPicture()
            .Rimmed(Box({0.0f, 0.0f}, {0.88f, 0.6f}, 0.14f), kWhite)
            .Fill(Circle({-0.38f, 0.12f}, 0.2f), kOutline)
            .Fill(Box({-0.38f, -0.3f}, {0.28f, 0.13f}, 0.1f), kOutline)
            .Fill(Box({0.32f, 0.18f}, {0.34f, 0.06f}, 0.03f), kOutline)
            .Fill(Box({0.32f, -0.08f}, {0.34f, 0.06f}, 0.03f), kOutline)
            .Make("id");
    return sprite;
}

gw::SpriteRef RuleSprite() {
    // The board and posts are one dark shape, and the pale sheet, 0.1 smaller on each side, leaves
    // a border. The sheet must come later: the posts rise to -0.15, above its lower edge at -0.25,
    // and it hides their tops. The short last line starts at -0.5 like the others.
    static const gw::SpriteRef sprite =
        IconPicture()
            .Fill(Union({Box({0.0f, 0.2f}, {0.8f, 0.55f}, 0.1f),
                         Box({-0.5f, -0.55f}, {0.07f, 0.4f}), Box({0.5f, -0.55f}, {0.07f, 0.4f})}),
                  kOutline)
            .Fill(Box({0.0f, 0.2f}, {0.7f, 0.45f}, 0.06f), {1.0f, 0.93f, 0.75f, 1.0f})
            .Fill(Box({0.0f, 0.38f}, {0.5f, 0.06f}, 0.03f), kOutline)
            .Fill(Box({0.0f, 0.15f}, {0.5f, 0.06f}, 0.03f), kOutline)
            .Fill(Box({-0.1f, -0.08f}, {0.4f, 0.06f}, 0.03f), kOutline)
            .Make("rule");
    return sprite;
}

gw::SpriteRef PhoneSprite() {
    // The body, and beside it on each side a stretch of a ring: its waves.
    static const gw::SpriteRef sprite = OutlinedIcon(
        "phone",
        Union(Box({0.0f, 0.0f}, {0.34f, 0.62f}, 0.12f),
              Shape{[](glm::vec2 p) {
                        // A ring of radius 0.78 and half-thickness 0.06, so it runs from 0.72 to
                        // 0.84, just within the box of 0.85 given below.
                        float waves = std::min(std::abs(glm::length(p) - 0.78f) - 0.06f, 1.0f);
                        // A value of 1 counts as well outside. It blanks the ring near the body
                        // and above or below 0.45, leaving one short arc on each side.
                        return std::abs(p.x) < 0.5f || std::abs(p.y) > 0.45f ? 1.0f : waves;
                    },
                    {-0.85f, -0.46f},
                    {0.85f, 0.46f}}));
    return sprite;
}

gw::SpriteRef SpeakerSprite() {
    static const gw::SpriteRef sprite = OutlinedIcon(
        "speaker",
        Union({Box({-0.5f, 0.0f}, {0.16f, 0.22f}, 0.04f),
               Polygon({{-0.42f, 0.2f}, {0.02f, 0.6f}, {0.02f, -0.6f}, {-0.42f, -0.2f}}),
               // Two arcs of sound to the right of the cone, within a wedge.
               Shape{[](glm::vec2 p) {
                         // Starts as outside, and the minimum then joins the arcs one by one.
                         float arcs = 1.0f;
                         for (float r : {0.36f, 0.66f}) {
                             float arc =
                                 std::abs(glm::length(p - glm::vec2(-0.1f, 0.0f)) - r) - 0.07f;
                             // The wedge opens from the arcs' own centre at x = -0.1, so both arcs
                             // span the same angle. At (0.56, 0) the distance is 0.66, which gives
                             // -0.07, in the middle of the outer arc; at (0.41, 0) both arcs give
                             // 0.08, the gap between them.
                             arcs =
                                 std::min(arcs, std::abs(p.y) < (p.x + 0.1f) * 1.1f ? arc : 1.0f);
                         }
                         // Keeps the arcs clear of the cone, which ends at x = 0.02. The box below
                         // must hold the outer arc, which reaches -0.1 + 0.66 + 0.07 = 0.63;
                         // larger radii need a larger box.
                         return p.x > 0.1f ? arcs : 1.0f;
                     },
                     {0.09f, -0.74f},
                     {0.64f, 0.74f}}}));
    return sprite;
}

}  // namespace uikit
