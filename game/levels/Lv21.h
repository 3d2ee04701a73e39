// An accident: police only.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv21 : public InspectionLevel {
public:
    Lv21();
};
