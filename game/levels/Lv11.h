// Health Day: only temperatures under 37℃ get in. The notice board shows each visitor's
// temperature.
#pragma once

#include <string>
#include <vector>

#include "game/levels/ReadingLevel.h"

class Lv11 : public ReadingLevel {
public:
    Lv11();

    std::vector<std::string> temperatureList;  // from the level table, one reading per visitor

protected:
    const std::vector<std::string>& Readings() const override { return temperatureList; }
    void TakeReadings(const std::vector<std::string>& readings) override {
        temperatureList = readings;
    }
};
