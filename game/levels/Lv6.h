// No hats today.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv6 : public InspectionLevel {
public:
    Lv6();
};
