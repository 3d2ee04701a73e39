/*
 * Puts the rating prompt together as templates that build their objects when run, and fills in the
 * manager that holds them. BuildRateManager stores the wording, one canvas template and a box
 * template for each style. When a box template runs, BuildBox takes its measurements from
 * LayoutOf, puts RateBoxUI on the root, hangs the panel, stars and buttons below it and wires each
 * press to that component. One shared animator controller scales the panel in and out, and the end
 * of its hide path calls Die on the box.
 */
#include "game/content/RateBoxes.h"

#include <memory>

#include "BuildSettings.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/content/UiKit.h"
#include "game/services/RateBoxUI.h"

namespace {

using uikit::Place;

// The hide animation ends the box.
class DieWhenEntered : public gw::StateBehaviour {
public:
    // One instance serves every box that uses the controller, so it keeps no state of its own and
    // finds the box through the animator. Without a RateBoxUI on that object it does nothing.
    void OnStateEnter(gw::Animator& animator) override {
        if (RateBoxUI* box = animator.Object().Get<RateBoxUI>()) box->Die();
    }
};

// The track finds its target by name: "Panel" has to match the name BuildBox gives the card. Each
// key is a time in seconds and a scale.
gw::AnimClip PanelScale(std::vector<gw::AnimTrack::Key> keys, float length) {
    gw::AnimClip clip;
    clip.length = length;
    clip.tracks.push_back({"Panel", gw::AnimTrack::Channel::Scale, std::move(keys)});
    return clip;
}

// Pops in when made; "Hide" shrinks it away and then removes it; "Show" pops it in again.
std::shared_ptr<const gw::AnimatorController> BoxAnimations() {
    // Built on the first call and shared by all boxes afterwards, so a change made to it for one
    // box would reach the others.
    static const auto controller = [] {
        auto c = std::make_shared<gw::AnimatorController>();
        const glm::vec3 none(0.0f), full(1.0f);
        // The card grows from nothing to 1.08 of its size at 0.18 s and settles at 1 by 0.26 s.
        // Hiding swells it to 1.05 first, then shrinks it to nothing at 0.2 s.
        int show = c->AddState(
            "Show", PanelScale({{0.0f, none}, {0.18f, full * 1.08f}, {0.26f, full}}, 0.26f));
        int idle = c->AddState("Idle", PanelScale({{0.0f, full}}, 1.0f));
        int hide = c->AddState(
            "Hide", PanelScale({{0.0f, full}, {0.06f, full * 1.05f}, {0.2f, none}}, 0.2f));
        int gone = c->AddState("Gone", PanelScale({{0.0f, none}}, 1.0f));
        c->states[static_cast<size_t>(gone)].behaviours.push_back(
            std::make_shared<DieWhenEntered>());
        // Show and Hide are left by exit time, not by a trigger, so Gone, and with it Die, follows
        // the shrinking instead of cutting it short.
        c->AddTransition(show, idle).hasExitTime = true;
        c->AddTransition(hide, gone).hasExitTime = true;
        c->OnTrigger(gw::AnimTransition::kAnyState, hide, "Hide");
        c->OnTrigger(gw::AnimTransition::kAnyState, show, "Show");
        c->defaultState = show;
        return c;
    }();
    return controller;
}

// LayoutOf fills these fields by position, so their order must match each of its returns. Swapping
// two of the same type, such as later and optOut, would still compile and only misplace the
// buttons.
struct BoxLayout {
    Place panel;
    glm::vec4 panelColor;
    glm::vec4 ink;
    Place title, message;
    glm::vec2 starsAt;
    float starSize, starGap;
    Place rate, later, optOut;
    glm::vec4 laterColor, optOutColor;
    float buttonFont;
};

// A centred card with the buttons stacked; a sheet along the bottom with the buttons in a
// row; a compact dark card with small text links under its one big button.
BoxLayout LayoutOf(RateManager::BoxStyle style) {
    using namespace uikit::color;
    switch (style) {
        case RateManager::BoxStyle::Style2:
            // The (0.5, 0) pairs tie the sheet to the middle of the bottom edge. In the row the
            // buttons keep small gaps: optOut spans x -480 to -180, later -150 to 150 and rate 170
            // to 490, inside a half width of 540.
            return {Place{{0, 0}, {1080, 820}, {0.5f, 0.0f}, {0.5f, 0.0f}},
                    kCream,
                    kInk,
                    Place{{0, 320}, {960, 90}},
                    Place{{0, 220}, {960, 100}},
                    {0, 60},
                    150,
                    170,
                    Place{{330, -230}, {320, 140}},
                    Place{{0, -230}, {300, 140}},
                    Place{{-330, -230}, {300, 140}},
                    kBlue,
                    kGrey,
                    52};
        case RateManager::BoxStyle::Style3:
            // The two links have colours with alpha 0, which BuildBox reads as the sign to strip
            // their plate and outline.
            return {Place{{0, 0}, {820, 900}},
                    glm::vec4(0.17f, 0.2f, 0.3f, 1.0f),
                    kWhite,
                    Place{{0, 330}, {740, 90}},
                    Place{{0, 220}, {740, 110}},
                    {0, 50},
                    120,
                    135,
                    Place{{0, -170}, {560, 150}},
                    Place{{-170, -340}, {300, 90}},
                    Place{{170, -340}, {300, 90}},
                    glm::vec4(0.0f),
                    glm::vec4(0.0f),
                    44};
        case RateManager::BoxStyle::Style1:
        // A style without a case of its own gets this layout. Parts are placed from the card's
        // centre: with a half height of 560, the title reaches up to 490 and the last button down
        // to -485.
        default:
            return {Place{{0, 0}, {900, 1120}},
                    kCream,
                    kInk,
                    Place{{0, 440}, {800, 100}},
                    Place{{0, 320}, {800, 130}},
                    {0, 140},
                    130,
                    150,
                    Place{{0, -90}, {600, 150}},
                    Place{{0, -270}, {600, 130}},
                    Place{{0, -430}, {600, 110}},
                    kBlue,
                    kGrey,
                    56};
    }
}

// Relies on the button keeping its label in a child named "Text"; gives null when there is no such
// child or it holds no text.
gw::Text* LabelOf(gw::Button* button) {
    gw::SceneObject* label = button->Object().FindChild("Text");
    return label ? label->Get<gw::Text>() : nullptr;
}

void BuildBox(gw::SceneObject& root, RateManager::BoxStyle style) {
    const BoxLayout l = LayoutOf(style);
    root.SetName("RateBox");
    // The whole canvas, given as a size rather than stretched: the box is laid out before
    // it is placed on its canvas, so its parts must not depend on the parent's size.
    root.Add<gw::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, gw::kReferenceCanvas, {0, 0});
    // Dims the game and takes every press meant for what is behind the box.
    gw::Image* veil = root.Add<gw::Image>();
    veil->color = uikit::color::kShade;
    veil->coversWindow = true;
    // Added before the parts, because the button listeners capture this pointer and the stars take
    // their first colour from its emptyColor.
    auto* box = root.Add<RateBoxUI>();
    box->rectTrans = root.Get<gw::RectTransform>();
    auto* animator = root.Add<gw::Animator>();
    animator->controller = BoxAnimations();
    box->showAnimator = animator;
    uikit::FadeIn(&root);  // the veil fades in while the box's own show brings the panel

    gw::Image* panel = uikit::MakePanel(&root, "Panel", l.panel, l.panelColor, 48.0f);
    gw::SceneObject* p = &panel->Object();
    p->SetLocalScale(glm::vec3(0.0f));  // the show animation brings it in
    box->titleText = uikit::MakeText(p, "titleText", "", l.title, 64.0f, l.ink);
    box->messageText = uikit::MakeText(p, "messageText", "", l.message, 42.0f, l.ink);
    for (int i = 0; i < 5; ++i) {
        // Star 3 sits on the centre and the others spread out from it: with a gap of 150 the five
        // stand at -300, -150, 0, 150 and 300.
        const float x = l.starsAt.x + (static_cast<float>(i) - 2.0f) * l.starGap;
        gw::Image* star =
            uikit::MakeStar(p, "star" + std::to_string(i + 1),
                            Place{{x, l.starsAt.y}, glm::vec2(l.starSize)}, box->emptyColor);
        star->raycastTarget = true;  // a star is a button: it takes the press
        // The index is captured by value, so each star keeps its own number, and it is passed on
        // as 1 to 5 rather than 0 to 4.
        star->Object().Add<gw::Button>()->AddListener(box, "Stars",
                                                      [box, i] { box->Stars(i + 1); });
        box->stars.push_back(star);
    }

    gw::Button* rate =
        uikit::MakeButton(p, "rateButton", " ", l.rate, uikit::color::kGreen, l.buttonFont);
    rate->AddListener(box, "Rate", [box] { box->Rate(); });
    box->rateButton = rate;
    box->rateText = LabelOf(rate);

    // The two lesser buttons share this path and get a label at 0.85 of the main button's size, so
    // 56 becomes 47.6.
    auto secondary = [&](const char* name, const Place& place, glm::vec4 color) {
        gw::Button* b = uikit::MakeButton(p, name, " ", place, color, l.buttonFont * 0.85f);
        if (color.a == 0.0f) {  // a text link: no plate, no outline
            auto* plate = b->Object().Get<gw::Image>();
            plate->outlineWidth = 0.0f;
            plate->shadowOffset = glm::vec2(0.0f);
            if (gw::Text* t = LabelOf(b)) {
                t->outlineWidth = 0.0f;
                t->color = glm::vec4(0.75f, 0.8f, 0.92f, 1.0f);
            }
        }
        return b;
    };
    gw::Button* later = secondary("laterButton", l.later, l.laterColor);
    later->AddListener(box, "Later", [box] { box->Later(); });
    box->laterButton = &later->Object();
    box->laterText = LabelOf(later);
    gw::Button* optOut = secondary("optOutButton", l.optOut, l.optOutColor);
    optOut->AddListener(box, "OptOut", [box] { box->OptOut(); });
    box->optOutButton = &optOut->Object();
    box->optOutText = LabelOf(optOut);
}

}  // namespace

gw::Template RateCanvasTemplate() {
    return gw::Template{"RateCanvas", [](gw::SceneObject& root) {
                            root.SetName("RateCanvas");
                            root.Add<gw::RectTransform>()->sizeDelta = gw::kReferenceCanvas;
                            // Half the reference size on both axes puts the root's origin at the
                            // middle of the reference area.
                            root.SetLocalPosition(glm::vec3(gw::kReferenceCanvas * 0.5f, 0.0f));
                            root.Add<gw::Canvas>();
                        }};
}

gw::Template RateBoxTemplate(RateManager::BoxStyle style) {
    // The style is captured by value, since the template runs after this function has returned.
    return gw::Template{"RateBox", [style](gw::SceneObject& root) { BuildBox(root, style); }};
}

RateManager* BuildRateManager(gw::SceneObject& parent, RateManager::BoxStyle style) {
    gw::SceneObject* object = parent.AddChild("RateManager");
    const bool wasActive = object->ActiveSelf();
    // The object is switched off while the manager is filled in, and its former state comes back
    // at the end. Any new setting belongs between the two SetActive calls, so that the manager is
    // complete before it is active.
    object->SetActive(false);
    auto* rate = object->Add<RateManager>();
    rate->title = "Enjoying Gatewatch?";
    rate->message = "Tap a star to tell us how you like guarding the gate.";
    rate->rateButton = "Rate";
    rate->postponeButton = "Later";
    rate->optOutButton = "No, thanks";
    rate->toEmail = gw::settings::kFeedbackEmail;
    rate->subject = "Gatewatch feedback";
    rate->text = "What should we make better?";
    rate->includeGivenRating = true;
    rate->canvasPrefab = RateCanvasTemplate();
    // All three boxes are added in style order, whichever style was asked for; boxStyle below only
    // records the choice.
    for (auto s : {RateManager::BoxStyle::Style1, RateManager::BoxStyle::Style2,
                   RateManager::BoxStyle::Style3})
        rate->rateBoxPrefabs.push_back(RateBoxTemplate(s));
    rate->boxStyle = style;
    object->SetActive(wasActive);
    return rate;
}
