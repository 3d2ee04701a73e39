#include "game/economy/CoinManager.h"

#include <array>
#include <string_view>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Component.h"

namespace {

// The suffix of each power of a thousand; from 10^72 on every amount takes "E".
constexpr std::array<std::string_view, 24> kSuffixes = {
    "",  "K", "M",  "B",  "t",  "q",  "Q", "S", "O", "n",  "d",  "U",
    "D", "T", "Qt", "Qd", "Sd", "St", "N", "v", "c", "AM", "PM", "Af"};

}  // namespace

gw::BigInt CoinManager::coin() {
    LoadIfNeeded();
    return _coin;
}

void CoinManager::AddCoin(const gw::BigInt& add) {
    LoadIfNeeded();
    SetCoin(_coin.Value() + add);
}

std::string CoinManager::CoinStr() {
    LoadIfNeeded();
    return BigToString(_coinText.Value());
}

void CoinManager::BindEvent(std::function<void()> action) {
    BindEvent(nullptr, std::move(action));
}

void CoinManager::BindEvent(gw::Component* owner, std::function<void()> action) {
    if (!action) return;
    action();
    // A listener that is gone by now (it destroyed its own owner) is not kept.
    if (owner && !gw::Ref<gw::Component>(owner)) return;
    UpdateCoin->push_back(Listener{owner != nullptr, owner, std::move(action)});
}

void CoinManager::Owe(const gw::BigInt& amount) {
    LoadIfNeeded();
    if (!(amount > gw::BigInt(0))) return;
    _owed = _owed.Value() + amount;
    SaveOwed();
}

void CoinManager::PayOwed(const gw::BigInt& share) {
    LoadIfNeeded();
    gw::PrefTransaction landing;
    if (share > gw::BigInt(0)) {
        const gw::BigInt owedShare = share < _owed ? share : _owed;
        _owed = _owed.Value() - owedShare;
        SaveOwed();
    }
    SetCoin(_coin.Value() + share);
}

void CoinManager::PayAllOwed() {
    // A run that never used the wallet owes nothing (what an earlier run owed waits for
    // the next load).
    if (firstget || _owed == gw::BigInt(0)) return;
    const gw::BigInt owed = _owed;  // a copy: paying it sets _owed to 0
    gw::Log("coins: paid " + owed.ToString() + " coins still in flight");
    PayOwed(owed);
}

gw::BigInt CoinManager::Owed() {
    LoadIfNeeded();
    return _owed;
}

void CoinManager::SaveOwed() {
    gw::Prefs().SetString(owedKey, _owed->ToString());
}

// A reward owed by a run that was killed before its coins landed is paid now, with the
// loaded balance, in one commit.
void CoinManager::LoadIfNeeded() {
    if (!firstget) return;
    gw::PrefTransaction load;
    gw::BigInt stored = ReadStoredBalance();
    const gw::BigInt owed = ReadStoredOwed();
    firstget = false;
    if (!(owed == gw::BigInt(0))) {
        gw::Log("coins: paid " + owed.ToString() + " coins owed since the last run");
        stored = stored + owed;
        SaveOwed();
    }
    SetCoin(stored);
}

gw::BigInt CoinManager::ReadStoredOwed() {
    gw::PrefStore& prefs = gw::Prefs();
    if (!prefs.HasKey(owedKey)) return gw::BigInt(0);
    const std::string stored = prefs.GetString(owedKey, "0");
    if (stored.size() <= kMaxStoredDigits)
        if (std::optional<gw::BigInt> parsed = gw::BigInt::Parse(stored))
            if (!parsed->IsNegative()) return *parsed;
    prefs.SetString(owedKey + "Unreadable", stored);
    gw::Log("coins owed \"" + stored.substr(0, 40) + "\" under " + owedKey +
            " are not a number of coins; kept under " + owedKey + "Unreadable");
    prefs.SetString(owedKey, "0");
    return gw::BigInt(0);
}

// What is stored under coinKey; anything that is not a balance is kept aside under
// brokenCoinKey rather than lost, one line says so, and the wallet starts from nothing.
gw::BigInt CoinManager::ReadStoredBalance() {
    gw::PrefStore& prefs = gw::Prefs();
    std::string stored, why;
    if (prefs.KindOf(coinKey) == gw::PrefStore::Kind::Int) {
        stored = std::to_string(prefs.GetInt(coinKey));
        why = "is an integer, not text";
    } else {
        stored = prefs.GetString(coinKey, "0");
        if (stored.size() > kMaxStoredDigits)
            why = "is " + std::to_string(stored.size()) + " characters long";
        else if (std::optional<gw::BigInt> parsed = gw::BigInt::Parse(stored))
            if (parsed->IsNegative())
                why = "is below 0";
            else
                return *parsed;
        else
            why = "is not a number";
    }
    prefs.SetString(brokenCoinKey, stored);
    const std::string shown = stored.size() > 40 ? stored.substr(0, 40) + "..." : stored;
    gw::Log("coin balance \"" + shown + "\" under " + coinKey + " " + why + "; kept under " +
            brokenCoinKey + ", starting from 0");
    return gw::BigInt(0);
}

void CoinManager::SetCoin(const gw::BigInt& value) {
    _coin = value;
    _coinText = _coin->ToString();
    if (_coinText->size() > kMaxStoredDigits) {
        // The largest balance the wallet reads back: what grows past it is not kept.
        _coinText->assign(kMaxStoredDigits, '9');
        _coin = *gw::BigInt::Parse(_coinText.Value());
        if (!cappedSaid)
            gw::Log("coins: the balance is at its largest, " + std::to_string(kMaxStoredDigits) +
                    " digits; more coins are not kept");
        cappedSaid = true;
    }
    gw::Prefs().SetString(coinKey, _coinText);
    Notify();
}

void CoinManager::Notify() {
    // Listeners bound while these run are called from the next change on.
    const size_t count = UpdateCoin->size();
    bool anyGone = false;
    for (size_t i = 0; i < count; ++i) {
        Listener& listener = UpdateCoin.Value()[i];
        if (listener.hasOwner && !listener.owner) {
            anyGone = true;
            continue;
        }
        // Copied: a listener may bind another one, which moves the list.
        std::function<void()> call = listener.call;
        gw::Guarded("coin listener", call);
    }
    if (anyGone)
        std::erase_if(UpdateCoin.Value(), [](const Listener& l) { return l.hasOwner && !l.owner; });
}

std::string CoinManager::BigToString(const gw::BigInt& _big) {
    return BigToString(_big.ToString());
}

std::string CoinManager::BigToString(std::string_view t) {
    if (t.empty()) return "0";
    const size_t n = t.size() - 1;
    if (n < 3) return std::string(t);
    const size_t r = n % 3;
    std::string number(t.substr(0, r + 1));
    std::string_view fraction = t.substr(r + 1, 3 - r);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (!fraction.empty()) {
        number += '.';
        number += fraction;
    }
    const size_t power = n / 3;
    number += power < kSuffixes.size() ? kSuffixes[power] : std::string_view("E");
    return number;
}
