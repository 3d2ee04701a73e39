// Frame costs of the visitors and the coin flight, headless: a queue of eight visitors
// blinking, walking and animating while the player holds a swipe, twenty coins in the air,
// and the making of a level's queue.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CoinPool.h"
#include "game/content/VisitorFaces.h"
#include "game/content/VisitorLook.h"
#include "game/core/EventCenter.h"
#include "game/core/FaceManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerController.h"
#include "game/economy/CoinManager.h"
#include "game/economy/KeyPool.h"

#include "bench/QuietGame.h"

namespace {

// Visitors and coins move only while the game is in play.
struct Quiet : QuietGame {
    Quiet() { GameManager::gameState = GameState::Play; }
};

VisitorLook LookOf(int i) {
    static const Species kinds[] = {Species::Human, Species::Dog,  Species::Alien,  Species::Frog,
                                    Species::Cat,   Species::Bear, Species::Rabbit, Species::Pig};
    VisitorLook look;
    look.species = kinds[i % 8];
    look.outfit = i % 2 ? Outfit::Formal : Outfit::Casual;
    look.bowTie = i % 3 == 0;
    return look;
}

gw::SceneObject* BuildQueue(gw::Scene& scene) {
    gw::SceneObject* level = scene.CreateObject("Level");
    for (int i = 0; i < 8; ++i) BuildVisitor(*level, i, LookOf(i));
    return level;
}

// The player holds a swipe: the visitor at the desk is judged as soon as it has stopped
// walking, everybody behind steps forward, each visitor blinks on its timer and plays its
// animation. Once the whole queue is through, a fresh one is made (not timed).
void BM_VisitorQueueFrame(benchmark::State& state) {
    Quiet quiet;
    gw::Scene scene;
    FillFaceManager(*scene.CreateObject("FaceManager")->Add<FaceManager>());
    gw::SceneObject* level = BuildQueue(scene);
    scene.Step();
    scene.input.PointerDown({540, 900});
    scene.Step();
    scene.input.PointerMove({700, 900});
    for (auto _ : state) {
        scene.Step();
        if (PlayerController::index >= 8) {
            state.PauseTiming();
            level->Destroy();
            level = BuildQueue(scene);
            scene.Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_VisitorQueueFrame);

// Twenty coins in flight; a new flight starts whenever the last one has landed.
void BM_CoinFlightFrame(benchmark::State& state) {
    Quiet quiet;
    gw::Scene scene;
    gw::SceneObject* canvas = scene.CreateObject("CoinCanvas");
    canvas->Add<gw::RectTransform>()->sizeDelta = gw::kReferenceCanvas;
    canvas->SetLocalPosition(glm::vec3(gw::kReferenceCanvas * 0.5f, 0.0f));
    canvas->Add<gw::Canvas>();
    KeyPool* pool = BuildCoinPool(*canvas);
    for (auto _ : state) {
        if (!pool->Flying()) pool->Show({540, 300, 0}, {100, 1800, 0}, 90, 20);
        scene.Step();
    }
}
BENCHMARK(BM_CoinFlightFrame);

// Making a level's eight visitors once their looks have been built before.
void BM_BuildEightVisitors(benchmark::State& state) {
    Quiet quiet;
    gw::Scene scene;
    FillFaceManager(*scene.CreateObject("FaceManager")->Add<FaceManager>());
    for (auto _ : state) {
        BuildQueue(scene)->Destroy();
        scene.Step();
    }
}
BENCHMARK(BM_BuildEightVisitors);

void BM_BigToString(benchmark::State& state) {
    const gw::BigInt amount = *gw::BigInt::Parse("123456789012345678901234567890");
    for (auto _ : state) benchmark::DoNotOptimize(CoinManager::BigToString(amount));
}
BENCHMARK(BM_BigToString);

// The balance label's text for the largest balances: a few hundred digits are what a
// player can reach, 4096 the most the wallet reads back from the store.
void BM_CoinStrOfALargeBalance(benchmark::State& state) {
    const gw::OwnSession session;  // a wallet that loads this store
    gw::MemoryPrefStore prefs;
    gw::SetPrefs(&prefs);
    prefs.SetString(CoinManager::coinKey,
                    "9" + std::string(static_cast<size_t>(state.range(0)) - 1, '1'));
    for (auto _ : state) benchmark::DoNotOptimize(CoinManager::CoinStr());
    gw::SetPrefs(nullptr);
}
BENCHMARK(BM_CoinStrOfALargeBalance)->Arg(300)->Arg(4096);

// The same amounts given as numbers (prices and rewards are shown this way): the decimal
// text is made anew each time, beside the label's cached one above.
void BM_BigToStringOfALargeAmount(benchmark::State& state) {
    const gw::BigInt amount =
        *gw::BigInt::Parse("9" + std::string(static_cast<size_t>(state.range(0)) - 1, '1'));
    for (auto _ : state) benchmark::DoNotOptimize(CoinManager::BigToString(amount));
}
BENCHMARK(BM_BigToStringOfALargeAmount)->Arg(30)->Arg(300)->Arg(4096);

}  // namespace
