// Casual Day: casual clothes only.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv13 : public InspectionLevel {
public:
    Lv13();
};
