// Hat Day: hats only.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv14 : public InspectionLevel {
public:
    Lv14();
};
