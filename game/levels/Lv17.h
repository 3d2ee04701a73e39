// Green-skinned friends only.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv17 : public InspectionLevel {
public:
    Lv17();
};
