// Who comes to the gate in each inspection level: the visitors' looks in the order they
// come, as the level table writes them in its look vocabulary, with their names and the
// readings of the levels that show one. Looks vary in skin, build, clothes and props, so that the
// one thing the day's rule asks about is what the guard has to look for.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/content/VisitorLook.h"
#include "game/core/LevelTable.h"

struct CastMember {
    VisitorLook look;
    std::string name;
    std::string reading;                   // a temperature or an age, where the level shows one
    std::optional<VisitorLook> cardPhoto;  // a face on the ID card that is not the visitor's
};

// The cast of a level of the table. A word the look vocabulary does not know adds a line
// "<class> visitors[i]: ..." to `problems` and leaves that trait as it was.
std::vector<CastMember> LevelCast(const LevelRecord& level,
                                  std::vector<std::string>* problems = nullptr);

// The words of the look vocabulary by what they name ("species", "colours", ...), in the
// order the vocabulary lists them.
std::vector<std::pair<std::string, std::vector<std::string>>> LookWords();
