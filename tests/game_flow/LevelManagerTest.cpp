// Which level comes next, what is stored, and how out-of-range numbers are clamped.
#include <gtest/gtest.h>

#include "engine/core/Session.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/Constants.h"
#include "game/core/LevelManager.h"

namespace {

// Runs LevelManager on a bare scene with an in-memory store, without the rest of the game.
class LevelManagerTest : public ::testing::Test {
protected:
    // curLevelNum and levelTotalNum are read through the class, not the object, so each test needs
    // a session of its own to start from fresh values.
    gw::OwnSession session;
    gw::MemoryPrefStore prefs;
    gw::Scene scene;
    LevelManager* manager = nullptr;
    gw::SceneObject* parent = nullptr;

    // The store is handed over by address and belongs to this fixture, so the destructor takes it
    // back before the member is gone.
    LevelManagerTest() { gw::SetPrefs(&prefs); }
    ~LevelManagerTest() override { gw::SetPrefs(nullptr); }

    // Values a test wants restored must be in prefs before this call, because the manager reads
    // them while it is being made.
    void Make(int levelCount) {
        parent = scene.CreateObject("Levels");
        gw::SceneObject* holder = scene.CreateObject("LevelManager");
        // Inactive until the levels and the parent are set. Were the holder active from the start,
        // the manager could wake with an empty list and count no levels.
        holder->SetActive(false);
        manager = holder->Add<LevelManager>();
        // The levels are empty objects named "L1", "L2" and so on, so a test can tell from the
        // clone's name which one was made.
        for (int i = 1; i <= levelCount; ++i)
            manager->levels.push_back(
                gw::Template{"L" + std::to_string(i), [](gw::SceneObject&) {}});
        manager->levelParent = parent;
        holder->SetActive(true);
    }
};

// Restoring only reads the number; InstantiateNewLevel brings it into 1..levelTotalNum and stores
// the result. With five levels, a stored 999 stays 999 until then and becomes 5, and -5 becomes 1.
TEST_F(LevelManagerTest, RestoresTheStoredLevelUnclampedAndClampsAtCreation) {
    struct Case {
        int stored;
        int created;
    };
    for (Case c : {Case{3, 3}, Case{-5, 1}, Case{0, 1}, Case{999, 5}}) {
        SCOPED_TRACE(c.stored);
        const gw::OwnSession thisCase;  // a manager of its own, as at a launch
        prefs.SetInt(Constants::savedLevelNum, c.stored);
        Make(5);
        EXPECT_EQ(LevelManager::curLevelNum, c.stored);
        EXPECT_EQ(LevelManager::levelTotalNum, 5);
        manager->InstantiateNewLevel(LevelManager::curLevelNum);
        EXPECT_EQ(LevelManager::curLevelNum, c.created);
        EXPECT_EQ(prefs.GetInt(Constants::savedLevelNum), c.created);
        EXPECT_EQ(manager->lastClonedLevel->Name(), "L" + std::to_string(c.created));
    }
}

// Making a level also retires the one before it, with or without a call to DestroyOldLevel. Three
// are made here, so three children hang under the parent until the step, and only the newest is
// left after it.
TEST_F(LevelManagerTest, ReplacingALevelLeavesOneSceneAfterTheFrame) {
    Make(3);
    manager->InstantiateNewLevel(1);
    manager->InstantiateNewLevel(2);
    manager->DestroyOldLevel();
    manager->InstantiateNewLevel(2);
    EXPECT_EQ(parent->ChildCount(), 3u);  // the old copies go at the end of the frame
    scene.Step();
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->Child(0), manager->lastClonedLevel.Get());
}

// Passing the best level raises the best by one; passing an earlier one leaves it. The next level
// is the passed one plus one, and 1 after the last.
TEST_F(LevelManagerTest, UnlockingFollowsTheBestLevelAndWrapsAfterTheLast) {
    struct Case {
        const char* what;
        int total, best, passed;
        int bestAfter, nextLevel;
    };
    // With 24 levels, passing 23 gives best 24 and next 24, while passing 24 keeps best 24 and
    // goes on at 1. In the last row -5 heals to 1, and passing 3 does not raise it, since 3 is not
    // the best level.
    const Case cases[] = {
        {"passing the best level unlocks the next", 24, 3, 3, 4, 4},
        {"replaying an earlier level keeps the best", 24, 10, 3, 10, 4},
        {"the second to last unlocks the last", 24, 23, 23, 24, 24},
        {"the last goes on at level 1", 24, 24, 24, 24, 1},
        {"a best level left by a longer list", 5, 9, 5, 9, 6},
        {"a best level below 1 heals when level 1 is passed", 24, -5, 1, 2, 2},
        {"a best level of 0 heals too", 24, 0, 1, 2, 2},
        {"a healed best level is stored at once", 24, -5, 3, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const gw::OwnSession thisCase;
        prefs.SetInt(Constants::bestLevelNum, c.best);
        Make(c.total);
        // Makes the passed level the current one, which is what UnlockNextLevel counts from.
        manager->InstantiateNewLevel(c.passed);
        manager->UnlockNextLevel();
        EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), c.bestAfter);
        EXPECT_EQ(LevelManager::curLevelNum, c.nextLevel);
        EXPECT_EQ(prefs.GetInt(Constants::savedLevelNum), c.nextLevel);
        manager->InstantiateNewLevel(LevelManager::curLevelNum);
        // After a best of 9 left by a longer list, the next level is 6 of 5. It is stored as 6 and
        // brought down to 5 only when the level is made.
        EXPECT_EQ(LevelManager::curLevelNum, std::min(c.nextLevel, c.total));
    }
}

// A number stored as text (an older game, a hand) is that number: healed in the store at
// once, so the grid and the unlocks follow it from the start.
TEST_F(LevelManagerTest, LevelNumbersStoredAsTextAreHealedAtOnce) {
    // Both numbers are stored as text before Make, so the manager meets them when it starts, as it
    // would at a launch.
    prefs.SetString(Constants::bestLevelNum, "8");
    prefs.SetString(Constants::savedLevelNum, "8");
    Make(24);
    EXPECT_EQ(LevelManager::curLevelNum, 8);
    EXPECT_EQ(prefs.KindOf(Constants::savedLevelNum), gw::PrefStore::Kind::Int);
    EXPECT_EQ(LevelManager::BestLevelNum(), 8);
    EXPECT_EQ(prefs.KindOf(Constants::bestLevelNum), gw::PrefStore::Kind::Int);
    manager->InstantiateNewLevel(8);
    manager->UnlockNextLevel();
    // Passing level 8 raises the best to 9, so the healed number counts like any other.
    EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), 9);
}
}  // namespace
