// Rounds through the level list: a round ends when the last level is passed, and the game
// then goes on at level 1 in the next round. For the round under way the store holds its
// number, the stars of each level passed in it (one digit a level, "-" for one not yet
// passed in the round) and when its first level began. A store without these keys reads
// as round 1 with nothing passed yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class RoundProgress {
public:
    static inline const std::string roundNumKey = "roundNum";
    static inline const std::string roundStarsKey = "roundStars";
    static inline const std::string roundStartKey = "roundStartTime";

    // What a finished round came to.
    struct Finished {
        int round = 1;
        int stars = 0;
        int levels = 0;                  // the number of levels of a round
        std::optional<int64_t> seconds;  // from its first level to its end, when known
    };

    static int Round();  // the round under way, at least 1
    // The stars of the round under way so far.
    static int Stars();

    // Play of a level began: the round's clock starts if it has not.
    static void LevelBegan();
    // Level `levelNum` of `levelCount` was passed with `stars`. Passing the last level
    // finishes the round (and begins the next one): what it came to is returned.
    static std::optional<Finished> LevelPassed(int levelNum, int levelCount, int stars);

    // "2 h 05 min", "12 min 30 s", "3 days 4 h": how long a round took.
    static std::string DurationText(int64_t seconds);
};
