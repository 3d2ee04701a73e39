/*
 * Switches star i on when i is below the file's best result, so 2 shows the first two and hides
 * the rest; a tap hands the file name to the UI manager.
 */
#include "game/levels/LevelFileSelect.h"

#include "game/core/DailyShift.h"
#include "game/core/UIManager.h"

void LevelFileSelect::OnEnable() {
    const int best = DailyShift::LevelFileStars(fileName);
    for (size_t i = 0; i < stars.size(); ++i)
        if (gw::SceneObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < best);
}

void LevelFileSelect::OnClick() {
    if (UIManager* ui = UIManager::instance.Get()) ui->StartLevelFile(fileName);
}
