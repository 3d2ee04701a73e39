// The effects of the game, by their index in the effects player's list: call
// AudioManager::PlaySFX(sfx::kCoin). The indexes are stable; new effects go at the end.
// Their loudness, and how they sit over the music, is written in their scores.
#pragma once

namespace sfx {

inline constexpr int kClick = 0;     // the sound button's own click
inline constexpr int kButton = 1;    // any other button press
inline constexpr int kRight = 2;     // a right verdict
inline constexpr int kWrong = 3;     // a wrong verdict
inline constexpr int kCoin = 4;      // a coin landing in the wallet (quiet: they come in flights)
inline constexpr int kStar = 5;      // a star filling
inline constexpr int kPass = 6;      // the pass panel
inline constexpr int kFail = 7;      // a failed choice level
inline constexpr int kOffer = 8;     // a dance or bribe offer appearing
inline constexpr int kEarner = 9;    // an idle earner paying
inline constexpr int kSignIn = 10;   // a day of the sign-in ladder signed
inline constexpr int kLevelUp = 11;  // the player's level going up
inline constexpr int kCount = 12;

}  // namespace sfx

// The music player's list.
namespace bgm {
inline constexpr int kMenu = 0;   // the menu's theme
inline constexpr int kLevel = 1;  // the lighter bed under play
}  // namespace bgm
