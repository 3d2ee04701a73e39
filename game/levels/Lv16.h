// The mustached suspect must be stopped.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv16 : public InspectionLevel {
public:
    Lv16();
};
