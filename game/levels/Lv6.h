// No hats today.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv6 = TableLevel<"Lv6">;
