// Too many frogs: green-skinned visitors stay out.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv9 = TableLevel<"Lv9">;
