// The player's coin wallet, one for each run of the game. The balance is an integer of any
// size, saved as decimal text under "coinKey" after every change, and loaded on the
// first use. Listeners bound with BindEvent are called after every change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BigInt.h"
#include "engine/core/Session.h"
#include "engine/scene/Ref.h"

namespace gw {
class Component;
}

class CoinManager {
public:
    static inline const std::string coinKey = "coinKey";
    // Where a stored balance that does not read as a number is kept, so it is not lost.
    static inline const std::string brokenCoinKey = "coinKeyUnreadable";
    // Rewards already decided that have not reached the balance yet (coins still to fly),
    // as decimal text: they are paid at once when the game quits, and at the next start
    // when it was killed first.
    static inline const std::string owedKey = "coinsOwed";
    // A balance a player can reach has a few hundred digits; a stored text longer than
    // this is not a balance (and would take seconds to read). The wallet never grows past
    // the largest balance of this many digits, so it never saves what it would refuse.
    static constexpr size_t kMaxStoredDigits = 4096;

    // The balance; the first use loads it from the store.
    static gw::BigInt coin();
    // Adds `add` (negative spends), saves and notifies.
    static void AddCoin(const gw::BigInt& add);
    // The balance in its short form.
    static std::string CoinStr();

    // A reward is decided: it is owed until it is paid. Save it together with whatever
    // decided it (one PrefTransaction), then fly it: each landing pays its share with
    // PayOwed.
    static void Owe(const gw::BigInt& amount);
    // Moves `share` of what is owed into the balance (never more than the share; what is
    // owed never falls below 0), saving both in one commit.
    static void PayOwed(const gw::BigInt& share);
    // Pays everything still owed at once (the game quits).
    static void PayAllOwed();
    static gw::BigInt Owed();
    // Calls `action` once now, then after every change. With an owner, the listener is
    // dropped once the owner is destroyed and never called again.
    static void BindEvent(std::function<void()> action);
    static void BindEvent(gw::Component* owner, std::function<void()> action);

    // The display form of a coin amount: at most four significant digits, truncated, and a
    // suffix per power of a thousand (1.23K, 45.6M, 7Qt; "E" from 10^72 on).
    static std::string BigToString(const gw::BigInt& _big);
    // The same from the amount's decimal text (the wallet keeps its balance's text, so
    // showing the balance never converts it again).
    static std::string BigToString(std::string_view decimalText);

private:
    struct Listener {
        bool hasOwner = false;
        gw::Ref<gw::Component> owner;
        std::function<void()> call;
    };
    static void SetCoin(const gw::BigInt& value);
    static void LoadIfNeeded();
    static gw::BigInt ReadStoredBalance();
    static gw::BigInt ReadStoredOwed();
    static void SaveOwed();
    static void Notify();

    static inline gw::SessionField<gw::BigInt> _coin{};
    static inline gw::SessionField<std::string> _coinText{"0"};  // _coin in decimal, as saved
    static inline gw::SessionField<gw::BigInt> _owed{};
    static inline gw::SessionField<bool> firstget{true};
    static inline gw::SessionField<bool> cappedSaid{false};
    static inline gw::SessionField<std::vector<Listener>> UpdateCoin{};
};
