// Tentacles only.
#pragma once

#include "game/levels/InspectionLevel.h"

// Differs from the base only in what its constructor sets.
class Lv12 : public InspectionLevel {
public:
    Lv12();
};
