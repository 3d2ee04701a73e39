// An emergency: no animals.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv18 = TableLevel<"Lv18">;
