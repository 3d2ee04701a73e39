#include "game/content/Notices.h"

#include "game/content/UiKit.h"
#include "game/services/SaveNotice.h"

void BuildSaveNotice(gw::SceneObject& canvas) {
    auto* notice = canvas.Add<SaveNotice>();
    // A thin strip along the bottom edge, under the desk's buttons: it stays up for as long
    // as saving fails, so it covers nothing the player must read. It takes no presses.
    gw::Image* panel = uikit::MakePanel(
        &canvas, "saveNotice", uikit::Around(uikit::kBottomEdge, {0, 34}, {1000, 56}),
        uikit::color::kInk, 28.0f);
    panel->raycastTarget = false;
    notice->panel = &panel->Object();
    gw::Text* text = uikit::MakeText(&panel->Object(), "saveNoticeText", "",
                                     uikit::Place{{0, 0}, {980, 52}}, 32.0f, uikit::color::kWhite);
    text->raycastTarget = false;
    notice->text = text;
    uikit::PopIn(&panel->Object());
    uikit::Hidden(panel);
}
