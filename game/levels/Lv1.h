// Formal Dress day: only visitors with a bow tie get in.
#pragma once

#include "game/levels/InspectionLevel.h"

// Its rule, names and visitors are its record in the level table.
using Lv1 = TableLevel<"Lv1">;
