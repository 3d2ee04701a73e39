/*
 * Turns each record of a level table into a playable scene in one pass, in table order, and
 * gathers content faults along the way. A fault does not stop the pass: an inspection level still
 * gets its scene, while a choice level may end up without one.
 */
#include "game/content/levels/LevelList.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/content/levels/LevelScenes.h"

LevelList::LevelList(LevelTable table) : table_(std::move(table)) {
    for (const LevelRecord& record : table_.Levels()) {
        Level& level = levels_.emplace_back();
        // Taken from table_, not from the parameter, which has been moved from; the pointer is
        // good only while that table's records stay put.
        level.record = &record;
        if (record.IsChoice()) {
            for (std::string& line : CheckChoiceLevel(record))
                contentFaults_.push_back(std::move(line));
            level.scene = ChoiceLevelTemplate(record);
            continue;
        }
        for (std::string& line : CheckInspectionContent(record))
            contentFaults_.push_back(std::move(line));
        level.cast = LevelCast(record, &contentFaults_);
        level.scene = InspectionLevelTemplate(record, level.cast);
    }
}

const LevelList& LevelList::Game() {
    static const LevelList list = [] {
        LevelList made(LevelTable::Game());
        for (const std::string& problem : made.ContentFaults()) gw::Log("level table: " + problem);
        return made;
    }();
    return list;
}

std::vector<gw::Template> LevelList::Templates() const {
    std::vector<gw::Template> templates;
    for (const Level& level : levels_)
        if (level.scene) templates.push_back(*level.scene);
    return templates;
}
