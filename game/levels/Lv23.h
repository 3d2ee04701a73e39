// No red clothes at the gate.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv23 : public InspectionLevel {
public:
    Lv23();
};
