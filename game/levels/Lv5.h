// Body temperatures over 37℃ stay out: the notice board shows each visitor's temperature.
#pragma once

#include <string>
#include <vector>

#include "game/levels/ReadingLevel.h"

class Lv5 : public ReadingLevel {
public:
    Lv5();

    std::vector<std::string> temperatureList;  // one reading per visitor, from the level table

protected:
    const std::vector<std::string>& Readings() const override { return temperatureList; }
    void TakeReadings(const std::vector<std::string>& readings) override {
        temperatureList = readings;
    }
};
