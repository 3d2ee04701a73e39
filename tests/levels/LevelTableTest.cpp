// The level table: the game's table reads without a fault, a broken table says what is
// wrong in one line naming the level and the field (and the content check fails on it),
// and a new level is one more record.
#include <sstream>

#include <nlohmann/json.hpp>

#include "LevelTableText.h"
#include "app/CheckContent.h"
#include "game/content/levels/LevelClasses.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/LevelScenes.h"
#include "game/core/LevelTable.h"
#include "tests/levels/LevelFixture.h"

namespace levels {
namespace {

using Json = nlohmann::json;

// Parses the text anew on each call, so a test can break its copy without affecting the game's
// table or another case.
Json GameTableJson() {
    return Json::parse(gw::settings::kLevelTableText);
}

// A level's record in a copy of the game's table.
Json& Record(Json& table, const char* className) {
    // Iterates by reference so that callers edit the table itself. The reference returned must not
    // be used after a level has been added to the list, since growing the array can move its
    // elements.
    for (Json& level : table["levels"])
        if (level["class"] == className) return level;
    // A misspelt class name in a test stops it here instead of letting it edit nothing and carry
    // on.
    throw std::runtime_error(std::string("no ") + className + " in the game's table");
}
Json& Lv12Of(Json& table) {
    return Record(table, "Lv12");
}
// LvC1's record, or cue `cue` of its first answer (the cow: cow shown, cow runs, king
// dies, guard shocked, emojis, soldier1, soldier2, plane).
Json& LvC1Of(Json& table, int cue = -1) {
    // A negative cue, the default, gives the whole record; 0 and up index the cues of the first
    // answer. The lookup goes by class name, so it fails once a case has renamed LvC1.
    Json& record = Record(table, "LvC1");
    return cue < 0 ? record : record["answers"][0]["cues"][static_cast<size_t>(cue)];
}

// Runs the content check on the table and returns what it printed, with its exit code stored
// through the pointer, which must not be null.
std::string CheckOutput(const LevelTable& table, int* exitCode) {
    std::ostringstream out;
    *exitCode = gw::RunContentCheck(out, table);
    return out.str();
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class LevelTableTest : public LevelTest {};

// Checks the numbering that other code relies on: 24 inspection levels and 6 choice levels make
// the 30. Adding, removing or moving a record in the game's table means changing the numbers here.
TEST_F(LevelTableTest, TheGamesTableHasThirtyLevelsWithTheChoiceLevelsAtEveryFourthNumber) {
    const LevelTable& table = LevelTable::Game();
    // The message is evaluated just when the expectation fails, so front() is not called on an
    // empty list of problems.
    EXPECT_TRUE(table.Problems().empty()) << table.Problems().front();
    EXPECT_EQ(table.Count(), 30);
    EXPECT_EQ(table.InspectionCount(), 24);
    std::vector<int> choiceNumbers, remadeAtReset;
    for (const LevelRecord& record : table.Levels()) {
        const LevelClass* row = FindLevelClass(record.className);
        // A class without a row counts as not being a choice class, so a choice record of an
        // unknown class fails here without a null pointer being read.
        EXPECT_EQ(record.IsChoice(), row && row->IsChoice()) << record.className;
        EXPECT_EQ(table.IsChoice(record.number), record.IsChoice()) << record.number;
        if (record.IsChoice()) choiceNumbers.push_back(record.number);
        if (table.RemadeAtReset(record.number)) remadeAtReset.push_back(record.number);
    }
    // Where the rest of the game expects them: the choice levels, and the levels made
    // afresh at their reset (the first, and those after the first five choice levels).
    EXPECT_EQ(choiceNumbers, (std::vector<int>{4, 8, 12, 16, 20, 24}));
    // Each number after 1 follows a choice level: 4 gives 5, 8 gives 9, and so on to 20, which
    // gives 21. Level 24 is a choice level too, yet 25 is not in the list.
    EXPECT_EQ(remadeAtReset, (std::vector<int>{1, 5, 9, 13, 17, 21}));
    // Numbers below the first level and beyond the last must answer false instead of reading
    // outside the list.
    EXPECT_FALSE(table.IsChoice(0));
    EXPECT_FALSE(table.IsChoice(32));
    // Level numbers start at 1 but the list starts at 0, so level 4 is found at index 3.
    EXPECT_EQ(table.Levels()[3].className, "LvC1");
    EXPECT_EQ(table.Levels()[4].className, "Lv4");
    // The level manager's own question must agree with the table: 24 is the last choice level and
    // 25 is an inspection level.
    EXPECT_EQ(LevelManager::IsChoiceLevelNum(24), true);
    EXPECT_EQ(LevelManager::IsChoiceLevelNum(25), false);
}

// Each case makes one change to a fresh copy of the table and names the line the content check
// must print for it. To cover a new fault, add a row with a label, the change and the exact line
// without its newline.
TEST_F(LevelTableTest, EachFaultOfATableIsOneLineNamingTheLevelAndTheField) {
    struct Case {
        const char* fault;
        // A plain function pointer, so the lambdas in the cases may not capture anything; all they
        // need comes from the table passed in.
        void (*breakTable)(Json& table);
        const char* line;
    };
    // Indices in the expected lines count from zero, as in the table: visitors[3] is the fourth
    // visitor. A case that renames the class expects the new name in its line, because the fault
    // is reported under the name the record then has.
    const Case cases[] = {
        {"an unknown choice class", [](Json& t) { t["levels"][3]["class"] = "LvC9"; },
         "level table: LvC9 class: no choice level of this class"},
        {"a choice class on an inspection level", [](Json& t) { Lv12Of(t)["class"] = "LvC2"; },
         "level table: LvC2 class: a second level of this class"},
        {"an unknown kind", [](Json& t) { Lv12Of(t)["kind"] = "quiz"; },
         "level table: Lv12 kind: \"quiz\" is neither inspection nor choice"},
        {"an unknown trait", [](Json& t) { Lv12Of(t)["visitors"][3]["tentacle"] = true; },
         "level table: Lv12 visitors[3]: unknown trait \"tentacle\""},
        {"an unknown accessory", [](Json& t) { Lv12Of(t)["visitors"][2]["with"] = {"monocle"}; },
         "level table: Lv12 visitors[2]: unknown accessory \"monocle\""},
        {"an unknown colour", [](Json& t) { Lv12Of(t)["visitors"][1]["top"] = "teal"; },
         "level table: Lv12 visitors[1]: unknown colour \"teal\""},
        {"an unknown icon", [](Json& t) { Lv12Of(t)["icon"] = "squid"; },
         "level table: Lv12 icon: no rule icon \"squid\""},
        {"an unknown rule meaning", [](Json& t) { Lv12Of(t)["meaning"] = "wearing socks"; },
         "level table: Lv12 meaning: no rule meaning \"wearing socks\""},
        {"seven visitors", [](Json& t) { Lv12Of(t)["visitors"].erase(7); },
         "level table: Lv12 visitors: 7 visitors, but a level has eight"},
        {"an admit list naming a ninth", [](Json& t) { Lv12Of(t)["admit"]["only"].push_back(8); },
         "level table: Lv12 admit: names visitor 8, but the queue has visitors 0 to 7"},
        {"two admit forms", [](Json& t) { Lv12Of(t)["admit"]["allBut"] = Json::array({1}); },
         "level table: Lv12 admit: needs exactly one of only, allBut and flagged"},
        {"a missing rule", [](Json& t) { Lv12Of(t).erase("rule"); },
         "level table: Lv12 rule: is missing"},
        {"an unknown name list", [](Json& t) { Lv12Of(t)["names"] = "E"; },
         "level table: Lv12 names: no name list \"E\""},
        {"a reading short", [](Json& t) { Record(t, "Lv11")["readings"].erase(0); },
         "level table: Lv11 readings: 7 readings for 8 visitors"},
        {"not a table", [](Json& t) { t = Json::array(); },
         "level table: not a JSON object with a list of levels"},
        // A choice level's script: every name its cast, props and cues give.
        {"an unknown role", [](Json& t) { LvC1Of(t)["cast"][0]["role"] = "dragon king"; },
         "level table: LvC1 cast[0].role: no role \"dragon king\""},
        {"an unknown clip", [](Json& t) { LvC1Of(t, 1)["clip"] = "dance"; },
         "level table: LvC1 answers[0].cues[1].clip: no clip \"dance\""},
        {"an unknown face", [](Json& t) { LvC1Of(t, 2)["face"] = "sleepy"; },
         "level table: LvC1 answers[0].cues[2].face: no face \"sleepy\""},
        {"an unknown prop kind", [](Json& t) { LvC1Of(t)["props"][0]["kind"] = "steak"; },
         "level table: LvC1 props[0].kind: no prop kind \"steak\""},
        {"a cue for someone not in the cast", [](Json& t) { LvC1Of(t, 2)["play"] = "queen"; },
         "level table: LvC1 answers[0].cues[2].play: no cast member \"queen\""},
        {"a cue showing a node the level lacks", [](Json& t) { LvC1Of(t, 0)["show"] = "tank"; },
         "level table: LvC1 answers[0].cues[0].show: no node \"tank\""},
        {"a verb the class does not do",
         [](Json& t) {
             // Replaces the whole cue instead of setting one field. A leftover show, hide or play
             // beside the new verb would raise the fault about a cue doing two things.
             LvC1Of(t, 4) = Json{{"at", 1.5}, {"do", "explode"}};
         },
         "level table: LvC1 answers[0].cues[4].do: no verb \"explode\" in the level's class"},
        {"a cue doing two things", [](Json& t) { LvC1Of(t, 0)["hide"] = "beef"; },
         "level table: LvC1 answers[0].cues[0]: needs exactly one of show, hide, play and do"},
        {"a cue after the ending", [](Json& t) { LvC1Of(t, 7)["at"] = 9; },
         "level table: LvC1 answers[0].cues[7].at: comes after the ending"},
        {"two answers", [](Json& t) { LvC1Of(t)["answers"].erase(2); },
         "level table: LvC1 answers: 2 answers, but a choice level has three"},
        {"no passing answer", [](Json& t) { LvC1Of(t)["answers"][1]["ending"] = "fail"; },
         "level table: LvC1 answers: no passing answer"},
        {"an unknown ending", [](Json& t) { LvC1Of(t)["answers"][1]["ending"] = "win"; },
         "level table: LvC1 answers[1].ending: \"win\" is neither pass nor fail"},
        {"an unknown picture", [](Json& t) { LvC1Of(t)["pictures"][0] = "steak"; },
         "level table: LvC1 pictures[0]: no answer picture \"steak\""},
        {"an unknown stage set", [](Json& t) { LvC1Of(t)["stage"]["set"] = "moon base"; },
         "level table: LvC1 stage.set: no stage set \"moon base\""},
        {"a sky of one colour",
         [](Json& t) {
             // One colour of four numbers, where the field needs two colours.
             LvC1Of(t)["stage"]["sky"] = {{0.1, 0.2, 0.3, 1}};
         },
         "level table: LvC1 stage.sky: is not a top and a bottom colour"},
        {"a framing of no height",
         [](Json& t) {
             // The half width of 3 is acceptable; the half height of 0 is what must be reported.
             LvC1Of(t)["stage"]["view"]["frame"] = {3, 0};
         },
         "level table: LvC1 stage.view.frame: is not a half width and a half height above zero"},
        {"a prop held by a part no character has",
         [](Json& t) { Record(t, "LvC2")["props"][5]["on"] = "haidao/Body/Hook"; },
         "level table: LvC2 props[5].on: no part \"Body/Hook\" on \"haidao\""},
        {"an emoji over nobody", [](Json& t) { Record(t, "LvC2")["emojis"][0]["over"] = "king"; },
         "level table: LvC2 emojis[0].over: no cast member \"king\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Json json = GameTableJson();
        c.breakTable(json);
        // Goes through text again, so the broken table takes the same path through the reader as
        // any other table text.
        const LevelTable table = LevelTable::FromText(json.dump());
        // Starts at the value that would fail the expectation below, so a check that never set the
        // code could not pass.
        int exitCode = 0;
        const std::string out = CheckOutput(table, &exitCode);
        EXPECT_EQ(exitCode, 1);
        // The added newline pins the end of the line, so a longer message that merely begins with
        // the expected words does not match. Further lines may stand beside it, and the full
        // output is shown on failure.
        EXPECT_NE(out.find(std::string(c.line) + "\n"), std::string::npos) << out;
    }
}

// A 31st level is one record. Its rule is one the game knows
// already, so it needs no new rule meaning.
constexpr const char* kThirtyFirstLevel = R"({
  "kind": "inspection",
  "class": "Lv25",
  "rule": "Pet show. Only animals may enter the hall",
  "sign": "allowed",
  "admit": {"only": [1, 4, 6]},
  "icon": "paw",
  "meaning": "an animal",
  "names": ["Pia", "Rover", "Tom", "Ugo", "Tabby", "Vera", "Bun", "Wes"],
  "visitors": [
    {"person": 250, "hat": 1},
    {"dog": 251, "skin": "white fur"},
    {"person": 252, "with": ["glasses"]},
    {"frog": 253, "skin": "green skin"},
    {"cat": 254, "skin": "grey fur", "hat": 2},
    {"alien": 255, "skin": "alien skin"},
    {"rabbit": 256, "skin": "white fur"},
    {"person": 257, "with": ["mustache"]}
  ]
})";

// Follows a new record through reading, checking and play. The table is built from the game's text
// plus one record, so the game's own table keeps its thirty levels.
TEST_F(LevelTableTest, AThirtyFirstLevelIsOneRecordAndPassesTheContentCheck) {
    Json json = GameTableJson();
    // Appending makes the record number 31, at index 30, and leaves the numbers of the other
    // levels as they were.
    json["levels"].push_back(Json::parse(kThirtyFirstLevel));
    const LevelTable table = LevelTable::FromText(json.dump());
    EXPECT_TRUE(table.Problems().empty());
    ASSERT_EQ(table.Count(), 31);
    EXPECT_FALSE(table.IsChoice(31));
    // The level list must offer one template per record, including the new one.
    EXPECT_EQ(LevelList(table).Templates().size(), 31u);

    int exitCode = 1;
    const std::string out = CheckOutput(table, &exitCode);
    EXPECT_EQ(exitCode, 0) << out;
    // The 24 inspection levels of the game's table plus the new one make 25.
    EXPECT_NE(out.find("content check: 25 inspection levels, every verdict agrees"),
              std::string::npos)
        << out;

    // It plays as its record says.
    levelRoot = scene->Instantiate(InspectionLevelTemplate(table.Levels()[30]));
    // Make looks classes up in the game's table, which has no Lv25, so the level is instantiated
    // from its template and levelRoot is set by hand. The frame that Make would run has to be run
    // here too.
    Frames(1);
    auto* level = levelRoot->Get<InspectionLevel>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(ui->levelCondiText->text, "Pet show. Only animals may enter the hall");
    EXPECT_EQ(name->text, "Pia");
    EXPECT_TRUE(ui->checkImgOK->ActiveSelf());
    // The dog at 1, the cat at 4 and the rabbit at 6 get in. The frog at 3 stays out, and the
    // content check above agrees with that.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(level->Admits(i), i == 1 || i == 4 || i == 6) << i;
    EXPECT_EQ(level->avatarList.size(), 8u);
    RemoveLevel();
}

// The counterpart of the test above: the same record with one visitor missing from its admit list.
// The check must compare the rule's meaning with how the visitors look, because the list by itself
// is well formed.
TEST_F(LevelTableTest, AThirtyFirstLevelWhoseLooksContradictItsRuleFailsTheCheck) {
    Json json = GameTableJson();
    Json level = Json::parse(kThirtyFirstLevel);
    level["admit"]["only"] = {1, 4};  // the rabbit at 6 is an animal too
    json["levels"].push_back(level);
    int exitCode = 0;
    const std::string out = CheckOutput(LevelTable::FromText(json.dump()), &exitCode);
    EXPECT_EQ(exitCode, 1);
    // The line has to name both the position and the card name; "Bun" is the entry at index 6 of
    // the record's names.
    EXPECT_NE(out.find("Lv25 visitor 6 \"Bun\""), std::string::npos) << out;
}

// Moves the swapped photo from visitor 5 to visitor 3 in the table alone, to show that the
// position comes from the record and is not fixed in the level's code.
TEST_F(LevelTableTest, TheSwappedPhotoShowsOnTheCardTheTableGivesIt) {
    Json json = GameTableJson();
    Json& lv19 = Record(json, "Lv19");
    // The copy must come before the erase below, which removes the photo it is taken from.
    lv19["visitors"][3]["photo"] = lv19["visitors"][5]["photo"];
    lv19["visitors"][5].erase("photo");
    // The refusal moves along with the photo, so the rule now turns away visitor 3 and admits
    // visitor 5.
    lv19["admit"]["allBut"] = {3};
    const LevelTable table = LevelTable::FromText(json.dump());
    // Stops the test on a faulty table, before the result of Find is dereferenced below.
    ASSERT_TRUE(table.Problems().empty());
    levelRoot = scene->Instantiate(InspectionLevelTemplate(*table.Find("Lv19")));
    Frames(1);
    // Runs as far as visitor 5 so that both places are seen: the fake avatar must appear at 3, go
    // away at 4 and stay away at 5, where it used to show.
    for (int i = 1; i <= 5; ++i) {
        Next();
        EXPECT_EQ(ui->fakeAvatar->Object().ActiveSelf(), i == 3) << i;
    }
    RemoveLevel();
}

}  // namespace
}  // namespace levels
