#include "game/content/RoundScreens.h"

#include "game/content/UiKit.h"
#include "game/core/DailyShiftEntry.h"
#include "game/core/RoundCompletePanel.h"
#include "game/core/UIManager.h"
#include "game/levels/RoundLabel.h"
#include "game/levels/ToolHint.h"

namespace {

using uikit::Place;
namespace color = uikit::color;
using Object = gw::SceneObject;

constexpr float kBottom = -960.0f;  // the canvas's lower edge, from its centre
constexpr glm::vec4 kPurple{0.58f, 0.36f, 0.9f, 1.0f};

// A gold card over the whole pass panel: the title on its ribbon, a big star with the round's
// stars beside it, the time under them, and the way back to the pass panel.
void BuildRoundCompletePanel(Object& canvas, UIManager& ui) {
    Object* screen = uikit::MakeFill(&canvas, "roundCompletePanel");
    auto* panel = screen->Add<RoundCompletePanel>();
    uikit::MakeVeil(screen);
    Object* card =
        &uikit::MakePanel(screen, "Panel", Place{{0, 0}, {940, 1200}}, color::kCream)->Object();
    gw::Image* ribbon =
        uikit::MakePanel(card, "Ribbon", Place{{0, 560}, {880, 170}}, color::kGold, 50.0f);
    panel->titleText =
        uikit::MakeText(&ribbon->Object(), "roundTitleText", "You guarded all 30 days!",
                        Place{{0, 0}, {820, 140}}, 64.0f, color::kWhite);
    panel->titleText->outlineWidth = 6.0f;
    panel->titleText->outlineColor = color::kInk;
    gw::Image* star = uikit::MakeStar(card, "Star", Place{{0, 240}, {200, 200}});
    panel->starsText = uikit::MakeText(card, "roundStarsText", "90 / 90",
                                       Place{{0, 240}, {420, 150}}, 110.0f, color::kOrange);
    uikit::CenterRow({&star->Object(), &panel->starsText->Object()}, 20.0f);
    panel->timeText = uikit::MakeText(card, "roundTimeText", "", Place{{0, 20}, {800, 90}}, 62.0f);
    gw::Button* close = uikit::MakeButton(card, "roundCompleteBtn", "Hooray!",
                                          Place{{0, -330}, {480, 160}}, color::kGreen, 70.0f);
    close->AddListener(panel, "OnCloseBtnClick", [panel] { panel->OnCloseBtnClick(); });
    panel->panel = screen;
    uikit::PopInPanel(screen, card);
    uikit::Hidden(screen);
    ui.roundCompletePanel = panel;
}

// Under the grid's title.
void BuildRoundLabel(UIManager& ui) {
    Object* levels = ui.levelPanel.Get();
    Object* card = levels ? levels->FindChild("Panel") : nullptr;
    if (!card) return;
    auto* label = card->Add<RoundLabel>();
    label->text = uikit::MakeText(card, "roundText", "Round 1", Place{{0, 575}, {600, 60}}, 44.0f,
                                  {0.4f, 0.42f, 0.5f, 1.0f});
}

// A shaded line under the rule board, clear of the visitor and the card, with a hand at its
// start; for a tool button a second hand beside the button points at it.
void BuildToolHint(Object& canvas, UIManager& ui) {
    Object* play = ui.gamePlayPanel.Get();
    if (!play) return;
    Object* hint = uikit::MakeNode(play, "toolHint", Place{{0, 330}, {1000, 100}});
    gw::Image* back =
        uikit::MakePanel(hint, "Back", Place{{0, 0}, {980, 96}}, color::kShade, 40.0f);
    back->outlineWidth = 0.0f;
    back->raycastTarget = false;
    gw::Image* lead = uikit::MakeImage(&back->Object(), "Hand", Place{{-440, 0}, {76, 76}},
                                       color::kWhite, uikit::HandSprite());
    lead->raycastTarget = false;
    gw::Text* line = uikit::MakeText(&back->Object(), "toolHintText", "", Place{{40, 0}, {880, 80}},
                                     38.0f, color::kWhite);
    gw::Image* hand =
        uikit::MakeImage(play, "toolHintHand", Place{{180, kBottom + 100}, {120, 120}},
                         color::kWhite, uikit::HandSprite());
    hand->raycastTarget = false;
    uikit::Hidden(hint);
    uikit::Hidden(hand);
    auto* teacher = canvas.AddChild("ToolHints")->Add<ToolHint>();
    teacher->hint = hint;
    teacher->line = line;
    teacher->buttonHand = &hand->Object();
}

// Between the menu's title and its buttons: the button, and a line above it.
void BuildDailyShiftEntry(UIManager& ui) {
    Object* menu = ui.gameMenuPanel.Get();
    if (!menu) return;
    Object* holder = uikit::MakeNode(menu, "dailyShift", Place{{0, -330}, {600, 220}});
    auto* entry = holder->Add<DailyShiftEntry>();
    ui.dailyShiftBtn = uikit::MakeButton(holder, "dailyShiftBtn", "Daily shift",
                                         Place{{0, -20}, {560, 130}}, kPurple, 64.0f);
    entry->button = ui.dailyShiftBtn;
    entry->line = uikit::MakeText(holder, "dailyShiftText", "", Place{{0, 80}, {700, 56}}, 40.0f,
                                  color::kWhite);
    entry->line->outlineWidth = 4.0f;
    entry->line->outlineColor = color::kInk;
}

// "Share" beside Next on the pass panel of a daily shift or a level file, and "Play a
// code" beside Back on the level grid, each with a line for what happened.
void BuildSharing(UIManager& ui) {
    if (Object* pass = ui.gamePassPanel.Get(); pass && pass->FindChild("Panel")) {
        Object* card = pass->FindChild("Panel");
        ui.shareBtn = uikit::MakeButton(card, "shareBtn", "Share", Place{{345, -380}, {160, 110}},
                                        kPurple, 44.0f);
        uikit::Hidden(ui.shareBtn.Get());
        ui.shareText = uikit::MakeText(card, "shareText", "", Place{{0, -480}, {860, 50}}, 34.0f);
    }
    if (Object* levels = ui.levelPanel.Get(); levels && levels->FindChild("Panel")) {
        Object* card = levels->FindChild("Panel");
        ui.playCodeBtn = uikit::MakeButton(card, "playCodeBtn", "Play a code",
                                           Place{{200, -660}, {360, 130}}, kPurple, 50.0f);
        ui.playCodeText = uikit::MakeText(card, "playCodeText", "", Place{{0, -548}, {880, 44}},
                                          30.0f, {0.6f, 0.1f, 0.1f, 1.0f});
    }
}

}  // namespace

void BuildRoundScreens(gw::SceneObject& canvas, UIManager& ui) {
    BuildSharing(ui);
    BuildDailyShiftEntry(ui);
    BuildToolHint(canvas, ui);
    BuildRoundCompletePanel(canvas, ui);
    BuildRoundLabel(ui);
}
