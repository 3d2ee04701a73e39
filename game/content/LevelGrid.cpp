/*
 * Fills the level panel with a vertically scrolling grid, four cells to a row. The built-in levels
 * come first and the level files carry on their numbering, both with the same position arithmetic.
 * Each cell that can be played gets a select component holding the star images it works with,
 * while a broken file's cell only shows its reason. All cells append their rectangle to the
 * centring component in number order, so entry N - 1 of its list is cell N.
 */
#include "game/content/LevelGrid.h"

#include <string>

#include "engine/ui/ScrollView.h"
#include "game/content/UiKit.h"
#include "game/content/choice/PixelArt.h"
#include "game/core/LevelTable.h"
#include "game/core/UIManager.h"
#include "game/levels/LevelFileSelect.h"
#include "game/levels/LevelSelect.h"
#include "game/levels/ScrollCenterOnItem.h"

namespace {

using glm::vec2;
using glm::vec4;
using uikit::Place;

constexpr int kColumns = 4;
constexpr float kCell = 190.0f;
constexpr float kGap = 20.0f;
// Rows step by 220 and columns by 210: a row leaves 10 more than the gap.
constexpr float kRow = kCell + kGap + 10.0f;

// The order matters: CellSprite uses the value as an index into its list of names.
enum class CellLook { Open, Locked, Broken };

// Paints a new picture at each call, so the grid builder calls it once per look and passes the
// result to all cells.
gw::SpriteRef CellSprite(CellLook look) {
    using namespace pixelart;
    Picture p(128);
    // Later shapes cover earlier ones: first a shadow set slightly low, then the inked body, then
    // a pale gloss along the top.
    p.Fill(Box({0.0f, -0.06f}, {0.92f, 0.9f}, 0.24f), vec4(0.0f, 0.0f, 0.0f, 0.25f));
    // Locked and broken cells share the grey body; only the padlock below tells the pictures
    // apart.
    p.Inked(Box({0.0f, 0.02f}, {0.9f, 0.9f}, 0.22f),
            look == CellLook::Open ? vec4(1.0f, 0.72f, 0.25f, 1.0f) : vec4(0.7f, 0.72f, 0.76f, 1.0f),
            0.06f);
    p.Fill(Box({0.0f, 0.45f}, {0.78f, 0.3f}, 0.18f), vec4(1.0f, 1.0f, 1.0f, 0.25f));
    if (look == CellLook::Locked) {
        // A small padlock where an open level shows its stars; the number stays readable.
        const vec4 steel{0.45f, 0.47f, 0.52f, 1.0f};
        p.Inked(Arc({0.0f, -0.5f}, 0.15f, 0.0f, 180.0f, 0.05f), steel, 0.035f);
        p.Inked(Box({0.0f, -0.66f}, {0.24f, 0.17f}, 0.05f), {1.0f, 0.8f, 0.25f, 1.0f}, 0.035f);
        p.Fill(Circle({0.0f, -0.63f}, 0.05f), kInk);
    }
    const char* names[] = {"level cell", "level cell locked", "level cell broken"};
    return p.Make(names[static_cast<int>(look)]);
}

// The badge of a choice level: a speech bubble with a question mark.
gw::SpriteRef ChoiceBadgeSprite() {
    using namespace pixelart;
    // Painted when the first choice level's cell is built, then shared by the others.
    static const gw::SpriteRef sprite = [] {
        Picture p(96);
        const vec4 purple{0.58f, 0.36f, 0.9f, 1.0f};
        // Bubble and tail are joined before inking, so the outline runs round both and draws no
        // line between them.
        p.Inked(Union(Circle({0.0f, 0.1f}, 0.72f),
                      Polygon({{-0.45f, -0.3f}, {-0.62f, -0.9f}, {0.05f, -0.5f}})),
                purple, 0.08f);
        p.Fill(Arc({0.0f, 0.3f}, 0.24f, -60.0f, 180.0f, 0.1f), vec4(1.0f));
        p.Fill(Segment({0.12f, 0.09f}, {0.0f, -0.05f}, 0.1f), vec4(1.0f));
        p.Fill(Circle({0.0f, -0.33f}, 0.1f), vec4(1.0f));
        return p.Make("choice level badge");
    }();
    return sprite;
}

// Builds the cell of a built-in level, counted from 1. It starts with the unlocked picture and
// hidden stars; LevelSelect receives both pictures, the level panel and the stars, which is all it
// needs to show the level's state.
void BuildCell(gw::SceneObject& content, UIManager& ui, int level, bool choice,
               ScrollCenterOnItem& centring, const gw::SpriteRef& unlocked,
               const gw::SpriteRef& locked) {
    // Level 6 gives column 1, row 1, so its centre is at x = 20 + 210 + 95 = 325 and y = -(20 +
    // 220) - 95 = -335. Y is negative because the cell is anchored to the content's top left
    // corner.
    const int column = (level - 1) % kColumns, row = (level - 1) / kColumns;
    const vec2 at{kGap + column * (kCell + kGap) + kCell * 0.5f,
                  -(kGap + row * kRow) - kCell * 0.5f};
    gw::Image* image = uikit::MakeImage(&content, "Level (" + std::to_string(level) + ")",
                                        Place{at, {kCell, kCell}, {0.0f, 1.0f}, {0.5f, 0.5f}},
                                        uikit::color::kWhite, unlocked);
    image->raycastTarget = true;  // the cell takes its taps
    gw::SceneObject& cell = image->Object();
    cell.Add<gw::Button>();
    // Dimmed under the number that an open level shows, and covered by it: a locked cell
    // still says which level it is.
    uikit::MakeText(&cell, "LockedNum_Text", std::to_string(level), Place{{0, 18}, {kCell, 110}},
                    80.0f, vec4(0.38f, 0.4f, 0.46f, 1.0f));
    gw::Text* number = uikit::MakeText(&cell, "LevelNum_Text", std::to_string(level),
                                       Place{{0, 18}, {kCell, 110}}, 80.0f, uikit::color::kWhite);
    number->outlineWidth = 5.0f;
    number->outlineColor = pixelart::kInk;
    // The badge's centre is 62 from the cell's and its half size is 38, so it reaches 100 and juts
    // 5 past the cell's corner.
    if (choice)
        uikit::MakeImage(&cell, "ChoiceBadge", Place{{62, 62}, {76, 76}}, uikit::color::kWhite,
                         ChoiceBadgeSprite());

    auto* select = cell.Add<LevelSelect>();
    select->unlockSprite = unlocked;
    select->lockSprite = locked;
    select->levelPanel = ui.levelPanel;
    // The stars on a dark strip of their own, so that they read on the cell's colour: won
    // ones filled gold with their outline, the others empty grey outlines.
    gw::Image* row3 = uikit::MakePanel(&cell, "Star", Place{{0, -50}, {176, 60}},
                                       vec4(0.12f, 0.1f, 0.16f, 0.45f), 30.0f);
    row3->outlineWidth = 0.0f;
    row3->shadowOffset = {0.0f, 0.0f};
    // The strip and its stars let taps through, so that a press on them still reaches the cell.
    row3->raycastTarget = false;
    for (int i = 0; i < 3; ++i) {
        const vec2 spot{-54.0f + 54.0f * i, 0.0f};
        uikit::MakeImage(&row3->Object(), "Slot " + std::to_string(i + 1), Place{spot, {54, 54}},
                         uikit::color::kWhite, uikit::EmptyStarSprite())
            ->raycastTarget = false;
        // Slightly larger than the slot (58 against 54) and made after it, so a won star hides the
        // grey outline completely.
        gw::Image* lit = uikit::MakeStar(&row3->Object(), "Star " + std::to_string(i + 1),
                                         Place{spot, {58, 58}}, vec4(1.0f, 0.86f, 0.12f, 1.0f));
        lit->raycastTarget = false;
        // Stars are stored from left to right and start hidden, leaving the empty slots in view.
        select->stars.push_back(uikit::Hidden(lit));
    }
    centring.levelGrid.push_back(cell.Get<gw::RectTransform>());
}

// A level file's cell: the number it has in the grid, the file's name under it and its
// stars; a broken file's cell is greyed without a padlock (nothing unlocks it), with a "!"
// and the reason in small print where the stars would be.
void BuildFileCell(gw::SceneObject& content, int number, const GridFile& file,
                   ScrollCenterOnItem& centring, const gw::SpriteRef& unlocked,
                   const gw::SpriteRef& brokenLook) {
    // The same arithmetic as in BuildCell; the two must change together or the file cells will no
    // longer line up with the levels before them.
    const int column = (number - 1) % kColumns, row = (number - 1) / kColumns;
    const vec2 at{kGap + column * (kCell + kGap) + kCell * 0.5f,
                  -(kGap + row * kRow) - kCell * 0.5f};
    // An empty fault is what marks a file as playable.
    const bool broken = !file.fault.empty();
    gw::Image* image = uikit::MakeImage(&content, "Level (" + std::to_string(number) + ")",
                                        Place{at, {kCell, kCell}, {0.0f, 1.0f}, {0.5f, 0.5f}},
                                        uikit::color::kWhite, broken ? brokenLook : unlocked);
    image->raycastTarget = true;
    gw::SceneObject& cell = image->Object();
    gw::Text* mark = uikit::MakeText(&cell, "LevelNum_Text", broken ? "!" : std::to_string(number),
                                     Place{{0, broken ? 45.0f : 30.0f}, {kCell, 100}}, 72.0f,
                                     uikit::color::kWhite);
    mark->outlineWidth = 5.0f;
    mark->outlineColor = pixelart::kInk;
    // Relies on the name ending in the five characters of the extension. For a shorter name the
    // subtraction wraps to a huge count, and substr then returns the whole name.
    const std::string title = file.name.substr(0, file.name.size() - 5);  // without ".json"
    // Up to 14 characters are shown whole; a title of 15 or more keeps its first 12 and gets three
    // dots.
    uikit::MakeText(&cell, "levelFileName (" + std::to_string(number) + ")",
                    title.size() > 14 ? title.substr(0, 12) + "..." : title,
                    Place{{0, broken ? -2.0f : -22.0f}, {kCell - 10, 40}}, 28.0f, pixelart::kInk);
    if (broken) {
        // The reason without the file's name, which the cell shows above it.
        const std::string prefix = file.name + ": ";
        // rfind from position 0 matches only at the very start. For "a.json" the fault "a.json: no
        // rule" becomes "no rule", while a fault without the prefix is shown unchanged.
        const std::string reason =
            file.fault.rfind(prefix, 0) == 0 ? file.fault.substr(prefix.size()) : file.fault;
        gw::Text* why =
            uikit::MakeText(&cell, "brokenReason (" + std::to_string(number) + ")", reason,
                            Place{{0, -55}, {kCell - 14, 76}}, 17.0f, vec4(0.6f, 0.1f, 0.1f, 1.0f));
        why->bold = false;  // four lines of small print fit the cell
    } else {
        // Only a playable file gets the select component and a button, so a broken cell has
        // nothing to answer a tap.
        auto* select = cell.Add<LevelFileSelect>();
        select->fileName = file.name;
        gw::Button* button = cell.Add<gw::Button>();
        // The captured pointer belongs to a component on the same cell as the button.
        button->AddListener(select, "OnClick", [select] { select->OnClick(); });
        gw::SceneObject* row3 = uikit::MakeNode(&cell, "Star", Place{{0, -62}, {150, 44}});
        for (int i = 0; i < 3; ++i) {
            const vec2 spot{-44.0f + 44.0f * i, 0.0f};
            uikit::MakeStar(row3, "Slot " + std::to_string(i + 1), Place{spot, {38, 38}},
                            vec4(0.0f, 0.0f, 0.0f, 0.3f))
                ->raycastTarget = false;
            gw::Image* lit =
                uikit::MakeStar(row3, "Star " + std::to_string(i + 1), Place{spot, {38, 38}});
            lit->raycastTarget = false;
            select->stars.push_back(uikit::Hidden(lit));
        }
    }
    // Broken cells are listed too, since skipping one would shift the index of those after it.
    centring.levelGrid.push_back(cell.Get<gw::RectTransform>());
}

}  // namespace

// Builds from the outside in: scroll view, masked viewport, content, scroll track, then the cells.
// Without a level panel it does nothing. It adds new objects at each call and does not look for an
// earlier grid.
void BuildLevelGrid(UIManager& ui, const LevelTable& levels, const std::vector<GridFile>& files) {
    const int levelCount = levels.Count() + static_cast<int>(files.size());
    gw::SceneObject* panel = ui.levelPanel.Get();
    if (!panel) return;
    gw::SceneObject* area = panel->FindChild("Panel/Grid");
    if (!area) area = panel;

    gw::SceneObject* scroller = uikit::MakeFill(area, "Scroll");
    auto* view = scroller->Add<gw::ScrollView>();
    gw::SceneObject* viewport = uikit::MakeFill(scroller, "Viewport");
    viewport->Add<gw::RectMask>();
    // A clear image takes the drags between the cells.
    gw::Image* backdrop =
        uikit::MakeImage(viewport, "Backdrop", Place{{0, 0}, {0, 0}}, uikit::color::kClear);
    // Made before the content, the backdrop lies behind the cells and gets only the presses that
    // miss them.
    backdrop->raycastTarget = true;
    backdrop->Object().Get<gw::RectTransform>()->Stretch();
    // Rounds up, so 9 cells need (9 + 3) / 4 = 3 rows.
    const int rows = (levelCount + kColumns - 1) / kColumns;
    // Four columns with a gap on both sides make 4 * 210 + 20 = 860. The track below uses half of
    // this, 430 + 14 = 444, to stand just right of the cells.
    const float width = kColumns * (kCell + kGap) + kGap;
    // Anchor and pivot are both at the top centre, so the content grows downwards and the first
    // row starts at the top; three rows make it 680 high.
    gw::SceneObject* content =
        uikit::MakeNode(viewport, "Content",
                        Place{{0, 0}, {width, rows * kRow + kGap}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    view->viewport = viewport->Get<gw::RectTransform>();
    view->content = content->Get<gw::RectTransform>();
    view->horizontal = false;
    view->vertical = true;

    // Beside the cells, a track whose thumb shows how far down the list is.
    gw::Image* track =
        uikit::MakePanel(area, "ScrollTrack", Place{{width * 0.5f + 14.0f, 0}, {12, 1020}},
                         vec4(0.0f, 0.0f, 0.0f, 0.12f), 6.0f);
    track->outlineWidth = 0.0f;
    track->shadowOffset = {0, 0};
    track->raycastTarget = false;
    gw::Image* thumb = uikit::MakePanel(&track->Object(), "ScrollThumb", Place{{0, 0}, {12, 200}},
                                        vec4(1.0f, 0.62f, 0.16f, 1.0f), 6.0f);
    thumb->outlineWidth = 0.0f;
    thumb->shadowOffset = {0, 0};
    // Neither track nor thumb takes presses: the bar shows the position, and dragging is left to
    // the view.
    thumb->raycastTarget = false;
    auto* bar = track->Object().Add<gw::ScrollBar>();
    bar->view = view;
    bar->thumb = thumb->Object().Get<gw::RectTransform>();

    // Must exist before the cells, which add themselves to its list as they are built.
    auto* centring = panel->Add<ScrollCenterOnItem>();
    const gw::SpriteRef unlocked = CellSprite(CellLook::Open);
    const gw::SpriteRef locked = CellSprite(CellLook::Locked);
    for (int level = 1; level <= levels.Count(); ++level)
        BuildCell(*content, ui, level, levels.IsChoice(level), *centring, unlocked, locked);
    // Painted only when there are files; otherwise the empty reference goes unused, as the loop
    // below does not run.
    const gw::SpriteRef broken = files.empty() ? gw::SpriteRef{} : CellSprite(CellLook::Broken);
    // With 30 built-in levels the first file becomes number 31.
    for (size_t i = 0; i < files.size(); ++i)
        BuildFileCell(*content, levels.Count() + 1 + static_cast<int>(i), files[i], *centring,
                      unlocked, broken);
}
