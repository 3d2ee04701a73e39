// Animal Party: animals only.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv7 = TableLevel<"Lv7">;
