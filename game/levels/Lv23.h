// No red clothes at the gate.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv23 = TableLevel<"Lv23">;
