// Sets the process up when the game scene loads (frame rate, one touch, the attribution
// service) and answers the developer keys: F adds 1000 coins, G unlocks every level.
#pragma once

#include <cstdint>

#include "engine/core/Session.h"
#include "engine/scene/Component.h"
#include "engine/scene/SessionRef.h"
#include "game/core/GameState.h"

class GameManager : public gw::Component {
public:
    // Kept in the run's session, as is every class-level field of the game.
    static inline gw::SessionRef<GameManager> instance;
    static inline gw::SessionField<GameState> gameState{GameState::Menu};
    static inline gw::SessionField<GameMode> gameMode{GameMode::Normal};
    static inline gw::SessionField<int32_t> KeyNum{1};

    // The pause panel is up: time stands still and nothing of the level moves.
    static inline gw::SessionField<bool> paused{false};

    // Whether the developer keys are answered (the --dev switch, and scenario scripts).
    static inline gw::SessionField<bool> developerKeys{false};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
