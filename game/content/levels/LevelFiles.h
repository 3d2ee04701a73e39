// Levels that players write: one level record in the level table's format per file, in the
// folder `levels/` of the data folder. A file is outside input: only a plain name
// ("my level.json": letters, digits, spaces, dots, dashes and underscores, ending in
// .json) of a regular file no larger than kMaxBytes is read, its text goes through the
// level table's reader and the content check, and what is wrong with it is one line naming
// the file, the field and why.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/levels/LevelList.h"

inline constexpr size_t kMaxLevelFileBytes = 64 * 1024;

// A record read and checked: its level list of one, or the faults that keep it out.
struct ReadLevel {
    std::optional<LevelList> levels;
    std::vector<std::string> faults;  // each "<label>: <level> <field>: <why>"
};

// One inspection record (a JSON object) from its text, read by the level table's reader
// with the game's name lists, then held against its rule as the content check holds every
// level: the meaning of its rule, every visitor's verdict, the look-alikes.
ReadLevel ReadLevelRecord(std::string_view text, const std::string& label);

// What the rule of an inspection level lets in at the start of play, against what its
// meaning makes of each visitor's look: one line per disagreement or look-alike.
std::vector<std::string> VerdictFaults(const LevelList::Level& level);

struct LevelFile {
    std::string name;   // the file's name in the folder
    std::string fault;  // the first fault, empty for a file that joins the grid
    std::string text;   // the record as the file holds it, for a file that joins
    std::optional<LevelList> levels;
};

bool IsLevelFileName(std::string_view name);
// The text of a small regular file, or none with `error` saying why in a few words.
std::optional<std::string> ReadLevelFileText(const std::string& path, std::string& error);
// Every *.json file of the folder in file-name order, each read and checked; a folder
// that is not there holds none.
std::vector<LevelFile> LoadLevelFolder(const std::string& folder);
