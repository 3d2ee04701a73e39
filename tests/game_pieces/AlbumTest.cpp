// The album: every look of every level can be found, its bits are compact, and a
// completed page pays once, however the runs end.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/content/Album.h"
#include "game/core/LevelTable.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

struct AlbumBook : PiecesTest {
    static std::string Balance() { return CoinManager::coin().ToString(); }
    int LevelPage(int levelNum) const {
        const std::string title = "Level " + std::to_string(levelNum);
        for (size_t i = 0; i < Album::Pages().size(); ++i)
            if (Album::Pages()[i].title == title) return static_cast<int>(i);
        return -1;
    }
    int LinesWith(const std::string& part) {
        int n = 0;
        for (const std::string& line : Log()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // A new run of the game: the wallet loads again from the store, nothing else is kept.
    void Restart() { NewSession(); }
};

TEST_F(AlbumBook, EveryVisitorOfEveryInspectionLevelHasItsOwnPlace) {
    std::set<int> ids;
    for (const LevelRecord& level : LevelTable::Game().Levels()) {
        SCOPED_TRACE(level.number);
        for (int i = 0; i < static_cast<int>(LevelTable::kVisitors); ++i) {
            const int id = Album::VisitorId(level.number, i);
            EXPECT_EQ(id < 0, level.IsChoice());
            if (id >= 0) {
                EXPECT_TRUE(ids.insert(id).second);
            }
        }
        EXPECT_EQ(Album::VisitorId(level.number, 8), -1);
        EXPECT_EQ(Album::VisitorId(level.number, -1), -1);
    }
    EXPECT_EQ(ids.size(), Album::Looks().size());
    EXPECT_EQ(ids.size(), LevelTable::Game().InspectionCount() * LevelTable::kVisitors);
    EXPECT_EQ(Album::VisitorId(0, 0), -1);
    EXPECT_EQ(Album::VisitorId(LevelTable::Game().Count() + 1, 0), -1);
}

TEST_F(AlbumBook, EveryEntryOfEveryPageCanBeFoundAndFindingAllCompletesThemAll) {
    std::set<std::string> kinds;
    for (const AlbumPage& page : Album::Pages()) {
        SCOPED_TRACE(page.title);
        EXPECT_FALSE(page.entries.empty());
        EXPECT_LE(page.entries.size(), 8u);  // a page shows at most eight
        for (const AlbumEntry& entry : page.entries)
            EXPECT_FALSE(entry.visitors.empty()) << entry.label;
        if (page.kind == AlbumPage::Kind::Look) kinds.insert(page.title);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Folk", "Outfits", "Hats", "Hair", "Props"}));
    // A level's page holds that level's eight visitors, in the order they come.
    const AlbumPage& first = Album::Pages()[static_cast<size_t>(LevelPage(1))];
    ASSERT_EQ(first.entries.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(first.entries[static_cast<size_t>(i)].visitors,
                  std::vector<int>{Album::VisitorId(1, i)});

    for (int id = 0; id < static_cast<int>(Album::Looks().size()); ++id) Album::Find(id);
    for (size_t page = 0; page < Album::Pages().size(); ++page) {
        EXPECT_TRUE(Album::Complete(Album::Pages()[page])) << Album::Pages()[page].title;
        EXPECT_TRUE(Album::Paid(static_cast<int>(page)));
    }
    EXPECT_EQ(LinesWith("album page "), static_cast<int>(Album::Pages().size()));
}

TEST_F(AlbumBook, AKindIsFoundWithAnyVisitorWhoShowsIt) {
    // The first level's bow ties (visitors 1 and 5): either one finds the entry.
    const AlbumPage* props = nullptr;
    for (const AlbumPage& page : Album::Pages())
        if (page.title == "Props") props = &page;
    ASSERT_NE(props, nullptr);
    const AlbumEntry* bowTie = nullptr;
    for (const AlbumEntry& entry : props->entries)
        if (entry.label == "Bow tie") bowTie = &entry;
    ASSERT_NE(bowTie, nullptr);
    EXPECT_FALSE(Album::Found(*bowTie));
    Album::Find(Album::VisitorId(1, 5));
    EXPECT_TRUE(Album::Found(*bowTie));
    EXPECT_TRUE(Album::Looks()[static_cast<size_t>(Album::VisitorId(1, 5))].bowTie);
}

TEST_F(AlbumBook, APageCompletedPaysOnceAcrossRestarts) {
    const int page = LevelPage(1);
    for (int i = 0; i < 7; ++i) Album::Find(Album::VisitorId(1, i));
    EXPECT_EQ(Balance(), "0");
    EXPECT_FALSE(Album::Paid(page));
    Album::Find(Album::VisitorId(1, 7));
    // Two minutes of one coin plant's pay, at least 500.
    EXPECT_EQ(Balance(), "2078");
    EXPECT_TRUE(Album::Paid(page));
    // Found again, in this run or the next, it pays nothing more.
    Album::Find(Album::VisitorId(1, 7));
    Restart();
    Album::PayCompletedPages();
    Album::Find(Album::VisitorId(1, 3));
    EXPECT_EQ(Balance(), "2078");
    EXPECT_EQ(LinesWith("album page Level 1 complete"), 1);
}

TEST_F(AlbumBook, ACompletedPageLeftUnpaidIsPaidAtTheNextStart) {
    // A store that holds a complete page without its payment (an older game's, or doctored).
    for (int i = 0; i < 8; ++i) Album::Find(Album::VisitorId(2, i));
    const std::string paidThen = prefs.GetString(Album::paidKey);
    prefs.SetString(Album::paidKey, "");
    prefs.SetString("coinKey", "0");
    Restart();
    Album::PayCompletedPages();
    EXPECT_EQ(Balance(), "2078");
    EXPECT_EQ(prefs.GetString(Album::paidKey), paidThen);
    Album::PayCompletedPages();
    EXPECT_EQ(Balance(), "2078");
}

// Sees which sets of the album's and the wallet's keys come outside a transaction.
struct WatchingStore : gw::MemoryPrefStore {
    int setsOutside = 0;
    void SetString(const std::string& key, const std::string& value) override {
        if (!InBatch()) ++setsOutside;
        MemoryPrefStore::SetString(key, value);
    }
};

TEST_F(AlbumBook, TheVisitorFoundAndThePageItPaysAreOneTransaction) {
    WatchingStore store;
    gw::SetPrefs(&store);
    CoinManager::coin();  // the wallet loads (and saves what it read) first
    store.setsOutside = 0;
    for (int i = 0; i < 8; ++i) Album::Find(Album::VisitorId(1, i));
    EXPECT_EQ(store.GetString("coinKey"), "2078");
    EXPECT_TRUE(Album::Paid(LevelPage(1)));
    EXPECT_EQ(store.setsOutside, 0);
    gw::SetPrefs(&prefs);
}

TEST_F(AlbumBook, TheBitsAreHexTextFourToACharacter) {
    struct Case {
        const char* stored;
        std::vector<bool> bits;  // the first twelve
    };
    const bool o = false, I = true;
    const Case cases[] = {
        {"", {o, o, o, o, o, o, o, o, o, o, o, o}},
        {"1", {I, o, o, o, o, o, o, o, o, o, o, o}},
        {"f8", {I, I, I, I, o, o, o, I, o, o, o, o}},
        {"A0c", {o, I, o, I, o, o, o, o, o, o, I, I}},
        {"3z1", {I, I, o, o, o, o, o, o, o, o, o, o}},  // unreadable from the "z" on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs.SetString(Album::foundKey, c.stored);
        EXPECT_EQ(Album::ReadBits(Album::foundKey, 12), c.bits);
    }
    // Written back, trailing empty characters are left out.
    Album::WriteBits(Album::foundKey, {I, o, o, o, o, I, o, o, o, o, o, o, o, o, o, o, o});
    EXPECT_EQ(prefs.GetString(Album::foundKey), "12");
    // Every visitor found fits in a character per four visitors.
    for (int id = 0; id < static_cast<int>(Album::Looks().size()); ++id) Album::Find(id);
    EXPECT_EQ(prefs.GetString(Album::foundKey).size(), (Album::Looks().size() + 3) / 4);
}

}  // namespace
}  // namespace pieces
