// The levels of a level table as the game makes them, each record read once: an inspection
// level's cast is read from its looks as the list is made, and the same cast builds its
// scene. The level manager takes the list's scenes, the level grid and the content check
// take the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/content/levels/LevelCasts.h"
#include "game/core/LevelTable.h"

class LevelList {
public:
    struct Level {
        const LevelRecord* record = nullptr;  // the list's own table's
        std::vector<CastMember> cast;         // an inspection level's visitors
        std::optional<gw::Template> scene;    // none for a choice level the content lacks
    };

    explicit LevelList(LevelTable table);
    LevelList(LevelList&&) = default;
    LevelList& operator=(LevelList&&) = default;
    LevelList(const LevelList&) = delete;
    LevelList& operator=(const LevelList&) = delete;

    // The game's own levels, made on first use; what the content lacks is said in the log
    // then, once (the table's own faults were said as it was read).
    static const LevelList& Game();

    const LevelTable& Table() const { return table_; }
    const std::vector<Level>& Levels() const { return levels_; }
    int Count() const { return table_.Count(); }
    // What the table names that the content does not have: a class, rule icon, rule
    // meaning, props or look word, and for a choice level its cast, props and cues. One
    // line each, naming the level and the field.
    const std::vector<std::string>& ContentFaults() const { return contentFaults_; }
    // The scenes in play order (a choice level the content lacks is left out).
    std::vector<gw::Template> Templates() const;

private:
    LevelTable table_;
    std::vector<Level> levels_;
    std::vector<std::string> contentFaults_;
};
