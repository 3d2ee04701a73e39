/*
 * Lays out the upgrade rows and the player's level display as trees of widgets, with icons painted
 * in code. BuildUpgradeRows feeds a RowLook per row to BuildRow, which places the widgets and
 * returns pointers to them in a RowWidgets; the caller then finds the row's node by name, adds the
 * matching UI component and copies the pointers into its fields. Node names therefore carry
 * meaning: a row whose name and lookup differ cannot be wired up. BuildPlayerLevel builds the
 * reward panel before the level-up button, because the button's component needs a pointer to it.
 */
#include "game/content/UpgradeScreen.h"

#include <string>

#include "engine/render/ShapePicture.h"
#include "game/content/UiKit.h"
#include "game/economy/DataType.h"
#include "game/economy/DecorationRowUI.h"
#include "game/economy/ExpBarUI.h"
#include "game/economy/LevelTextUI.h"
#include "game/economy/LevelUpBtnUI.h"
#include "game/economy/LevelUpRewardPanel.h"
#include "game/economy/LockUpgradeUI.h"
#include "game/economy/UpgradeBtnUI.h"

namespace {

using namespace gw::sdf;
using uikit::Place;
namespace color = uikit::color;
using Object = gw::SceneObject;

constexpr glm::vec4 kOutline = color::kInk;
constexpr glm::vec4 kSubtle{0.42f, 0.44f, 0.5f, 1.0f};
constexpr glm::vec4 kRowFace{1.0f, 1.0f, 1.0f, 1.0f};

// The row icons: a badge with a picture of what the upgrade improves.
Picture Badge(glm::vec4 back) {
    Picture badge(128, Ink{kOutline, 0.06f});
    // The coloured disc goes over a larger ink disc, so a rim 0.97 - 0.88 = 0.09 wide stays
    // visible. Painted in the other order, the ink would cover the colour.
    badge.Fill(Circle({0, 0}, 0.97f), kOutline).Fill(Circle({0, 0}, 0.88f), back);
    return badge;
}

gw::SpriteRef SpeedIcon() {
    // A function static: the picture is painted on the first call and later calls return the same
    // sprite. The other icon functions work the same way.
    static const gw::SpriteRef sprite = Badge(color::kBlue)
                                            .Inked(Polygon({{0.12f, 0.7f},
                                                            {-0.38f, -0.05f},
                                                            {-0.02f, -0.05f},
                                                            {-0.16f, -0.7f},
                                                            {0.38f, 0.12f},
                                                            {0.02f, 0.12f}}),
                                                   color::kGold, 0.07f)
                                            .Make("speed upgrade");
    return sprite;
}

gw::SpriteRef PayIcon() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 rim{0.85f, 0.55f, 0.08f, 1.0f};
        const Shape coin = Circle({-0.12f, -0.08f}, 0.5f);
        // The arrow is symmetric about x = 0.42: the head runs from 0.06 to 0.78 and the shaft
        // from 0.28 to 0.56.
        const Shape up = Polygon({{0.42f, 0.72f},
                                  {0.78f, 0.3f},
                                  {0.56f, 0.3f},
                                  {0.56f, -0.2f},
                                  {0.28f, -0.2f},
                                  {0.28f, 0.3f},
                                  {0.06f, 0.3f}});
        // Painting order gives the depth. The coin is laid down in the rim colour and again in
        // gold, shrunk by 0.12 from radius 0.5 to 0.38, which leaves a ring; the arrow comes last
        // so that it overlaps the coin.
        return Badge(color::kGreen)
            .Inked(coin, rim, 0.07f)
            .Fill(Grown(coin, -0.12f), color::kGold)
            .Fill(Box({-0.12f, -0.08f}, {0.06f, 0.22f}, 0.03f), rim)
            .Inked(up, color::kWhite)
            .Make("pay upgrade");
    }();
    return sprite;
}

gw::SpriteRef OfflineIcon() {
    // The moon is a disc of radius 0.55 with a smaller disc, shifted towards positive x and y, cut
    // out of it; what remains is the crescent on the opposite side.
    static const gw::SpriteRef sprite =
        Badge({0.3f, 0.32f, 0.62f, 1.0f})
            .Inked(Subtract(Circle({-0.05f, 0.0f}, 0.55f), Circle({0.22f, 0.16f}, 0.46f)),
                   color::kGold)  // the moon
            .Fill(Circle({0.42f, -0.3f}, 0.09f), color::kWhite)
            .Fill(Circle({0.5f, 0.5f}, 0.06f), color::kWhite)
            .Fill(Circle({0.15f, -0.58f}, 0.05f), color::kWhite)
            .Make("offline upgrade");
    return sprite;
}

gw::SpriteRef EarnersIcon() {
    // The coin and the pot are painted after the stem to hide its ends: the stem runs from y =
    // -0.35 to 0.2, while the pot's top edge is at -0.3 and the coin reaches down to 0.38 - 0.27 =
    // 0.11.
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 leaf{0.3f, 0.7f, 0.3f, 1.0f}, pot{0.82f, 0.45f, 0.28f, 1.0f};
        return Badge(color::kOrange)
            .Inked(Segment({0.0f, -0.35f}, {0.0f, 0.2f}, 0.06f), leaf, 0.05f)  // stem
            .Inked(Union(Circle({-0.25f, 0.0f}, 0.2f), Circle({0.25f, -0.05f}, 0.2f)), leaf, 0.05f)
            .Inked(Circle({0.0f, 0.38f}, 0.27f), color::kGold)  // coin
            .Inked(Polygon({{-0.38f, -0.3f}, {0.38f, -0.3f}, {0.28f, -0.72f}, {-0.28f, -0.72f}}),
                   pot, 0.05f)
            .Make("earners upgrade");
    }();
    return sprite;
}

gw::SpriteRef DecorIcon() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 leaf{0.3f, 0.7f, 0.3f, 1.0f}, trunk{0.55f, 0.36f, 0.2f, 1.0f};
        // The crown is painted after the trunk, so it covers the trunk's upper end.
        return Badge(color::kGreen)
            .Inked(Box({0.0f, -0.35f}, {0.08f, 0.3f}, 0.02f), trunk, 0.05f)
            .Inked(Circle({0.0f, 0.12f}, 0.4f), leaf, 0.06f)
            .Fill(Circle({-0.14f, 0.22f}, 0.08f), color::kGold)
            .Fill(Circle({0.16f, 0.02f}, 0.07f), color::kRed)
            .Make("decoration upgrade");
    }();
    return sprite;
}

// What differs from one row to the next; the layout itself is fixed in BuildRow.
struct RowLook {
    // Read by the callers, to name the row and set up its component; BuildRow goes by its `kind`
    // argument instead.
    DataType type;
    const char* title;
    const char* line;  // what the kind does
    bool countBadge;   // the attribute is a count shown on the icon (the lockable row writes it)
    // A function rather than a sprite, so the table can be written down without painting anything;
    // BuildRow calls it when it places the icon.
    gw::SpriteRef (*icon)();
};

// Pointers to the widgets of a row just built, for the caller to copy into that row's component.
// The same slots serve different components, so a name here need not match the field it ends up
// in.
struct RowWidgets {
    gw::Text* level = nullptr;
    gw::Text* price = nullptr;
    gw::Text* attribute = nullptr;
    gw::Button* button = nullptr;
    gw::SceneObject* coin = nullptr;
};

// One row: the icon, the name and what it does, the level, and the button with the price;
// its widgets are named after `kind`.
RowWidgets BuildRow(Object* rows, const RowLook& look, float y, const std::string& priceName,
                    const std::string& kind) {
    // The panel is the row's root and is named `kind` alone; the callers look it up under that
    // name to attach the component.
    gw::Image* face = uikit::MakePanel(rows, kind, Place{{0, y}, {900, 128}}, kRowFace, 30.0f);
    face->shadowOffset = {0, -4};
    face->outlineWidth = 3.0f;
    face->raycastTarget = false;
    Object* row = &face->Object();
    uikit::MakeImage(row, "Icon", Place{{-380, 0}, {104, 104}}, color::kWhite, look.icon());
    // Title and line share the centre -135 and the width 360, so both start at x = -315, just
    // right of the icon, whose edge is at -380 + 52 = -328.
    uikit::MakeText(row, "Title", look.title, Place{{-135, 26}, {360, 56}}, 40.0f, color::kInk,
                    gw::Text::Align::MiddleLeft);
    RowWidgets w;
    // Without a count badge this line is itself the attribute text: it takes the attribute's name
    // and goes to the component, which may replace the words given here. With a badge it is a
    // plain caption, and the attribute is a text of its own.
    gw::Text* line =
        uikit::MakeText(row, look.countBadge ? "Line" : "attributeText" + kind, look.line,
                        Place{{-135, -28}, {360, 50}}, 28.0f, kSubtle, gw::Text::Align::MiddleLeft);
    line->bold = false;
    w.attribute = line;
    if (look.countBadge) {
        // The count sits across the icon's lower right corner, at (-328, -52): this box spans x
        // from -380 to -310 and y from -60 to -12. It is made after the icon and given an ink
        // outline to stand out against the picture.
        w.attribute = uikit::MakeText(row, "attributeText" + kind, "", Place{{-345, -36}, {70, 48}},
                                      40.0f, color::kWhite);
        w.attribute->outlineWidth = 5.0f;
        w.attribute->outlineColor = color::kInk;
    }
    w.level = uikit::MakeText(row, "levelText" + kind, "", Place{{115, 0}, {150, 110}}, 32.0f,
                              color::kBlue);
    w.button = uikit::MakeButton(row, "upgradeBtn" + kind, "", Place{{330, 0}, {220, 100}},
                                 color::kOrange);
    w.coin = &uikit::MakeCoin(&w.button->Object(), "Coin", Place{{-66, 2}, {48, 48}})->Object();
    // The prefix is a parameter because the components call their price field by different names,
    // priceText or coinValueText, and the widget is named after the field. Like the coin, the
    // price is a child of the button and so moves with it.
    w.price = uikit::MakeText(&w.button->Object(), priceName + kind, "", Place{{26, 4}, {150, 80}},
                              36.0f, color::kWhite);
    // A long price must stay on one line beside the coin.
    w.price->wrap = false;
    w.price->outlineWidth = 4.0f;
    w.price->outlineColor = color::kInk;
    return w;
}

}  // namespace

void BuildUpgradeRows(gw::SceneObject& rows) {
    const RowLook plain[] = {
        {DataType::SpeedData, "Earner speed", "Earners grow faster", false, SpeedIcon},
        {DataType::PriceData, "Earner pay", "Each earner pays more", false, PayIcon},
        {DataType::OfflineData, "Offline earnings", "More coins while away", false, OfflineIcon}};
    // Rows are 128 high and 140 apart, which leaves a gap of 12. The three plain rows stand at
    // 210, 70 and -70; y is then -210 for the earners, and the decorations go to -350.
    float y = 210.0f;
    for (const RowLook& look : plain) {
        RowWidgets w = BuildRow(&rows, look, y, "priceText", std::string(DataTypeName(look.type)));
        // BuildRow has just made this node under the same name; the result is used unchecked, so
        // the two names have to agree.
        auto* ui = rows.FindChild(DataTypeName(look.type))->Add<UpgradeBtnUI>();
        ui->dataType = look.type;
        ui->levelText = w.level;
        ui->priceText = w.price;
        ui->priceCoin = w.coin;
        ui->attributeText = w.attribute;
        ui->button = w.button;
        y -= 140.0f;
    }
    // The earners are bought open once the fifth level is: locked until then.
    const RowLook earners{DataType::EarningObjectData, "More earners", "One more coin plant", true,
                          EarnersIcon};
    RowWidgets w =
        BuildRow(&rows, earners, y, "coinValueText", std::string(DataTypeName(earners.type)));
    // The literal must equal what DataTypeName returns for earners.type, since the row was named
    // from that.
    auto* ui = rows.FindChild("EarningObjectData")->Add<LockUpgradeUI>();
    ui->levelText = w.level;
    ui->coinValueText = w.price;
    ui->priceCoin = w.coin;
    ui->attributeText = w.attribute;
    ui->upgradeBtn = w.button;

    // The town's decorations, once its buildings stand: the next one, its bonus, its price,
    // and how many stand in the level's place.
    const RowLook decor{DataType::PriceData, "Town decorations", "", false, DecorIcon};
    // This row has no data type of its own to be named after, so its kind is the plain word
    // "Decor".
    RowWidgets d = BuildRow(&rows, decor, y - 140.0f, "priceText", "Decor");
    auto* row = rows.FindChild("Decor")->Add<DecorationRowUI>();
    row->titleText = rows.FindChild("Decor/Title")->Get<gw::Text>();
    // Renamed only after the lookup by the path "Decor/Title" above; the other way round, that
    // path would no longer lead anywhere. The renames below give the generic widgets the names of
    // the fields they fill here: the attribute becomes the bonus and the level becomes the count.
    row->titleText->Object().SetName("decorTitleText");
    row->bonusText = d.attribute;
    row->bonusText->Object().SetName("decorBonusText");
    row->countText = d.level;
    row->countText->Object().SetName("decorCountText");
    row->priceText = d.price;
    row->priceText->Object().SetName("decorPriceText");
    row->priceCoin = d.coin;
    row->button = d.button;
    d.button->Object().SetName("decorBtn");
}

void BuildPlayerLevel(gw::SceneObject& menu, gw::SceneObject& canvas) {
    // The reward panel of a full level, over everything.
    Object* panelRoot = uikit::MakeFill(&canvas, "levelUpRewardPanel");
    // The veil is made before the sheet, so the sheet is the later child and lies over it.
    uikit::MakeVeil(panelRoot);
    gw::Image* sheet =
        uikit::MakePanel(panelRoot, "Panel", Place{{0, 0}, {860, 820}}, color::kCream);
    uikit::PopInPanel(panelRoot, &sheet->Object());
    Object* p = &sheet->Object();
    gw::Image* ribbon =
        uikit::MakePanel(p, "Ribbon", Place{{0, 360}, {700, 150}}, color::kBlue, 50.0f);
    uikit::MakeText(&ribbon->Object(), "Title", "Level up!", Place{{0, 0}, {660, 130}}, 80.0f,
                    color::kWhite)
        ->outlineWidth = 6.0f;
    uikit::MakeStar(p, "Star", Place{{0, 170}, {200, 200}});
    uikit::MakeCoin(p, "Coin", Place{{-120, 0}, {110, 110}});
    gw::Text* coins = uikit::MakeText(p, "levelUpCoinText", "0", Place{{110, 0}, {300, 120}}, 90.0f,
                                      color::kOrange, gw::Text::Align::MiddleLeft);
    gw::Button* thrice = uikit::MakeButton(p, "levelUpCollect3Btn", "Collect x3",
                                           Place{{0, -170}, {560, 150}}, color::kOrange, 64.0f);
    gw::Button* once = uikit::MakeButton(p, "levelUpCollectBtn", "Collect",
                                         Place{{0, -320}, {380, 110}}, color::kGreen, 52.0f);
    // The component sits on the panel's root, above the buttons that call it. The listeners below
    // capture it as a raw pointer, so it has to live as long as they do.
    auto* reward = panelRoot->Add<LevelUpRewardPanel>();
    reward->coinValueText = coins;
    once->AddListener(reward, "OnCloseBtnClick", [reward] { reward->OnCloseBtnClick(); });
    thrice->AddListener(reward, "OnVideoBtnClick", [reward] { reward->OnVideoBtnClick(); });
    // Hidden once it is complete; the panel stays out of sight until it is asked for.
    uikit::Hidden(panelRoot);

    // The level, under the coin label: a text over a bar while stars come in, and the
    // level-up button in their place once the level is full.
    Object* block =
        uikit::MakeNode(&menu, "PlayerLevel", uikit::AtTopRight({-215, -165}, {330, 110}));
    gw::Text* text = uikit::MakeText(block, "playerLevelText", "Guard rank 1",
                                     Place{{20, 22}, {290, 56}}, 40.0f, color::kWhite);
    text->outlineWidth = 5.0f;
    text->outlineColor = color::kInk;
    text->Object().Add<LevelTextUI>();
    // The rank's badge, beside the rank and shown with it.
    gw::Image* badge = uikit::MakeStar(&text->Object(), "playerRankBadge",
                                       Place{{-172, 0}, {64, 64}}, color::kGold);
    badge->raycastTarget = false;
    // The bar hangs under the text, so the two show and hide together.
    gw::Image* bar = uikit::MakeFillBar(&text->Object(), "expBarTrack", Place{{0, -50}, {300, 34}},
                                        color::kShade, color::kGold);
    // The bar goes by the name expBar from here on, matching its component rather than the name it
    // was made with.
    bar->Object().SetName("expBar");
    bar->Object().Add<ExpBarUI>();
    // The button is centred on the block and covers the area of the text and the bar, so they are
    // not meant to show at the same time.
    gw::Button* up = uikit::MakeButton(block, "levelUpBtn", "LEVEL UP!", Place{{0, 0}, {320, 100}},
                                       color::kGreen, 48.0f);
    auto* upUi = up->Object().Add<LevelUpBtnUI>();
    // This link is the reason the reward panel is built first.
    upUi->levelUpRewardPanel = reward;
}
