// The catalogue of rules: each level class lets in the visitors, shows the sign and
// lets go of its listeners as its record in the level table says, and a verdict scores.
#include <algorithm>
#include <functional>
#include <set>

#include "game/levels/Lv22.h"
#include "tests/levels/LevelFixture.h"

namespace levels {

// Gives the table's makers access to the fixture's level maker.
class RulesTest : public LevelTest {
public:
    // Make is protected in the fixture, and the makers are lambdas outside the class, so they need
    // this public way in. The result is null when the class is not in the game's table or is a
    // choice level.
    InspectionLevel* MakeFor(std::string_view className, int visitors) {
        return Make(className, visitors);
    }
};

namespace {

using Maker = std::function<InspectionLevel*(RulesTest&, int visitors)>;

// Each level class, with what its record in the level table says it does.
struct LevelRow {
    std::string level;
    Maker make;
    bool allowedSign;
    std::set<int> admitted;  // with eight visitors, at the start of play
    bool removedWhenDisabled;
};

// Turns a table record into the expectations for one level. The maker holds its own copy of the
// class name, because it is stored in the catalogue and called long after this function has
// returned.
LevelRow Row(const std::string& level) {
    Maker make = [level](RulesTest& t, int visitors) { return t.MakeFor(level, visitors); };
    const LevelRecord* record = LevelTable::Game().Find(level);
    EXPECT_NE(record, nullptr) << level;
    // The failed expectation does not stop the test, so a placeholder row is returned instead of
    // reading through a null record.
    if (!record) return {level, make, true, {}, false};
    const LevelRules& rules = record->rules;
    std::set<int> admitted;
    for (int i = 0; i < 8; ++i) {
        const bool inSet = std::count(rules.set.begin(), rules.set.end(), i) > 0;
        // The set lists the refused visitors for an all-but rule and the admitted ones otherwise.
        // A set of {2} gives 0, 1, 3, 4, 5, 6 and 7 under all-but, and just 2 under the other
        // form.
        if (rules.form == AdmitForm::AllBut ? !inSet : inSet) admitted.insert(i);
    }
    return {level, make, rules.allowedSign, admitted, rules.removal == RemovalHook::WhenDisabled};
}

// Every inspection level of the game's table.
const std::vector<LevelRow>& Catalogue() {
    // Built on the first call and kept, so iterators taken from separate calls belong to the same
    // vector and can be compared.
    static const std::vector<LevelRow> rows = [] {
        std::vector<LevelRow> made;
        for (const LevelRecord& record : LevelTable::Game().Levels())
            if (!record.IsChoice()) made.push_back(Row(record.className));
        return made;
    }();
    return rows;
}

}  // namespace

TEST_F(RulesTest, EveryLevelLetsInItsVisitorsAndShowsItsSign) {
    for (const LevelRow& row : Catalogue()) {
        SCOPED_TRACE(row.level);
        InspectionLevel* level = row.make(*this, 8);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelCondition, LevelTable::Game().Find(row.level)->rules.levelCondition);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(level->Admits(i), row.admitted.count(i) == 1) << i;
        EXPECT_EQ(ui->checkImgOK->ActiveSelf(), row.allowedSign);
        EXPECT_EQ(ui->checkImgNo->ActiveSelf(), !row.allowedSign);
        EXPECT_EQ(ui->levelCondiText->text, level->levelCondition);
        // Every row shares one screen and one event centre, so the old level must be gone before
        // the next is made; otherwise it would still hear the broadcasts meant for its successor.
        RemoveLevel();
    }
}

// Plays each level twice from a fresh start. Correct verdicts earn one point per visitor, so
// eight; accepting everyone earns a point just for those the rule admits, so a level that admits
// five ends at 5.
TEST_F(RulesTest, RightVerdictsScoreEveryVisitorAndLettingAllInMissesTheRefused) {
    for (const LevelRow& row : Catalogue()) {
        SCOPED_TRACE(row.level);
        InspectionLevel* level = row.make(*this, 8);
        for (int i = 0; i < 8; ++i) {
            // The verdict applies to the visitor now on the card, so it has to come before the
            // change to the next one.
            Judge(row.admitted.count(i) == 1);
            Next();
        }
        EXPECT_EQ(level->getPoint, 8);
        RemoveLevel();

        level = row.make(*this, 8);
        for (int i = 0; i < 8; ++i) {
            Judge(true);
            Next();
        }
        EXPECT_EQ(level->getPoint, static_cast<int>(row.admitted.size()));
        RemoveLevel();
    }
}

TEST_F(RulesTest, OneVerdictScoresByTheRuleOrByTheDance) {
    struct Verdict {
        const char* level;
        int visitor;
        bool accept;
        // With this set, the rule does not decide the point: accepting visitor 0 of Lv1 scores 0
        // without it and 1 with it.
        bool uncheck;
        int score;
    };
    const Verdict verdicts[] = {
        {"Lv1", 0, true, false, 0},   {"Lv1", 1, true, false, 1},   {"Lv1", 0, true, true, 1},
        {"Lv11", 0, false, false, 1}, {"Lv11", 7, true, false, 1},  {"Lv11", 3, true, false, 0},
        {"Lv20", 0, false, false, 1}, {"Lv20", 6, true, false, 0},  {"Lv20", 3, true, false, 1},
        {"Lv8", 5, true, false, 0},   {"Lv15", 5, false, false, 1}, {"Lv19", 5, true, true, 1},
        {"Lv3", 1, true, false, 0},   {"Lv3", 1, false, false, 1},  {"Lv22", 0, true, false, 1},
        {"Lv24", 1, true, true, 1},   {"Lv21", 4, true, false, 0},  {"Lv23", 2, false, false, 1},
    };
    for (const Verdict& v : verdicts) {
        SCOPED_TRACE(std::string(v.level) + " visitor " + std::to_string(v.visitor));
        auto row = std::find_if(Catalogue().begin(), Catalogue().end(),
                                [&](const LevelRow& r) { return std::string(r.level) == v.level; });
        // A level name missing from the catalogue ends the test here, before the end iterator is
        // dereferenced.
        ASSERT_NE(row, Catalogue().end());
        InspectionLevel* level = row->make(*this, 8);
        // Moves the queue along without judging, so the score is still zero when the single
        // verdict comes. Visitor 7 takes seven changes.
        for (int i = 0; i < v.visitor; ++i) Next();
        ASSERT_EQ(level->changeIndex, v.visitor);
        Judge(v.accept, v.uncheck);
        EXPECT_EQ(level->getPoint, v.score);
        RemoveLevel();
    }
}

// Index 8 is in neither rule's set, since a table may name just visitors 0 to 7. Being absent from
// the set means admitted under all-but and refused under only.
TEST_F(RulesTest, ANinthVisitorIsLetInByAnAllButRuleAndRefusedByAnOnlyRule) {
    InspectionLevel* allBut = MakeFor("Lv4", 9);
    EXPECT_TRUE(allBut->Admits(8));
    RemoveLevel();
    InspectionLevel* only = MakeFor("Lv7", 9);
    EXPECT_FALSE(only->Admits(8));
}

TEST_F(RulesTest, LevelsLetGoOfTheirListenersWhenDisabledOrWhenDestroyed) {
    for (const LevelRow& row : Catalogue()) {
        SCOPED_TRACE(row.level);
        row.make(*this, 8);
        // Disabling separates the two kinds of level: those that let go when disabled drop to zero
        // listeners here, while the others keep one until RemoveLevel destroys them.
        levelRoot->SetActive(false);
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Check),
                  row.removedWhenDisabled ? 0u : 1u);
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Change),
                  row.removedWhenDisabled ? 0u : 1u);
        RemoveLevel();
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Check), 0u);
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::ActiveRespiratorBtn), 0u);
    }
}

TEST_F(RulesTest, BuiltInNamesGoOnTheCardInOrder) {
    InspectionLevel* level = Make("Lv18");
    EXPECT_EQ(name->text, "Geoff");
    // Seven changes lead from visitor 0 to visitor 7, the last of the eight. A generated "Name 7"
    // here would mean that the level came without its own names.
    for (int i = 0; i < 7; ++i) Next();
    EXPECT_EQ(name->text, "Ann");
    EXPECT_EQ(level->changeIndex, 7);
    RemoveLevel();
    Make("Lv13");
    EXPECT_EQ(name->text, "Mr.W");
    Next();
    EXPECT_EQ(name->text, "Stan Smith");
}

}  // namespace levels
