// Green-skinned friends only.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv17 = TableLevel<"Lv17">;
