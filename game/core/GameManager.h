// Sets the process up when the game scene loads (frame rate, one touch, the attribution
// service) and answers the developer keys: F adds 1000 coins, G unlocks every level.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/GameState.h"

class GameManager : public gw::Component {
public:
    static inline gw::Ref<GameManager> instance;
    static inline GameState gameState = GameState::Menu;
    static inline GameMode gameMode = GameMode::Normal;
    static inline int32_t KeyNum = 1;

    // The pause panel is up: time stands still and nothing of the level moves.
    static inline bool paused = false;

    // Whether the developer keys are answered (the --dev switch, and scenario scripts).
    static inline bool developerKeys = false;

    static void ResetForTests();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
