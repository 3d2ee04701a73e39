/*
 * Follows the four upgrade kinds (speed, price, offline and earners) from their price tables
 * through purchases to the saved list. Make starts a DataManager, which loads the list from the
 * preference store or creates the defaults, so a test that needs a saved game must store it first.
 * The tests then fetch the shared records with GetData, buy with LevelUp against the CoinManager
 * balance, and check the store, the log and the number of standing buildings. The buildings follow
 * the price level when the manager starts and when UpgradeBuilding is called, not on the purchase
 * itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/UpgradeRecords.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

struct Upgrades : PiecesTest {
    gw::Scene scene;
    gw::SceneObject* wall = nullptr;
    // Make adds ten more buildings on every call and removes none, so Standing is meant for tests
    // that call Make once.
    std::vector<gw::SceneObject*> town;

    // A DataManager with a town of ten hidden buildings and a standing wall.
    DataManager* Make() {
        gw::SceneObject* holder = scene.CreateObject("DataManager");
        // The holder is inactive while the wall and the buildings are handed over, so that the
        // manager has them when it starts.
        holder->SetActive(false);
        auto* manager = holder->Add<DataManager>();
        wall = scene.CreateObject("oldWall");
        manager->oldWall = wall;
        for (int i = 0; i < 10; ++i) {
            town.push_back(scene.CreateObject("building" + std::to_string(i)));
            town.back()->SetActive(false);
            manager->buildings.push_back(town.back());
        }
        holder->SetActive(true);
        return manager;
    }
    int Standing() const {
        int n = 0;
        for (auto* b : town) n += b->ActiveSelf() ? 1 : 0;
        return n;
    }
    static std::string Balance() { return CoinManager::coin().ToString(); }
    static void SetBalance(int coins) {
        // Adds the difference to the present balance, which may be negative: from 98 to 99 it adds
        // 1, and from 99 to 0 it takes 99 away.
        CoinManager::AddCoin(gw::BigInt(coins) - CoinManager::coin());
    }
    // A stored list of this version, as the game wrote it earlier.
    void Store(const std::string& json, int version = DataManager::versionId) {
        prefs.SetInt("versionKey", version);
        prefs.SetString("dataJsonKey", json);
    }
    // The id is written as the type too, and maxLevel is 30 for any kind unless given, even where
    // the kind's own limit is lower.
    static std::string Record(int id, int level, bool unlocked, int maxLevel = 30) {
        return "{\"id\":" + std::to_string(id) +
               ",\"categoryId\":0,\"type\":" + std::to_string(id) +
               ",\"level\":" + std::to_string(level) + ",\"maxLevel\":" + std::to_string(maxLevel) +
               ",\"unlockLevel\":0,\"isunlock\":" + (unlocked ? "true" : "false") +
               ",\"unlockPrice\":0}";
    }
};

// A bare record at the given level, made without a DataManager, so that the tables can be checked
// without a store or coins. The level is set directly and is not clamped.
template <class T>
T At(int level) {
    T record(static_cast<int32_t>(T::kind));
    record.level = level;
    return record;
}

TEST_F(Upgrades, PricesAndAttributesFollowTheirTables) {
    struct Row {
        // A 0 in the cost or price column means that the cell is not checked: price records end at
        // level 10, and level 30 has no next level to pay for.
        int level;
        int cost;  // speed, price and offline share it
        double speed, price, offline;
    };
    // Speed grows by 0.5 a level (1 + 29 x 0.5 = 15.5 at level 30) and offline by 0.8 (10 + 29 x
    // 0.8 = 33.2). The rows stand on both sides of levels 10 and 20, where the cost jumps, from
    // 2419 to 6355 and from 14131 to 33684.
    const Row rows[] = {{1, 99, 1, 100, 10},      {2, 354, 1.5, 134, 10.8},
                        {3, 619, 2, 172, 11.6},   {5, 1179, 3, 260, 13.2},
                        {9, 2419, 5, 484, 16.4},  {10, 6355, 5.5, 550, 17.2},
                        {19, 14131, 10, 0, 24.4}, {20, 33684, 10.5, 0, 25.2},
                        {29, 54510, 15, 0, 32.4}, {30, 0, 15.5, 0, 33.2}};
    for (const Row& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        EXPECT_DOUBLE_EQ(At<SpeedData>(r.level).Attribute(), r.speed);
        // Computed in single precision, as it is stored and shown.
        EXPECT_FLOAT_EQ(static_cast<float>(At<OfflineData>(r.level).Attribute()),
                        static_cast<float>(r.offline));
        if (r.price > 0) {
            EXPECT_DOUBLE_EQ(At<PriceData>(r.level).Attribute(), r.price);
        }
        if (r.cost > 0) {
            EXPECT_EQ(At<SpeedData>(r.level).LevelUpCost(), r.cost);
            EXPECT_EQ(At<PriceData>(r.level).LevelUpCost(), r.cost);
            EXPECT_EQ(At<OfflineData>(r.level).LevelUpCost(), r.cost);
        }
    }
    // Indexed by level; the zeros at levels 0 and 4 are skipped by the loop. Leaving level 0 is
    // paid with the unlock price instead.
    const int earnerCost[] = {0, 358, 1752, 3186, 0, 6174};
    for (int level = 0; level <= 6; ++level) {
        EXPECT_DOUBLE_EQ(At<EarningObjectData>(level).Attribute(), level + 1);
        if (level < 6 && earnerCost[level] > 0) {
            EXPECT_EQ(At<EarningObjectData>(level).LevelUpCost(), earnerCost[level]);
        }
    }
    // 10.8 has no exact single-precision value; widened to double and written with 15 digits it
    // shows the difference. 1.5 and 550 are exact and stay short.
    EXPECT_EQ(At<OfflineData>(2).AttributeStr(), "10.8000001907349");
    EXPECT_EQ(At<SpeedData>(2).AttributeStr(), "1.5");
    EXPECT_EQ(At<PriceData>(10).AttributeStr(), "550");
    EXPECT_EQ(DataBase().AttributeStr(), "0");
}

TEST_F(Upgrades, FreshRecordsCarryTheirDefaults) {
    struct Defaults {
        DataType type;
        int level, maxLevel, unlockLevel, unlockPrice;
    };
    const Defaults all[] = {{DataType::SpeedData, 1, 30, 0, 0},
                            {DataType::PriceData, 1, 10, 0, 0},
                            {DataType::OfflineData, 1, 30, 0, 0},
                            {DataType::EarningObjectData, 0, 6, 5, 13160}};
    for (const Defaults& d : all) {
        std::unique_ptr<DataBase> r = DataBase::Create(d.type);
        EXPECT_EQ(r->id, static_cast<int>(d.type));
        EXPECT_EQ(r->type, d.type);
        EXPECT_EQ(r->categoryId, 0);
        EXPECT_EQ(r->level, d.level);
        EXPECT_EQ(r->maxLevel, d.maxLevel);
        EXPECT_EQ(r->unlockLevel, d.unlockLevel);
        EXPECT_FALSE(r->isunlock);
        EXPECT_EQ(r->unlockPrice, d.unlockPrice);
    }
}

TEST_F(Upgrades, FirstLaunchCreatesSavesAndVersionsTheDefaults) {
    Make();
    EXPECT_EQ(prefs.GetInt("versionKey", 0), 1001);
    // The whole text is compared, so the order of the members and the absence of spaces are held
    // fixed along with the values.
    EXPECT_EQ(
        prefs.GetString("dataJsonKey"),
        "[{\"id\":0,\"categoryId\":0,\"type\":0,\"level\":1,\"maxLevel\":30,\"unlockLevel\":0,"
        "\"isunlock\":false,\"unlockPrice\":0},"
        "{\"id\":1,\"categoryId\":0,\"type\":1,\"level\":1,\"maxLevel\":10,\"unlockLevel\":0,"
        "\"isunlock\":false,\"unlockPrice\":0},"
        "{\"id\":2,\"categoryId\":0,\"type\":2,\"level\":1,\"maxLevel\":30,\"unlockLevel\":0,"
        "\"isunlock\":false,\"unlockPrice\":0},"
        "{\"id\":3,\"categoryId\":0,\"type\":3,\"level\":0,\"maxLevel\":6,\"unlockLevel\":5,"
        "\"isunlock\":false,\"unlockPrice\":13160}]");
    EXPECT_EQ(LogCount("-------SaveData"), 1);
    // The records are dereferenced just below, so a missing one must end the test here.
    for (DataType type : kDataTypes) ASSERT_NE(DataManager::GetData(type), nullptr);
    // Both forms of GetData must hand out the same object, not equal copies.
    EXPECT_EQ(DataManager::GetData<PriceData>(), DataManager::GetData(DataType::PriceData));
    EXPECT_EQ(DataManager::GetData<SpeedData>()->level, 1);
    // PriceData level 1: the first building stands, the wall too.
    EXPECT_EQ(Standing(), 1);
    EXPECT_TRUE(town[0]->ActiveSelf());
    EXPECT_TRUE(wall->ActiveSelf());
}

TEST_F(Upgrades, APurchaseNeedsThePriceAndStopsAtTheMaximum) {
    Make();
    SpeedData& speed = *DataManager::GetData<SpeedData>();
    // The first purchase costs what its button shows (99), not nothing.
    SetBalance(98);
    EXPECT_FALSE(speed.LevelUp());
    EXPECT_EQ(speed.level, 1);
    EXPECT_EQ(Balance(), "98");
    SetBalance(99);
    EXPECT_TRUE(speed.LevelUp());  // exactly the price is enough, and leaves nothing
    EXPECT_EQ(speed.level, 2);
    // A purchase also marks the record as unlocked, even for a kind that has no unlock price.
    EXPECT_TRUE(speed.isunlock);
    EXPECT_EQ(Balance(), "0");
    SetBalance(355);
    EXPECT_TRUE(speed.LevelUp());  // 354 for level 2
    EXPECT_EQ(Balance(), "1");
    // One save for the defaults and one for each of the two purchases; the refused purchase saved
    // nothing.
    EXPECT_EQ(LogCount("-------SaveData"), 3);
    EXPECT_NE(prefs.GetString("dataJsonKey").find("\"level\":3"), std::string::npos);

    speed.level = 30;
    // Far more than any level costs, so the refusal below is due to the maximum.
    SetBalance(1000000);
    EXPECT_TRUE(speed.IsLevelMax());
    EXPECT_FALSE(speed.LevelUp());
    EXPECT_EQ(speed.level, 30);
    EXPECT_EQ(Balance(), "1000000");
}

TEST_F(Upgrades, APurchaseIsOneCommitOfTheCoinsAndTheRecord) {
    Make();
    SetBalance(500);
    CommitRecorder recorder;
    // The recorder goes in after Make and SetBalance, so their own writes are not among the
    // recorded commits.
    gw::SetPrefs(&recorder);
    EXPECT_TRUE(DataManager::GetData<SpeedData>()->LevelUp());
    // 401 coins are left after the first purchase, far below 13160; the refusal must leave no
    // commit behind.
    EXPECT_TRUE(DataManager::GetData<EarningObjectData>()->LevelUp() == false);  // 13160
    EXPECT_TRUE(DataManager::GetData<PriceData>()->LevelUp());
    gw::SetPrefs(&prefs);
    // A kill between two commits would keep the coins spent and the level unbought.
    const std::vector<std::string> both = {"coinKey", "dataJsonKey"};
    // Two purchases went through, so there are two commits, each holding both keys.
    EXPECT_EQ(recorder.commits, (std::vector<std::vector<std::string>>{both, both}));
}

TEST_F(Upgrades, TheEarnersAreUnlockedFirstThenBoughtByLevel) {
    Make();
    EarningObjectData& earners = *DataManager::GetData<EarningObjectData>();
    SetBalance(13159);
    EXPECT_FALSE(earners.LevelUp());
    // The first LevelUp takes the unlock price of 13160 and leads to level 1; the second takes the
    // table's 358 for leaving level 1, and nothing is left.
    SetBalance(13160 + 358);
    EXPECT_TRUE(earners.LevelUp());
    EXPECT_EQ(earners.level, 1);
    EXPECT_TRUE(earners.isunlock);
    EXPECT_EQ(Balance(), "358");
    EXPECT_TRUE(earners.LevelUp());
    EXPECT_EQ(earners.level, 2);
    EXPECT_EQ(Balance(), "0");
}

TEST_F(Upgrades, PriceLevelsRaiseTheTownAndTakeTheWallDown) {
    Make();
    PriceData& price = *DataManager::GetData<PriceData>();
    DataManager& manager = *DataManager::Instance;
    SetBalance(100000);
    for (int level = 2; level <= 4; ++level) {
        ASSERT_TRUE(price.LevelUp());
        // LevelUp changes the record and the coins; the town catches up only through this call.
        manager.UpgradeBuilding();
        EXPECT_EQ(Standing(), level);
    }
    EXPECT_TRUE(wall->ActiveSelf());
    ASSERT_TRUE(price.LevelUp());
    manager.UpgradeBuilding();
    // Level 5 raises the fifth building, index 4, and takes the wall down in the same call.
    EXPECT_TRUE(town[4]->ActiveSelf());
    EXPECT_FALSE(wall->ActiveSelf());
    while (price.LevelUp()) manager.UpgradeBuilding();
    // The loop above ends when LevelUp refuses at the maximum, since the balance is enough for all
    // the levels.
    EXPECT_EQ(price.level, 10);
    EXPECT_EQ(Standing(), 10);
    manager.UpgradeBuilding();  // again at the top: nothing changes
    EXPECT_EQ(Standing(), 10);
}

TEST_F(Upgrades, ASavedGameComesBackWithItsLevelsAndTheKindsOwnLimits) {
    Store("[" + Record(0, 7, true, 99) + "," + Record(1, 6, true) + "," + Record(2, 3, true) + "]");
    Make();
    EXPECT_EQ(DataManager::GetData<SpeedData>()->level, 7);
    EXPECT_EQ(DataManager::GetData<SpeedData>()->maxLevel, 30);  // not the stored 99
    EXPECT_EQ(DataManager::GetData<PriceData>()->maxLevel, 10);
    EXPECT_EQ(DataManager::GetData<OfflineData>()->level, 3);
    // The fourth kind was not in the save: its defaults, written only at the next purchase.
    const EarningObjectData& earners = *DataManager::GetData<EarningObjectData>();
    EXPECT_EQ(earners.level, 0);
    EXPECT_EQ(earners.unlockPrice, 13160);
    // Loading a sound list does not save it again, so the fourth kind's defaults exist in memory
    // while the store still has three records.
    EXPECT_EQ(LogCount("-------SaveData"), 0);
    const std::string stored = prefs.GetString("dataJsonKey");
    // Each record is a flat object, so the number of opening braces is the number of records.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '{'), 3);
    // PriceData level 6: six buildings and no wall.
    EXPECT_EQ(Standing(), 6);
    EXPECT_FALSE(wall->ActiveSelf());
    ASSERT_EQ(DataManager::Instance->dataList.size(), 4u);
}

TEST_F(Upgrades, AnotherVersionStartsEveryKindAfresh) {
    Store("[" + Record(0, 7, true) + "," + Record(1, 6, true) + "]", 1000);
    Make();
    EXPECT_EQ(DataManager::GetData<SpeedData>()->level, 1);
    EXPECT_EQ(DataManager::GetData<PriceData>()->level, 1);
    EXPECT_EQ(prefs.GetInt("versionKey"), 1001);
    // The old list had no earners, so finding their unlock price shows that a complete new list
    // was written over it.
    EXPECT_NE(prefs.GetString("dataJsonKey").find("\"unlockPrice\":13160"), std::string::npos);
}

// The known version stored as text is that version; any other version starts afresh,
// keeping the stored list aside and saying so.
TEST_F(Upgrades, TheStoredVersionDecidesWhetherTheListLoadsOrIsKeptAside) {
    const std::string list = "[" + Record(0, 7, true) + "]";
    struct Case {
        const char* what;
        // Writes the version in the case's own form, as a number or as text; the fixture's Store
        // could write it only as a number.
        std::function<void(gw::PrefStore&)> version;
        int speedLevel;
    };
    const Case cases[] = {
        {"this version as text", [](gw::PrefStore& p) { p.SetString("versionKey", "1001"); }, 7},
        {"an older version", [](gw::PrefStore& p) { p.SetInt("versionKey", 1000); }, 1},
        {"a newer version", [](gw::PrefStore& p) { p.SetInt("versionKey", 1002); }, 1},
        {"a text that is no version", [](gw::PrefStore& p) { p.SetString("versionKey", "x"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewSession();
        // Each case begins like a first launch, with an empty store and log; the list and its
        // version must go in after this and before Make.
        prefs = gw::MemoryPrefStore();
        log.clear();
        prefs.SetString("dataJsonKey", list);
        c.version(prefs);
        Make();
        EXPECT_EQ(DataManager::GetData<SpeedData>()->level, c.speedLevel);
        // A version accepted as text is written back as a number, so the key has one form
        // afterwards.
        EXPECT_EQ(prefs.KindOf("versionKey"), gw::PrefStore::Kind::Int);
        EXPECT_EQ(prefs.GetInt("versionKey"), 1001);
        const bool keptAside = c.speedLevel == 1;
        EXPECT_EQ(prefs.GetString("dataJsonKeyUnreadable", "none"), keptAside ? list : "none");
        int said = 0;
        // A list kept aside must be reported under its new key; otherwise the one expected line is
        // about the version stored as text.
        for (const std::string& line : Log())
            said += line.find(keptAside ? "kept under dataJsonKeyUnreadable" : "versionKey") !=
                    std::string::npos;
        EXPECT_EQ(said, 1);
    }
}

// A hand-made list with a level below the lowest, missing members and the earners
// unlocked at level 0 (whose next level would cost -996): healed on load, stored so.
TEST_F(Upgrades, ADoctoredListIsHealedAndStoredHealed) {
    // The entries carry neither id nor type, so their place in the list is all that tells the
    // kinds apart: speed first, earners fourth.
    Store(R"([{"level":-1,"isunlock":true},{},{},{"level":0,"isunlock":true}])");
    Make();
    EXPECT_EQ(DataManager::GetData<SpeedData>()->level, 1);
    auto& earners = *DataManager::GetData<EarningObjectData>();
    EXPECT_EQ(earners.level, 0);
    // Unlocked at level 0 is a state no purchase leads to. Locking the record again makes its next
    // price the unlock price.
    EXPECT_FALSE(earners.isunlock);
    EXPECT_EQ(earners.NextPrice(), 13160);
    for (DataType type : {DataType::SpeedData, DataType::PriceData, DataType::OfflineData,
                          DataType::EarningObjectData})
        EXPECT_GE(DataManager::GetData(type)->NextPrice(), 1);
    // Healing is written back during the load, without waiting for a purchase.
    const std::string stored = prefs.GetString("dataJsonKey");
    EXPECT_EQ(stored.find("\"level\":-1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"level\":0,\"maxLevel\":6,\"unlockLevel\":5,\"isunlock\":false"),
              std::string::npos)
        << stored;
}

TEST_F(Upgrades, AnUnreadableSaveIsKeptAsideAndTheDefaultsApply) {
    // The first text is cut off and does not parse; the others are valid JSON of the wrong shape:
    // an object, an array of numbers and a string.
    for (const std::string text : {"[{\"id\":0,", "{\"level\":5}", "[1,2,3]", "\"hello\""}) {
        SCOPED_TRACE(text);
        NewSession();
        log.clear();
        Store(text);
        Make();
        EXPECT_EQ(DataManager::GetData<SpeedData>()->level, 1);
        EXPECT_EQ(DataManager::GetData<EarningObjectData>()->level, 0);
        // The text is kept exactly as it was, so nothing of it is lost when the defaults take its
        // place.
        EXPECT_EQ(prefs.GetString("dataJsonKeyUnreadable"), text);
        int unreadable = 0;
        for (const std::string& line : Log())
            unreadable += line.find("unreadable") != std::string::npos ? 1 : 0;
        EXPECT_EQ(unreadable, 1);
    }
}

TEST_F(Upgrades, StoredLevelsOutOfRangeAreClampedAndExtraEntriesIgnored) {
    // 31 becomes 30, 0 and -4 become 1, and 9 becomes the earners' 6. The last two entries are
    // beyond the four kinds, and the second record with id 0 does not replace the first.
    Store("[" + Record(0, 31, true) + "," + Record(1, 0, false) + "," + Record(2, -4, false) + "," +
          Record(3, 9, true) + "," + Record(4, 2, true) + "," + Record(0, 5, true) + "]");
    Make();
    EXPECT_EQ(DataManager::GetData<SpeedData>()->level, 30);
    EXPECT_EQ(DataManager::GetData<PriceData>()->level, 1);
    EXPECT_EQ(DataManager::GetData<OfflineData>()->level, 1);
    EXPECT_EQ(DataManager::GetData<EarningObjectData>()->level, 6);
    EXPECT_EQ(DataManager::Instance->dataList.size(), 4u);
    int clamped = 0;
    for (const std::string& line : Log())
        clamped += line.find("stored at level") != std::string::npos ? 1 : 0;
    // One line for each of the four levels that were changed; the ignored entries add none.
    EXPECT_EQ(clamped, 4);
}

TEST_F(Upgrades, RecordsAreSharedAndOutliveNoManager) {
    // Before a manager exists GetData answers null, so callers that may run that early have to
    // check.
    EXPECT_EQ(DataManager::GetData(DataType::SpeedData), nullptr);
    EXPECT_EQ(DataManager::GetData<PriceData>(), nullptr);
    Make();
    DataManager::GetData<PriceData>()->level = 3;
    // The change made through GetData shows in the manager's list, because both refer to the same
    // record; index 1 is the price kind.
    EXPECT_EQ(DataManager::Instance->dataList[1]->level, 3);
}

}  // namespace
}  // namespace pieces
