#include "game/core/LevelTable.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "LevelTableText.h"
#include "engine/platform/Log.h"

namespace {

using Json = nlohmann::json;

// Reads one record, saying each fault as "<level> <field>: <what is wrong>".
class RecordReader {
public:
    RecordReader(const Json& record, int number, const std::map<std::string, Json>& nameLists,
                 std::vector<std::string>& problems)
        : json_(record), nameLists_(nameLists), problems_(problems) {
        level_.number = number;
        label_ = "level " + std::to_string(number);
    }

    LevelRecord Read() {
        if (!json_.is_object()) {
            Fault("record", "is not an object");
            return level_;
        }
        level_.className = String("class");
        if (!level_.className.empty()) label_ = level_.className;
        const std::string kind = String("kind");
        if (kind == "choice") {
            level_.kind = LevelRecord::Kind::Choice;
        } else if (kind == "inspection") {
            ReadInspection();
        } else if (!kind.empty()) {
            Fault("kind", "\"" + kind + "\" is neither inspection nor choice");
        }
        return level_;
    }

private:
    void ReadInspection() {
        LevelRules& rules = level_.rules;
        rules.levelCondition = String("rule");
        const std::string sign = String("sign");
        if (sign == "forbidden")
            rules.allowedSign = false;
        else if (sign != "allowed" && !sign.empty())
            Fault("sign", "\"" + sign + "\" is neither allowed nor forbidden");
        ReadAdmit();
        const std::string start = String("start", "at start");
        if (start == "when enabled")
            rules.start = StartHook::WhenEnabled;
        else if (start != "at start")
            Fault("start", "\"" + start + "\" is neither at start nor when enabled");
        const std::string removal = String("removal", "when destroyed");
        if (removal == "when disabled")
            rules.removal = RemovalHook::WhenDisabled;
        else if (removal != "when destroyed")
            Fault("removal", "\"" + removal + "\" is neither when destroyed nor when disabled");
        level_.icon = String("icon");
        level_.meaning = String("meaning");
        level_.props = String("props", "");
        ReadVisitors();
        ReadNames();
        if (json_.contains("readings")) level_.readings = Strings("readings", json_["readings"]);
        if (!level_.readings.empty() && level_.readings.size() != level_.visitors.size())
            Fault("readings", std::to_string(level_.readings.size()) + " readings for " +
                                  std::to_string(level_.visitors.size()) + " visitors");
    }

    void ReadAdmit() {
        static const std::pair<const char*, AdmitForm> kForms[] = {{"only", AdmitForm::Only},
                                                                   {"allBut", AdmitForm::AllBut},
                                                                   {"flagged", AdmitForm::Flagged}};
        const Json* admit = Member("admit");
        if (!admit) return;
        int forms = 0;
        for (auto [name, form] : kForms) {
            if (!admit->is_object() || !admit->contains(name)) continue;
            ++forms;
            level_.rules.form = form;
            const Json& set = (*admit)[name];
            if (!set.is_array()) {
                Fault("admit", std::string(name) + " is not a list of visitors");
                continue;
            }
            for (const Json& index : set) {
                if (!index.is_number_integer()) {
                    Fault("admit",
                          "names " + index.dump() + ", not a visitor's place in the queue");
                    continue;
                }
                const int i = index.get<int>();
                if (i < 0 || i >= static_cast<int>(LevelTable::kVisitors))
                    Fault("admit", "names visitor " + std::to_string(i) +
                                       ", but the queue has visitors 0 to 7");
                else
                    level_.rules.set.push_back(i);
            }
        }
        if (forms != 1) Fault("admit", "needs exactly one of only, allBut and flagged");
    }

    void ReadVisitors() {
        const Json* visitors = Member("visitors");
        if (!visitors) return;
        if (!visitors->is_array()) {
            Fault("visitors", "is not a list");
            return;
        }
        for (const Json& look : *visitors) level_.visitors.push_back(look.dump());
        if (level_.visitors.size() != LevelTable::kVisitors)
            Fault("visitors",
                  std::to_string(level_.visitors.size()) + " visitors, but a level has eight");
    }

    // A list of its own, or the name of one of the table's shared lists.
    void ReadNames() {
        const Json* names = Member("names");
        if (!names) return;
        if (names->is_string()) {
            auto list = nameLists_.find(names->get<std::string>());
            if (list == nameLists_.end()) {
                Fault("names", "no name list \"" + names->get<std::string>() + "\"");
                return;
            }
            level_.names = Strings("names", list->second);
        } else {
            level_.names = Strings("names", *names);
        }
        if (level_.names.size() != level_.visitors.size())
            Fault("names", std::to_string(level_.names.size()) + " names for " +
                               std::to_string(level_.visitors.size()) + " visitors");
    }

    const Json* Member(const char* field) {
        if (json_.contains(field)) return &json_[field];
        Fault(field, "is missing");
        return nullptr;
    }

    // A text member; `fallback` where the field may be left out.
    std::string String(const char* field, const char* fallback = nullptr) {
        if (!json_.contains(field)) {
            if (fallback) return fallback;
            Fault(field, "is missing");
            return {};
        }
        const Json& value = json_[field];
        if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
        Fault(field, "is not a text");
        return {};
    }

    std::vector<std::string> Strings(const char* field, const Json& list) {
        std::vector<std::string> out;
        if (!list.is_array()) {
            Fault(field, "is not a list of texts");
            return out;
        }
        for (const Json& s : list) {
            if (s.is_string())
                out.push_back(s.get<std::string>());
            else
                Fault(field, "holds " + s.dump() + ", not a text");
        }
        return out;
    }

    void Fault(const std::string& field, const std::string& what) {
        problems_.push_back(label_ + " " + field + ": " + what);
    }

    const Json& json_;
    const std::map<std::string, Json>& nameLists_;
    std::vector<std::string>& problems_;
    LevelRecord level_;
    std::string label_;
};

}  // namespace

LevelTable LevelTable::FromText(std::string_view text) {
    LevelTable table;
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("levels") ||
        !json["levels"].is_array()) {
        table.problems_.push_back("not a JSON object with a list of levels");
        return table;
    }
    std::map<std::string, Json> nameLists;
    if (json.contains("nameLists") && json["nameLists"].is_object())
        for (const auto& [name, list] : json["nameLists"].items()) nameLists[name] = list;
    int number = 0;
    for (const Json& record : json["levels"]) {
        LevelRecord level = RecordReader(record, ++number, nameLists, table.problems_).Read();
        if (!level.className.empty() && table.Find(level.className))
            table.problems_.push_back(level.className + " class: a second level of this class");
        table.levels_.push_back(std::move(level));
    }
    if (table.levels_.empty()) table.problems_.push_back("no levels");
    return table;
}

const LevelTable& LevelTable::Game() {
    static const LevelTable table = [] {
        LevelTable t = FromText(gw::settings::kLevelTableText);
        for (const std::string& problem : t.problems_) gw::Log("level table: " + problem);
        return t;
    }();
    return table;
}

bool LevelTable::IsChoice(int levelNum) const {
    if (levelNum < 1 || levelNum > Count()) return false;
    return levels_[static_cast<size_t>(levelNum - 1)].IsChoice();
}

const LevelRecord* LevelTable::Find(std::string_view className) const {
    auto found = std::find_if(levels_.begin(), levels_.end(), [&](const LevelRecord& level) {
        return level.className == className;
    });
    return found == levels_.end() ? nullptr : &*found;
}

int LevelTable::InspectionCount() const {
    return static_cast<int>(std::count_if(levels_.begin(), levels_.end(),
                                          [](const LevelRecord& l) { return !l.IsChoice(); }));
}
