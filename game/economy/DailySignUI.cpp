/*
 * Copies a day into the cell and redraws whichever widgets are set: Got shows the tick, ToGet the
 * mark, and Lock greys the background.
 */
#include "game/economy/DailySignUI.h"

#include <string>

#include "engine/scene/SceneObject.h"

namespace {
constexpr glm::vec4 kLockedGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void DailySignUI::UpdateInfo(const DailyClass& day) {
    daily = day;
    // Index 2 shows 150, from 2 * 50 + 50.
    if (gw::Text* coins = coinValueText.Get()) coins->text = std::to_string(day.Reward());
    if (gw::Image* tick = checkImg.Get())
        tick->Object().SetActive(day.state == DailyRewradState::Got);
    if (gw::Image* back = backImg.Get())
        back->color = day.state == DailyRewradState::Lock ? kLockedGrey : kWhite;
    if (gw::SceneObject* mark = todayMark.Get())
        mark->SetActive(day.state == DailyRewradState::ToGet);
}
