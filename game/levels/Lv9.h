// Too many frogs: green-skinned visitors stay out.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv9 : public InspectionLevel {
public:
    Lv9();
};
