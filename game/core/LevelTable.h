// The game's levels in play order, as the level table lists them
// (game/content/levels/levels.json): for each level its kind and class name, and for an
// inspection level its rule, sign, admit rule, rule icon, rule meaning, names, visitors
// and readings, for a choice level its script (game/core/ChoiceScript.h). Level number N
// is record N - 1. The table is read once per process and
// checked as it is read; each fault is one line naming the level and the field.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/ChoiceScript.h"

// Which visitors a rule lets in, by queue position.
enum class AdmitForm {
    Only,    // exactly those in the set
    AllBut,  // everyone but those in the set
    Flagged  // those whose flag is set when the verdict comes (the set: flagged at start)
};
// When a level takes up its listeners and starts, and when it lets go of them.
enum class StartHook { AtStart, WhenEnabled };
enum class RemovalHook { WhenDestroyed, WhenDisabled };

// What an inspection level's script needs to know of its rule.
struct LevelRules {
    std::string levelCondition;
    bool allowedSign = true;  // the rule board shows the allowed sign (else the forbidden one)
    AdmitForm form = AdmitForm::Only;
    std::vector<int> set;
    StartHook start = StartHook::AtStart;
    RemovalHook removal = RemovalHook::WhenDestroyed;
};

struct LevelRecord {
    enum class Kind { Inspection, Choice };
    int number = 0;  // the level number, 1-based
    Kind kind = Kind::Inspection;
    std::string className;

    // Inspection levels only.
    LevelRules rules;
    std::vector<std::string> names;
    std::vector<std::string> readings;  // a temperature or an age per visitor, where shown
    std::string icon;                   // the rule icon's name
    std::string meaning;                // the rule meaning's name
    std::string props;                  // the name of the level's own props, if any
    // The visitors' looks as the table writes them, in the look vocabulary: a list with one
    // entry per visitor, read into a cast by game/content/levels/LevelCasts.h. Shared by
    // the copies of a record, never changed after the table is read.
    std::shared_ptr<const nlohmann::json> looks;

    // Choice levels only.
    ChoiceScript choice;

    bool IsChoice() const { return kind == Kind::Choice; }
    size_t VisitorCount() const;
    // What the content check's lines call the level: its class, or "level N" without one.
    std::string Label() const;
};

class LevelTable {
public:
    // A table from its text. Never throws: what cannot be read is left out and said in
    // Problems().
    static LevelTable FromText(std::string_view text);
    // The game's own table, read on first use.
    static const LevelTable& Game();

    static constexpr size_t kVisitors = 8;  // every inspection level has eight visitors

    const std::vector<LevelRecord>& Levels() const { return levels_; }
    int Count() const { return static_cast<int>(levels_.size()); }
    // Whether the level at this number is a choice level (false outside the table).
    bool IsChoice(int levelNum) const;
    // Whether the level at this number is made afresh once more when its data is reset
    // before play: the first level, and each level that follows one of the first five
    // choice levels (1, 5, 9, 13, 17 and 21 in the game's table).
    bool RemadeAtReset(int levelNum) const;
    const LevelRecord* Find(std::string_view className) const;
    int InspectionCount() const;
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<LevelRecord> levels_;
    std::vector<std::string> problems_;
};
