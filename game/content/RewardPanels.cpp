/*
 * Builds the offline earnings and daily sign-in screens in code. Each screen fills the canvas and
 * carries its panel component, which is given the widgets it has to update; the buttons call back
 * into that same component. Both share Card for the veil, the card and the ribbon, and each is
 * hidden as the last step, once everything is wired.
 */
#include "game/content/RewardPanels.h"

#include <string>

#include "game/content/UiKit.h"
#include "game/economy/DailyManager.h"
#include "game/economy/DailyRewardPanel.h"
#include "game/economy/DailySignUI.h"
#include "game/economy/OffLineRewradPanel.h"

namespace {

using uikit::Place;
namespace color = uikit::color;
using Object = gw::SceneObject;

// A titled card on a veil that pops in as it shows; returns the card.
Object* Card(Object* screen, const Place& place, const std::string& title, glm::vec4 ribbon) {
    // The veil comes first so that it lies under the card.
    uikit::MakeVeil(screen);
    Object* card = &uikit::MakePanel(screen, "Panel", place, color::kCream)->Object();
    uikit::PopInPanel(screen, card);
    // The ribbon's centre is 20 below the card's top edge and it is 160 high, so 60 of it stands
    // above the card. It is 760 wide, which suits the wider cards used here.
    gw::Image* band = uikit::MakePanel(
        card, "Ribbon", Place{{0, place.size.y * 0.5f - 20}, {760, 160}}, ribbon, 50.0f);
    uikit::MakeText(&band->Object(), "Title", title, Place{{0, 0}, {720, 130}}, 80.0f,
                    color::kWhite)
        ->outlineWidth = 6.0f;
    return card;
}

OffLineRewradPanel* BuildOfflinePanel(Object& canvas) {
    Object* screen = uikit::MakeFill(&canvas, "offlinePanel");
    auto* panel = screen->Add<OffLineRewradPanel>();
    Object* card = Card(screen, Place{{0, 0}, {900, 860}}, "Welcome back!", color::kBlue);
    uikit::MakeText(card, "Line", "While you were away, you earned", Place{{0, 200}, {840, 80}},
                    46.0f);
    uikit::MakeCoin(card, "Coin", Place{{-140, 60}, {130, 130}});
    // Aligned left, so a longer amount grows away from the coin and not over it.
    panel->coinValueText =
        uikit::MakeText(card, "offlineCoinText", "0", Place{{120, 60}, {340, 140}}, 100.0f,
                        color::kOrange, gw::Text::Align::MiddleLeft);
    gw::Button* three = uikit::MakeButton(card, "offlineCollect3Btn", "Collect x3",
                                          Place{{0, -130}, {600, 160}}, color::kOrange, 70.0f);
    gw::Button* once = uikit::MakeButton(card, "offlineCollectBtn", "Collect",
                                         Place{{0, -335}, {400, 120}}, color::kGreen, 56.0f);
    // The plain button goes through the panel's close handler and the triple one through its video
    // handler; neither amount is worked out here.
    once->AddListener(panel, "OnCloseBtnClick", [panel] { panel->OnCloseBtnClick(); });
    three->AddListener(panel, "OnVideoBtnClick", [panel] { panel->OnVideoBtnClick(); });
    uikit::Hidden(screen);
    return panel;
}

// One day of the ladder: its number, its coins, a tick once taken, and a gold frame
// behind it on the day that is waiting today. The wide seventh day shows its coin
// beside the amount.
DailySignUI* DayCell(Object* card, int index, const Place& place) {
    // The index counts from 0 in the object's name but from 1 in the label: "day0" reads "Day 1".
    Object* cell = uikit::MakeNode(card, "day" + std::to_string(index), place);
    auto* ui = cell->Add<DailySignUI>();
    const glm::vec2 size = place.size;
    // 36 larger than the cell and made before the white back, so only a rim of 18 shows on each
    // side.
    gw::Image* frame =
        uikit::MakePanel(cell, "todayMark", Place{{0, 0}, size + 36.0f}, color::kGold, 42.0f);
    frame->raycastTarget = false;
    ui->todayMark = &frame->Object();
    uikit::Hidden(frame);
    gw::Image* back = uikit::MakePanel(cell, "backImg", Place{{0, 0}, size}, color::kWhite, 30.0f);
    back->shadowOffset = {0, -8};
    back->raycastTarget = false;
    ui->backImg = back;
    const float top = size.y * 0.5f;
    ui->dayText = uikit::MakeText(cell, "dayText", "Day " + std::to_string(index + 1),
                                  Place{{0, top - 45}, {size.x - 20, 70}}, 48.0f);
    // The seventh day, 860 by 240, is wide since 860 > 480; the others, 270 by 300, are not. In a
    // narrow cell the amount goes below the coin.
    const bool wide = size.x > 2.0f * size.y;
    uikit::MakeCoin(cell, "Coin", Place{wide ? glm::vec2{-70, -25} : glm::vec2{0, 0}, {100, 100}});
    ui->coinValueText = uikit::MakeText(
        cell, "coinValueText", "0",
        wide ? Place{{150, -25}, {220, 90}} : Place{{0, -top + 50}, {size.x - 20, 80}},
        wide ? 64.0f : 56.0f, color::kOrange,
        wide ? gw::Text::Align::MiddleLeft : gw::Text::Align::MiddleCenter);
    // Made last, so the tick covers the coin.
    ui->checkImg = uikit::MakeImage(cell, "checkImg", Place{{0, 0}, {150, 150}}, color::kWhite,
                                    uikit::CheckSprite());
    uikit::Hidden(ui->checkImg.Get());
    return ui;
}

DailyRewardPanel* BuildDailyPanel(Object& canvas) {
    Object* screen = uikit::MakeFill(&canvas, "dailyPanel");
    auto* panel = screen->Add<DailyRewardPanel>();
    // Below the menu's top corners (the settings, the rank, the rating star): it owns its area.
    Object* card = Card(screen, Place{{0, -130}, {980, 1400}}, "Daily Reward", color::kGreen);
    // Days 1 to 6 in two rows of three; the seventh, the biggest, across the bottom.
    const glm::vec2 cellSize{270, 300};
    // Day index 4 falls in column 1, row 1, at (0, 40). Steps of 295 and 330 leave gaps of 25 and
    // 30 between cells.
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at{-295.0f + 295.0f * (i % 3), 370.0f - 330.0f * (i / 3)};
        panel->dailyuis.push_back(DayCell(card, i, Place{at, cellSize}));
    }
    // Added after the loop, so that a cell's position in dailyuis equals its day index.
    panel->dailyuis.push_back(DayCell(card, 6, Place{{0, -300}, {860, 240}}));
    gw::Button* sign = uikit::MakeButton(card, "signInBtn", "Sign in", Place{{0, -550}, {500, 160}},
                                         color::kGreen, 72.0f);
    sign->AddListener(panel, "OnSignInBtnClick", [panel] { panel->OnSignInBtnClick(); });
    panel->signInBtn = sign;
    uikit::Hidden(screen);
    return panel;
}

}  // namespace

RewardPanels BuildRewardPanels(gw::SceneObject& canvas) {
    // Braces evaluate from left to right, so the daily panel is always added to the canvas after
    // the offline one; the order must match the struct's fields.
    return RewardPanels{BuildOfflinePanel(canvas), BuildDailyPanel(canvas)};
}
