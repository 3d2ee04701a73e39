/*
 * Builds the label text from the round number whenever the component is enabled.
 */
#include "game/levels/RoundLabel.h"

#include <string>

#include "game/core/RoundProgress.h"

void RoundLabel::OnEnable() {
    if (gw::Text* label = text.Get())
        label->text = "Round " + std::to_string(RoundProgress::Round());
}
