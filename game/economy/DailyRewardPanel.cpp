/*
 * Draws the ladder that a DailyManager holds and hands the button press back to it; Show stores
 * that manager, which both the redraw and the press need.
 */
#include "game/economy/DailyRewardPanel.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/DailyManager.h"

void DailyRewardPanel::Show(DailyManager* manager) {
    dailyManager = manager;
    Object().SetActive(true);
    if (gw::Button* button = signInBtn.Get())
        button->interactable = manager && manager->canSignIn();
    UpdateInfo();
}

void DailyRewardPanel::Hide() {
    Object().SetActive(false);
}

void DailyRewardPanel::UpdateInfo() {
    DailyManager* manager = dailyManager.Get();
    if (!manager) return;
    // Stops at the shorter list: 5 cells against 7 days fill 5.
    for (size_t i = 0; i < dailyuis.size() && i < manager->dailyClass.size(); ++i)
        if (DailySignUI* cell = dailyuis[i].Get()) cell->UpdateInfo(manager->dailyClass[i]);
}

void DailyRewardPanel::OnSignInBtnClick() {
    DailyManager* manager = dailyManager.Get();
    if (!manager) return;
    // SignIn rebuilds the day states, so the cells and the button are refreshed after it.
    manager->SignIn();
    UpdateInfo();
    if (gw::Button* button = signInBtn.Get()) button->interactable = manager->canSignIn();
    Hide();
}

DailySignUI* DailyRewardPanel::Cell(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= dailyuis.size()) return nullptr;
    return dailyuis[static_cast<size_t>(index)].Get();
}
