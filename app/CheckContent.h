// The content check (gatewatch --check-content): for every inspection level and every
// visitor, the verdict of the level's admit rule at the start of play, before any tool is
// used, is held against what the visitor's look and reading mean by the rule sentence.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/content/levels/RuleMeanings.h"

namespace gw {

// One line per disagreement (and per broken piece of the scene: a visitor without a
// recorded look, a list shorter than the queue), each starting with `label`.
std::vector<std::string> CheckLevelContent(const std::string& label, const Template& level,
                                           const RuleMeaning& meaning);

// Checks Lv1 to Lv24; prints every disagreement to `out`, or one line saying that all
// agree. Returns 1 when there is a disagreement, 0 otherwise.
int RunContentCheck(std::ostream& out);

}  // namespace gw
