/*
 * Attaches the notice component to the canvas, builds its panel and text, hands both over to the
 * component and leaves the panel hidden.
 */
#include "game/content/Notices.h"

#include "game/content/UiKit.h"
#include "game/services/SaveNotice.h"

void BuildSaveNotice(gw::SceneObject& canvas) {
    auto* notice = canvas.Add<SaveNotice>();
    // Under the buttons of the top corners; it takes no presses.
    gw::Image* panel = uikit::MakePanel(&canvas, "saveNotice", uikit::AtTop({0, -335}, {960, 100}),
                                        uikit::color::kInk, 30.0f);
    panel->raycastTarget = false;
    notice->panel = &panel->Object();
    gw::Text* text = uikit::MakeText(&panel->Object(), "saveNoticeText", "",
                                     uikit::Place{{0, 0}, {940, 90}}, 40.0f, uikit::color::kWhite);
    text->raycastTarget = false;
    notice->text = text;
    uikit::PopIn(&panel->Object());
    // Hidden comes last, so the banner starts out of sight although PopIn has just been set up on
    // it.
    uikit::Hidden(panel);
}
