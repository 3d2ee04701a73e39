// The blindfolded smuggler must be stopped.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv15 = TableLevel<"Lv15">;
