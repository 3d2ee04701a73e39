#include "game/content/GameScreens.h"

#include <string>
#include <vector>

#include "engine/render/ShapePicture.h"
#include "engine/ui/Feedback.h"
#include "engine/ui/PaintedSprite.h"
#include "engine/ui/WidePlace.h"
#include "game/content/AlbumScreen.h"
#include "game/content/DesktopPanels.h"
#include "game/content/Effects.h"
#include "game/content/Icons.h"
#include "game/content/RewardPanels.h"
#include "game/content/TipsAside.h"
#include "game/content/UiKit.h"
#include "game/content/UpgradeScreen.h"
#include "game/core/DanceBribeOffer.h"
#include "game/core/PauseMenu.h"
#include "game/core/SecondTimer.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CoinTextUI.h"
#include "game/economy/LevelUpRewardPanel.h"
#include "game/economy/OffLineRewradPanel.h"
#include "game/services/RateBtnUI.h"
#include "game/services/SettingsBoardUI.h"
#include "game/services/SoundBtnUI.h"
#include "game/services/SoundEffects.h"
#include "game/services/SoundOnShow.h"
#include "game/services/VibratorBtnUI.h"

namespace {

using uikit::Place;
namespace color = uikit::color;
using Object = gw::SceneObject;


// A full-screen group without a picture: it takes no presses itself.
Object* Screen(Object* parent, const std::string& name) {
    return uikit::MakeFill(parent, name);
}

// The button is square, with size as both sides. A null icon is allowed and gives a bare button,
// which MakeSwitch uses to put its own faces on it.
gw::Button* IconButton(Object* parent, const std::string& name, glm::vec2 pos, gw::SpriteRef icon,
                       glm::vec4 tint = color::kBlue, float size = 150.0f) {
    return uikit::MakeIconButton(parent, name, Place{pos, {size, size}}, std::move(icon), tint);
}

// A round button of the HUD, kept at this offset from a corner of the window.
gw::Button* CornerButton(Object* parent, const std::string& name, glm::vec2 corner,
                         glm::vec2 offset, gw::SpriteRef icon, glm::vec4 tint, float size) {
    return uikit::MakeIconButton(parent, name, uikit::Around(corner, offset, {size, size}),
                                 std::move(icon), tint);
}

// Makes a grey slot that stays visible and a gold star of the same size over it, hidden. Only the
// gold star is returned, so showing it "fills" the slot.
gw::Image* StarPair(Object* parent, const std::string& name, glm::vec2 pos, float size) {
    uikit::MakeStar(parent, name + " slot", Place{pos, {size, size}}, color::kGrey);
    gw::Image* lit = uikit::MakeStar(parent, name, Place{pos, {size, size}}, color::kGold);
    uikit::Hidden(lit);
    return lit;
}

// A twinkling burst behind a lit star.
Object* Sparkle(Object* parent, const std::string& name, glm::vec2 pos, float size) {
    Object* node = uikit::MakeNode(parent, name, Place{pos, {size, size}});
    for (int i = 0; i < 4; ++i) {
        // The offsets are fractions of size, so the burst scales as a whole: at size 120 the first
        // spark sits at (-60, 54) and is 36 units wide.
        const glm::vec2 offsets[] = {
            {-0.5f, 0.45f}, {0.55f, 0.4f}, {-0.45f, -0.5f}, {0.5f, -0.45f}};
        uikit::MakeStar(node, "Spark " + std::to_string(i),
                        Place{offsets[i] * size, glm::vec2(size * 0.3f)},
                        {1.0f, 0.95f, 0.6f, 1.0f});
    }
    // The controller moves the node itself, so the four sparks pulse and turn together about the
    // node's centre rather than each on its own.
    node->Add<gw::Animator>()->controller = effects::TwinkleController();
    uikit::Hidden(node);
    return node;
}

void BuildCoinBalance(Object* canvas, UIManager& ui) {
    // The bar is placed from the top right corner instead of the centre, and so keeps its distance
    // from that corner.
    gw::Image* bar = uikit::MakePanel(canvas, "CoinBar", uikit::AtTopRight({-30, -40}, {330, 110}),
                                      color::kShade, 55.0f);
    bar->outlineWidth = 0.0f;
    bar->shadowOffset = {0, 0};
    // The bar only shows a number, so it must not catch presses meant for what lies under it.
    bar->raycastTarget = false;
    ui.coinImage = uikit::MakeCoin(&bar->Object(), "coinImage", Place{{-112, 0}, {96, 96}});
    // The text is aligned left, so a longer amount grows away from the coin. The coin's right edge
    // is at -112 + 48 = -64 and the text box begins at 40 - 100 = -60.
    gw::Text* label = uikit::MakeText(&bar->Object(), "coinText", "0", Place{{40, 0}, {200, 90}},
                                      60.0f, color::kWhite, gw::Text::Align::MiddleLeft);
    label->wrap = false;  // "21.08K" is one word, wider than the bar at this size
    label->Object().Add<CoinTextUI>()->text = label;
    // The icon and the balance bump as each coin lands.
    for (gw::SceneObject* bumped : {&ui.coinImage->Object(), &label->Object()}) {
        // The icon and the number each get a Pulse of their own, so each swells about its own
        // centre and the bar behind them stays still.
        auto* pulse = bumped->Add<gw::Pulse>();
        // The callback holds a bare pointer to the pulse, so it must not be called once the pulse
        // is gone.
        CoinManager::BindEvent(pulse, [pulse] { pulse->Play(); });
    }
}

// The sound switch beside the vibration switch, with its on and off pictures.
// A switch of the settings board: a round button whose picture is crossed out while it
// is off, an "ON" or "OFF" tag on it, and its name below.
struct Switch {
    gw::Button* button;
    // Both faces are children of the button, one for each state, and are handed to the SoundBtnUI
    // or VibratorBtnUI on the same button.
    gw::Image* on;
    gw::Image* off;
};

constexpr float kSwitchSize = 120.0f;
constexpr float kSettingsBoardHeight = 840.0f;

// A red stroke across a switched-off picture, which still shows through beside it.
gw::SpriteRef SlashSprite() {
    // Both strokes follow the same line. The wider ink one is filled first, so that the narrower
    // red one leaves a dark rim showing around it. The static keeps one picture for every switch.
    static const gw::SpriteRef sprite =
        gw::sdf::Picture(128)
            .Fill(gw::sdf::Segment({-0.7f, 0.7f}, {0.7f, -0.7f}, 0.14f), color::kInk)
            .Fill(gw::sdf::Segment({-0.7f, 0.7f}, {0.7f, -0.7f}, 0.08f), color::kRed)
            .Make("slash");
    return sprite;
}

// Builds one state's whole look as a single object: the icon, the cross if unlit and the tag all
// hang from the face, so one object stands for the state.
gw::Image* SwitchFace(Object* button, const std::string& name, gw::SpriteRef icon, bool lit) {
    gw::Image* face = uikit::MakeImage(button, name, Place{{0, 0}, {80, 80}},
                                       lit ? color::kWhite : glm::vec4{0.55f, 0.55f, 0.6f, 1.0f},
                                       std::move(icon));
    if (!lit)
        uikit::MakeImage(&face->Object(), "Cross", Place{{0, 0}, {96, 96}}, color::kWhite,
                         SlashSprite());
    // The tag sits on the face's object, so it shows exactly when the face does.
    gw::Image* tag = uikit::MakePanel(&face->Object(), "Tag", Place{{38, -50}, {72, 38}},
                                      lit ? color::kGreen : color::kGrey, 19.0f);
    tag->outlineWidth = 3.0f;
    tag->shadowOffset = {0, 0};
    tag->raycastTarget = false;
    uikit::MakeText(&tag->Object(), "Text", lit ? "ON" : "OFF", Place{{0, 1}, {72, 38}}, 24.0f,
                    color::kWhite);
    return face;
}

Switch MakeSwitch(Object* board, const std::string& name, const std::string& label, float x,
                  const gw::SpriteRef& icon) {
    Switch sw;
    // The button gets no icon of its own, because the picture changes with the state and belongs
    // to the two faces.
    sw.button = IconButton(board, name, {x, 0}, nullptr, color::kBlue, kSwitchSize);
    // Only the exact name "soundBtn" gives the sound names; any other name gives the vibrator
    // ones. A third kind of switch would need a case of its own here.
    sw.on = SwitchFace(&sw.button->Object(), name == "soundBtn" ? "soundOn" : "vibratorOn", icon,
                       true);
    sw.off = SwitchFace(&sw.button->Object(), name == "soundBtn" ? "soundOff" : "vibratorOff",
                        icon, false);
    // The label hangs from the board, not from the button, so it keeps its place and size whatever
    // happens to the button.
    uikit::MakeText(board, name + " label", label, Place{{x, -88}, {170, 44}}, 32.0f);
    return sw;
}

SettingsBoardUI& BuildSettings(Object* menu, Object* canvas, UIManager& ui) {
    ui.settingBtn = CornerButton(menu, "settingBtn", uikit::kTopLeft, {110, -120},
                                 uikit::GearSprite(), color::kGrey, 150.0f);
    // The board unfolds below the gear, clear of the coins and the player's level and
    // above the title; it starts folded away. It sits on the canvas, not on the menu, so
    // that the pause panel can open it over a level too.
    Object* anchor = uikit::MakeNode(canvas, "SettingAnchor",
                                     uikit::Around(uikit::kTopLeft, {300, -94}, {10, 10}));
    gw::Image* board = uikit::MakePanel(anchor, "settingBoard",
                                        Place{{2, 0}, {560, kSettingsBoardHeight}}, color::kCream);
    board->Object().SetLocalScale(glm::vec3(0.0f));
    ui.settingBoard = &board->Object();
    uikit::MakeText(&board->Object(), "Title", "Settings",
                    Place{{0, kSettingsBoardHeight / 2 - 45}, {360, 50}}, 38.0f);
    // The switches on the board's top row; the volumes and the rest below them.
    Object* b = uikit::MakeNode(&board->Object(), "Switches",
                                Place{{0, kSettingsBoardHeight / 2 - 165}, {560, 250}});
    SettingsBoardUI& settings = BuildSettingsRows(board->Object());

    const Switch sound = MakeSwitch(b, "soundBtn", "Sound", -170.0f, uikit::SpeakerSprite());
    auto* soundUi = sound.button->Object().Add<SoundBtnUI>();
    soundUi->btn = sound.button;
    soundUi->btnImg = sound.button->Object().Get<gw::Image>();
    soundUi->soundOn = sound.on;
    soundUi->soundOff = sound.off;

    const Switch vibrate = MakeSwitch(b, "VibratorBtn", "Vibration", 0.0f, uikit::PhoneSprite());
    auto* vibrateUi = vibrate.button->Object().Add<VibratorBtnUI>();
    vibrateUi->btn = vibrate.button;
    vibrateUi->btnImg = vibrate.button->Object().Get<gw::Image>();
    vibrateUi->vibratorOn = vibrate.on;
    vibrateUi->vibratorOff = vibrate.off;

    // The rating box, for players who want to tell us more than the menu's quick rating.
    gw::Button* rateUs =
        IconButton(b, "RateUsBtn", {170, 0}, uikit::StarSprite(), color::kOrange, kSwitchSize);
    rateUs->Object().Add<RateBtnUI>();
    uikit::MakeText(b, "RateUsBtn label", "Rate us", Place{{170, -88}, {170, 44}}, 32.0f);
    return settings;
}

void BuildMenu(Object* canvas, UIManager& ui) {
    Object* menu = Screen(canvas, "gameMenuPanel");
    ui.gameMenuPanel = menu;
    // Below the settings board, so that the open board never covers it, and below the rule
    // board of the day's level behind it, so that the menu shows the rule whole.
    gw::Image* banner =
        uikit::MakePanel(menu, "TitleBanner", Place{{0, 190}, {860, 260}}, color::kBlue, 60.0f);
    banner->raycastTarget = false;
    gw::Text* title = uikit::MakeText(&banner->Object(), "Title", "GATEWATCH",
                                      Place{{0, 26}, {820, 150}}, 120.0f, color::kWhite);
    title->outlineWidth = 8.0f;
    title->outlineColor = color::kInk;
    uikit::MakeText(&banner->Object(), "Subtitle", "Guard the gate!", Place{{0, -74}, {700, 60}},
                    52.0f, color::kGold);
    uikit::PopIn(menu, &banner->Object());
    ui.playLevelText = uikit::MakeText(menu, "playLevelText", "Play level 1",
                                       Place{{0, 10}, {700, 70}}, 56.0f, color::kWhite);
    ui.playLevelText->outlineWidth = 5.0f;
    ui.playLevelText->outlineColor = color::kInk;
    ui.rateBtn = CornerButton(menu, "rateBtn", uikit::kTopRight, {-110, -250}, uikit::StarSprite(),
                              color::kOrange, 150.0f);
    ui.levelBtn = uikit::MakeButton(menu, "levelBtn", "Levels", Place{{-280, -530}, {380, 150}},
                                    color::kBlue);
    ui.upgradeEntryBtn = uikit::MakeButton(menu, "upgradeEntryBtn", "Upgrade",
                                           Place{{280, -530}, {380, 150}}, color::kOrange);
    ui.playBtn = uikit::MakeButton(menu, "playBtn", "PLAY", Place{{0, -730}, {600, 210}},
                                   color::kGreen, 110.0f);
}

// The first play's hint. The hand swipes across the visitor's hips, between IN and OUT on
// their pills beside it (over the gate side and the way back, clear of the lamps); the
// sentence sits below the ID card, clear of the desk buttons.
void BuildTips(Object* play, UIManager& ui) {
    // The children are placed relative to this node at y -270, so the sentence at -548 lands at
    // -818 on the canvas.
    Object* tips = uikit::MakeNode(play, "tips", Place{{0, -270}, {1000, 200}});
    // The back is 600 wide, so it ends at x -300 and 300. The desk buttons, 170 wide at -400 and
    // 400, begin at -315 and 315.
    gw::Image* back =
        uikit::MakePanel(tips, "Back", Place{{0, -548}, {600, 112}}, color::kShade, 40.0f);
    back->outlineWidth = 0.0f;
    back->raycastTarget = false;
    uikit::MakeText(&back->Object(), "Line", "Swipe right to let in,", Place{{0, 24}, {580, 52}},
                    40.0f, color::kWhite);
    uikit::MakeText(&back->Object(), "Line2", "left to turn away", Place{{0, -24}, {580, 52}},
                    40.0f, color::kWhite);
    const struct {
        const char* name;
        const char* label;
        float x;
        glm::vec4 tint;
    } sides[] = {{"In", "IN", 400.0f, color::kGreen}, {"Out", "OUT", -400.0f, color::kRed}};
    for (const auto& side : sides) {
        gw::Image* pill =
            uikit::MakePanel(tips, side.name, Place{{side.x, 0}, {190, 96}}, side.tint, 48.0f);
        // The hint lies where the player swipes, so its pills let presses through.
        pill->raycastTarget = false;
        gw::Text* label = uikit::MakeText(&pill->Object(), "Label", side.label,
                                          Place{{0, 2}, {170, 80}}, 60.0f, color::kWhite);
        label->outlineWidth = 4.0f;
        label->outlineColor = color::kInk;
    }
    // The controller's tracks look for the name "Hand", and the starting x of -160 is their first
    // key, so the hand does not jump when the animation begins. At the far end, x 160, its edge
    // reaches 245, short of the pill's edge at 305.
    uikit::MakeImage(tips, "Hand", Place{{-160, 0}, {170, 170}}, color::kWhite,
                     uikit::HandSprite());
    // The animator sits on the tips node, since track paths are resolved from the animated object
    // down to its child.
    tips->Add<gw::Animator>()->controller = effects::SwipeHintController();
    tips->Add<TipsAside>();
    ui.tips = tips;
}

void BuildProgress(Object* play, UIManager& ui) {
    const float width = 640.0f;
    ui.levelText = uikit::MakeText(play, "levelText", "level 1",
                                   uikit::Around(uikit::kTopEdge, {0, -90}, {500, 80}), 60.0f,
                                   color::kWhite);
    ui.levelText->outlineWidth = 5.0f;
    ui.fillImage = uikit::MakeFillBar(play, "ProgressBar",
                                      uikit::Around(uikit::kTopEdge, {-30, -190}, {width, 56}));
    Object* bar = play->FindChild("ProgressBar");
    ui.barShake = bar->Add<gw::Shake>();
    ui.barShake->amplitude = 16.0f;
    for (int i = 0; i < 3; ++i) {
        const float along = i == 0 ? 0.333f : i == 1 ? 0.666f : 1.0f;
        const glm::vec2 pos{-width * 0.5f + width * along, 0.0f};
        ui.starParticles[static_cast<size_t>(i)] =
            Sparkle(bar, "starParticles" + std::to_string(i), pos, 120.0f);
        Object* star = &StarPair(bar, "stars" + std::to_string(i), pos, 96.0f)->Object();
        uikit::PopInAfter(star, 0.0f);
        ui.stars[static_cast<size_t>(i)] = star;
    }
}

void BuildToolButtons(Object* play, UIManager& ui) {
    // The tools are pictures: a mask, a see-through ghost, a heart.
    const struct {
        gw::Ref<gw::Button> UIManager::*field;
        const char* name;
        gw::SpriteRef icon;
    } tools[] = {{&UIManager::respiratorBtn, "respiratorBtn", icons::MaskButton()},
                 {&UIManager::invisibleBtn, "invisibleBtn", icons::InvisibleButton()},
                 {&UIManager::heartBtn, "heartBtn", icons::HeartButton()}};
    for (const auto& tool : tools) {
        gw::Button* button = uikit::MakeButton(
            play, tool.name, "", uikit::Around(uikit::kBottomEdge, {0, 122}, {220, 140}),
            color::kOrange);
        uikit::MakeImage(&button->Object(), "Icon", Place{{0, 0}, {120, 120}}, color::kWhite,
                         tool.icon);
        ui.*tool.field = button;
    }
    // A puff of sparkles over the visitor at the desk each time a tool is used on it.
    Object* puff = uikit::MakeNode(play, "toolPuff", Place{{0, 170}, {10, 10}});
    for (int i = 0; i < 8; ++i) {
        gw::Image* piece = uikit::MakeImage(
            puff, "Piece " + std::to_string(i), Place{{0, 0}, {70, 70}},
            i % 2 ? glm::vec4{1.0f, 1.0f, 1.0f, 0.9f} : glm::vec4{1.0f, 0.95f, 0.6f, 1.0f},
            i % 2 ? uikit::CircleSprite() : uikit::StarSprite());
        piece->raycastTarget = false;
        piece->Object().SetLocalScale(glm::vec3(0.0f));
    }
    auto* animator = puff->Add<gw::Animator>();
    animator->controller = effects::PuffController();
    for (auto* b : {&ui.respiratorBtn, &ui.invisibleBtn, &ui.heartBtn})
        (*b)->AddListener(animator, "toolPuff", [animator] { animator->SetTrigger("puff"); });
    for (auto* b : {&ui.respiratorBtn, &ui.invisibleBtn, &ui.heartBtn}) uikit::Hidden(b->Get());
    // The reading and the swapped face's second picture are on the ID card (the booth's).
}

// Clear in the middle, deepening towards the edges: the look of a red flash.
gw::SpriteRef VignetteSprite() {
    constexpr int kSize = 64;
    static const gw::SpriteRef sprite = gw::PaintedSprite("vignette", kSize, kSize, [] {
        std::vector<uint32_t> pixels(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Maps the pixel's centre to a range of about -1 to 1 on both axes; the half keeps
                // the picture symmetrical.
                const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
                // Alpha is 0 up to a distance of 0.45 and full from 1.25 on. The middle of a side,
                // at about 0.98, gets about 0.74, and the corners, at about 1.39, are solid.
                const float edge = glm::smoothstep(0.45f, 1.25f, glm::length(p));
                // The pixels are white and carry only alpha, so the colour of the flash comes from
                // the image's tint.
                pixels[static_cast<size_t>(y * kSize + x)] =
                    gw::PackColor({1.0f, 1.0f, 1.0f, edge});
            }
        return pixels;
    });
    return sprite;
}

// A red flash at the window's edges that a wrong verdict lights up; it takes no presses.
void BuildWrongFlash(Object* play, UIManager& ui) {
    // The tint's alpha starts at 0, so the flash is invisible until something raises it.
    gw::Image* flash = uikit::MakeImage(play, "wrongFlash", Place{{0, 0}, {1080, 1920}},
                                        {0.95f, 0.1f, 0.08f, 0.0f}, VignetteSprite());
    // The picture is square and the window is not. It has to stretch to reach all four edges.
    flash->preserveAspect = false;
    flash->coversWindow = true;
    ui.wrongFlash = flash->Object().Add<gw::Flash>();
}

void BuildPlayScreen(Object* canvas, UIManager& ui) {
    Object* play = Screen(canvas, "gamePlayPanel");
    ui.gamePlayPanel = play;
    BuildWrongFlash(play, ui);
    BuildProgress(play, ui);
    ui.restartBtn = CornerButton(play, "restartBtn", uikit::kTopLeft, {110, -110},
                                 uikit::RestartSprite(), color::kBlue, 130.0f);
    ui.playHomeBtn = CornerButton(play, "playHomeBtn", uikit::kTopLeft, {110, -260},
                                  uikit::HomeSprite(), color::kBlue, 130.0f);
    gw::Text* praise = uikit::MakeText(play, "rewardText", "", Place{{0, 430}, {800, 180}}, 130.0f);
    praise->outlineWidth = 8.0f;
    praise->outlineColor = color::kWhite;
    praise->Object().SetLocalScale(glm::vec3(0.0f));
    ui.rewardText = praise;
    ui.praiseShake = praise->Object().Add<gw::Shake>();
    ui.praiseShake->amplitude = 34.0f;
    ui.praiseShake->seconds = 0.5f;
    ui.idBtn = CornerButton(play, "idBtn", uikit::kBottomLeft, {140, 150}, uikit::IdSprite(),
                            color::kBlue, 170.0f);
    ui.boardBtn = CornerButton(play, "boardBtn", uikit::kBottomRight, {-140, 150},
                               uikit::RuleSprite(), color::kBlue, 170.0f);
    BuildToolButtons(play, ui);
    BuildTips(play, ui);
}

// An offer beside the visitor at the desk, on the gate side: under the rule board and over
// the ID card, clear of both and of the visitor, so that the player still reads the rule
// and sees whom it is about while deciding. A narrow column: title, reward, take, decline.
Object* OfferPanel(Object* canvas, const std::string& name, const std::string& title,
                   const std::string& takeName, const std::string& takeLabel,
                   const std::string& coinName, gw::Ref<gw::Button>& take,
                   gw::Ref<gw::Button>& decline, UIManager::Object& coin) {
    gw::Image* panel = uikit::MakePanel(canvas, name, Place{{365, -50}, {290, 720}}, color::kCream);
    Object* p = &panel->Object();
    uikit::MakeText(p, "Title", title, Place{{0, 270}, {260, 130}}, 44.0f);
    Object* coinSpot = uikit::MakeNode(p, coinName, Place{{0, 150}, {84, 84}});
    uikit::MakeCoin(coinSpot, "Coin", Place{{0, 0}, {84, 84}});
    coin = coinSpot;
    gw::Text* reward = uikit::MakeText(p, "Reward", "+500", Place{{0, 150}, {170, 90}}, 64.0f,
                                       color::kOrange);
    uikit::CenterRow({coinSpot, &reward->Object()}, 12.0f);
    gw::Button* button = uikit::MakeButton(p, takeName, "", Place{{0, -20}, {250, 210}},
                                           color::kOrange, 56.0f);
    uikit::MakeImage(&button->Object(), "Video", Place{{0, 45}, {96, 96}}, color::kWhite,
                     uikit::VideoSprite());
    gw::Text* label = uikit::MakeButtonLabel(&button->Object(), takeLabel, {240, 80}, 54.0f);
    label->Object().Get<gw::RectTransform>()->SetAnchoredPosition({0, -50});
    take = button;
    gw::Button* no =
        uikit::MakeButton(p, name == "dancePanel" ? "danceNoThanksBtn" : "bribeNoThanksBtn",
                          "No thanks", Place{{0, -255}, {250, 90}}, color::kGrey, 38.0f);
    decline = no;
    uikit::PopIn(p);
    // In a window with room beside the booth, larger at its right, where nothing of the
    // desk is (the rule's own card stands at the left).
    auto* aside = p->Add<gw::WidePlace>();
    aside->scale = 1.5f;
    aside->offset = {-(40.0f + 290.0f * 0.75f), 0.0f};
    aside->room = 290.0f * 1.5f + 80.0f;
    uikit::Hidden(p);
    return p;
}

void BuildOffers(Object* canvas, UIManager& ui, DanceBribeOffer& offers) {
    // The two buttons of an offer go to different owners: the accepting one to the UIManager, the
    // declining one to the DanceBribeOffer.
    ui.dancePanel = OfferPanel(canvas, "dancePanel", "Make them dance?", "danceBtn", "Dance!",
                               "danceCoin", ui.danceBtn, offers.danceNoThanksBtn, ui.danceCoin);
    ui.bribePanel = OfferPanel(canvas, "bribePanel", "A bribe is offered!", "bribeBtn", "Take it",
                               "bribeCoin", ui.bribeBtn, offers.bribeNoThanksBtn, ui.bribeCoin);
    // Beside the dancer, clear of the rule board and of the dancer's arms.
    gw::Text* countdown = uikit::MakeText(canvas, "timerText", "10", Place{{320, 60}, {320, 240}},
                                          200.0f, color::kGold);
    countdown->outlineWidth = 10.0f;
    // What the number counts, above it and pulsing with it.
    gw::Text* caption = uikit::MakeText(&countdown->Object(), "Caption", "Dancing…",
                                        Place{{0, 150}, {400, 90}}, 64.0f, color::kWhite);
    caption->outlineWidth = 6.0f;
    caption->outlineColor = color::kInk;
    countdown->Object().Add<SecondTimer>();
    // The field takes the object and not the text, so hiding it hides the caption below it as
    // well.
    ui.timerText = &countdown->Object();
    uikit::Hidden(countdown);
}

void BuildPassPanel(Object* canvas, UIManager& ui) {
    Object* pass = Screen(canvas, "gamePassPanel");
    uikit::MakeVeil(pass);
    gw::Image* panel = uikit::MakePanel(pass, "Panel", Place{{0, 0}, {900, 1060}}, color::kCream);
    Object* p = &panel->Object();
    gw::Image* ribbon =
        uikit::MakePanel(p, "Ribbon", Place{{0, 470}, {760, 170}}, color::kGreen, 50.0f);
    uikit::MakeText(&ribbon->Object(), "Title", "Level passed!", Place{{0, 0}, {720, 140}}, 84.0f,
                    color::kWhite)
        ->outlineWidth = 6.0f;
    const glm::vec2 starSpots[] = {{-230, 230}, {0, 270}, {230, 230}};
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 230.0f : 190.0f;
        Object* star =
            &StarPair(p, "passStars" + std::to_string(i), starSpots[i], size)->Object();
        // Each star lands after the one before it, with a burst of sparks.
        Object* burst = Sparkle(star, "Burst", {0, 0}, size * 1.05f);
        burst->Add<SoundOnShow>()->effect = sfx::kStar;
        uikit::PopInAfter(star, 0.35f + 0.3f * static_cast<float>(i), burst);
        ui.passStars[static_cast<size_t>(i)] = star;
    }
    // The rows are centred for the usual two-digit reward; the amount is set at the pass.
    gw::Image* rewardCoin = uikit::MakeCoin(p, "RewardCoin", Place{{0, 40}, {120, 120}});
    ui.passCoinText = uikit::MakeText(p, "passCoinText", " + 90", Place{{0, 40}, {320, 130}},
                                      96.0f, color::kOrange);
    uikit::CenterRow({&rewardCoin->Object(), &ui.passCoinText->Object()}, 10.0f);
    ui.passCoinText->text = " + 0";
    // A three-star pass's town bonus, on a line of its own under the reward.
    ui.townBonusText = uikit::MakeText(p, "townBonusText", "", Place{{0, -50}, {760, 64}}, 48.0f,
                                       color::kGreen);
    uikit::Hidden(ui.townBonusText.Get());
    gw::Button* twice =
        uikit::MakeButton(p, "claimx2Btn", "", Place{{0, -170}, {620, 170}}, color::kOrange);
    Object* t = &twice->Object();
    gw::Image* video = uikit::MakeImage(t, "Video", Place{{0, 0}, {110, 110}}, color::kWhite,
                                        uikit::VideoSprite());
    gw::Text* times = uikit::MakeText(t, "Times", "x2", Place{{0, 4}, {140, 120}}, 80.0f,
                                      color::kWhite);
    times->outlineWidth = 5.0f;
    gw::Image* coin = uikit::MakeCoin(t, "Coin", Place{{0, 0}, {90, 90}});
    ui.passCoinx2Text = uikit::MakeText(t, "passCoinx2Text", "90", Place{{0, 4}, {160, 120}},
                                        70.0f, color::kWhite);
    ui.passCoinx2Text->outlineWidth = 5.0f;
    uikit::CenterRow({&video->Object(), &times->Object(), &coin->Object(),
                      &ui.passCoinx2Text->Object()},
                     14.0f);
    ui.passCoinx2Text->text = "0";
    ui.claimx2Btn = twice;
    ui.nextBtn =
        uikit::MakeButton(p, "nextBtn", "Next", Place{{0, -380}, {460, 150}}, color::kGreen, 70.0f);
    ui.gamePassPanel = pass;
    uikit::PopInPanel(pass, p);
    uikit::Hidden(pass);
}

// The fail panel mirrors the pass panel: a red ribbon, the stars not won, what went
// wrong and a hint, and the way back in.
void BuildFailPanel(Object* canvas, UIManager& ui) {
    Object* fail = Screen(canvas, "gameFailPanel");
    uikit::MakeVeil(fail);
    gw::Image* panel = uikit::MakePanel(fail, "Panel", Place{{0, 0}, {900, 980}}, color::kCream);
    Object* p = &panel->Object();
    gw::Image* ribbon =
        uikit::MakePanel(p, "Ribbon", Place{{0, 430}, {760, 170}}, color::kRed, 50.0f);
    uikit::MakeText(&ribbon->Object(), "Title", "Oh no!", Place{{0, 0}, {720, 140}}, 90.0f,
                    color::kWhite)
        ->outlineWidth = 6.0f;
    const glm::vec2 starSpots[] = {{-230, 200}, {0, 240}, {230, 200}};
    for (int i = 0; i < 3; ++i)
        uikit::MakeStar(p, "Slot " + std::to_string(i),
                        Place{starSpots[i], glm::vec2(i == 1 ? 210.0f : 170.0f)}, color::kGrey);
    uikit::MakeText(p, "Line", "That did not go well.", Place{{0, 30}, {800, 90}}, 58.0f);
    uikit::MakeText(p, "Hint", "Think it over and pick another answer!",
                    Place{{0, -70}, {800, 110}}, 42.0f, {0.4f, 0.42f, 0.5f, 1.0f});
    ui.retryBtn =
        uikit::MakeButton(p, "retryBtn", "", Place{{0, -300}, {460, 160}}, color::kGreen);
    gw::Image* again = uikit::MakeImage(&ui.retryBtn->Object(), "Icon", Place{{0, 0}, {100, 100}},
                                        color::kWhite, uikit::RestartSprite());
    gw::Text* label = uikit::MakeButtonLabel(&ui.retryBtn->Object(), "Retry", {240, 130}, 70.0f);
    uikit::CenterRow({&again->Object(), &label->Object()}, 20.0f);
    ui.gameFailPanel = fail;
    uikit::PopInPanel(fail, p);
    uikit::Hidden(fail);
}

void BuildCelebration(Object* canvas, UIManager& ui) {
    Object* burst = uikit::MakeNode(canvas, "passParticle", Place{{0, 420}, {10, 10}});
    const glm::vec4 colors[] = {color::kGold, color::kRed, color::kGreen, color::kBlue};
    for (int i = 0; i < 12; ++i) {
        // The names must match the tracks of ConfettiController. Every third piece is a star, and
        // those are the pieces with the shortest reach there, 260, so the stars form the inner
        // ring. With four colours over twelve pieces, each colour appears three times.
        gw::Image* piece =
            uikit::MakeImage(burst, "Piece " + std::to_string(i), Place{{0, 0}, {54, 54}},
                             colors[i % 4], i % 3 == 0 ? uikit::StarSprite() : nullptr);
        // A piece without a picture is a plain rectangle; it is made narrow, 30 by 60, to look
        // like a paper strip.
        if (!piece->sprite) piece->Object().Get<gw::RectTransform>()->sizeDelta = {30, 60};
    }
    burst->Add<gw::Animator>()->controller = effects::ConfettiController();
    ui.passParticle = burst;
    uikit::Hidden(burst);
}

// The level grid and the upgrade screen: their contents come with their own screens.
void BuildSidePanels(Object* canvas, UIManager& ui) {
    Object* levels = Screen(canvas, "levelPanel");
    uikit::MakeVeil(levels);
    // Below the menu's top corners, so that it covers none of them half.
    gw::Image* grid =
        uikit::MakePanel(levels, "Panel", Place{{0, -130}, {940, 1500}}, color::kCream);
    uikit::MakeText(&grid->Object(), "Title", "Levels", Place{{0, 650}, {700, 120}}, 90.0f);
    // The foot holds Back and "Play a code" side by side, with a line above them for what
    // a code said.
    uikit::MakeNode(&grid->Object(), "Grid", Place{{0, 20}, {860, 1060}});
    ui.levelBackBtn = uikit::MakeButton(&grid->Object(), "levelBackBtn", "Back",
                                        Place{{-200, -660}, {360, 130}});
    ui.levelPanel = levels;
    uikit::PopInPanel(levels, &grid->Object());
    uikit::Hidden(levels);

    Object* upgrades = Screen(canvas, "upgradePanel");
    // As high as before, reaching further down for the town's decorations' row.
    gw::Image* sheet =
        uikit::MakePanel(upgrades, "Panel", Place{{0, -435}, {980, 1010}}, color::kCream);
    uikit::MakeText(&sheet->Object(), "Title", "Upgrades", Place{{0, 415}, {700, 120}}, 90.0f);
    BuildUpgradeRows(*uikit::MakeNode(&sheet->Object(), "Rows", Place{{0, 70}, {900, 700}}));
    ui.upgradeBackBtn =
        uikit::MakeButton(&sheet->Object(), "upgradeBackBtn", "Back", Place{{0, -430}, {360, 120}});
    ui.upgradePanel = upgrades;
    // In a window with room beside the column, a little larger at its right edge, where it
    // leaves the town the rows build in sight (grown in the middle, it would cover it).
    uikit::PopIn(upgrades, &sheet->Object());
    auto* aside = sheet->Object().Add<gw::WidePlace>();
    aside->scale = 1.1f;
    aside->offset = {-(40.0f + 980.0f * 0.55f), 0.0f};
    aside->room = 980.0f * 1.1f + 80.0f;
    uikit::Hidden(upgrades);
}

// The choice levels' panel: a confirm button and three answers.
void BuildChoicePanel(Object* canvas, UIManager& ui) {
    Object* choice = Screen(canvas, "levelC_Panel");
    // The question on a banner of its own: the text sits on the banner's object, so that
    // showing the question shows the banner.
    gw::Image* banner = uikit::MakePanel(
        choice, "levelC_Question", uikit::AtTop({0, -150}, {1000, 200}), color::kCream, 36.0f);
    banner->raycastTarget = false;
    gw::Text* question = banner->Object().Add<gw::Text>();
    question->fontSize = 48.0f;
    question->color = color::kInk;
    ui.levelC_Question = question;
    uikit::Hidden(banner);
    ui.lvC1_OkBtn =
        uikit::MakeButton(choice, "lvC1_OkBtn", "OK", Place{{0, -700}, {420, 170}}, color::kGreen);
    const char* names[] = {"levelC_Btn1", "levelC_Btn2", "levelC_Btn3"};
    gw::Ref<gw::Button>* fields[] = {&ui.levelC_Btn1, &ui.levelC_Btn2, &ui.levelC_Btn3};
    uikit::PopIn(&ui.lvC1_OkBtn->Object());
    for (int i = 0; i < 3; ++i) {
        *fields[i] =
            uikit::MakeButton(choice, names[i], std::to_string(i + 1),
                              Place{{-320.0f + 320.0f * i, -520}, {260, 260}}, color::kBlue, 90.0f);
        uikit::PopInAfter(&(*fields[i])->Object(), 0.1f * static_cast<float>(i));
    }
    ui.levelC_Panel = choice;
    uikit::Hidden(choice);
}

}  // namespace

void BuildGameScreens(gw::SceneObject& canvas, UIManager& ui, DanceBribeOffer& offers,
                      PauseMenu& pause) {
    BuildMenu(&canvas, ui);
    BuildPlayScreen(&canvas, ui);
    ui.okBtn = uikit::MakeButton(&canvas, "okBtn", "OK", Place{{0, -720}, {460, 190}},
                                 color::kGreen, 110.0f);
    uikit::PopIn(&ui.okBtn->Object());
    uikit::Hidden(ui.okBtn.Get());
    BuildOffers(&canvas, ui, offers);
    BuildChoicePanel(&canvas, ui);
    BuildCelebration(&canvas, ui);
    BuildPassPanel(&canvas, ui);
    BuildFailPanel(&canvas, ui);
    BuildSidePanels(&canvas, ui);
    BuildRewardPanels(canvas);
    BuildPlayerLevel(*ui.gameMenuPanel, canvas);
    BuildAlbumScreen(canvas, *ui.gameMenuPanel);  // its button under the settings board
    BuildPausePanels(canvas, *ui.gameMenuPanel, pause);
    // After the player's level and the pause panel: the board opens over them.
    BuildResetPanel(canvas, BuildSettings(ui.gameMenuPanel.Get(), &canvas, ui));
    BuildCoinBalance(&canvas, ui);  // last: the balance shows over every panel
    // The rewards of time and of a new rank fly into the balance's coin, as a pass does.
    std::vector<OffLineRewradPanel*> offline;
    canvas.GetAllInChildren(offline, true);
    for (OffLineRewradPanel* panel : offline) panel->coinTarget = &ui.coinImage->Object();
    std::vector<LevelUpRewardPanel*> rank;
    canvas.GetAllInChildren(rank, true);
    for (LevelUpRewardPanel* panel : rank) panel->coinTarget = &ui.coinImage->Object();
}
