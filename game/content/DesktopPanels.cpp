/*
 * Builds panels, buttons and a focus ring from uikit pieces and stores references to them in the
 * components that use them: PauseMenu, DesktopControls and SettingsBoardUI. No button is given an
 * action here; the functions make the widgets and fill the fields. Order matters for the settings:
 * BuildSettingsRows adds the SettingsBoardUI that the reset panel and the large texts are then
 * stored in, and CollectLargeTexts looks texts up by name, so it has to run once they exist.
 */
#include "game/content/DesktopPanels.h"

#include "game/content/UiKit.h"
#include "game/core/DesktopControls.h"
#include "game/core/PauseMenu.h"
#include "game/services/SettingsBoardUI.h"

namespace {

using uikit::Place;
namespace color = uikit::color;
using Object = gw::SceneObject;

// A panel over a veil that keeps presses from what is behind it, hidden at first. One
// shown while time stands still cannot pop in: its motion would stand still too.
Object* VeiledPanel(Object* canvas, const std::string& name, glm::vec2 size,
                    const std::string& title, float titleY, bool popsIn) {
    // Two nested objects: a full-screen one that holds the veil, and the panel inside it. The
    // inner one is returned so that callers can add widgets to it; they reach the outer one
    // through Parent().
    Object* screen = uikit::MakeFill(canvas, name);
    uikit::MakeVeil(screen);
    Object* panel =
        &uikit::MakePanel(screen, "Panel", Place{{0, 0}, size}, color::kCream)->Object();
    uikit::MakeText(panel, "Title", title, Place{{0, titleY}, {size.x - 60, 100}}, 76.0f);
    if (popsIn)
        uikit::PopInPanel(screen, panel);
    else
        uikit::GrowsInWideWindow(panel);
    uikit::Hidden(screen);
    return panel;
}

}  // namespace

void BuildPausePanels(Object& canvas, Object& menu, PauseMenu& pause) {
    Object* p = VeiledPanel(&canvas, "pausePanel", {720, 1040}, "Paused", 410, false);
    // The field takes the full-screen parent, not the panel itself, so that switching it on or off
    // takes the veil along. With the inner panel here, the veil would stay hidden when the panel
    // is shown.
    pause.pausePanel = p->Parent();
    struct Row {
        const char* name;
        const char* label;
        glm::vec4 color;
        // Points at the field of pause to fill, so one loop can make every button.
        gw::Ref<gw::Button>* field;
    } rows[] = {
        {"resumeBtn", "Resume", color::kGreen, &pause.resumeBtn},
        {"pauseRestartBtn", "Restart", color::kBlue, &pause.pauseRestartBtn},
        {"pauseHomeBtn", "Home", color::kBlue, &pause.pauseHomeBtn},
        {"pauseSettingsBtn", "Settings", color::kBlue, &pause.pauseSettingsBtn},
        {"quitBtn", "Quit", color::kRed, &pause.quitBtn},
    };
    // Rows step down by 160 with buttons 130 high, which leaves gaps of 30. The five centres are
    // 250, 90, -70, -230 and -390; the last button ends at -455, inside the panel's lower edge at
    // -520. A sixth row would need a taller panel.
    float y = 250.0f;
    for (const Row& row : rows) {
        *row.field =
            uikit::MakeButton(p, row.name, row.label, Place{{0, y}, {520, 130}}, row.color, 60.0f);
        y -= 160.0f;
    }

    Object* q = VeiledPanel(&canvas, "quitPanel", {760, 560}, "Quit Gatewatch?", 170, true);
    pause.quitPanel = q->Parent();
    uikit::MakeText(q, "Message", "Your progress is saved.", Place{{0, 50}, {680, 70}}, 46.0f);
    pause.quitConfirmBtn = uikit::MakeButton(q, "quitConfirmBtn", "Quit",
                                             Place{{-170, -140}, {300, 130}}, color::kRed, 60.0f);
    pause.quitCancelBtn = uikit::MakeButton(q, "quitCancelBtn", "Stay",
                                            Place{{170, -140}, {300, 130}}, color::kGreen, 60.0f);

    // In the bottom corner, away from Play.
    pause.menuQuitBtn = uikit::MakeButton(&menu, "menuQuitBtn", "Quit",
                                          uikit::Around(uikit::kBottomLeft, {110, 70}, {160, 80}),
                                          color::kGrey, 40.0f);
}

void BuildFocusRing(Object& canvas, DesktopControls& controls) {
    // A faint gold wash inside a bold gold outline: seen on any button colour.
    gw::Image* ring = uikit::MakePanel(&canvas, "focusRing", Place{{0, 0}, {100, 100}},
                                       glm::vec4(1.0f, 0.82f, 0.2f, 0.2f), 40.0f);
    ring->outlineWidth = 10.0f;
    ring->outlineColor = color::kGold;
    ring->shadowOffset = {0, 0};
    // The ring lies over the button it marks, so it must let presses through to that button.
    ring->raycastTarget = false;
    controls.focusRing = ring->Object().Get<gw::RectTransform>();
    uikit::Hidden(ring);
}

namespace {

// "Music  [-] 75% [+]": a row of the board at height y.
void VolumeRow(Object* board, const std::string& label, float y, const std::string& name,
               gw::Ref<gw::Text>& text, gw::Ref<gw::Button>& down, gw::Ref<gw::Button>& up) {
    uikit::MakeText(board, name + " label", label, Place{{-150, y}, {200, 60}}, 38.0f, color::kInk,
                    gw::Text::Align::MiddleLeft);
    // The three pieces meet edge to edge: minus covers x from -25 to 65, the percentage 65 to 185
    // and plus 185 to 275. The board's half width is 280, so nothing here can grow without moving
    // the others.
    down = uikit::MakeButton(board, name + "DownBtn", "-", Place{{20, y}, {90, 74}}, color::kBlue,
                             50.0f);
    text = uikit::MakeText(board, name, "100%", Place{{125, y}, {120, 60}}, 38.0f);
    up = uikit::MakeButton(board, name + "UpBtn", "+", Place{{230, y}, {90, 74}}, color::kBlue,
                           50.0f);
}

}  // namespace

SettingsBoardUI& BuildSettingsRows(Object& board) {
    auto* ui = board.Add<SettingsBoardUI>();
    VolumeRow(&board, "Music", 75, "musicVolume", ui->musicVolume, ui->musicDownBtn,
              ui->musicUpBtn);
    VolumeRow(&board, "Effects", -15, "effectsVolume", ui->effectsVolume, ui->effectsDownBtn,
              ui->effectsUpBtn);
    auto row = [&](const char* name, float y, glm::vec4 tint) {
        return uikit::MakeButton(&board, name, " ", Place{{0, y}, {500, 74}}, tint, 36.0f);
    };
    // Centres are 85 apart and the buttons 74 high. The reset row ends at -402, just above the
    // bottom of the 840 high board at -420.
    ui->reduceMotionBtn = row("reduceMotionBtn", -110, color::kBlue);
    ui->largeTextBtn = row("largeTextBtn", -195, color::kBlue);
    ui->fullscreenBtn = row("fullscreenBtn", -280, color::kBlue);
    ui->resetBtn = row("resetBtn", -365, color::kRed);
    // Only the reset row gets its wording here; the three switches above keep the single space
    // they were made with.
    if (gw::SceneObject* t = ui->resetBtn->Object().FindChild("Text"))
        t->Get<gw::Text>()->text = "Reset progress";
    return *ui;
}

void BuildResetPanel(Object& canvas, SettingsBoardUI& settings) {
    Object* p = VeiledPanel(&canvas, "resetPanel", {820, 640}, "Reset progress?", 230, true);
    settings.resetPanel = p->Parent();
    uikit::MakeText(p, "Message",
                    "Every level, star, coin, upgrade, earner and sign-in day goes, and the game "
                    "starts again from level 1. A copy of the save is kept.",
                    Place{{0, 40}, {740, 240}}, 40.0f);
    settings.resetConfirmBtn = uikit::MakeButton(
        p, "resetConfirmBtn", "Reset", Place{{-190, -210}, {320, 130}}, color::kRed, 60.0f);
    settings.resetCancelBtn = uikit::MakeButton(
        p, "resetCancelBtn", "Keep", Place{{190, -210}, {320, 130}}, color::kGreen, 60.0f);
}

namespace {

// Depth first, testing an object before its children, so with duplicate names the first in child
// order wins. Returns null when no object has the name.
Object* FindIn(Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (Object* found = FindIn(*root.Child(i), name)) return found;
    return nullptr;
}

}  // namespace

void CollectLargeTexts(Object& game, SettingsBoardUI& settings) {
    const char* const names[] = {"levelCondiText", "rewardText",      "temperatureText",
                                 "toolHintText",   "levelC_Question", "messageText",
                                 "titleText"};
    // A name that is not found, or an object without a Text, is skipped silently, so renaming one
    // of these objects drops it from the list with no error. Texts are appended, so a second call
    // would list them twice.
    for (const char* name : names)
        if (Object* o = FindIn(game, name))
            if (auto* text = o->Get<gw::Text>()) settings.largeTexts.push_back(text);
    // The search for "name" starts at the card, so an object of that name elsewhere in the game
    // cannot be picked up instead.
    if (Object* card = FindIn(game, "IdCard"))
        if (Object* name = FindIn(*card, "name"))
            if (auto* text = name->Get<gw::Text>()) settings.largeTexts.push_back(text);
}
