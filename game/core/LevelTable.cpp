/*
 * Turns the level table's JSON text into level records and a list of problems, and answers lookups
 * by level number or class name. FromText parses the text, gathers the shared name lists and hands
 * each record to a RecordReader of its own, which takes the inspection or the choice path by the
 * record's kind. Objects nested in a choice record go through Field, which carries the path that
 * names a fault. A fault is added to the table's problem list and reading goes on, so one pass can
 * report many faults and a faulty record still keeps its place in the numbering.
 */
#include "game/core/LevelTable.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "LevelTableText.h"
#include "engine/core/Log.h"

namespace {

using Json = nlohmann::json;

// Reads one record, saying each fault as "<level> <field>: <what is wrong>".
class RecordReader {
public:
    // Keeps references to the record, the name lists and the problem list, so all three must
    // outlive the reader. FromText uses each reader as a temporary within one statement, which
    // keeps to that.
    RecordReader(const Json& record, int number, const std::map<std::string, Json>& nameLists,
                 std::vector<std::string>& problems)
        : json_(record), nameLists_(nameLists), problems_(problems) {
        level_.number = number;
        // The number names the record until Read has a class name, so a fault in the class itself
        // reads like "level 3 class: is not a text".
        label_ = "level " + std::to_string(number);
    }

    // Takes the class before the other fields, because label_ must hold it by the time they report
    // faults. A record is returned in every case; one whose kind can't be read stays at the
    // default, Inspection, with its rules, visitors and script unread.
    LevelRecord Read() {
        if (!json_.is_object()) {
            Fault("record", "is not an object");
            return level_;
        }
        // A choice level without steps of its own needs no class; an inspection level
        // names one.
        level_.className = String("class", "");
        if (!level_.className.empty()) label_ = level_.className;
        const std::string kind = String("kind");
        if (kind == "choice") {
            level_.kind = LevelRecord::Kind::Choice;
            ReadChoice();
        } else if (kind == "inspection") {
            // String has already reported a class that is present but not a text, so only an
            // absent one is reported here, which keeps it to one fault.
            if (level_.className.empty() && !json_.contains("class")) Fault("class", "is missing");
            ReadInspection();
        } else if (!kind.empty()) {
            // An empty kind never gets here, since String has already reported it.
            Fault("kind", "\"" + kind + "\" is neither inspection nor choice");
        }
        return level_;
    }

private:
    void ReadInspection() {
        LevelRules& rules = level_.rules;
        rules.levelCondition = String("rule");
        const std::string sign = String("sign");
        // Here, and for start and removal below, only the word that differs from the default of
        // LevelRules is stored. An unknown word is a fault and leaves the default in place.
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
        // The visitors must be read before the names and readings: both are checked against
        // VisitorCount, which is 0 until the looks are set.
        ReadVisitors();
        ReadNames();
        if (json_.contains("readings")) level_.readings = Strings("readings", json_["readings"]);
        // An empty list counts as no readings. A filled one needs an entry for each visitor, so 7
        // readings for 8 visitors are a fault.
        if (!level_.readings.empty() && level_.readings.size() != level_.VisitorCount())
            Fault("readings", std::to_string(level_.readings.size()) + " readings for " +
                                  std::to_string(level_.VisitorCount()) + " visitors");
    }

    // Looks for each known form in turn and counts those present. For example {"only": [0, 3]}
    // gives the form Only with the set {0, 3}, while {"only": [0], "allBut": [1]} counts two forms
    // and is a fault.
    void ReadAdmit() {
        static const std::pair<const char*, AdmitForm> kForms[] = {{"only", AdmitForm::Only},
                                                                   {"allBut", AdmitForm::AllBut},
                                                                   {"flagged", AdmitForm::Flagged}};
        const Json* admit = Member("admit");
        if (!admit) return;
        int forms = 0;
        for (auto [name, form] : kForms) {
            if (!admit->is_object() || !admit->contains(name)) continue;
            // Counted before the set is checked, so a form with a bad set is reported once and not
            // also as a missing form.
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
                // Positions are 0-based, so the last of eight visitors is 7 and an 8 is refused. A
                // refused position is left out of the set while the others stay.
                const int i = index.get<int>();
                if (i < 0 || i >= static_cast<int>(LevelTable::kVisitors))
                    Fault("admit", "names visitor " + std::to_string(i) +
                                       ", but the queue has visitors 0 to 7");
                else
                    level_.rules.set.push_back(i);
            }
        }
        // An admit that isn't an object skips all three forms above and ends here with a count of
        // 0.
        if (forms != 1) Fault("admit", "needs exactly one of only, allBut and flagged");
    }

    void ReadVisitors() {
        const Json* visitors = Member("visitors");
        if (!visitors) return;
        if (!visitors->is_array()) {
            Fault("visitors", "is not a list");
            return;
        }
        // A copy, because the parsed document is local to FromText and is gone once the table is
        // returned. The shared pointer lets copies of the record use the same looks.
        level_.looks = std::make_shared<const Json>(*visitors);
        if (level_.VisitorCount() != LevelTable::kVisitors)
            Fault("visitors",
                  std::to_string(level_.VisitorCount()) + " visitors, but a level has eight");
    }

    // A list of its own, or the name of one of the table's shared lists.
    void ReadNames() {
        const Json* names = Member("names");
        if (!names) return;
        if (names->is_string()) {
            // A shared list is checked like one written in the record: its entries go through
            // Strings, and its length must fit this level's visitors.
            auto list = nameLists_.find(names->get<std::string>());
            if (list == nameLists_.end()) {
                Fault("names", "no name list \"" + names->get<std::string>() + "\"");
                return;
            }
            level_.names = Strings("names", list->second);
        } else {
            level_.names = Strings("names", *names);
        }
        // Entries that aren't texts were dropped by Strings, so one bad name among eight gives two
        // faults: the entry itself, and 7 names for 8 visitors.
        if (level_.names.size() != level_.VisitorCount())
            Fault("names", std::to_string(level_.names.size()) + " names for " +
                               std::to_string(level_.VisitorCount()) + " visitors");
    }

    // --- A choice level -----------------------------------------------------------------

    void ReadStage(ChoiceStage& stage) {
        const Field field(*this, "stage", json_["stage"]);
        if (!field.Json().is_object()) {
            Fault("stage", "is not an object");
            return;
        }
        auto colour = [&](const Json& json, StageColour& out, const char* member) {
            if (!Numbers(json, out)) field.Fault(member, "is not a colour of four numbers");
        };
        // A missing ground becomes a null value, which Numbers refuses, so this colour is
        // required.
        colour(field.Json().value("ground", Json()), stage.ground, "ground");
        // The stage's own set name is the fallback, so leaving the field out keeps the default of
        // ChoiceStage.
        stage.set = field.Text("set", stage.set.c_str());
        if (field.Has("sky")) {
            const Json& sky = field.Json()["sky"];
            // Both sky colours are read into a local pair first, so stage.sky is written only when
            // the two are complete.
            std::array<StageColour, 2> colours{};
            if (!sky.is_array() || sky.size() != 2)
                field.Fault("sky", "is not a top and a bottom colour");
            else if (Numbers(sky[0], colours[0]) && Numbers(sky[1], colours[1]))
                stage.sky = colours;
            else
                field.Fault("sky", "is not a top and a bottom colour");
        }
        // The view is optional as a whole, but once it is given, its aim, from and frame are
        // required; only fov may be left out.
        if (!field.Has("view")) return;
        const Field view = field.Member("view");
        stage.aim = view.Point("aim");
        stage.from = view.Point("from");
        stage.fieldOfView = view.Number("fov", stage.fieldOfView);
        // The order matters: Has guards the lookup of frame, and the sizes are compared only after
        // Numbers has filled them. A frame of [0, 2] is refused because both halves must be above
        // zero.
        if (!view.Has("frame") || !Numbers(view.Json()["frame"], stage.frame) ||
            stage.frame[0] <= 0.0f || stage.frame[1] <= 0.0f)
            view.Fault("frame", "is not a half width and a half height above zero");
    }

    // Reads the lists through ForEach, whose second argument says whether a missing list is a
    // fault: cast and answers are required, props, views and emojis are not. Each callback adds
    // its entry first and then fills it, so an entry with faults still takes its place in the
    // script.
    void ReadChoice() {
        ChoiceScript& script = level_.choice;
        script.announcement = String("announcement");
        if (Member("stage")) ReadStage(script.stage);
        ForEach("cast", true, [&](Field& field) {
            ChoiceMember& member = script.cast.emplace_back();
            member.name = field.Text("name");
            member.role = field.Text("role");
            member.place = field.Point("place");
            member.yaw = field.Number("yaw", 0.0f);
            member.face = field.Text("face", "");
            member.hidden = field.Flag("hidden");
        });
        ForEach("props", false, [&](Field& field) {
            ChoiceProp& prop = script.props.emplace_back();
            prop.name = field.Text("name");
            prop.kind = field.Text("kind");
            prop.on = field.Text("on", "");
            prop.place = field.Point("place");
            prop.yaw = field.Number("yaw", 0.0f);
            prop.scale = field.Number("scale", 1.0f);
            if (field.Has("turn")) prop.turn = field.Point("turn");
            prop.shown = field.Flag("shown");
            // This return ends the callback for one prop only; the next prop is still read.
            if (!field.Has("motion")) return;
            Field motion = field.Member("motion");
            if (motion.Has("travel")) prop.travel = motion.Point("travel");
            prop.travelTime = motion.Number("time", 0.0f);
            prop.afterward = motion.Text("afterward", "");
        });
        ForEach("views", false, [&](Field& field) {
            ChoiceView& view = script.views.emplace_back();
            view.name = field.Text("name");
            view.place = field.Point("place");
            view.aim = field.Point("aim");
            view.fieldOfView = field.Number("fov", 50.0f);
        });
        ForEach("emojis", false, [&](Field& field) {
            ChoiceEmoji& emoji = script.emojis.emplace_back();
            emoji.canvas = field.Text("canvas");
            emoji.emoji = field.Text("emoji");
            emoji.over = field.Text("over");
        });
        if (const Json* pictures = Member("pictures")) {
            script.pictures = Strings("pictures", *pictures);
            if (script.pictures.size() != ChoiceScript::kAnswers)
                Fault("pictures", std::to_string(script.pictures.size()) +
                                      " pictures, but a choice level has three answers");
        }
        // The cues after OK have no ending to fit in, so a negative end switches that check off.
        if (json_.contains("onOk")) script.onOk = Cues("onOk", json_["onOk"], -1.0f);
        ReadAnswers();
    }

    void ReadAnswers() {
        ChoiceScript& script = level_.choice;
        // Each answer is added before its fields are checked, so answers with faults still count
        // towards the three. Entries that aren't objects never reach this callback and don't
        // count.
        ForEach("answers", true, [&](Field& field) {
            ChoiceAnswer& answer = script.answers.emplace_back();
            const std::string ending = field.Text("ending");
            if (ending == "pass")
                answer.passes = true;
            else if (ending != "fail" && !ending.empty())
                field.Fault("ending", "\"" + ending + "\" is neither pass nor fail");
            answer.endAt = field.Number("endAt", -1.0f);
            // A missing endAt falls back to -1 and is caught here too, as is an endAt of exactly
            // 0.
            if (answer.endAt <= 0.0f) field.Fault("endAt", "is not a time after the answer");
            // The path is passed on, so a fault in the first answer's third cue is named
            // "answers[0].cues[2]".
            if (field.Has("cues"))
                answer.cues = Cues(field.At() + ".cues", field.Json()["cues"], answer.endAt);
            else
                field.Fault("cues", "is missing");
        });
        // ForEach has already reported a missing list; without this return it would be reported
        // again as 0 answers and no passing answer.
        if (!json_.contains("answers")) return;
        if (script.answers.size() != ChoiceScript::kAnswers)
            Fault("answers",
                  std::to_string(script.answers.size()) + " answers, but a choice level has three");
        // Exactly one answer must pass. None and several are separate faults, so the message says
        // which way the record is wrong.
        const auto passing = std::count_if(script.answers.begin(), script.answers.end(),
                                           [](const ChoiceAnswer& a) { return a.passes; });
        if (passing == 0) Fault("answers", "no passing answer");
        if (passing > 1)
            Fault("answers",
                  std::to_string(passing) + " passing answers, but one passes the level");
    }

    // A cue sheet; `endAt` is when the answer ends (below 0: no end to keep within).
    std::vector<ChoiceCue> Cues(const std::string& name, const Json& list, float endAt) {
        std::vector<ChoiceCue> cues;
        EachObject(name, list, [&](Field& field) {
            ChoiceCue& cue = cues.emplace_back();
            cue.at = field.Number("at", -1.0f);
            // A missing time falls back to -1 and is caught here. The next test is skipped when
            // the answer's own end is unusable. With an end of 2.5, a cue at 2.5 is accepted and
            // one at 3 is a fault.
            if (cue.at < 0.0f)
                field.Fault("at", "is not a time");
            else if (endAt > 0.0f && cue.at > endAt)
                field.Fault("at", "comes after the ending");
            // The new cue is already the last entry, so the one above it is at size - 2. Equal
            // times are allowed; only a step back is a fault.
            if (cues.size() > 1 && cue.at < cues[cues.size() - 2].at)
                field.Fault("at", "comes before the cue above it");
            cue.show = field.Text("show", "");
            cue.hide = field.Text("hide", "");
            cue.play = field.Text("play", "");
            cue.clip = field.Text("clip", "");
            cue.face = field.Text("face", "");
            cue.verb = field.Text("do", "");
            // Each filled action counts as 1. A cue with both show and play gives 2, and one with
            // none gives 0; both are faults. A clip or a face isn't an action of its own but says
            // what play does, so it is checked apart.
            const int actions =
                !cue.show.empty() + !cue.hide.empty() + !cue.play.empty() + !cue.verb.empty();
            if (actions != 1)
                Fault(field.At(), "needs exactly one of show, hide, play and do");
            else if (!cue.play.empty() && cue.clip.empty() && cue.face.empty())
                Fault(field.At(), "plays neither a clip nor a face");
            else if (cue.play.empty() && (!cue.clip.empty() || !cue.face.empty()))
                Fault(field.At(), "has a clip or a face but plays no cast member");
        });
        return cues;
    }

    // The members of one object of a choice record, each fault named "<at>.<member>".
    class Field {
    public:
        // Keeps references to the reader and the JSON value, so a Field must not outlive either.
        // Only the path is a copy. Within this class, Json names the method below, which is why
        // the type is written out as nlohmann::json.
        Field(RecordReader& reader, std::string at, const nlohmann::json& json)
            : reader_(reader), at_(std::move(at)), json_(json) {}

        const std::string& At() const { return at_; }
        const nlohmann::json& Json() const { return json_; }
        bool Has(const char* member) const { return json_.contains(member); }
        // The member must exist, so callers ask Has first: looking up a missing key in a const
        // JSON object is undefined. The new Field's path grows by one step, such as "stage" to
        // "stage.view".
        Field Member(const char* member) const {
            return Field(reader_, Name(member), json_[member]);
        }
        void Fault(const char* member, const std::string& what) const {
            reader_.Fault(Name(member), what);
        }

        // Without a fallback the member is required. A fallback covers only a missing member: an
        // empty text or another type is a fault even then, and gives an empty text.
        std::string Text(const char* member, const char* fallback = nullptr) const {
            if (!Has(member)) {
                if (!fallback) Fault(member, "is missing");
                return fallback ? fallback : "";
            }
            const nlohmann::json& value = json_[member];
            if (value.is_string() && !value.get<std::string>().empty())
                return value.get<std::string>();
            Fault(member, "is not a text");
            return {};
        }
        // A missing number is no fault here. Callers that need one pass a fallback outside the
        // valid range, such as -1 for a time, and check the result.
        float Number(const char* member, float fallback) const {
            if (!Has(member)) return fallback;
            if (json_[member].is_number()) return json_[member].get<float>();
            Fault(member, "is not a number");
            return fallback;
        }
        bool Flag(const char* member) const {
            if (!Has(member)) return false;
            if (json_[member].is_boolean()) return json_[member].get<bool>();
            Fault(member, "is neither true nor false");
            return false;
        }
        // A point has no fallback, so callers ask Has first where it may be left out. After a
        // fault the result may be partly filled, since Numbers writes as it goes.
        StagePoint Point(const char* member) const {
            StagePoint point{};
            if (!Has(member))
                Fault(member, "is missing");
            else if (!Numbers(json_[member], point))
                Fault(member, "is not a point of three numbers");
            return point;
        }

    private:
        std::string Name(const char* member) const { return at_ + "." + member; }
        RecordReader& reader_;
        std::string at_;
        const nlohmann::json& json_;
    };

    // Each object of a list, read through a Field named "<name>[i]".
    template <class Read>
    void EachObject(const std::string& name, const Json& list, Read read) {
        if (!list.is_array()) {
            Fault(name, "is not a list");
            return;
        }
        // The index counts every entry, also those refused, so the number in a fault is the
        // entry's 0-based place in the list as written.
        for (size_t i = 0; i < list.size(); ++i) {
            Field field(*this, name + "[" + std::to_string(i) + "]", list[i]);
            if (list[i].is_object())
                read(field);
            else
                Fault(field.At(), "is not an object");
        }
    }

    // A list member of the record; a missing one is a fault only if it is `needed`.
    template <class Read>
    void ForEach(const char* field, bool needed, Read read) {
        if (json_.contains(field))
            EachObject(field, json_[field], read);
        else if (needed)
            Fault(field, "is missing");
    }

    // N comes from the target array, so one function serves points, colours and frames. The length
    // must match exactly. A wrong entry stops the copy, and the numbers before it have been
    // written by then.
    template <size_t N>
    static bool Numbers(const Json& list, std::array<float, N>& out) {
        if (!list.is_array() || list.size() != N) return false;
        for (size_t i = 0; i < N; ++i) {
            if (!list[i].is_number()) return false;
            out[i] = list[i].get<float>();
        }
        return true;
    }

    // --- Shared helpers --------------------------------------------------------------------

    const Json* Member(const char* field) {
        // The pointer leads into the record's own JSON and is good only while that lives. Null
        // means the fault is already reported, so callers just stop.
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
        // Text fields may be left out where a fallback exists, but not left empty: "" is reported
        // as not a text.
        if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
        Fault(field, "is not a text");
        return {};
    }

    // Drops entries that aren't texts, so the result can be shorter than the list and later
    // entries move up. Unlike String, it accepts empty texts.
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

    // Only adds a line and never stops the reading, so each caller must leave a usable value
    // behind. A line looks like "level 4 answers: no passing answer".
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

// Numbers follow the order of the list and go up for each record, readable or not. That keeps
// level N at index N - 1, which IsChoice relies on.
LevelTable LevelTable::FromText(std::string_view text) {
    LevelTable table;
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw, which
    // the next check catches.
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
        // Searched before the new level is added, so it can't match itself. Levels without a class
        // are left out, as several of them may share the empty name. A duplicate is reported but
        // still added.
        if (!level.className.empty() && table.Find(level.className))
            table.problems_.push_back(level.className + " class: a second level of this class");
        table.levels_.push_back(std::move(level));
    }
    if (table.levels_.empty()) table.problems_.push_back("no levels");
    return table;
}

const LevelTable& LevelTable::Game() {
    // Built once, on the first call, and kept until the program ends, so the faults are logged
    // once and references to the table or its levels stay good.
    static const LevelTable table = [] {
        LevelTable t = FromText(gw::settings::kLevelTableText);
        for (const std::string& problem : t.problems_) gw::Log("level table: " + problem);
        return t;
    }();
    return table;
}

std::string LevelRecord::Label() const {
    return className.empty() ? "level " + std::to_string(number) : className;
}

// Counts the looks as written, so it is 0 for a choice level and for a record whose visitors
// couldn't be read.
size_t LevelRecord::VisitorCount() const {
    return looks ? looks->size() : 0;
}

// Only a level right after a choice level can qualify, level 1 aside. If levels 4, 8, 12, 16, 20
// and 24 are choice levels, level 21 has five before it and gives true, while level 25 has six and
// gives false.
bool LevelTable::RemadeAtReset(int levelNum) const {
    constexpr int kRemakingChoiceLevels = 5;
    if (levelNum == 1) return true;
    if (levelNum < 2 || !IsChoice(levelNum - 1)) return false;
    int choiceLevelsBefore = 0;
    for (int n = 1; n < levelNum; ++n) choiceLevelsBefore += IsChoice(n) ? 1 : 0;
    return choiceLevelsBefore <= kRemakingChoiceLevels;
}

// The range check comes first because the number is turned into an unsigned index; a 0 would
// otherwise wrap round to a huge one.
bool LevelTable::IsChoice(int levelNum) const {
    if (levelNum < 1 || levelNum > Count()) return false;
    return levels_[static_cast<size_t>(levelNum - 1)].IsChoice();
}

// Gives the first match, or null. The pointer leads into the table's own list, so it must not be
// kept beyond the table.
const LevelRecord* LevelTable::Find(std::string_view className) const {
    auto found = std::find_if(levels_.begin(), levels_.end(), [&](const LevelRecord& level) {
        return level.className == className;
    });
    return found == levels_.end() ? nullptr : &*found;
}

// A record whose kind couldn't be read is counted too, since it keeps the default kind.
int LevelTable::InspectionCount() const {
    return static_cast<int>(std::count_if(levels_.begin(), levels_.end(),
                                          [](const LevelRecord& l) { return !l.IsChoice(); }));
}
