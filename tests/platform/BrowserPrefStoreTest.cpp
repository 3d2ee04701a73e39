/*
 * Checks a preference store that lives as one JSON text under a single key of the browser's
 * storage. Creating a store reads that text, and every set writes it back before returning, so a
 * second store on the same storage stands for a reloaded page. Text that cannot be read is moved
 * to another key, and when the storage refuses to write, the values live on in memory. The fake
 * storage lets the tests plant texts and switch the refusal on and off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/BrowserPrefStore.h"
#include "tests/platform/FakeBrowserStorage.h"

namespace gw {
namespace {

using test::FakeBrowserStorage;

// The key the page keeps its store under.
constexpr const char* kKey = "game.prefs";

// The log lines a piece of work wrote, kept off stderr.
template <typename Work>
std::vector<std::string> LogOf(Work work) {
    // Both settings are made before the work starts, so that lines written by a constructor inside
    // it are caught too.
    SetLogCapture(true);
    SetLogQuiet(true);
    work();
    auto lines = TakeCapturedLog();
    SetLogQuiet(false);
    SetLogCapture(false);
    return lines;
}

TEST(BrowserPrefStore, EverySetIsInTheStorageWhenItReturns) {
    FakeBrowserStorage storage;
    BrowserPrefStore running(storage, kKey);
    running.SetInt("savedLevelNum", 2);
    running.SetString("coinKey", "90");
    // A reload while the first page still runs sees both.
    BrowserPrefStore reloaded(storage, kKey);
    EXPECT_EQ(reloaded.GetInt("savedLevelNum"), 2);
    EXPECT_EQ(reloaded.GetString("coinKey"), "90");
    // Both values sit in one item, as the store is written as a whole.
    EXPECT_EQ(storage.items.size(), 1u);
}

struct UnreadableCase {
    const char* name;
    const char* text;
    friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableStore : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableStore, IsKeptAsideAsItWasAndTheGameStartsEmpty) {
    FakeBrowserStorage storage;
    storage.items[kKey] = GetParam().text;
    std::unique_ptr<BrowserPrefStore> store;
    // The store is created inside LogOf because its constructor writes the line; the pointer keeps
    // it alive for the checks afterwards.
    auto lines = LogOf([&] { store = std::make_unique<BrowserPrefStore>(storage, kKey); });

    const std::string aside = store->MovedAsideTo();
    // The new key begins with the old one, and the log names it so that the text can be found
    // again.
    ASSERT_EQ(aside.rfind(std::string(kKey) + ".broken-", 0), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(aside), std::string::npos) << lines[0];
    EXPECT_EQ(storage.items[aside], GetParam().text);
    EXPECT_TRUE(store->All().empty());

    store->SetInt("savedLevelNum", 3);
    EXPECT_EQ(BrowserPrefStore(storage, kKey).GetInt("savedLevelNum"), 3);
    // Saving goes on under the usual key and must not touch the text put aside.
    EXPECT_EQ(storage.items[aside], GetParam().text);
}

// The first two texts are not valid JSON. The others are, but have the wrong shape: no object at
// the top, no version, a version other than 1, or prefs that are a list.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableStore,
    ::testing::Values(UnreadableCase{"Garbage", "GGGGGGGG"},
                      UnreadableCase{"Truncated", R"({"prefs":{"savedLevelNum":3},"vers)"},
                      UnreadableCase{"List", "[1,2,3]"},
                      UnreadableCase{"NoVersion", R"({"prefs":{"savedLevelNum":3}})"},
                      UnreadableCase{"LaterLayout", R"({"prefs":{},"version":2})"},
                      UnreadableCase{"PrefsNotAnObject", R"({"prefs":[3],"version":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both stores are normally created within the same second, so a key made from the time alone would
// let the second text overwrite the first.
TEST(BrowserPrefStore, TwoUnreadableStoresInOneSecondAreBothKept) {
    FakeBrowserStorage storage;
    std::string first, second;
    LogOf([&] {
        storage.items[kKey] = "first";
        first = BrowserPrefStore(storage, kKey).MovedAsideTo();
        storage.items[kKey] = "second";
        second = BrowserPrefStore(storage, kKey).MovedAsideTo();
    });
    ASSERT_NE(first, second);
    EXPECT_EQ(storage.items[first], "first");
    EXPECT_EQ(storage.items[second], "second");
}

TEST(BrowserPrefStore, AnUnreadableStoreThatCannotBeKeptAsideStaysWhereItIs) {
    FakeBrowserStorage storage;
    storage.items[kKey] = "GGGG";
    // With writing refused no copy can be made, so the original must not be removed; it may only
    // go once the copy is kept.
    storage.refuse = true;
    auto lines = LogOf([&] { EXPECT_TRUE(BrowserPrefStore(storage, kKey).All().empty()); });
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(storage.items.size(), 1u);
    EXPECT_EQ(storage.items[kKey], "GGGG");
}

TEST(BrowserPrefStore, ValuesThatAreNeitherIntsNorTextAreSkipped) {
    FakeBrowserStorage storage;
    // The five ignored values are a fraction, a boolean, 4294967296, which is too large for a
    // 32-bit int, an object and a null. One bad value does not cost the good ones beside it.
    storage.items[kKey] =
        R"({"version":1,"prefs":{"a":1.5,"b":true,"c":4294967296,"d":{"x":1},"e":null,)"
        R"("level":4,"coinKey":"120"}})";
    std::unique_ptr<BrowserPrefStore> store;
    auto lines = LogOf([&] { store = std::make_unique<BrowserPrefStore>(storage, kKey); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ignored 5"), std::string::npos) << lines[0];
    // All lists the values by key, with the int written as text.
    std::vector<std::pair<std::string, std::string>> kept = {{"coinKey", "120"}, {"level", "4"}};
    EXPECT_EQ(store->All(), kept);
}

TEST(BrowserPrefStore, RefusedStorageKeepsTheGameGoingAndSaysSoOncePerOutage) {
    FakeBrowserStorage storage;
    int told = 0;
    BrowserPrefStore store(storage, kKey, [&told] { ++told; });
    storage.refuse = true;
    auto lines = LogOf([&] {
        // Three sets fail in a row, yet there is one log line and one call of the callback for the
        // whole outage.
        store.SetInt("savedLevelNum", 2);
        store.SetInt("savedLevelNum", 3);
        store.SetString("coinKey", "30");
    });
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("progress will not be kept"), std::string::npos) << lines[0];
    EXPECT_EQ(told, 1);
    EXPECT_EQ(store.GetInt("savedLevelNum"), 3);

    storage.refuse = false;
    lines = LogOf([&] { store.SetInt("savedLevelNum", 4); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("works again"), std::string::npos);
    // Only the level number was set after the outage, but the coins set during it are stored as
    // well, because each write holds all values.
    EXPECT_EQ(BrowserPrefStore(storage, kKey).GetString("coinKey"), "30");  // caught up at once

    storage.refuse = true;
    LogOf([&] { store.SetInt("savedLevelNum", 5); });
    // The recovery in between makes this a new outage, so the player is told again and the count
    // goes from 1 to 2.
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace gw
