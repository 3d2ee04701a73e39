/*
 * Fills the labels from a finished round's figures before switching the panel on; a label that is
 * not set is skipped.
 */
#include "game/core/RoundCompletePanel.h"

#include <string>

void RoundCompletePanel::Show(const RoundProgress::Finished& round) {
    if (gw::Text* text = titleText.Get())
        text->text = "You guarded all " + std::to_string(round.levels) + " days!";
    // Three stars a level is the most possible, so 30 levels read as "/ 90".
    if (gw::Text* text = starsText.Get())
        text->text = std::to_string(round.stars) + " / " + std::to_string(3 * round.levels);
    if (gw::Text* text = timeText.Get()) {
        // The label is hidden when the round's start is unknown.
        text->text = round.seconds ? "in " + RoundProgress::DurationText(*round.seconds) : "";
        text->Object().SetActive(round.seconds.has_value());
    }
    if (gw::SceneObject* shown = panel.Get()) shown->SetActive(true);
}

void RoundCompletePanel::OnCloseBtnClick() {
    if (gw::SceneObject* shown = panel.Get()) shown->SetActive(false);
}
