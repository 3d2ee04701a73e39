// Glasses give the suspect away.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv4 = TableLevel<"Lv4">;
