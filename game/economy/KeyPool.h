// The pool of coin images that pays a reward: a flight bursts the coins from where the
// reward was earned, spreads them around "Mid" and curves them into the balance icon;
// each landing adds its share to the wallet, the last one the remainder.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SessionRef.h"

class CoinTween;
namespace gw {
class SceneObject;
}

class KeyPool : public gw::Component {
public:
    static inline gw::SessionRef<KeyPool> Instance;
    static constexpr int kRewardCoins = 20;  // the coins a reward paid in flight flies with

    std::vector<gw::Ref<CoinTween>> coins;  // every coin under the pool, in hierarchy order
    gw::Ref<gw::SceneObject> midTrans;      // the child "Mid", centre of the spread
    std::function<void()> returnAction;     // called when the flight's last coin has landed
    int completeCount = 0;                  // coins landed in the current flight
    int getcoin = 0;                        // the reward of the current flight
    int timecoin = 0;                       // what each landing adds, except the last
    int finalcoin = 0;                      // what the last landing adds
    int besideShare = 0;                    // the coins paid beside: each landing's share
    int besideFinal = 0;                    // ... and the last landing's

    // Flies `flyNum` coins (at most the pool's size) from `pos` to `targetPos`, worth
    // `coin` in all. A flight still in the air is replaced: its unpaid shares are paid at once.
    // The reward is owed first (CoinManager::Owe, saved with what decided it), so that a
    // quit or a kill while the coins fly loses none of it; the landings pay it off.
    void Show(glm::vec3 pos, glm::vec3 targetPos, int coin, int flyNum,
              std::function<void()> returnAction = nullptr);
    // A reward already owed (CoinManager::Owe), paid by coins flying from `from` into the
    // balance's coin `to`; with no pool or nothing to fly between, paid at once.
    static void PayInFlight(const gw::SceneObject* from, const gw::SceneObject* to, int coin);
    // Coins paid beside the reward (the town bonus), carried by the flight just shown and
    // shared among its landings as the reward is: the wallet gets them once, as they land.
    void CarryBeside(int extra);
    // One coin of the current flight has landed.
    void TweenComplete(int flyNum);
    void AddCoin(int coin);

    // The reward of the current flight not yet in the wallet.
    int64_t UnpaidCoins() const;
    bool Flying() const { return flyNum_ > 0 && completeCount < flyNum_; }

protected:
    void OnCreate() override;

private:
    void PayUnpaidShares();
    uint64_t flight_ = 0;  // which flight the landing callbacks belong to
    int flyNum_ = 0;
};
