/*
 * Lays out the album's button, panel and notice strip in code, and fills the panel one page at a
 * time. BuildAlbumScreen makes the widgets and hands them to an AlbumPanel as refs; its buttons
 * then lead to Open, Close and Turn, and both opening and turning end in ShowPage. ShowPage reads
 * the album's progress afresh on each call, builds a figure for each visible photo under a
 * temporary studio object, and takes its portrait. The studio must be cleared whenever a page is
 * replaced or the panel goes away.
 */
#include "game/content/AlbumScreen.h"

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Portraits.h"
#include "engine/render/ShapePicture.h"
#include "engine/scene/Scene.h"
#include "game/content/Album.h"
#include "game/content/IdPhotos.h"
#include "game/content/UiKit.h"
#include "game/content/VisitorLook.h"
#include "game/core/FaceManager.h"
#include "game/core/PlayerController.h"
#include "game/economy/CoinManager.h"

namespace {

using uikit::Place;
namespace color = uikit::color;
using Object = gw::SceneObject;

// An unfound photo gets this near-black instead of white, so its subject is still drawn but kept
// dark.
constexpr glm::vec4 kUnfound{0.16f, 0.17f, 0.22f, 1.0f};
constexpr glm::vec3 kStudio{0.0f, -300.0f, 0.0f};  // under the ground, out of every view

// A closed book with a star on its cover.
gw::SpriteRef BookSprite() {
    using namespace gw::sdf;
    // Drawn on the first call and kept; later calls share the same sprite.
    static const gw::SpriteRef sprite =
        Picture(128, Ink{color::kInk, 0.06f})
            .Inked(Box({0.05f, 0.0f}, {0.5f, 0.62f}, 0.08f), {0.86f, 0.3f, 0.26f, 1.0f}, 0.07f)
            .Fill(Box({-0.38f, 0.0f}, {0.07f, 0.62f}, 0.02f), {0.62f, 0.18f, 0.16f, 1.0f})
            .Inked(Box({0.12f, -0.7f}, {0.4f, 0.06f}, 0.02f), color::kWhite, 0.04f)
            .Make("album book");
    return sprite;
}

// The look a cell shows: the visitor itself on a level's page; on a kind's page the
// first visitor found who shows it, or the first who does.
const VisitorLook& CellLook(const AlbumEntry& entry) {
    // The order of the ids decides: with visitors 3, 11 and 20 and only 11 and 20 found, the cell
    // shows 11; with none found it shows 3.
    for (int id : entry.visitors)
        if (Album::Found(id)) return Album::Looks()[static_cast<size_t>(id)];
    // Needs an entry with at least one visitor: front() of an empty list is undefined.
    return Album::Looks()[static_cast<size_t>(entry.visitors.front())];
}

}  // namespace

void AlbumPanel::OnCreate() {
    // A ref still empty when this runs is skipped without any error and its button gets no
    // listener, so the refs have to be filled first.
    const auto wire = [this](const gw::Ref<gw::Button>& button, const char* name, auto call) {
        if (gw::Button* b = button.Get()) b->AddListener(this, name, call);
    };
    wire(openBtn, "Open", [this] { Open(); });
    wire(backBtn, "Close", [this] { Close(); });
    wire(prevBtn, "TurnBack", [this] { Turn(-1); });
    wire(nextBtn, "TurnOn", [this] { Turn(1); });
}

// The studio is created through the scene, not under the panel, so disabling this component would
// otherwise leave its figures standing.
void AlbumPanel::OnDisable() {
    ClearStudio();
}

// The page number survives closing, so the album reopens where it was left; the photos are taken
// again because Close destroyed their figures.
void AlbumPanel::Open() {
    if (gw::SceneObject* p = panel.Get()) p->SetActive(true);
    ShowPage();
}

void AlbumPanel::Close() {
    if (gw::SceneObject* p = panel.Get()) p->SetActive(false);
    ClearStudio();
}

void AlbumPanel::Turn(int by) {
    const int pages = static_cast<int>(Album::Pages().size());
    if (pages == 0) return;
    // The remainder of a negative number is negative in C++, hence the second one: with 29 pages,
    // turning back from page 0 gives -1, then 28; turning on from 28 gives 0.
    page = ((page + by) % pages + pages) % pages;
    ShowPage();
}

// The ref is emptied as well, so a repeated call, such as Close followed by OnDisable, does
// nothing.
void AlbumPanel::ClearStudio() {
    if (gw::SceneObject* s = studio_.Get()) s->Destroy();
    studio_ = nullptr;
}

void AlbumPanel::ShowPage() {
    const auto& pages = Album::Pages();
    if (pages.empty()) return;
    // `page` is public and may hold anything. The empty table has to be ruled out first, since its
    // upper bound would be -1, below the lower one.
    page = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
    const AlbumPage& p = pages[static_cast<size_t>(page)];
    const int found = Album::FoundCount(p);
    const int count = static_cast<int>(p.entries.size());
    if (gw::Text* t = pageText.Get()) t->text = p.title;
    if (gw::Text* t = countText.Get())
        t->text = std::to_string(found) + "/" + std::to_string(count) + " found";
    if (gw::Text* t = pageNumText.Get())
        t->text = "Page " + std::to_string(page + 1) + " of " + std::to_string(pages.size());
    if (gw::Text* t = rewardText.Get()) {
        const std::string amount = CoinManager::BigToString(gw::BigInt(Album::Reward(p)));
        // The paid bit decides, not the count: a page with everything found but its bit unset
        // still shows the offer.
        t->text = Album::Paid(page) ? "Page complete: paid" : "Complete the page: + " + amount;
    }

    // The photos are taken of figures built for this page only.
    ClearStudio();
    gw::SceneObject* studio = GetScene().CreateObject("AlbumStudio");
    studio->SetLocalPosition(kStudio);
    studio_ = studio;
    const FaceManager* faces = FaceManager::instance.Get();
    // Cells past the page's entries are switched off: with five entries, cells 5 to 7 hide.
    // Entries past the last cell are not shown, though the count includes them.
    for (int i = 0; i < kCells; ++i) {
        gw::SceneObject* cell = cells[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        cell->SetActive(i < count);
        if (i >= count) continue;
        const AlbumEntry& entry = p.entries[static_cast<size_t>(i)];
        const bool isFound = Album::Found(entry);
        if (gw::Text* label = labels[static_cast<size_t>(i)].Get())
            label->text = isFound ? entry.label : "?";
        gw::Image* photo = photos[static_cast<size_t>(i)].Get();
        if (!photo) continue;
        gw::SceneObject* figure =
            BuildVisitorFigure(*studio, "Subject " + std::to_string(i), CellLook(entry));
        // Spaced out along x, from 0 for the first cell to 28 for the eighth, so that subjects do
        // not stand inside one another.
        figure->SetLocalPosition({4.0f * static_cast<float>(i), 0.0f, 0.0f});
        figure->SetActive(true);
        // Each subject gets the first face material, whatever its cell. Without a face manager, a
        // material or that slot on the mesh, the figure keeps the face it was built with.
        auto* body = figure->GetInChildren<gw::MeshRenderer>(true);
        if (body && faces && !faces->faceMaterials.empty() &&
            body->SlotCount() > PlayerController::kFaceSlot)
            body->Slot(PlayerController::kFaceSlot).CopyPropertiesFrom(faces->faceMaterials[0]);
        photo->sprite = gw::Portraits().Take(*figure, IdPhotoShot());
        photo->color = isFound ? color::kWhite : kUnfound;
    }
}

void BuildAlbumScreen(gw::SceneObject& canvas, gw::SceneObject& menu) {
    // Under the rating star, in the top right corner: clear of the rule board behind the
    // menu, which the top left corner's gear already comes close to.
    gw::Button* open = uikit::MakeIconButton(
        &menu, "albumBtn", uikit::Around(uikit::kTopRight, {-110, -430}, {150, 150}), BookSprite(),
        color::kBlue);
    uikit::MakeText(&open->Object(), "Label", "Album", Place{{0, -100}, {200, 44}}, 34.0f,
                    color::kWhite)
        ->outlineWidth = 4.0f;

    Object* screen = uikit::MakeFill(&canvas, "albumPanel");
    uikit::MakeVeil(screen);
    gw::Image* sheet = uikit::MakePanel(screen, "Panel", Place{{0, 0}, {940, 1500}}, color::kCream);
    Object* s = &sheet->Object();
    auto* album = open->Object().Add<AlbumPanel>();
    album->openBtn = open;
    album->panel = screen;
    uikit::MakeText(s, "Title", "Album", Place{{0, 650}, {700, 120}}, 90.0f);
    album->pageText =
        uikit::MakeText(s, "albumPageText", "", Place{{0, 540}, {600, 80}}, 60.0f, color::kBlue);
    album->countText = uikit::MakeText(s, "albumCountText", "", Place{{0, 470}, {600, 60}}, 44.0f);
    for (int i = 0; i < AlbumPanel::kCells; ++i) {
        // Four columns and two rows, filled left to right: cell 0 is at (-323, 240), cell 5 at
        // (-108, -90) and cell 7 at (322, -90).
        const glm::vec2 at{-323.0f + 215.0f * static_cast<float>(i % 4),
                           240.0f - 330.0f * static_cast<float>(i / 4)};
        Object* cell =
            uikit::MakeNode(s, "albumCell (" + std::to_string(i) + ")", Place{at, {200, 300}});
        gw::Image* frame =
            uikit::MakePanel(cell, "Frame", Place{{0, 20}, {200, 232}}, color::kInk, 16.0f);
        frame->raycastTarget = false;
        gw::Image* photo = uikit::MakeImage(cell, "albumPhoto (" + std::to_string(i) + ")",
                                            Place{{0, 20}, {190, 214}});
        photo->preserveAspect = true;
        photo->raycastTarget = false;
        gw::Text* label = uikit::MakeText(cell, "albumLabel (" + std::to_string(i) + ")", "?",
                                          Place{{0, -125}, {210, 50}}, 30.0f);
        // A long label stays on one line rather than breaking into a second below the cell.
        label->wrap = false;
        album->cells[static_cast<size_t>(i)] = cell;
        album->photos[static_cast<size_t>(i)] = photo;
        album->labels[static_cast<size_t>(i)] = label;
    }
    // Shares its row with the two arrows: 360 wide, it reaches from -180 to 180, and the buttons
    // begin 20 further out on either side.
    album->pageNumText = uikit::MakeText(s, "albumPageNumText", "", Place{{0, -480}, {360, 60}},
                                         36.0f, {0.42f, 0.44f, 0.5f, 1.0f});
    // The lower cells end at y = -240 and this line's box starts at -300, so it stays clear of
    // their labels.
    album->rewardText = uikit::MakeText(s, "albumRewardText", "", Place{{0, -330}, {820, 60}},
                                        42.0f, {0.2f, 0.5f, 0.25f, 1.0f});
    album->prevBtn = uikit::MakeButton(s, "albumPrevBtn", "<", Place{{-300, -480}, {200, 130}},
                                       color::kBlue, 80.0f);
    album->nextBtn = uikit::MakeButton(s, "albumNextBtn", ">", Place{{300, -480}, {200, 130}},
                                       color::kBlue, 80.0f);
    album->backBtn =
        uikit::MakeButton(s, "albumBackBtn", "Back", Place{{0, -620}, {360, 130}}, color::kGreen);
    // The panel is left hidden once it is fully built; Open is what activates it.
    uikit::PopInPanel(screen, s);
    uikit::Hidden(screen);

    // What a page completed in play paid, for a moment, under the praise and clear of the
    // rule board; the text is on the strip's object, so they show together.
    gw::Image* strip = uikit::MakePanel(&canvas, "albumNoticeText", Place{{0, 250}, {940, 90}},
                                        color::kShade, 45.0f);
    strip->raycastTarget = false;
    strip->outlineWidth = 0.0f;
    gw::Text* notice = strip->Object().Add<gw::Text>();
    notice->fontSize = 44.0f;
    notice->color = color::kGold;
    uikit::PopIn(&strip->Object());
    uikit::Hidden(&strip->Object());
}
