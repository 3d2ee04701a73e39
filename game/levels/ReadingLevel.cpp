/*
 * Shows the current visitor's reading through widgets that belong to the shared UI, not to the
 * level. The first visitor's arrival claims and adjusts those widgets, each later one only
 * replaces the text, and removal puts them back. The claim in widgetsOwner decides which level may
 * do that restoring.
 */
#include "game/levels/ReadingLevel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"

namespace {

void SetBoardScale(UIManager& ui, float scale) {
    if (gw::SceneObject* board = ui.kanban.Get()) board->SetLocalScale(glm::vec3(scale));
}

// Only x changes; y is read back and written again unchanged.
void SetDeskPhotoX(UIManager& ui, float x) {
    gw::SceneObject* photo = ui.desktopPhoto.Get();
    gw::RectTransform* rect = photo ? photo->Get<gw::RectTransform>() : nullptr;
    if (!rect) return;
    glm::vec2 anchored = rect->AnchoredPosition();
    anchored.x = x;
    rect->SetAnchoredPosition(anchored);
}

}  // namespace

ReadingLevel::ReadingLevel(bool ageFont) : ageFont_(ageFont) {}

void ReadingLevel::ShowReading(int visitorIndex) const {
    UIManager* ui = UIManager::instance.Get();
    gw::Text* text = ui ? ui->temperatureText.Get() : nullptr;
    const auto& readings = Readings();
    // An index with no reading leaves the previous text standing.
    if (!text || visitorIndex < 0 || static_cast<size_t>(visitorIndex) >= readings.size()) return;
    text->text = readings[static_cast<size_t>(visitorIndex)];
}

void ReadingLevel::OnFirstVisitorShown() {
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    // Claimed before the widgets change, so an outgoing level removed later no longer counts as
    // their owner.
    widgetsOwner = this;
    SetBoardScale(*ui, kBoardScale);
    // The text is filled while it may still be hidden, so activating it below cannot show an old
    // reading.
    ShowReading(0);
    gw::Text* text = ui->temperatureText.Get();
    if (text && ageFont_) text->fontSize = kAgeFontSize;
    SetDeskPhotoX(*ui, kDeskPhotoX);
    if (text) text->Object().SetActive(true);
}

void ReadingLevel::OnNextVisitorShown() {
    ShowReading(changeIndex);
}

void ReadingLevel::OnRemoved() {
    // A level that replaces this one in the same frame (a restart) has already set the
    // widgets up for itself; putting them back now would hide its reading.
    if (widgetsOwner.Get() != this) return;
    widgetsOwner = nullptr;
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    SetBoardScale(*ui, 1.0f);
    SetDeskPhotoX(*ui, kDeskPhotoRestX);
    if (gw::Text* text = ui->temperatureText.Get()) {
        text->Object().SetActive(false);
        if (ageFont_) text->fontSize = kRestFontSize;
    }
}
