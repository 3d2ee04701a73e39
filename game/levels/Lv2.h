// No tentacles today.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv2 : public InspectionLevel {
public:
    Lv2();
};
