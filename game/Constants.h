// The names the game shares: animation parameters, scene tags and preference keys.
#pragma once

// Gathers shared strings as compile-time constants, so that a misspelt name fails to compile
// instead of silently matching nothing. The text is what counts at run time: a constant can be
// renamed freely, but a changed text no longer matches what was stored or named under the old one.
// These are plain pointers, so == between two of them compares addresses, not letters.
struct Constants {
    static constexpr const char* interstitialAd = "interstitialAd";
    static constexpr const char* interstitialButton = "interstitialButton";
    static constexpr const char* rewardGetKey = "rewardGetKey";
    static constexpr const char* skinReward = "skinReward";
    static constexpr const char* storeReward = "storeReward";
    static constexpr const char* walk = "walk";
    static constexpr const char* accept = "accept";
    static constexpr const char* reject = "reject";
    // The text is shorter than the constant's name here and in the next line.
    static constexpr const char* leftAppear = "leftA";
    static constexpr const char* leftDisappear = "leftD";
    static constexpr const char* ok = "ok";
    static constexpr const char* go = "go";
    static constexpr const char* back = "back";
    static constexpr const char* change = "change";
    static constexpr const char* dance = "dance";
    static constexpr const char* vibrate = "vibrate";
    static constexpr const char* sound = "sound";
    static constexpr const char* levelUpdated = "levelUpdated";
    static constexpr const char* keyNum = "keyNum";
    static constexpr const char* bestLevelNum = "bestLevelNum";
    static constexpr const char* bestStar = "bestStar";
    static constexpr const char* savedLevelNum = "savedLevelNum";
    static constexpr const char* isFirst = "isFirst";
    static constexpr const char* Avatar = "Avatar";
    static constexpr const char* Photo = "Photo";
    static constexpr const char* Name = "Name";
    static constexpr const char* Fill = "Fill";
};
