// The one-eyed dealer must be stopped.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv8 : public InspectionLevel {
public:
    Lv8();
};
