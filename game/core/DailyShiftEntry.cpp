/*
 * Rewrites the entry's button and text from the stored daily results; either Ref may be empty, and
 * the text is filled in even while the shift is locked and the line hidden.
 */
#include "game/core/DailyShiftEntry.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/DailyShift.h"

void DailyShiftEntry::Refresh() {
    const bool open = DailyShift::Unlocked();
    if (gw::Button* b = button.Get()) b->Object().SetActive(open);
    gw::Text* text = line.Get();
    if (!text) return;
    text->Object().SetActive(open);
    const int streak = DailyShift::Streak(), stars = DailyShift::StarsOn(DailyShift::Today());
    text->text = stars > 0 ? "Today: " + std::to_string(stars) + (stars == 1 ? " star" : " stars")
                           : "A new shift every day";
    if (streak > 0) text->text += " - streak " + std::to_string(streak);
}
