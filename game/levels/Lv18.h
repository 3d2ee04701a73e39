// An emergency: no animals.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv18 : public InspectionLevel {
public:
    Lv18();
};
