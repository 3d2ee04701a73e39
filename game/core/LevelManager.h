// Owns the level scenes: creates a copy of the current level's template under the level
// parent and destroys the previous copy, so that one level scene is alive between frames.
// Keeps the current level number, restores it at launch, and unlocks the next level.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"
#include "engine/scene/Template.h"

class LevelTable;

class LevelManager : public gw::Component {
public:
    static inline gw::SessionRef<LevelManager> instance;
    static inline gw::SessionField<int32_t> curLevelNum{1};
    static inline gw::SessionField<int32_t> levelTotalNum{0};

    // Scene settings: entry i is the template of level i + 1.
    std::vector<gw::Template> levels;
    gw::Ref<gw::SceneObject> levelParent;
    // The records of those levels (the game's table when none is given).
    const LevelTable* levelTable = nullptr;
    // The daily shift's level of a date ("yyyy-MM-dd"); none for a date without one.
    std::function<std::optional<gw::Template>(const std::string& date)> dailyShiftLevel;
    // The level of a level file of the levels folder, by its name; none for another name.
    std::function<std::optional<gw::Template>(const std::string& name)> levelFileLevel;
    // The share code of a level file (by its name) or of a daily shift (by its date).
    std::function<std::string(bool dailyShift, const std::string& key)> shareCode;
    // The level a pasted share code stands for; none, with one sentence in `error`.
    std::function<std::optional<gw::Template>(const std::string& code, std::string& error)>
        sharedLevel;

    gw::Ref<gw::SceneObject> lastClonedLevel;
    const gw::Template* currentLevelPrefab = nullptr;

    void InstantiateNewLevel(int levelNum);
    // Replaces the level scene by a level played beside the main ones (a daily shift, a
    // level file), leaving the current level and what is stored of it as they are, and
    // shows `label` as the level's name. False, with nothing changed, for no level.
    bool InstantiateSideLevel(std::optional<gw::Template> level, const std::string& label);
    // Whether the level scene made last is such a level, not the current level's.
    bool PlayingSideLevel() const { return currentLevelPrefab == &sideLevel_; }
    void DestroyOldLevel();
    void UnlockNextLevel();

    // The highest unlocked level under "bestLevelNum" (1 when missing). A stored number
    // below 1 would lock every level for good: it reads as 1, and like a number stored as
    // text it is healed in the store at once (gw::HealedInt).
    static int BestLevelNum();

    // The level records of the registered manager, else the game's table.
    static const LevelTable& Table();
    // Whether the level table has a choice level at this number.
    static bool IsChoiceLevelNum(int levelNum);

private:
    gw::Template sideLevel_;  // the template of the side level made last

protected:
    void OnCreate() override;
};
