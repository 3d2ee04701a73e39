// The one-eyed dealer must be stopped.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv8 = TableLevel<"Lv8">;
