// Formal Dress day: only visitors with a bow tie get in.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv1 : public InspectionLevel {
public:
    Lv1();
};
