// The spawn table of the level classes: one row per class that has code of its own, naming
// what the class is and how its script goes on a level's root. An inspection level
// whose class has no row is the inspection level template alone, with its record; a choice
// level without a class is the plain choice level, and one that names a class names a row.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/core/LevelTable.h"

class ChoiceLevel;
class InspectionLevel;

struct LevelClass {
    std::string_view name;
    // An inspection level's script with its scene settings, or null for a choice level.
    InspectionLevel* (*inspection)(gw::SceneObject& root) = nullptr;
    // A choice level's script with its scene settings, and whether its class does the verb
    // a cue names; null for an inspection level.
    ChoiceLevel* (*choice)(gw::SceneObject& root) = nullptr;
    bool (*does)(std::string_view verb) = nullptr;

    bool IsChoice() const { return choice != nullptr; }
};

// Every row, inspection classes first, each in level order.
std::span<const LevelClass> LevelClasses();
// The row of that class; null when it has none.
const LevelClass* FindLevelClass(std::string_view name);
// What a choice level without a class of its own plays as: its record and nothing more.
const LevelClass& PlainChoiceClass();

// The script of an inspection record on `root`: its class's, or the template's for a class
// without a row (or with a choice level's), given the record before it comes alive.
InspectionLevel* AddInspectionScript(gw::SceneObject& root, const LevelRecord& record);
