// What the store keeps of the levels played beside the main ones: the best stars of each
// date's daily shift, the streak of days played one after another (a day missed breaks
// it), and the best stars of each level file. None of it touches the keys of the main run
// of levels.
#pragma once

#include <string>

class DailyShift {
public:
    static inline const std::string starsKeyPrefix = "dailyStars";  // + "yyyy-MM-dd"
    static inline const std::string streakKey = "dailyStreak";
    static inline const std::string lastDayKey = "dailyLastDay";
    // The shift opens once this level is passed.
    static constexpr int kUnlockedAfter = 5;

    static bool Unlocked();
    static std::string Today();  // "yyyy-MM-dd" by the local clock
    static int StarsOn(const std::string& date);
    // The days played in a row up to today or yesterday; 0 once a day was missed.
    static int Streak();
    // The shift of `date` was passed with `stars`.
    static void Passed(const std::string& date, int stars);

    // A level file's best stars, kept under its name: a file taken away and put back
    // finds them again.
    static inline const std::string fileStarsKeyPrefix = "levelFileStars:";
    static int LevelFileStars(const std::string& name);
    static void LevelFilePassed(const std::string& name, int stars);
};
