// The adult pass: visitors aged 18 and over get in. The notice board shows each visitor's
// age in large figures.
#pragma once

#include <string>
#include <vector>

#include "game/levels/ReadingLevel.h"

class Lv20 : public ReadingLevel {
public:
    Lv20();

    std::vector<std::string> ageList;  // one age per visitor, from the level table

protected:
    const std::vector<std::string>& Readings() const override { return ageList; }
    void TakeReadings(const std::vector<std::string>& readings) override { ageList = readings; }
    void OnEnable() override;
};
