// Glasses give the suspect away.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv4 : public InspectionLevel {
public:
    Lv4();
};
