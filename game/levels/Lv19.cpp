/*
 * Puts the swapped face over the photo the base class has just drawn, leaving the avatar picture
 * alone so the two differ. Any other visitor hides the fake picture again.
 */
#include "game/levels/Lv19.h"

#include "engine/scene/SceneObject.h"
#include "game/core/UIManager.h"

void Lv19::OnNextVisitorShown() {
    UIManager* ui = UIManager::instance.Get();
    gw::Image* fake = ui ? ui->fakeAvatar.Get() : nullptr;
    if (changeIndex == fugitive) {
        if (gw::Image* photo = photoImage.Get()) photo->sprite = changSprite;
        if (fake) {
            fake->Object().SetActive(true);
            fake->sprite = changSprite;
        }
    } else if (fake) {
        fake->Object().SetActive(false);
    }
}

// The fake picture belongs to the UI manager, so it would stay on screen if the level were
// disabled during the fugitive's turn.
void Lv19::OnDisable() {
    InspectionLevel::OnDisable();
    UIManager* ui = UIManager::instance.Get();
    if (gw::Image* fake = ui ? ui->fakeAvatar.Get() : nullptr) fake->Object().SetActive(false);
}
