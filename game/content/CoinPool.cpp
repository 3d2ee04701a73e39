#include "game/content/CoinPool.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/content/UiKit.h"
#include "game/economy/CoinTween.h"
#include "game/economy/KeyPool.h"

KeyPool* BuildCoinPool(gw::SceneObject& parent, int coinCount) {
    gw::SceneObject* pool = uikit::MakeFill(&parent, "coinPool");
    // The pool gathers its coins when it comes alive, so they are all made first.
    const bool wasActive = pool->ActiveSelf();
    pool->SetActive(false);
    for (int i = 0; i < coinCount; ++i) {
        gw::Image* coin = uikit::MakeCoin(pool, "coin (" + std::to_string(i) + ")",
                                          uikit::Place{{0.0f, 0.0f}, {84.0f, 84.0f}});
        coin->raycastTarget = false;  // flying coins never take a press
        coin->Object().Add<CoinTween>();
        coin->Object().SetActive(false);
    }
    uikit::MakeNode(pool, "Mid", uikit::Place{{0.0f, 0.0f}, {10.0f, 10.0f}});
    auto* keys = pool->Add<KeyPool>();
    pool->SetActive(wasActive);
    return keys;
}
