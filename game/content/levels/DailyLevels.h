// The daily shift: one inspection level per calendar day, the same for every player on
// that date, drawn from the game's own vocabularies (rule meanings, rule icons, the look
// vocabulary, readings, the tool levels) with the date as the seed. The week sets what is
// drawn: Monday one plain condition; Tuesday the same among props that look near it;
// Wednesday readings to compare; Thursday two conditions; Friday a tool to use; Saturday
// a swapped photo; Sunday two conditions among near props. A draw whose record does not
// read cleanly, names what the content lacks, has a visitor the rule's look-alike test
// flags, or lets in fewer than two or more than six is drawn again with the next seed.
#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/content/levels/LevelList.h"

struct DailyLevel {
    std::string date;     // "yyyy-MM-dd"
    int seed = 0;         // the seed of the draw that passed
    std::string meaning;  // the rule meaning's name
    std::string record;   // the level's record, in the level table's format (JSON)
    LevelList levels;     // the record read, with its cast and scene
};

// The day's level; none only for a date that cannot be one.
std::optional<DailyLevel> DailyLevelOn(const gw::DateTime& date);
// Monday 0 to Sunday 6.
int DayOfWeek(const gw::DateTime& date);
