#include "game/economy/KeyPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CoinTween.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"

void KeyPool::OnCreate() {
    if (!Instance) Instance = this;
    std::vector<CoinTween*> found;
    Object().GetAllInChildren(found, true);
    coins.assign(found.begin(), found.end());
    midTrans = Object().FindChild("Mid");
}

void KeyPool::Show(glm::vec3 pos, glm::vec3 targetPos, int coin, int flyNum,
                   std::function<void()> onReturn) {
    // Coins of an earlier flight may still be in the air: pay what they still carry now,
    // so a reward is never lost when a new one takes the coins over.
    PayUnpaidShares();

    returnAction = std::move(onReturn);
    getcoin = coin;
    gw::Log("getcoin" + std::to_string(coin));

    flyNum = std::clamp(flyNum, 0, static_cast<int>(coins.size()));
    flyNum_ = flyNum;
    completeCount = 0;
    besideShare = besideFinal = 0;
    ++flight_;
    if (flyNum < 1) {
        timecoin = finalcoin = 0;
        return;
    }
    // Shared among the coins that fly, so the landings add up to the whole reward.
    timecoin = coin / flyNum;
    finalcoin = timecoin + coin % flyNum;

    const uint64_t flight = flight_;
    gw::Ref<KeyPool> self(this);
    auto landed = [self, flight, flyNum] {
        if (self && self->flight_ == flight) self->TweenComplete(flyNum);
    };
    const glm::vec3 mid = midTrans ? midTrans->Position() : (pos + targetPos) * 0.5f;
    for (int i = 0; i < flyNum; ++i) {
        CoinTween* c = coins[static_cast<size_t>(i)].Get();
        if (!c) continue;
        float x = gw::Random::Range(-500.0f, 500.0f);
        float y = static_cast<float>(gw::Random::Range(-500, 500));
        c->Move(pos, mid + glm::vec3(x, y, 0.0f), targetPos, landed);
    }
}

void KeyPool::CarryBeside(int extra) {
    if (!Flying() || extra <= 0) return;
    gw::Log("townBonus" + std::to_string(extra));
    besideShare = extra / flyNum_;
    besideFinal = besideShare + extra % flyNum_;
}

void KeyPool::TweenComplete(int flyNum) {
    ++completeCount;
    if (completeCount <= flyNum) AudioManager::PlaySFX(sfx::kCoin);
    if (completeCount == flyNum) {
        AddCoin(finalcoin + besideFinal);
        if (returnAction) {
            auto done = std::move(returnAction);
            returnAction = nullptr;
            done();
        }
    } else if (completeCount < flyNum) {
        AddCoin(timecoin + besideShare);
    }
}

// The flight's reward was owed when it was decided: each landing pays its share of it.
void KeyPool::AddCoin(int coin) {
    CoinManager::PayOwed(gw::BigInt(coin));
}

int64_t KeyPool::UnpaidCoins() const {
    if (!Flying()) return 0;
    const int64_t landingsLeft = flyNum_ - completeCount;
    return static_cast<int64_t>(timecoin + besideShare) * (landingsLeft - 1) + finalcoin +
           besideFinal;
}

void KeyPool::PayUnpaidShares() {
    if (!Flying()) return;
    const int64_t unpaid = UnpaidCoins();
    completeCount = flyNum_;
    ++flight_;  // the replaced flight's coins land without paying again
    AddCoin(static_cast<int>(unpaid));
    if (returnAction) {
        auto done = std::move(returnAction);
        returnAction = nullptr;
        done();
    }
}

void KeyPool::PayInFlight(const gw::SceneObject* from, const gw::SceneObject* to, int coin) {
    if (coin <= 0) return;
    KeyPool* pool = Instance.Get();
    if (!pool || !from || !to) return CoinManager::PayOwed(gw::BigInt(coin));
    pool->Show(from->Position(), to->Position(), coin, kRewardCoins);
}
