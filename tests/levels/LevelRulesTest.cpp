// The catalogue of rules: each level class lets in the visitors, shows the sign and
// lets go of its listeners as its record in the level table says, and a verdict scores.
#include <algorithm>
#include <functional>
#include <set>

#include "game/levels/Lv1.h"
#include "game/levels/Lv10.h"
#include "game/levels/Lv11.h"
#include "game/levels/Lv12.h"
#include "game/levels/Lv13.h"
#include "game/levels/Lv14.h"
#include "game/levels/Lv15.h"
#include "game/levels/Lv16.h"
#include "game/levels/Lv17.h"
#include "game/levels/Lv18.h"
#include "game/levels/Lv19.h"
#include "game/levels/Lv2.h"
#include "game/levels/Lv20.h"
#include "game/levels/Lv21.h"
#include "game/levels/Lv22.h"
#include "game/levels/Lv23.h"
#include "game/levels/Lv24.h"
#include "game/levels/Lv3.h"
#include "game/levels/Lv4.h"
#include "game/levels/Lv5.h"
#include "game/levels/Lv6.h"
#include "game/levels/Lv7.h"
#include "game/levels/Lv8.h"
#include "game/levels/Lv9.h"
#include "tests/levels/LevelFixture.h"

namespace levels {

// Gives the table's makers access to the fixture's level maker.
class RulesTest : public LevelTest {
public:
    template <class L>
    InspectionLevel* MakeFor(int visitors) {
        // Hands back the base class pointer, so that levels of different classes can be kept
        // behind one maker type.
        return Make<L>(visitors);
    }
};

namespace {

using Maker = std::function<InspectionLevel*(RulesTest&, int visitors)>;

// Each level class, with what its record in the level table says it does.
struct LevelRow {
    const char* level;
    Maker make;
    bool allowedSign;
    // Holds visitor indices from 0 to 7. It is worked out from the table's rule, so that the level
    // script's answers can be compared with it.
    std::set<int> admitted;  // with eight visitors, at the start of play
    // True where the level drops its listeners as soon as it is disabled, false where they stay
    // until it is destroyed.
    bool removedWhenDisabled;
};

template <class L>
Maker MakerOf() {
    // The level class is fixed here at compile time, and after that a row can be called without
    // knowing which class it makes.
    return [](RulesTest& t, int visitors) -> InspectionLevel* { return t.MakeFor<L>(visitors); };
}

LevelRow Row(const char* level, Maker make) {
    const LevelRecord* record = LevelTable::Game().Find(level);
    EXPECT_NE(record, nullptr) << level;
    // A level without a record has already failed the expectation above. The stand-by row keeps
    // the rest of the catalogue from being built on a null pointer.
    if (!record) return {level, make, true, {}, false};
    const LevelRules& rules = record->rules;
    std::set<int> admitted;
    for (int i = 0; i < 8; ++i) {
        const bool inSet = std::count(rules.set.begin(), rules.set.end(), i) > 0;
        // The set lists the refused visitors for an all-but rule and the admitted ones otherwise.
        // With the set {3}, an all-but rule admits the seven others, and the other forms admit
        // visitor 3 alone.
        if (rules.form == AdmitForm::AllBut ? !inSet : inSet) admitted.insert(i);
    }
    return {level, make, rules.allowedSign, admitted, rules.removal == RemovalHook::WhenDisabled};
}

const std::vector<LevelRow>& Catalogue() {
    // Built once, on the first call, and kept for the whole run. Calls return the same vector, so
    // begin() from one call and end() from another belong together.
    static const std::vector<LevelRow> rows = {
        Row("Lv1", MakerOf<Lv1>()),   Row("Lv2", MakerOf<Lv2>()),   Row("Lv3", MakerOf<Lv3>()),
        Row("Lv4", MakerOf<Lv4>()),   Row("Lv5", MakerOf<Lv5>()),   Row("Lv6", MakerOf<Lv6>()),
        Row("Lv7", MakerOf<Lv7>()),   Row("Lv8", MakerOf<Lv8>()),   Row("Lv9", MakerOf<Lv9>()),
        Row("Lv10", MakerOf<Lv10>()), Row("Lv11", MakerOf<Lv11>()), Row("Lv12", MakerOf<Lv12>()),
        Row("Lv13", MakerOf<Lv13>()), Row("Lv14", MakerOf<Lv14>()), Row("Lv15", MakerOf<Lv15>()),
        Row("Lv16", MakerOf<Lv16>()), Row("Lv17", MakerOf<Lv17>()), Row("Lv18", MakerOf<Lv18>()),
        Row("Lv19", MakerOf<Lv19>()), Row("Lv20", MakerOf<Lv20>()), Row("Lv21", MakerOf<Lv21>()),
        Row("Lv22", MakerOf<Lv22>()), Row("Lv23", MakerOf<Lv23>()), Row("Lv24", MakerOf<Lv24>()),
    };
    return rows;
}

}  // namespace

TEST_F(RulesTest, EveryLevelLetsInItsVisitorsAndShowsItsSign) {
    for (const LevelRow& row : Catalogue()) {
        SCOPED_TRACE(row.level);
        InspectionLevel* level = row.make(*this, 8);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelCondition, LevelTable::Game().Find(row.level)->rules.levelCondition);
        // Asks the script about each index directly, without moving the queue or giving a verdict.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(level->Admits(i), row.admitted.count(i) == 1) << i;
        EXPECT_EQ(ui->checkImgOK->ActiveSelf(), row.allowedSign);
        EXPECT_EQ(ui->checkImgNo->ActiveSelf(), !row.allowedSign);
        EXPECT_EQ(ui->levelCondiText->text, level->levelCondition);
        // The level is removed before the next one is made, so a single level is listening and
        // writing on the screen at a time.
        RemoveLevel();
    }
}

TEST_F(RulesTest, RightVerdictsScoreEveryVisitorAndLettingAllInMissesTheRefused) {
    for (const LevelRow& row : Catalogue()) {
        SCOPED_TRACE(row.level);
        InspectionLevel* level = row.make(*this, 8);
        for (int i = 0; i < 8; ++i) {
            // Accepts the admitted visitors and refuses the rest, so each of the eight verdicts
            // earns a point. Next comes after the verdict, because a verdict applies to the
            // visitor at the front.
            Judge(row.admitted.count(i) == 1);
            Next();
        }
        EXPECT_EQ(level->getPoint, 8);
        RemoveLevel();

        // A new level starts again without points, so the second count is not added to the first.
        level = row.make(*this, 8);
        for (int i = 0; i < 8; ++i) {
            Judge(true);
            Next();
        }
        // When all are accepted, only the admitted ones score: a rule that admits three visitors
        // gives 3 points, and the five wrongly accepted give none.
        EXPECT_EQ(level->getPoint, static_cast<int>(row.admitted.size()));
        RemoveLevel();
    }
}

TEST_F(RulesTest, OneVerdictScoresByTheRuleOrByTheDance) {
    struct Verdict {
        const char* level;
        int visitor;
        bool accept;
        // When this is set, the verdict scores whatever the rule says. Visitor 0 on Lv1 shows it:
        // accepting gives 0 without the flag and 1 with it.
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
        // A level name that is not in the catalogue stops the test here, before the iterator is
        // dereferenced.
        ASSERT_NE(row, Catalogue().end());
        InspectionLevel* level = row->make(*this, 8);
        // Moves the queue on without judging, so the points are still at zero when the chosen
        // visitor comes up. For visitor 3 that takes three calls.
        for (int i = 0; i < v.visitor; ++i) Next();
        ASSERT_EQ(level->changeIndex, v.visitor);
        Judge(v.accept, v.uncheck);
        // Just one verdict was given, so the score is 0 or 1 and shows the effect of that verdict
        // alone.
        EXPECT_EQ(level->getPoint, v.score);
        RemoveLevel();
    }
}

TEST_F(RulesTest, ANinthVisitorIsLetInByAnAllButRuleAndRefusedByAnOnlyRule) {
    // Index 8 lies beyond the eight usual visitors and is not named in either rule's set. An
    // all-but rule therefore lets it in, and an only rule keeps it out.
    InspectionLevel* allBut = MakeFor<Lv4>(9);
    EXPECT_TRUE(allBut->Admits(8));
    RemoveLevel();
    InspectionLevel* only = MakeFor<Lv7>(9);
    EXPECT_FALSE(only->Admits(8));
}

TEST_F(RulesTest, LevelsLetGoOfTheirListenersWhenDisabledOrWhenDestroyed) {
    for (const LevelRow& row : Catalogue()) {
        SCOPED_TRACE(row.level);
        row.make(*this, 8);
        levelRoot->SetActive(false);
        // Levels that wait for destruction still hold exactly one listener for each event after
        // being disabled. The others must be down to none already.
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Check),
                  row.removedWhenDisabled ? 0u : 1u);
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Change),
                  row.removedWhenDisabled ? 0u : 1u);
        RemoveLevel();
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Check), 0u);
        // The tool button's event is checked for all levels after removal, so a level that listens
        // to it must let go of it as well.
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::ActiveRespiratorBtn), 0u);
    }
}

TEST_F(RulesTest, BuiltInNamesGoOnTheCardInOrder) {
    Lv18* level = Make<Lv18>();
    EXPECT_EQ(name->text, "Geoff");
    // Seven changes lead from the first visitor, index 0, to the last, index 7.
    for (int i = 0; i < 7; ++i) Next();
    EXPECT_EQ(name->text, "Ann");
    EXPECT_EQ(level->changeIndex, 7);
    // The first level has to go before the second is made, or both would hear the next change and
    // write on the same card.
    RemoveLevel();
    Make<Lv13>();
    EXPECT_EQ(name->text, "Mr.W");
    Next();
    EXPECT_EQ(name->text, "Stan Smith");
}

}  // namespace levels
