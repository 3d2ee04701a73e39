// Who comes to the gate in each inspection level: the visitors' looks in the order they
// come, the names of the levels whose scene gives them (Lv3 to Lv9), and the readings of
// the levels that show one. Looks vary in skin, build, clothes and props, so that the
// one thing the day's rule asks about is what the guard has to look for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/VisitorLook.h"

struct CastMember {
    VisitorLook look;
    std::string name;                      // empty where the level has its names built in
    std::string reading;                   // a temperature or an age, where the level shows one
    std::optional<VisitorLook> cardPhoto;  // a face on the ID card that is not the visitor's
};

// The cast of LvN, for N from 3 to 24 (empty for any other N).
std::vector<CastMember> LevelCast(int levelClass);
