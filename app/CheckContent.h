// The content check (gatewatch --check-content): for every inspection level and every
// visitor, the verdict of the level's admit rule at the start of play, before any tool is
// used, is held against what the visitor's look and reading mean by the rule sentence.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Template.h"
#include "game/content/levels/DailyLevels.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/RuleMeanings.h"
#include "game/core/LevelTable.h"

namespace gw {

// One line per disagreement (and per broken piece of the scene: a visitor without a
// recorded look, a list shorter than the queue), each starting with `label`.
std::vector<std::string> CheckLevelContent(const std::string& label, const Template& level,
                                           const RuleMeaning& meaning);

// Checks the level table (its faults, and every name it uses that the content lacks) and
// then every inspection level in it; prints every fault and disagreement to `out`, or one
// line saying that all agree. Returns 1 when there is one, 0 otherwise.
int RunContentCheck(std::ostream& out, const LevelList& levels = LevelList::Game());
// ... of the list of that table.
int RunContentCheck(std::ostream& out, const LevelTable& table);

// Checks the daily shift of every day from `from` to `to` as the levels are checked;
// prints every fault, then the number of days and the mix of their rules. Returns 1 when
// a day has a fault, 0 otherwise.
int RunDailyCheck(std::ostream& out, const DateTime& from, const DateTime& to);
// Checks level files as the game checks the files of its levels folder, then holds every
// visitor against the rule as above; prints the faults, or one line when all agree.
// Returns 1 when a file has a fault, 0 otherwise.
int RunLevelFileCheck(std::ostream& out, const std::vector<std::string>& files);
// The faults of one day's level, each line starting with its date; none when it agrees.
std::vector<std::string> CheckDailyLevel(const DailyLevel& day);

}  // namespace gw
