// Animal Party: animals only.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv7 : public InspectionLevel {
public:
    Lv7();
};
