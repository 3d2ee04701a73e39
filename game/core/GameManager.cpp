/*
 * Takes the session's instance slot if it is free, loads KeyNum from the stored preferences with 1
 * as the default, and starts the attribution service, whose keys are set before Init. The update
 * does nothing unless developerKeys is on.
 */
#include "game/core/GameManager.h"

#include "BuildSettings.h"
#include "engine/core/BigInt.h"
#include "engine/core/Log.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/Constants.h"
#include "game/core/LevelManager.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinManager.h"

void GameManager::OnCreate() {
    if (!instance) instance = this;
    KeyNum = gw::Prefs().GetInt(Constants::keyNum, 1);
}

void GameManager::OnStart() {
    gw::Attribution& attribution = gw::AttributionService();
    attribution.SetDeveloperKey(gw::settings::kAttributionKey);
    attribution.SetAppId(gw::settings::kAppId);
    attribution.Init(gw::settings::kAttributionKey, gw::settings::kAttributionReceiver);
}

void GameManager::OnUpdate() {
    if (!developerKeys) return;
    const gw::Input& input = GetScene().input;
    if (input.KeyWentDown(gw::Key::F)) CoinManager::AddCoin(gw::BigInt(1000));
    if (input.KeyWentDown(gw::Key::G)) {
        gw::Log("=============解锁成功=============");
        // With 20 levels this stores 20 as the best level, before RestartGame is called.
        gw::Prefs().SetInt(Constants::bestLevelNum, LevelManager::levelTotalNum);
        if (UIManager::instance) UIManager::instance->RestartGame();
    }
}
