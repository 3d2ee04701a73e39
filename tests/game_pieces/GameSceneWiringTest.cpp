/*
 * Builds the real game scene and tries the connections between its parts by using them, reaching
 * the managers through their shared instances. The fixture sets the fake links before the scene is
 * built and runs two frames, so each test starts with a level in place. A reward set on UIManager
 * leaves through EnterNextLevel, flies as coins from the pool and ends in the wallet, so those
 * tests let game time pass before they look at the result.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "game/content/GameScene.h"
#include "game/core/FaceManager.h"
#include "game/core/LevelManager.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinTween.h"
#include "game/economy/KeyPool.h"
#include "game/services/RateManager.h"
#include "tests/game_pieces/FakeDevices.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

// The game scene holds the visitors' faces, the coin pool and the rating prompt the way
// the rest of the game expects them.
struct GameSceneWiring : PiecesTest {
    // Declared before the scene and so destroyed after it. The destructor's body runs before
    // either goes and clears the global pointer to this member.
    FakeLinks links;
    gw::Scene scene;
    GameSceneWiring() {
        gw::SetLinks(&links);
        gw::BuildGameScene(scene);
        Steps(scene, 2);  // the level made at the scene's start starts a frame later
    }
    ~GameSceneWiring() override { gw::SetLinks(nullptr); }
};

TEST_F(GameSceneWiring, ACoinFlightTakesItsCoinsFromThePoolAndPutsEveryOneBack) {
    KeyPool* pool = KeyPool::Instance.Get();
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(pool->midTrans);
    const size_t size = pool->coins.size();
    // A coin at rest in the pool is inactive, so the active ones are those in flight.
    const auto flying = [&] {
        return std::count_if(pool->coins.begin(), pool->coins.end(),
                             [](const auto& coin) { return coin->Object().ActiveSelf(); });
    };
    EXPECT_EQ(flying(), 0);
    UIManager::instance->passCoinNum = 45;
    UIManager::instance->EnterNextLevel();
    EXPECT_EQ(flying(), 20);  // a reward flies as twenty coins
    Seconds(scene, 1.5);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(pool->coins.size(), size);  // the pool never grows
}

// Slot 2 of a visitor's renderer holds the face, and it must equal one of the materials in
// FaceManager's list.
TEST_F(GameSceneWiring, EveryVisitorOfTheFirstLevelHasAFaceFromTheStore) {
    const FaceManager* faces = FaceManager::instance.Get();
    ASSERT_NE(faces, nullptr);
    ASSERT_GE(faces->faceMaterials.size(), 2u);
    std::vector<PlayerController*> visitors;
    scene.Root().GetAllInChildren(visitors);
    ASSERT_EQ(visitors.size(), 8u);
    for (PlayerController* v : visitors) {
        bool known = false;
        for (const gw::Material& face : faces->faceMaterials)
            known = known || v->smr->Slot(2) == face;
        EXPECT_TRUE(known) << v->Object().Name();
    }
}

// The style is set before each call because SpawnRateBox takes no argument and goes by the
// manager's own field.
TEST_F(GameSceneWiring, EveryStyleOfTheRatingPromptHasItsBoxAndTheFeedbackAddress) {
    RateManager* rate = RateManager::instance.Get();
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(rate->toEmail.empty());
    using Style = RateManager::BoxStyle;
    for (Style style : {Style::Style1, Style::Style2, Style::Style3}) {
        rate->boxStyle = style;
        EXPECT_NE(rate->SpawnRateBox(), nullptr) << static_cast<int>(style);
    }
}

// 45 doesn't divide evenly among the twenty coins of a flight: two each would bring only 40. The
// full 45 in the wallet shows that the remainder is paid too.
TEST_F(GameSceneWiring, ANextPassPaysTheRewardThroughTheCoinsIntoTheWallet) {
    UIManager* ui = UIManager::instance.Get();
    ASSERT_NE(ui, nullptr);
    ui->passCoinNum = 45;
    ui->EnterNextLevel();
    EXPECT_TRUE(KeyPool::Instance->Flying());
    Seconds(scene, 1.5);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(45));
}

}  // namespace
}  // namespace pieces
