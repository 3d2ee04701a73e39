#include "game/content/UiKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace uikit {

namespace {

gw::SceneObject* MakeRectObject(gw::SceneObject* parent, const std::string& name,
                                const Place& place) {
    gw::SceneObject* object = parent->AddChild(name);
    auto* rect = object->Add<gw::RectTransform>();
    rect->Set(place.anchor, place.pivot, place.size, place.pos);
    return object;
}

using namespace gw::sdf::distance;

std::vector<glm::vec2> StarOutline(float outer, float inner, glm::vec2 centre) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = 1.5707963f + static_cast<float>(i) * 0.62831853f;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

// The same shape pulled in by `by`, for a fill inside an outline.
float Shrink(float d, float by) {
    return d + by;
}

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kOutline{0.16f, 0.18f, 0.24f, 1.0f};

}  // namespace

gw::SceneObject* MakeCanvas(gw::Scene& scene, const std::string& name, int sortOrder) {
    return MakeCanvas(scene.Root(), name, sortOrder);
}

gw::SceneObject* MakeCanvas(gw::SceneObject& parent, const std::string& name, int sortOrder) {
    gw::SceneObject* object = parent.AddChild(name);
    auto* rect = object->Add<gw::RectTransform>();
    rect->sizeDelta = gw::kReferenceCanvas;
    object->SetLocalPosition(glm::vec3(gw::kReferenceCanvas * 0.5f, 0.0f));
    object->Add<gw::Canvas>()->sortOrder = sortOrder;
    return object;
}

gw::SceneObject* MakeNode(gw::SceneObject* parent, const std::string& name, const Place& place) {
    return MakeRectObject(parent, name, place);
}

gw::SceneObject* MakeFill(gw::SceneObject* parent, const std::string& name) {
    gw::SceneObject* object = parent->AddChild(name);
    object->Add<gw::RectTransform>()->Stretch();
    return object;
}

gw::Image* MakeVeil(gw::SceneObject* parent) {
    gw::Image* veil = MakeImage(parent, "Veil", Place{{0, 0}, {1080, 1920}}, color::kShade);
    veil->raycastTarget = true;
    veil->coversWindow = true;
    return veil;
}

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
    if (!label.empty()) MakeButtonLabel(&button->Object(), label, place.size, fontSize);
    return button;
}

gw::Text* MakeButtonLabel(gw::SceneObject* button, const std::string& label, glm::vec2 size,
                          float fontSize) {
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
    if (icon)
        MakeImage(object, "Icon", Place{{0.0f, 0.0f}, place.size * 0.62f}, color::kWhite, icon);
    return button;
}

gw::Image* MakeStar(gw::SceneObject* parent, const std::string& name, const Place& place,
                    glm::vec4 color) {
    return MakeImage(parent, name, place, color, StarSprite());
}

gw::Image* MakeFillBar(gw::SceneObject* parent, const std::string& name, const Place& place,
                       glm::vec4 track, glm::vec4 fill) {
    gw::Image* back = MakePanel(parent, name, place, track, place.size.y * 0.5f);
    back->raycastTarget = false;
    back->shadowOffset = {0.0f, 0.0f};
    gw::SceneObject* fillObject = MakeFill(&back->Object(), "Fill");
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
    // Advances of the bold face in ems, by the letter's kind.
    float ems = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {  // one advance for a whole UTF-8 sequence (an ellipsis, a sign)
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                ++i;
            ems += 0.9f;
        } else if (std::string_view(" !.,:;'|").find(static_cast<char>(c)) != std::string_view::npos ||
                   c == 'i' || c == 'l' || c == 'j' || c == 'I') {
            ems += 0.36f;
        } else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') {
            ems += 0.98f;
        } else if (std::isdigit(c)) {
            ems += 0.7f;
        } else if (std::isupper(c) || c == '+') {
            ems += 0.76f;
        } else {
            ems += 0.66f;
        }
    }
    return ems * fontSize;
}

void CenterRow(const std::vector<gw::SceneObject*>& items, float gap) {
    std::vector<float> widths;
    float total = gap * static_cast<float>(items.empty() ? 0 : items.size() - 1);
    for (gw::SceneObject* item : items) {
        auto* rect = item->Get<gw::RectTransform>();
        if (auto* text = item->Get<gw::Text>()) {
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
        rect->SetAnchoredPosition({left + widths[i] * 0.5f, at.y});
        left += widths[i] + gap;
    }
}

gw::PopMotion* PopIn(gw::SceneObject* shown, gw::SceneObject* grows) {
    // Two motions on one object would fight over its scale.
    if (auto* motion = shown->Get<gw::PopMotion>()) return motion;
    return shown->Add<gw::PopMotion>(gw::PopStyle{}, grows);
}

gw::PopMotion* FadeIn(gw::SceneObject* shown) {
    if (auto* motion = shown->Get<gw::PopMotion>()) return motion;
    gw::PopStyle style;
    style.fromScale = 1.0f;
    style.duration = 0.25f;
    return shown->Add<gw::PopMotion>(style);
}

gw::PopMotion* PopInAfter(gw::SceneObject* item, float delay, gw::SceneObject* effect) {
    gw::PopStyle style;
    style.delay = delay;
    style.fromScale = 0.0f;
    style.duration = 0.35f;
    if (auto* motion = item->Get<gw::PopMotion>()) return motion;
    return item->Add<gw::PopMotion>(style, nullptr, effect);
}

gw::SceneObject* Hidden(gw::SceneObject* object) {
    object->SetActive(false);
    return object;
}

gw::SceneObject* Hidden(gw::Component* widget) {
    return Hidden(&widget->Object());
}

gw::SpriteRef StarSprite() {
    static const gw::SpriteRef sprite = [] {
        auto outline = StarOutline(0.95f, 0.42f, {0.0f, -0.05f});
        auto star = [outline](glm::vec2 p) { return Polygon(p, outline); };
        return Paint(
            "star", 128,
            {{star, kOutline}, {[star](glm::vec2 p) { return Shrink(star(p), 0.09f); }, kWhite}});
    }();
    return sprite;
}

gw::SpriteRef CircleSprite() {
    static const gw::SpriteRef sprite = Paint("circle", 128,
                                              {{[](glm::vec2 p) {
                                                    return Circle(p, {0, 0}, 0.98f);
                                                },
                                                kWhite}});
    return sprite;
}

gw::SpriteRef CoinSprite() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 rim{0.85f, 0.55f, 0.08f, 1.0f}, face{1.0f, 0.8f, 0.18f, 1.0f},
            shine{1.0f, 0.93f, 0.55f, 1.0f};
        return Paint("coin", 96,
                     {{[](glm::vec2 p) {
                           return Circle(p, {0, 0}, 0.97f);
                       },
                       kOutline},
                      {[](glm::vec2 p) {
                           return Circle(p, {0, 0}, 0.86f);
                       },
                       rim},
                      {[](glm::vec2 p) {
                           return Circle(p, {0, 0.04f}, 0.7f);
                       },
                       face},
                      {[](glm::vec2 p) {
                           return Box(p, {0, 0.04f}, {0.12f, 0.42f}, 0.1f);
                       },
                       rim},
                      {[](glm::vec2 p) {
                           return Segment(p, {-0.38f, 0.36f}, {-0.2f, 0.52f}, 0.07f);
                       },
                       shine}});
    }();
    return sprite;
}

gw::SpriteRef HandSprite() {
    static const gw::SpriteRef sprite = [] {
        auto hand = [](glm::vec2 p) {
            float palm = Box(p, {0.05f, -0.38f}, {0.38f, 0.36f}, 0.2f);
            float finger = Segment(p, {-0.12f, -0.1f}, {-0.12f, 0.78f}, 0.14f);
            float thumb = Segment(p, {-0.3f, -0.42f}, {-0.58f, -0.08f}, 0.13f);
            float knuckles = Segment(p, {0.12f, -0.08f}, {0.32f, -0.08f}, 0.13f);
            return std::min({palm, finger, thumb, knuckles});
        };
        return Paint(
            "hand", 128,
            {{hand, kOutline}, {[hand](glm::vec2 p) { return Shrink(hand(p), 0.07f); }, kWhite}});
    }();
    return sprite;
}

gw::SpriteRef CheckSprite() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 green{0.3f, 0.75f, 0.3f, 1.0f};
        auto tick = [](glm::vec2 p) {
            return std::min(Segment(p, {-0.45f, 0.0f}, {-0.12f, -0.35f}, 0.12f),
                            Segment(p, {-0.12f, -0.35f}, {0.5f, 0.38f}, 0.12f));
        };
        return Paint("allowed", 128,
                     {{[](glm::vec2 p) {
                           return Circle(p, {0, 0}, 0.97f);
                       },
                       kOutline},
                      {[](glm::vec2 p) {
                           return Circle(p, {0, 0}, 0.88f);
                       },
                       green},
                      {tick, kWhite}});
    }();
    return sprite;
}

gw::SpriteRef ForbidSprite() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 red{0.9f, 0.22f, 0.2f, 1.0f};
        auto ring = [](glm::vec2 p) { return std::abs(glm::length(p) - 0.78f) - 0.16f; };
        auto bar = [](glm::vec2 p) { return Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f); };
        return Paint("forbidden", 128,
                     {{[](glm::vec2 p) {
                           return Circle(p, {0, 0}, 0.97f);
                       },
                       kWhite},
                      {ring, red},
                      {bar, red}});
    }();
    return sprite;
}

gw::SpriteRef HeartSprite() {
    static const gw::SpriteRef sprite = [] {
        auto heart = [](glm::vec2 p) {
            float lobes =
                std::min(Circle(p, {-0.36f, 0.25f}, 0.42f), Circle(p, {0.36f, 0.25f}, 0.42f));
            float tip = Polygon(p, {{-0.76f, 0.12f}, {0.0f, -0.85f}, {0.76f, 0.12f}, {0.0f, 0.3f}});
            return std::min(lobes, tip);
        };
        return Paint("heart", 128,
                     {{heart, kOutline},
                      {[heart](glm::vec2 p) { return Shrink(heart(p), 0.08f); },
                       {0.95f, 0.25f, 0.4f, 1.0f}}});
    }();
    return sprite;
}

namespace {

// A white icon with a dark outline from one distance function.
gw::SpriteRef OutlinedIcon(const std::string& name, std::function<float(glm::vec2)> shape,
                           glm::vec4 fill = kWhite) {
    return Paint(
        name, 128,
        {{shape, kOutline}, {[shape](glm::vec2 p) { return Shrink(shape(p), 0.08f); }, fill}});
}

}  // namespace

gw::SpriteRef GearSprite() {
    static const gw::SpriteRef sprite = OutlinedIcon("gear", [](glm::vec2 p) {
        float angle = std::atan2(p.y, p.x);
        float teeth = std::clamp(std::cos(angle * 8.0f) * 3.0f, -1.0f, 1.0f) * 0.1f;
        float body = glm::length(p) - (0.72f + teeth);
        return std::max(body, -(glm::length(p) - 0.28f));
    });
    return sprite;
}

gw::SpriteRef HomeSprite() {
    static const gw::SpriteRef sprite = OutlinedIcon("home", [](glm::vec2 p) {
        float roof = Polygon(p, {{-0.85f, 0.05f}, {0.0f, 0.82f}, {0.85f, 0.05f}});
        float walls = Box(p, {0.0f, -0.35f}, {0.58f, 0.45f}, 0.04f);
        float door = Box(p, {0.0f, -0.52f}, {0.16f, 0.3f}, 0.04f);
        return std::max(std::min(roof, walls), -door);
    });
    return sprite;
}

gw::SpriteRef RestartSprite() {
    static const gw::SpriteRef sprite = OutlinedIcon("restart", [](glm::vec2 p) {
        float ring = std::abs(glm::length(p) - 0.56f) - 0.14f;
        // An open ring: the gap at the top right carries the arrow head.
        float gap = Polygon(p, {{0.0f, 0.0f}, {0.2f, 1.2f}, {1.2f, 1.2f}, {1.2f, 0.35f}});
        float head = Polygon(p, {{0.15f, 0.95f}, {0.15f, 0.28f}, {0.72f, 0.6f}});
        return std::min(std::max(ring, -gap), head);
    });
    return sprite;
}

gw::SpriteRef VideoSprite() {
    static const gw::SpriteRef sprite = [] {
        auto screen = [](glm::vec2 p) { return Box(p, {0.0f, 0.0f}, {0.85f, 0.6f}, 0.18f); };
        auto play = [](glm::vec2 p) {
            return Polygon(p, {{-0.22f, -0.32f}, {0.38f, 0.0f}, {-0.22f, 0.32f}});
        };
        return Paint("video", 128,
                     {{screen, kOutline},
                      {[screen](glm::vec2 p) { return Shrink(screen(p), 0.08f); }, kWhite},
                      {play, {0.92f, 0.3f, 0.28f, 1.0f}}});
    }();
    return sprite;
}

gw::SpriteRef IdSprite() {
    static const gw::SpriteRef sprite = [] {
        auto card = [](glm::vec2 p) { return Box(p, {0.0f, 0.0f}, {0.88f, 0.6f}, 0.14f); };
        return Paint("id", 128,
                     {{card, kOutline},
                      {[card](glm::vec2 p) { return Shrink(card(p), 0.08f); }, kWhite},
                      {[](glm::vec2 p) {
                           return Circle(p, {-0.38f, 0.12f}, 0.2f);
                       },
                       kOutline},
                      {[](glm::vec2 p) {
                           return Box(p, {-0.38f, -0.3f}, {0.28f, 0.13f}, 0.1f);
                       },
                       kOutline},
                      {[](glm::vec2 p) {
                           return Box(p, {0.32f, 0.18f}, {0.34f, 0.06f}, 0.03f);
                       },
                       kOutline},
                      {[](glm::vec2 p) {
                           return Box(p, {0.32f, -0.08f}, {0.34f, 0.06f}, 0.03f);
                       },
                       kOutline}});
    }();
    return sprite;
}

gw::SpriteRef RuleSprite() {
    static const gw::SpriteRef sprite = [] {
        auto board = [](glm::vec2 p) {
            return std::min({Box(p, {0.0f, 0.2f}, {0.8f, 0.55f}, 0.1f),
                             Box(p, {-0.5f, -0.55f}, {0.07f, 0.4f}, 0.0f),
                             Box(p, {0.5f, -0.55f}, {0.07f, 0.4f}, 0.0f)});
        };
        return Paint("rule", 128,
                     {{board, kOutline},
                      {[](glm::vec2 p) {
                           return Box(p, {0.0f, 0.2f}, {0.7f, 0.45f}, 0.06f);
                       },
                       {1.0f, 0.93f, 0.75f, 1.0f}},
                      {[](glm::vec2 p) {
                           return Box(p, {0.0f, 0.38f}, {0.5f, 0.06f}, 0.03f);
                       },
                       kOutline},
                      {[](glm::vec2 p) {
                           return Box(p, {0.0f, 0.15f}, {0.5f, 0.06f}, 0.03f);
                       },
                       kOutline},
                      {[](glm::vec2 p) {
                           return Box(p, {-0.1f, -0.08f}, {0.4f, 0.06f}, 0.03f);
                       },
                       kOutline}});
    }();
    return sprite;
}

gw::SpriteRef PhoneSprite() {
    static const gw::SpriteRef sprite = OutlinedIcon("phone", [](glm::vec2 p) {
        float body = Box(p, {0.0f, 0.0f}, {0.34f, 0.62f}, 0.12f);
        float waves = std::min(std::abs(glm::length(p - glm::vec2(0.0f)) - 0.78f) - 0.06f, 1.0f);
        float sides = std::abs(p.x) < 0.5f || std::abs(p.y) > 0.45f ? 1.0f : waves;
        return std::min(body, sides);
    });
    return sprite;
}

gw::SpriteRef SpeakerSprite() {
    static const gw::SpriteRef sprite = OutlinedIcon("speaker", [](glm::vec2 p) {
        float box = Box(p, {-0.5f, 0.0f}, {0.16f, 0.22f}, 0.04f);
        float cone = Polygon(p, {{-0.42f, 0.2f}, {0.02f, 0.6f}, {0.02f, -0.6f}, {-0.42f, -0.2f}});
        // Two arcs of sound to the right of the cone.
        float arcs = 1.0f;
        for (float r : {0.36f, 0.66f}) {
            float arc = std::abs(glm::length(p - glm::vec2(-0.1f, 0.0f)) - r) - 0.07f;
            arcs = std::min(arcs, std::abs(p.y) < (p.x + 0.1f) * 1.1f ? arc : 1.0f);
        }
        return std::min(std::min(box, cone), p.x > 0.1f ? arcs : 1.0f);
    });
    return sprite;
}

}  // namespace uikit
