/*
 * Turns a game state into fixed text; a value outside the enum gives "Unknown".
 */
#include "game/core/GameState.h"

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Menu:
            return "Menu";
        case GameState::Play:
            return "Play";
        case GameState::Pass:
            return "Pass";
    }
    return "Unknown";
}
