// No tentacles today.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv2 = TableLevel<"Lv2">;
