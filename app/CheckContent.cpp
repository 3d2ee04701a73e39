/*
 * Runs real levels for one frame and compares two separate verdicts on each visitor: the one the
 * level's rule gives for a queue position, and the one a rule meaning gives for the recorded look.
 * CheckLevelContent does this for one scene and returns lines of text. The table, daily and level
 * file checks feed it scenes, print what it returns and turn the number of lines into a result of
 * 0 or 1. They gather the faults of the table or file first, because the comparison needs a scene
 * and a known meaning.
 */
#include "app/CheckContent.h"

#include <algorithm>
#include <map>

#include "app/GameRun.h"
#include "engine/scene/Scene.h"
#include "game/content/levels/LevelFiles.h"
#include "game/content/levels/LevelScenes.h"
#include "game/content/levels/VisitorTraits.h"
#include "game/core/PlayerController.h"
#include "game/levels/InspectionLevel.h"
#include "game/levels/ReadingLevel.h"
#include "game/levels/ToolLevel.h"

namespace gw {
namespace {

// The level live in a run of its own, started as the game starts it, before any tool.
class LevelUnderCheck {
public:
    // The callback stores the instantiated level in root_ while run_ is still being constructed.
    // One step follows before anything is read, so the lists and Admits are seen as they stand
    // after the first frame.
    explicit LevelUnderCheck(const Template& level)
        : run_(Options{}, nullptr,
               [this, &level](Scene& scene) { root_ = scene.Instantiate(level); }) {
        run_.Step();
    }
    ~LevelUnderCheck() {
        // The level and its visitors let go of the event center before the scene goes.
        root_->Destroy();
        // Members are destroyed only after this body ends, so the scene is still there while the
        // queued destroys are carried out.
        run_.GetScene().RunDeferredDestroys();
    }
    // root_ points into this object's own run and the callback captured this, so a copy would stay
    // tied to the original's scene.
    LevelUnderCheck(const LevelUnderCheck&) = delete;
    LevelUnderCheck& operator=(const LevelUnderCheck&) = delete;

    // Null when the root object carries no InspectionLevel; CheckLevelContent reports that and
    // stops.
    InspectionLevel* Level() const { return root_->Get<InspectionLevel>(); }
    // The visitors by queue position.
    std::map<int, PlayerController*> Visitors() const {
        std::vector<PlayerController*> found;
        root_->GetAllInChildren(found);
        // Keyed by the position read from the object's name, not by child order. Two visitors with
        // the same position share one entry and the later one wins, so the map can be smaller than
        // the number found.
        std::map<int, PlayerController*> byPosition;
        for (PlayerController* visitor : found)
            byPosition[PlayerController::QueuePositionFromName(visitor->Object().Name())] = visitor;
        return byPosition;
    }

private:
    // In the other order, the nullptr initialiser would run after the callback and wipe the
    // pointer it had stored.
    SceneObject* root_ = nullptr;  // set while run_ is built, so declared before it
    GameRun run_;
};

std::string Verdict(bool admitted) {
    return admitted ? "let in" : "turned away";
}

}  // namespace

std::vector<std::string> CheckLevelContent(const std::string& label, const Template& level,
                                           const RuleMeaning& meaning) {
    std::vector<std::string> problems;
    auto report = [&](const std::string& line) { problems.push_back(label + " " + line); };

    LevelUnderCheck live(level);
    InspectionLevel* script = live.Level();
    if (!script) {
        report("has no inspection level script");
        return problems;
    }
    const auto visitors = live.Visitors();
    // The number of ID photos is taken as the length of the queue. Longer name or reading lists
    // pass; only shorter ones are reported.
    const size_t count = script->avatarList.size();
    if (count == 0) report("has no visitors");
    if (visitors.size() != count)
        report("has " + std::to_string(visitors.size()) + " visitors but " + std::to_string(count) +
               " ID photos");
    if (script->nameList.size() < count) report("has fewer names than visitors");
    const auto* reading = dynamic_cast<const ReadingLevel*>(script);
    if (reading && reading->ReadingList().size() < count)
        report("has fewer readings than visitors");
    if (dynamic_cast<const ToolLevel*>(script) && count > ToolLevel::kFlagCount)
        report("has more visitors than its tool has flags");

    // Walks the positions rather than the map, so a gap gets its own line: with three photos and
    // visitors at 0 and 1, position 2 finds nothing and is reported as having no look.
    for (size_t i = 0; i < count; ++i) {
        const int position = static_cast<int>(i);
        const std::string who =
            "visitor " + std::to_string(i) +
            (i < script->nameList.size() ? " \"" + script->nameList[i] + "\"" : "");
        auto found = visitors.find(position);
        const VisitorTraits* traits =
            found == visitors.end() ? nullptr : found->second->Object().Get<VisitorTraits>();
        if (!traits) {
            report(who + ": no look recorded");
            continue;
        }
        VisitorView view{traits->look, {}, traits->cardPhoto};
        // With a list that is too short the reading stays empty; the length itself was reported
        // above.
        if (reading && i < reading->ReadingList().size()) view.reading = reading->ReadingList()[i];
        const bool byRule = script->Admits(position);
        const bool byLook = meaning.admitted(view);
        if (byRule != byLook)
            report(who + ": the rule has the visitor " + Verdict(byRule) + ", the look has them " +
                   Verdict(byLook) + " (" + meaning.text + ")");
        // The lookalike test is optional and separate from the verdicts, so a visitor can be
        // reported here even when rule and look agree.
        if (const char* lookalike = meaning.lookalike ? meaning.lookalike(view) : nullptr)
            report(who + ": " + lookalike + " (" + meaning.text + ")");
    }
    return problems;
}

// The temporary list lives until the inner call returns, so references taken from it there stay
// valid.
int RunContentCheck(std::ostream& out, const LevelTable& table) {
    return RunContentCheck(out, LevelList(table));
}

int RunContentCheck(std::ostream& out, const LevelList& levels) {
    const LevelTable& table = levels.Table();
    // What the table itself gets wrong comes first: a level it cannot make is not checked.
    std::vector<std::string> faults = table.Problems();
    for (const std::string& line : levels.ContentFaults()) faults.push_back(line);
    for (const std::string& line : faults) out << "level table: " << line << '\n';
    size_t disagreements = faults.size();
    // The loop below dereferences MeaningNamed without a test, so it relies on this return for
    // tables that use unknown names.
    if (disagreements > 0) return 1;
    for (const LevelList::Level& level : levels.Levels()) {
        const LevelRecord& record = *level.record;
        // Choice levels and levels without a scene are passed over silently; the total in the
        // closing line is the table's own count.
        if (record.IsChoice() || !level.scene) continue;
        const std::vector<std::string> problems =
            CheckLevelContent(record.className, *level.scene, *MeaningNamed(record.meaning));
        for (const std::string& line : problems) out << line << '\n';
        disagreements += problems.size();
    }
    if (disagreements > 0) return 1;
    out << "content check: " << table.InspectionCount()
        << " inspection levels, every verdict agrees\n";
    return 0;
}

std::vector<std::string> CheckDailyLevel(const DailyLevel& day) {
    std::vector<std::string> faults;
    for (const std::string& line : day.levels.Table().Problems())
        faults.push_back(day.date + " " + line);
    for (const std::string& line : day.levels.ContentFaults())
        faults.push_back(day.date + " " + line);
    if (!faults.empty()) return faults;
    const auto meaning = MeaningNamed(day.meaning);
    const LevelList::Level& level = day.levels.Levels().front();
    if (!meaning || !level.scene) return {day.date + " has no level to check"};
    return CheckLevelContent(day.date, *level.scene, *meaning);
}

int RunDailyCheck(std::ostream& out, const DateTime& from, const DateTime& to) {
    std::map<std::string, int> mix;
    int days = 0;
    size_t faults = 0;
    // Both ends are included, so a range ending two days after its start checks three days. The
    // time of day is dropped first so that it cannot cut off the last day.
    for (DateTime date = from.Date(); date <= to.Date(); date = date.AddDays(1)) {
        ++days;
        const auto day = DailyLevelOn(date);
        if (!day) {
            out << date.DateString() << ": no level could be drawn\n";
            ++faults;
            continue;
        }
        // Combined rules are counted under one heading, whatever their two parts are.
        ++mix[day->meaning.find(" and ") != std::string::npos ? "two conditions" : day->meaning];
        for (const std::string& line : CheckDailyLevel(*day)) {
            out << line << '\n';
            ++faults;
        }
    }
    // The map is ordered by name and the sort is stable, so rules with equal counts stay in name
    // order: counts of 4, 7 and 4 come out as 7, then the two 4s by name.
    std::vector<std::pair<std::string, int>> byCount(mix.begin(), mix.end());
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "daily shifts: " << days << " days from " << from.DateString() << " to "
        << to.DateString()
        << (faults ? ", " + std::to_string(faults) + " faults" : ", every verdict agrees")
        << "\nrules:";
    for (size_t i = 0; i < byCount.size(); ++i)
        out << (i ? ", " : " ") << byCount[i].first << " " << byCount[i].second;
    out << '\n';
    return faults ? 1 : 0;
}

int RunLevelFileCheck(std::ostream& out, const std::vector<std::string>& files) {
    size_t faults = 0;
    for (const std::string& path : files) {
        std::vector<std::string> lines;
        std::string error;
        const auto text = ReadLevelFileText(path, error);
        if (!text) {
            lines.push_back(path + ": " + error);
        } else {
            ReadLevel read = ReadLevelRecord(*text, path);
            lines = read.faults;
            // Runs whether or not the reader found faults, and appends to them, so one file can
            // show both kinds of line.
            if (read.levels) {
                const LevelList::Level& level = read.levels->Levels().front();
                if (level.scene)
                    for (const std::string& line :
                         CheckLevelContent(path + ": " + level.record->className, *level.scene,
                                           *MeaningNamed(level.record->meaning)))
                        lines.push_back(line);
            }
        }
        for (const std::string& line : lines) out << line << '\n';
        faults += lines.size();
    }
    if (faults > 0) return 1;
    out << "level files: " << files.size() << " checked, every verdict agrees\n";
    return 0;
}

}  // namespace gw
