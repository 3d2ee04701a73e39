/*
 * Turns a date into one inspection level. The weekday picks the kind of day and the date's digits
 * the first seed; DraftDay then draws eight visitors and a rule as a JSON record, and Admit loads
 * that record, works out whom its meaning lets in and refuses unfair draws, upon which the next
 * seed is tried. The random choices all come from the stream in Draw, so adding, removing or
 * reordering a draw, or an entry in a table it picks from, can change the level of a given date.
 */
#include "game/content/levels/DailyLevels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelTableText.h"
#include "game/content/levels/RuleMeanings.h"

namespace {

using Json = nlohmann::json;

// A small well-mixed stream of numbers from one seed (splitmix64).
class Draw {
public:
    // Overflow is meant here and in Next: unsigned 64-bit arithmetic wraps, so the same seed gives
    // the same stream on each platform.
    explicit Draw(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 8);
    }
    // Gives 0 to n - 1. n must be above zero, since 0 would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // 0 is a sure no and 100 a sure yes, as Below(100) gives 0 to 99. A draw is used up in either
    // case.
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T, size_t N>
    const T& Pick(const std::array<T, N>& from) {
        return from[static_cast<size_t>(Below(static_cast<int>(N)))];
    }

private:
    uint64_t state_;
};

constexpr std::array<const char*, 5> kAnimals{"dog", "cat", "bear", "rabbit", "pig"};
constexpr std::array<const char*, 4> kFurs{"brown fur", "grey fur", "white fur", "pink fur"};
constexpr std::array<const char*, 3> kNotCasual{"suit", "sporty", "formal"};
// Props that other rules ask about, worn by the way on days whose rule does not.
constexpr std::array<const char*, 5> kProps{"glasses", "mustache", "bow tie", "eye patch",
                                            "blindfold"};
// Hair that is no hat at phone size, for the days that look at hats.
constexpr std::array<const char*, 3> kHairNearHats{"bun", "mohawk", "long"};

// A look carries one species key, so the old one goes first. A species that Everyday or a
// condition can set must be in this list, or a look could end up with two.
void SetSpecies(Json& look, const char* species, int seed) {
    for (const char* name : {"person", "dog", "cat", "bear", "rabbit", "pig", "alien", "frog"})
        look.erase(name);
    look[species] = seed;
}
void AddProp(Json& look, const char* prop) {
    if (!look.contains("with")) look["with"] = Json::array();
    for (const Json& has : look["with"])
        if (has == prop) return;
    look["with"].push_back(prop);
}

// One condition a day can ask: the meaning it names, how the rule board says it, and
// how a visitor comes to meet it or is kept from it. `axis` is what the condition
// looks at: two conditions of one day look at different things, and the props worn by
// the way leave the day's axes alone.
struct Condition {
    // Must be a name MeaningNamed knows, alone or joined to another by " and "; otherwise Admit
    // refuses the draw.
    const char* meaning;
    const char* sentence;  // the rule as the board says it, when it is the day's only one
    const char* need;      // as one of two: "Two rules today: a hat, and no glasses!"
    bool allowed;          // the board's sign
    const char* icon;
    const char* axis;
    // Gives the visitor the thing the condition looks at, whether that lets them in or not: for
    // "without glasses" it puts glasses on.
    void (*give)(Json& look, Draw& draw);
    void (*keepOut)(Json& look, Draw& draw);  // may be null: an everyday look never has it
};

void GiveProp(Json& look, const char* prop) {
    AddProp(look, prop);
}

// Conditions that share an axis, such as the two on hats, are not drawn together. The casual row
// alone has a keepOut: it dresses the visitor in another outfit, where the other rows leave the
// look as it is.
const std::array<Condition, 16> kConditions{{
    {"wearing a bow tie", "Formal day: only visitors with a bow tie may enter!", "a bow tie", true,
     "bow tie", "bow tie", [](Json& l, Draw&) { GiveProp(l, "bow tie"); }, nullptr},
    {"without glasses", "Nobody with glasses may enter today!", "no glasses", false, "glasses",
     "glasses", [](Json& l, Draw&) { GiveProp(l, "glasses"); }, nullptr},
    {"wearing a hat", "Hat day: only visitors wearing a hat may enter!", "a hat", true, "hat",
     "hat", [](Json& l, Draw& d) { l["hat"] = d.Below(40); }, nullptr},
    {"wearing no hat", "Hats off: nobody wearing a hat may enter today!", "no hat", false, "hat",
     "hat", [](Json& l, Draw& d) { l["hat"] = d.Below(40); }, nullptr},
    {"an animal", "Pet day: only animals may enter!", "to be an animal", true, "paw", "species",
     [](Json& l, Draw& d) {
         SetSpecies(l, d.Pick(kAnimals), d.Below(1000));
         l["skin"] = d.Pick(kFurs);
     },
     nullptr},
    {"not an animal", "No animals at the gate today!", "not to be an animal", false, "paw",
     "species",
     [](Json& l, Draw& d) {
         SetSpecies(l, d.Pick(kAnimals), d.Below(1000));
         l["skin"] = d.Pick(kFurs);
     },
     nullptr},
    {"without an eye patch", "Nobody with an eye patch may enter today!", "no eye patch", false,
     "eye patch", "eye patch", [](Json& l, Draw&) { GiveProp(l, "eye patch"); }, nullptr},
    {"green-skinned", "Only green-skinned friends may enter today!", "green skin", true, "frog",
     "species", [](Json& l, Draw& d) { SetSpecies(l, "frog", d.Below(1000)); }, nullptr},
    {"not green-skinned", "No green skin at the gate today!", "no green skin", false, "frog",
     "species", [](Json& l, Draw& d) { SetSpecies(l, "frog", d.Below(1000)); }, nullptr},
    {"wearing casual clothes", "Casual day: only casual clothes may enter!", "casual clothes", true,
     "casual shirt", "outfit", [](Json& l, Draw&) { l["outfit"] = "casual"; },
     [](Json& l, Draw& d) { l["outfit"] = d.Pick(kNotCasual); }},
    {"without a blindfold", "Nobody with a blindfold may enter today!", "no blindfold", false,
     "blindfold", "blindfold", [](Json& l, Draw&) { GiveProp(l, "blindfold"); }, nullptr},
    {"without a mustache", "Nobody with a mustache may enter today!", "no mustache", false,
     "mustache", "mustache", [](Json& l, Draw&) { GiveProp(l, "mustache"); }, nullptr},
    {"in police uniform", "Police only: only the police may enter today!", "a police uniform", true,
     "police badge", "outfit", [](Json& l, Draw&) { l["outfit"] = "police"; }, nullptr},
    {"not wearing red clothes", "Nobody in red may enter today!", "no red clothes", false,
     "red shirt", "top", [](Json& l, Draw&) { l["top"] = "red"; }, nullptr},
    {"with tentacles", "Only visitors with tentacles may enter today!", "tentacles", true,
     "tentacles", "species", [](Json& l, Draw& d) { SetSpecies(l, "alien", d.Below(1000)); },
     nullptr},
    {"without tentacles", "Nobody with tentacles may enter today!", "no tentacles", false,
     "octopus", "species", [](Json& l, Draw& d) { SetSpecies(l, "alien", d.Below(1000)); },
     nullptr},
}};

// The tools of Friday: a level class whose button gives the visitor at the desk the mark.
struct ToolDay {
    const char* levelClass;
    const char* meaning;
    const char* sentence;
    const char* icon;
    const char* mark;
};
constexpr std::array<ToolDay, 3> kTools{{
    {"Lv3", "already masked", "Masks only today! Put one on whoever comes without.", "mask",
     "mask"},
    {"Lv24", "already carrying a heart", "Charity day: only visitors with a heart may enter!",
     "heart", "heart"},
    {"Lv22", "already invisible", "Stealth day: only invisible visitors may enter!", "ghost",
     "invisible"},
}};

// The readings of Wednesday.
struct ReadingDay {
    const char* levelClass;
    const char* meaning;
    const char* sentence;
    bool allowed;
    const char* icon;
    bool age;
};
// The two fever rules part at exactly 37.0, which DraftDay can draw: "at most 37" lets it in and
// "under 37" does not.
constexpr std::array<ReadingDay, 3> kReadings{{
    {"Lv5", "the reading is at most 37", "Fever check: over 37℃ may not enter today!", false,
     "thermometer", false},
    {"Lv11", "the reading is under 37", "Health day: only under 37℃ may enter!", true,
     "thermometer", false},
    {"Lv20", "the age is 18 or over", "Adults only: 18 and over may enter today!", true, "adult",
     true},
}};

enum class Kind { Plain, NearProps, Readings, TwoConditions, Tool, SwappedPhoto, NearPairs };
// Indexed by DayOfWeek, so the first entry is Monday and the order is the week's plan.
constexpr std::array<Kind, 7> kWeek{Kind::Plain,         Kind::NearProps, Kind::Readings,
                                    Kind::TwoConditions, Kind::Tool,      Kind::SwappedPhoto,
                                    Kind::NearPairs};

const Json& NameLists() {
    static const Json lists = [] {
        // Parsed once and kept. With exceptions off, bad text gives a discarded value that is no
        // object, so the result is an empty object instead of a throw.
        const Json table = Json::parse(gw::settings::kLevelTableText, nullptr, false);
        return table.is_object() && table.contains("nameLists") ? table["nameLists"]
                                                                : Json::object();
    }();
    return lists;
}

// An everyday visitor: mostly people, now and then an animal, unless the day looks at
// species and keeps them people.
Json Everyday(Draw& draw, bool peopleOnly) {
    Json look = Json::object();
    if (!peopleOnly && draw.Chance(25)) {
        // Since C++17 the right side of an assignment runs first, so the seed is drawn before the
        // animal. Splitting this line the other way round would change the levels.
        look[draw.Pick(kAnimals)] = draw.Below(1000);
        look["skin"] = draw.Pick(kFurs);
    } else {
        look["person"] = draw.Below(1000);
    }
    return look;
}

// Props and hair worn by the way, on what the day's conditions do not look at.
void AddNearProps(Json& look, Draw& draw, const std::vector<const Condition*>& day, int percent,
                  bool keepMaskLookalikes) {
    auto asked = [&](const char* axis) {
        return std::any_of(day.begin(), day.end(),
                           [&](const Condition* c) { return std::string(c->axis) == axis; });
    };
    for (const char* prop : kProps) {
        // The names in kProps double as axis names, so "glasses" is left alone on a day that asks
        // about glasses. A prop the day asks about uses no draw.
        if (asked(prop) || !draw.Chance(percent)) continue;
        const bool masky = std::string(prop) == "eye patch" || std::string(prop) == "blindfold";
        if (masky && keepMaskLookalikes) continue;
        AddProp(look, prop);
    }
    if (asked("hat") && draw.Chance(percent)) look["hair"] = draw.Pick(kHairNearHats);
    // Hats come at half the rate, by integer division: 35 gives 17 and 15 gives 7. At 0 percent
    // nothing is added, though the draws still happen.
    if (!asked("hat") && draw.Chance(percent / 2)) look["hat"] = draw.Below(40);
}

struct Draft {
    Json record;
    std::string meaning;
};

// Draws again whenever the axis is taken. count must not exceed the number of different axes, or
// the loop would not end; DraftDay asks for 1 or 2.
std::vector<const Condition*> PickConditions(Draw& draw, int count) {
    std::vector<const Condition*> picked;
    while (static_cast<int>(picked.size()) < count) {
        const Condition* c = &kConditions[static_cast<size_t>(draw.Below(kConditions.size()))];
        const bool clash = std::any_of(picked.begin(), picked.end(), [&](const Condition* p) {
            return std::string(p->axis) == c->axis;
        });
        if (!clash) picked.push_back(c);
    }
    return picked;
}

// Draws in a fixed order: the name list, then what the day asks, then visitor by visitor. The
// record is complete but for the admit list, which needs the finished cast.
Draft DraftDay(Kind kind, Draw& draw) {
    Draft draft;
    Json& r = draft.record;
    r["kind"] = "inspection";
    r["class"] = "Daily";
    Json visitors = Json::array();
    const auto names = NameLists();
    // The JSON object keeps its keys sorted, so a position picks the same list each time for the
    // same table. The check for empty matters: Below(0) would divide by zero.
    if (!names.empty()) {
        auto it = names.begin();
        std::advance(it, draw.Below(static_cast<int>(names.size())));
        r["names"] = it.key();
    }

    if (kind == Kind::Readings) {
        const ReadingDay& day = draw.Pick(kReadings);
        r["class"] = day.levelClass;
        r["rule"] = day.sentence;
        r["sign"] = day.allowed ? "allowed" : "forbidden";
        r["icon"] = day.icon;
        draft.meaning = day.meaning;
        Json readings = Json::array();
        for (int i = 0; i < 8; ++i) {
            visitors.push_back(Everyday(draw, false));
            if (day.age) {
                // Near the line more often than not: 15 to 21, else anyone from 8 to 70.
                readings.push_back(
                    std::to_string(draw.Chance(60) ? 15 + draw.Below(7) : 8 + draw.Below(63)));
            } else {
                // Counted in whole tenths to keep rounding out: 60% fall in 36.5 to 37.6, the rest
                // in 35.8 to 38.7. 370 is written as 37.0, since / gives 37 and % gives 0.
                const int tenths = draw.Chance(60) ? 365 + draw.Below(12) : 358 + draw.Below(30);
                readings.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
                                   "℃");
            }
        }
        r["readings"] = readings;
    } else if (kind == Kind::Tool) {
        const ToolDay& day = draw.Pick(kTools);
        r["class"] = day.levelClass;
        r["rule"] = day.sentence;
        r["sign"] = "allowed";
        r["icon"] = day.icon;
        draft.meaning = day.meaning;
        for (int i = 0; i < 8; ++i) {
            Json look = Everyday(draw, false);
            AddNearProps(look, draw, {}, 15, true);
            if (draw.Chance(40)) AddProp(look, day.mark);
            visitors.push_back(look);
        }
    } else if (kind == Kind::SwappedPhoto) {
        r["class"] = "Lv19";
        r["rule"] = "A fugitive has changed his face: stop whoever's photo is not their own!";
        r["sign"] = "forbidden";
        r["icon"] = "swapped photo";
        draft.meaning = "the ID photo shows the visitor's own face";
        // Gives 1 to 7, so exactly one of the eight is the fugitive and it is not the first
        // visitor.
        const int fugitive = 1 + draw.Below(7);
        for (int i = 0; i < 8; ++i) {
            Json look = Everyday(draw, true);
            AddNearProps(look, draw, {}, 20, false);
            if (i == fugitive) {
                Json photo = Everyday(draw, true);
                AddProp(photo, "mustache");
                look["photo"] = photo;
            }
            visitors.push_back(look);
        }
    } else {
        const bool two = kind == Kind::TwoConditions || kind == Kind::NearPairs;
        const bool near = kind == Kind::NearProps || kind == Kind::NearPairs;
        const std::vector<const Condition*> day = PickConditions(draw, two ? 2 : 1);
        if (two) {
            r["rule"] =
                std::string("Two rules today: ") + day[0]->need + ", and " + day[1]->need + "!";
            r["sign"] = "allowed";
            draft.meaning = std::string(day[0]->meaning) + " and " + day[1]->meaning;
        } else {
            r["rule"] = day[0]->sentence;
            r["sign"] = day[0]->allowed ? "allowed" : "forbidden";
            draft.meaning = day[0]->meaning;
        }
        r["icon"] = day[0]->icon;
        // On days about animals Everyday makes people, so an animal there comes from give and the
        // even chance below holds. Otherwise a quarter of those left alone would be animals too.
        const bool peopleOnly = std::any_of(day.begin(), day.end(), [](const Condition* c) {
            return std::string(c->meaning).find("animal") != std::string::npos;
        });
        for (int i = 0; i < 8; ++i) {
            Json look = Everyday(draw, peopleOnly);
            for (const Condition* c : day) {
                // Each condition has its own even chance, so on a day with two about a quarter of
                // the visitors get both things and a quarter neither.
                if (draw.Chance(50))
                    c->give(look, draw);
                else if (c->keepOut)
                    c->keepOut(look, draw);
            }
            AddNearProps(look, draw, day, near ? 35 : 0, false);
            visitors.push_back(look);
        }
    }
    r["meaning"] = draft.meaning;
    r["visitors"] = visitors;
    r["admit"] = Json::object({{"only", Json::array()}});  // until the cast says whom
    return draft;
}

LevelTable ReadDay(const Json& record) {
    Json table = Json::object();
    table["nameLists"] = NameLists();
    table["levels"] = Json::array({record});
    return LevelTable::FromText(table.dump());
}

// Sets the day's admit rule from what its meaning makes of its cast; false when the draw
// does not make a fair day.
bool Admit(Draft& draft) {
    // The draft is first read with its empty admit list, since the cast has to be built before
    // anyone can be judged.
    const LevelTable first = ReadDay(draft.record);
    if (!first.Problems().empty() || first.Count() != 1) return false;
    const LevelList list(first);
    if (!list.ContentFaults().empty()) return false;
    const auto meaning = MeaningNamed(draft.meaning);
    if (!meaning) return false;
    Json admitted = Json::array();
    const std::vector<CastMember>& cast = list.Levels()[0].cast;
    for (size_t i = 0; i < cast.size(); ++i) {
        const VisitorView view{cast[i].look, cast[i].reading, cast[i].cardPhoto};
        // One visitor picked out by the meaning's lookalike test refuses the whole draw; a meaning
        // may come without that test.
        if (meaning->lookalike && meaning->lookalike(view)) return false;
        if (meaning->admitted(view)) admitted.push_back(i);
    }
    // Of eight visitors, 1 to 7 must get in; with 0 or 8 there would be nothing to decide. An
    // empty cast fails here too.
    if (admitted.empty() || admitted.size() >= cast.size()) return false;
    const bool tool = std::any_of(kTools.begin(), kTools.end(), [&](const ToolDay& t) {
        return draft.record["class"] == t.levelClass;
    });
    // The list holds zero-based positions in the cast. The draft is changed here and not earlier,
    // so a refused one is left as it was.
    draft.record["admit"] = Json::object({{tool ? "flagged" : "only", admitted}});
    return true;
}

}  // namespace

int DayOfWeek(const gw::DateTime& date) {
    const int64_t days = date.Date().ToSeconds() / 86400;  // 1970-01-01 was a Thursday
    // Monday is 0. The remainder can be negative for days before 1970, so 7 is added; the 3 puts
    // day 0 on Thursday: 0 + 7 + 3 = 10, and 10 % 7 = 3.
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

std::optional<DailyLevel> DailyLevelOn(const gw::DateTime& date) {
    if (!date.IsValid()) return std::nullopt;
    const Kind kind = kWeek[static_cast<size_t>(DayOfWeek(date))];
    // The digits of the date side by side: month 3 and day 5 add 305 to the year times 10000.
    const int first = date.year * 10000 + date.month * 100 + date.day;
    // Refused draws move on to the next seed. After 1000 refusals there is no level, so callers
    // must handle an empty result.
    for (int seed = first; seed < first + 1000; ++seed) {
        Draw draw(static_cast<uint64_t>(seed));
        Draft draft = DraftDay(kind, draw);
        if (!Admit(draft)) continue;
        // Read again because Admit has just written the admit list; the table from its own reading
        // still had the empty one.
        LevelTable table = ReadDay(draft.record);
        if (!table.Problems().empty()) continue;
        return DailyLevel{date.DateString(), seed, draft.meaning, draft.record.dump(),
                          LevelList(std::move(table))};
    }
    return std::nullopt;
}
