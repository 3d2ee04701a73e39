/*
 * Checks the wallet, whose balance is kept as decimal text under "coinKey" in the preference store
 * and may be far too long for a machine integer. The balance loads at the first use, so a test
 * writes the store's text before it touches CoinManager, and NewSession makes the next use load
 * again. Text that can't be a balance is put aside under a second key and the count starts from
 * zero. Coins owed but not yet paid have a key of their own and join the balance at the load. The
 * last tests turn amounts into the short form shown to the player.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CoinTextUI.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

// The parse result is dereferenced unchecked, so pass only text that is a whole number.
gw::BigInt Big(const char* text) {
    return *gw::BigInt::Parse(text);
}

using Wallet = PiecesTest;

// Nothing reads the wallet before the label does: putting CoinTextUI on it sets off the load,
// which writes the zero back. The "missing" default tells a saved "0" from a key that was never
// written.
TEST_F(Wallet, FirstUseOfAnEmptyStoreSavesZeroAndLabelsShowIt) {
    gw::Scene scene;
    gw::SceneObject* label = scene.CreateObject("coinText");
    label->Add<gw::Text>();
    label->Add<CoinTextUI>();
    EXPECT_EQ(label->Get<gw::Text>()->text, "0");
    EXPECT_EQ(prefs.GetString("coinKey", "missing"), "0");
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(0));
}

// The add has to load first, or 10 would replace the thirty stored digits. They end in 7890, so
// +10 gives 7900 and -900 then gives 7000. The length is beyond 64 bits, so a balance passed
// through an ordinary integer would fail here.
TEST_F(Wallet, AddBeforeAnyReadAddsToTheStoredBalance) {
    prefs.SetString("coinKey", "123456789012345678901234567890");
    CoinManager::AddCoin(10);
    EXPECT_EQ(prefs.GetString("coinKey"), "123456789012345678901234567900");
    CoinManager::AddCoin(-900);
    EXPECT_EQ(CoinManager::coin(), Big("123456789012345678901234567000"));
}

TEST_F(Wallet, ListenersHearOnceWhenBoundAndOncePerChange) {
    int calls = 0;
    auto count = [&] { ++calls; };
    // Binding calls the listener at once but doesn't load the wallet. That is why the first
    // AddCoin still brings two calls, 1 + 2 = 3, and the second only one.
    CoinManager::BindEvent(count);
    EXPECT_EQ(calls, 1);
    CoinManager::AddCoin(0);  // the first use loads (and tells), then adds nothing (and tells)
    EXPECT_EQ(calls, 3);
    CoinManager::AddCoin(0);
    EXPECT_EQ(calls, 4);
    CoinManager::BindEvent(count);  // bound twice: called twice per change
    EXPECT_EQ(calls, 5);
    CoinManager::AddCoin(5);
    EXPECT_EQ(calls, 7);
}

// The listener calls coin() while the load is still telling its listeners, so the loaded value
// must be in place before they are told.
TEST_F(Wallet, AListenerReadingTheBalanceDuringTheLoadGetsTheLoadedOne) {
    prefs.SetString("coinKey", "40");
    bool reading = false;
    std::vector<std::string> seen;
    CoinManager::BindEvent([&] {
        if (reading) seen.push_back(CoinManager::coin().ToString());
    });
    // Set only after binding: a read in the call made by BindEvent would load the wallet there,
    // and 40 would no longer come from the load inside AddCoin.
    reading = true;
    CoinManager::AddCoin(2);  // loads (the listener reads 40), then adds (it reads 42)
    EXPECT_EQ(seen, (std::vector<std::string>{"40", "42"}));
}

TEST_F(Wallet, AListenerOfADestroyedOwnerIsNeverCalledAgain) {
    auto scene = std::make_unique<gw::Scene>();
    gw::SceneObject* label = scene->CreateObject("coinText");
    label->Add<gw::Text>();
    label->Add<CoinTextUI>();
    CoinManager::AddCoin(7);
    EXPECT_EQ(label->Get<gw::Text>()->text, "7");
    scene.reset();
    CoinManager::AddCoin(7);  // would write into the destroyed label
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(14));
}

// The first AddCoin gets the load out of the way, so `later` counts one call for binding and one
// for the last add. The balance, 1 + 1, must be saved although a listener threw.
TEST_F(Wallet, AFailingListenerDoesNotStopTheOthers) {
    int later = 0;
    CoinManager::AddCoin(1);
    bool armed = false;
    CoinManager::BindEvent([&] {
        if (armed) throw std::runtime_error("label broke");
    });
    CoinManager::BindEvent([&] { ++later; });
    // Armed after both are bound, since binding calls a listener at once and the throw is wanted
    // during a change.
    armed = true;
    CoinManager::AddCoin(1);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(prefs.GetString("coinKey"), "2");
}

struct UnreadableCase {
    std::string stored;
    // GoogleTest prints a parameter through this; the cut at twelve characters keeps the
    // million-digit case out of the test output.
    friend void PrintTo(const UnreadableCase& c, std::ostream* os) {
        *os << '"' << c.stored.substr(0, 12) << '"' << (c.stored.size() > 12 ? "..." : "");
    }
};

class UnreadableBalance : public Wallet, public ::testing::WithParamInterface<UnreadableCase> {};

// One log line is expected for two uses: the read loads and puts the text aside, and the add then
// works on the loaded zero and saves 30.
TEST_P(UnreadableBalance, StartsFromZeroKeepsTheTextAndSaysSoOnce) {
    const std::string& stored = GetParam().stored;
    prefs.SetString("coinKey", stored);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(0));
    CoinManager::AddCoin(30);
    EXPECT_EQ(prefs.GetString("coinKey"), "30");
    EXPECT_EQ(prefs.GetString(CoinManager::brokenCoinKey, "missing"), stored);
    int lines = 0;
    for (auto& line : Log()) lines += line.find("coinKey") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The text must be a plain whole number from end to end: "12x" isn't read as 12, nor " 5" as 5.
// The 4097 sevens are one digit more than the longest balance read back in a test below, which
// pins the limit from both sides.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableBalance,
                         ::testing::Values(UnreadableCase{"abc"}, UnreadableCase{"12x"},
                                           UnreadableCase{""}, UnreadableCase{" 5"},
                                           UnreadableCase{"1e5"}, UnreadableCase{"-"},
                                           UnreadableCase{"3.5"},
                                           // a balance is never below 0
                                           UnreadableCase{"-100"}, UnreadableCase{"-1"},
                                           // more digits than any balance a player reaches
                                           UnreadableCase{std::string(4097, '7')},
                                           UnreadableCase{std::string(1000000, '9')}));

// The stored type decides, not the digits: "500" as a string would load, but as an int it counts
// as unreadable.
TEST_F(Wallet, AnIntStoredUnderTheKeyIsKeptAsideAsText) {
    prefs.SetInt("coinKey", 500);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(0));
    EXPECT_EQ(prefs.GetString("coinKey"), "0");
    EXPECT_EQ(prefs.GetString(CoinManager::brokenCoinKey), "500");
    int lines = 0;
    for (auto& line : Log()) lines += line.find("coinKey") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(Wallet, TheLongestStoredBalanceReadsAndShowsShort) {
    prefs.SetString("coinKey", "1" + std::string(4095, '0'));
    EXPECT_EQ(CoinManager::coin().ToString().size(), 4096u);
    EXPECT_EQ(CoinManager::CoinStr(), "1E");
    EXPECT_FALSE(prefs.HasKey(CoinManager::brokenCoinKey));
}

// The wallet never saves a balance it would refuse to read back.
TEST_F(Wallet, TheBalanceStopsGrowingAtTheLongestItReadsAndSaysSoOnce) {
    // All nines, so adding 1 would need one digit more than can be read back. Both adds leave the
    // balance as it is and only the first is logged, while taking 1 away still works and turns the
    // last 9 into an 8.
    const std::string largest(CoinManager::kMaxStoredDigits, '9');
    prefs.SetString("coinKey", largest);
    CoinManager::AddCoin(1);
    CoinManager::AddCoin(1);
    EXPECT_EQ(prefs.GetString("coinKey"), largest);
    int lines = 0;
    for (auto& line : Log()) lines += line.find("at its largest") != std::string::npos;
    EXPECT_EQ(lines, 1);
    CoinManager::AddCoin(-1);
    EXPECT_EQ(prefs.GetString("coinKey"),
              std::string(CoinManager::kMaxStoredDigits - 1, '9') + "8");
    NewSession();
    EXPECT_EQ(CoinManager::coin().ToString().size(), CoinManager::kMaxStoredDigits);
}

// A decided reward is owed until its coins land; what a killed run still owed is paid
// at the next load, with the balance, in one commit.
TEST_F(Wallet, OwedCoinsArePaidByTheLandingsAtQuitOrAtTheNextStart) {
    prefs.SetString("coinKey", "100");
    CoinManager::Owe(90);
    EXPECT_EQ(prefs.GetString(CoinManager::owedKey), "90");
    CoinManager::PayOwed(40);
    EXPECT_EQ(prefs.GetString("coinKey"), "140");
    EXPECT_EQ(prefs.GetString(CoinManager::owedKey), "50");
    CoinManager::PayOwed(70);  // a share beyond what is owed is paid, what is owed stays at 0
    EXPECT_EQ(prefs.GetString("coinKey"), "210");
    EXPECT_EQ(prefs.GetString(CoinManager::owedKey), "0");
    CoinManager::Owe(30);
    CoinManager::PayAllOwed();
    EXPECT_EQ(prefs.GetString("coinKey"), "240");
    EXPECT_EQ(CoinManager::Owed(), gw::BigInt(0));

    // The store now holds 240 and 60 owed, so the next load must come to 300.
    CoinManager::Owe(60);
    NewSession();  // killed: the next run loads what was saved
    CommitRecorder recorder;
    for (const auto& [key, value] : prefs.All()) recorder.SetString(key, value);
    // Copying the entries was recorded too; cleared, the list holds just what the load commits.
    recorder.commits.clear();
    gw::SetPrefs(&recorder);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(300));
    gw::SetPrefs(&prefs);
    EXPECT_EQ(recorder.GetString(CoinManager::owedKey), "0");
    // One inner list is one commit. Were the two keys saved apart, a kill between them could lose
    // the 60 or pay it twice.
    EXPECT_EQ(recorder.commits,
              (std::vector<std::vector<std::string>>{{CoinManager::owedKey, "coinKey"}}));
    EXPECT_EQ(LogCount("coins: paid 60 coins owed since the last run"), 1);
}

TEST_F(Wallet, OwedCoinsThatAreNoAmountAreKeptAsideAndNotPaid) {
    // Each text needs a new session, because the owed amount is read only at the load. The good
    // balance of 10 must survive the bad text beside it.
    for (const std::string text : {"-5", "abc"}) {
        NewSession();
        prefs.SetString("coinKey", "10");
        prefs.SetString(CoinManager::owedKey, text);
        EXPECT_EQ(CoinManager::coin(), gw::BigInt(10)) << text;
        EXPECT_EQ(prefs.GetString(CoinManager::owedKey + "Unreadable"), text);
        EXPECT_EQ(prefs.GetString(CoinManager::owedKey), "0");
    }
}

struct ShortFormCase {
    const char* amount;
    const char* shown;
};

class ShortForm : public ::testing::TestWithParam<ShortFormCase> {};

// Digits are cut, not rounded, and trailing zeros dropped: 999999 shows as 999.9K rather than 1M,
// and 123056 is cut to 123.0 and shows as 123K.
TEST_P(ShortForm, TruncatesToFourDigitsWithTheSuffixOfItsThousands) {
    EXPECT_EQ(CoinManager::BigToString(Big(GetParam().amount)), GetParam().shown);
}

std::string Pow10(int n, const char* lead = "1") {
    return lead + std::string(n, '0');
}
// Named strings, because ShortFormCase keeps bare pointers: c_str() of a temporary would dangle by
// the time the test reads it.
const std::string k1e12 = Pow10(12), k1e42 = Pow10(42), k1e69 = Pow10(69), k1e72 = Pow10(72),
                  k1e75 = Pow10(75), k2e80 = Pow10(80, "2"), k1e24 = Pow10(24);

// E is the last suffix, so from 1e72 on only the leading group still tells: 1e72 and 1e75 both
// show 1E, and 2e80, being 200 times 1e78, shows 200E.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ShortForm,
    ::testing::Values(ShortFormCase{"0", "0"}, ShortFormCase{"7", "7"}, ShortFormCase{"999", "999"},
                      ShortFormCase{"1000", "1K"}, ShortFormCase{"1001", "1.001K"},
                      ShortFormCase{"1010", "1.01K"}, ShortFormCase{"1200", "1.2K"},
                      ShortFormCase{"1500", "1.5K"}, ShortFormCase{"1050", "1.05K"},
                      ShortFormCase{"1005", "1.005K"}, ShortFormCase{"1999", "1.999K"},
                      ShortFormCase{"12030", "12.03K"}, ShortFormCase{"99999", "99.99K"},
                      ShortFormCase{"123056", "123K"}, ShortFormCase{"123456", "123.4K"},
                      ShortFormCase{"999999", "999.9K"}, ShortFormCase{"1999999", "1.999M"},
                      ShortFormCase{"45600000", "45.6M"}, ShortFormCase{"1000000000", "1B"},
                      ShortFormCase{k1e12.c_str(), "1t"}, ShortFormCase{k1e24.c_str(), "1O"},
                      ShortFormCase{k1e42.c_str(), "1Qt"}, ShortFormCase{k1e69.c_str(), "1Af"},
                      ShortFormCase{k1e72.c_str(), "1E"}, ShortFormCase{k1e75.c_str(), "1E"},
                      ShortFormCase{k2e80.c_str(), "200E"}));

}  // namespace
}  // namespace pieces
