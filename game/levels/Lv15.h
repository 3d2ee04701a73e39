// The blindfolded smuggler must be stopped.
#pragma once

#include "game/levels/InspectionLevel.h"

class Lv15 : public InspectionLevel {
public:
    Lv15();
};
