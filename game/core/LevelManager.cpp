#include "game/core/LevelManager.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/Constants.h"
#include "game/core/LevelTable.h"
#include "game/core/UIManager.h"

void LevelManager::OnCreate() {
    if (!instance) instance = this;
    // Not clamped here: the next creation clamps a stored number that is out of range.
    // A number stored as text is read as that number and stored back as one.
    curLevelNum = gw::HealedInt(gw::Prefs(), Constants::savedLevelNum, 1, INT_MIN, INT_MAX);
    levelTotalNum = static_cast<int32_t>(levels.size());
}

void LevelManager::InstantiateNewLevel(int levelNum) {
    DestroyOldLevel();
    if (levels.empty()) return;  // a scene without levels has nothing to show
    const int last = static_cast<int>(levels.size());
    curLevelNum = std::clamp(levelNum, 1, last);
    gw::Prefs().SetInt(Constants::savedLevelNum, curLevelNum);
    gw::Template& tmpl = levels[static_cast<size_t>(curLevelNum - 1)];
    tmpl.active = true;
    currentLevelPrefab = &tmpl;
    lastClonedLevel = GetScene().Instantiate(tmpl, levelParent.Get());
    if (UIManager::instance && UIManager::instance->levelText)
        UIManager::instance->levelText->text = "level " + std::to_string(curLevelNum);
    // The menu names the level that Play starts, in the desk's words.
    if (UIManager::instance && UIManager::instance->playLevelText)
        UIManager::instance->playLevelText->text = "Play level " + std::to_string(curLevelNum);
}

bool LevelManager::InstantiateSideLevel(std::optional<gw::Template> level,
                                        const std::string& label) {
    if (!level) return false;
    DestroyOldLevel();
    sideLevel_ = std::move(*level);
    sideLevel_.active = true;
    currentLevelPrefab = &sideLevel_;
    lastClonedLevel = GetScene().Instantiate(sideLevel_, levelParent.Get());
    if (UIManager::instance && UIManager::instance->levelText)
        UIManager::instance->levelText->text = label;
    return true;
}

void LevelManager::DestroyOldLevel() {
    if (gw::SceneObject* old = lastClonedLevel.Get()) old->Destroy();
}

int LevelManager::BestLevelNum() {
    return gw::HealedInt(gw::Prefs(), Constants::bestLevelNum, 1, 1, INT_MAX);
}

// With 20 levels, passing 19 as the best unlocks 20 and moves on to 20; passing 20 stores 0, which
// the increment below turns into 1.
void LevelManager::UnlockNextLevel() {
    int best = BestLevelNum();
    if (best == curLevelNum && best != levelTotalNum) {
        ++best;
        gw::Prefs().SetInt(Constants::bestLevelNum, best);
    }
    // After the last level the game goes on at level 1.
    if (best == levelTotalNum && curLevelNum == best)
        gw::Prefs().SetInt(Constants::savedLevelNum, 0);
    curLevelNum = gw::Prefs().GetInt(Constants::savedLevelNum, 1) + 1;
    gw::Prefs().SetInt(Constants::savedLevelNum, curLevelNum);
}

const LevelTable& LevelManager::Table() {
    const LevelManager* manager = instance.Get();
    return manager && manager->levelTable ? *manager->levelTable : LevelTable::Game();
}

bool LevelManager::IsChoiceLevelNum(int levelNum) {
    return Table().IsChoice(levelNum);
}
