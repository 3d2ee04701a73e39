/*
 * Keeps a large copy of the day's rule on a card at the window's left. On update the component
 * measures the window and looks at the rule board, switches the card on or off, and while it shows
 * copies the board's sentence, icon and sign onto it. The board in UIManager stays the only
 * source; nothing flows back to it. The component lives on a holder beside the card, not on the
 * card, so hiding the card leaves the component's own object active to show it again.
 */
#include "game/content/RuleAside.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/content/UiKit.h"
#include "game/core/UIManager.h"

namespace {

using uikit::Place;
constexpr glm::vec2 kCardSize{760.0f, 720.0f};
constexpr float kMargin = 40.0f;  // from the window's edge and from the phone's column
constexpr glm::vec2 kLeftEdge{0.0f, 0.5f};

// Whether the window reaches far enough beside the column for the card and its margins.
bool HasRoom(glm::vec2 window) {
    // The column sits in the middle, so half of the extra width lies on each side. The card needs
    // 760 + 2 * 40 = 840 there, so the window must be at least 1680 wider than the reference
    // canvas.
    return (window.x - gw::kReferenceCanvas.x) * 0.5f >= kCardSize.x + 2.0f * kMargin;
}

template <class T>
void SetIfChanged(T& field, const T& value) {
    if (!(field == value)) field = value;
}

}  // namespace

void RuleAside::OnUpdate() {
    gw::SceneObject* shownCard = card.Get();
    const UIManager* ui = UIManager::instance.Get();
    if (!shownCard || !ui) return;
    const gw::Text* rule = ui->levelCondiText.Get();
    // A hidden parent of the board hides the card too, and so does an empty sentence.
    const bool shown = HasRoom(gw::UiOf(GetScene()).ScreenArea().Size()) && rule &&
                       rule->Object().ActiveInHierarchy() && !rule->text.empty();
    if (shownCard->ActiveSelf() != shown) shownCard->SetActive(shown);
    if (shown) Follow(*ui);
}

void RuleAside::Follow(const UIManager& ui) {
    // levelCondiText is read unchecked here: OnUpdate calls Follow only after finding it set.
    if (gw::Text* line = text.Get()) SetIfChanged(line->text, ui.levelCondiText->text);
    const gw::Image* ruleIcon = ui.conditionImg.Get();
    if (gw::Image* picture = icon.Get(); picture && ruleIcon) {
        SetIfChanged(picture->sprite, ruleIcon->sprite);
        SetIfChanged(picture->color, ruleIcon->color);
    }
    const gw::SceneObject* allowed = ui.checkImgOK.Get();
    // The board has one object for each sign. Unless the OK sign is switched on, the No sign's
    // picture is used, even if that one is off as well.
    const gw::SceneObject* shownSign =
        allowed && allowed->ActiveSelf() ? allowed : ui.checkImgNo.Get();
    const gw::Image* ruleSign = shownSign ? shownSign->Get<gw::Image>() : nullptr;
    if (gw::Image* picture = sign.Get(); picture && ruleSign)
        SetIfChanged(picture->sprite, ruleSign->sprite);
}

void BuildRuleAside(UIManager& ui) {
    gw::SceneObject* play = ui.gamePlayPanel.Get();
    if (!play) return;
    gw::SceneObject* holder = uikit::MakeNode(play, "RuleAside", Place{{0, 0}, {10, 10}});
    // The centre lies 40 + 380 = 420 in from the window's left edge, which leaves the margin of 40
    // outside the card.
    gw::Image* card =
        uikit::MakePanel(play, "ruleAside",
                         uikit::Around(kLeftEdge, {kMargin + kCardSize.x * 0.5f, 0.0f}, kCardSize),
                         uikit::color::kCream);
    // The card is only for reading, so it must not catch presses meant for what lies behind it.
    card->raycastTarget = false;
    gw::SceneObject* face = &card->Object();
    gw::Text* line = uikit::MakeText(face, "ruleAsideText", "", Place{{0, 130}, {680, 400}}, 64.0f);
    gw::Image* icon = uikit::MakeImage(face, "ruleAsideIcon", Place{{-200, -220}, {220, 220}});
    icon->preserveAspect = true;
    gw::Image* sign = uikit::MakeImage(face, "ruleAsideSign", Place{{200, -220}, {200, 200}});
    auto* aside = holder->Add<RuleAside>();
    aside->card = face;
    aside->text = line;
    aside->icon = icon;
    aside->sign = sign;
    uikit::Hidden(face);
}
