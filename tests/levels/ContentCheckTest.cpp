// The content check: the shipped levels agree with their rule sentences, and a look that
// contradicts a rule is caught.
#include <sys/wait.h>
#include <cstdio>
#include <sstream>

#include "app/CheckContent.h"
#include "engine/render/Mesh.h"
#include "game/content/IdPhotos.h"
#include "game/content/VisitorLook.h"
#include "game/content/levels/LevelCasts.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/LevelScenes.h"
#include "game/content/levels/VisitorTraits.h"
#include "game/levels/Lv11.h"
#include "tests/levels/LevelFixture.h"

namespace levels {
namespace {

class ContentCheckTest : public LevelTest {};

// Looks for a part of any line, so the tests pin the visitor and the reason without fixing the
// whole wording.
bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// A level scene the way the level scenes are made, from looks given here.
template <class L = InspectionLevel>
gw::Template Fixture(const char* className, std::vector<VisitorLook> looks,
                     std::function<void(L&)> settings = {}) {
    // The lambda keeps copies of the looks and settings, so the template can be built after this
    // function has returned. Of className it keeps only the pointer, so pass a string literal or
    // something that lives as long.
    return {"Fixture", [className, looks, settings](gw::SceneObject& root) {
                auto* photos = root.Add<IdPhotos>();
                // L must be a type that the script for className really has; otherwise the cast
                // gives null, and the loop below uses the pointer.
                auto* level = dynamic_cast<L*>(
                    AddInspectionScript(root, *LevelTable::Game().Find(className)));
                photos->level = level;
                gw::SceneObject* queue = root.AddChild("Queue");
                for (size_t i = 0; i < looks.size(); ++i) {
                    // The position in looks, the index given to BuildVisitor and the position in
                    // subjects are the same number, which is how "visitor 2" in a report leads
                    // back to looks[2].
                    photos->subjects.push_back(BuildVisitor(*queue, static_cast<int>(i), looks[i]));
                    // Fills up missing names only. A script that brings eight names keeps them;
                    // with an empty list and eight looks, each pass adds one.
                    if (level->nameList.size() < looks.size())
                        level->nameList.push_back("Visitor " + std::to_string(i));
                }
                // Runs last, so a test can change what the script and the loop have set up.
                if (settings) settings(*level);
            }};
}

// Starts from eight everyday looks. The index isn't checked, so wearers must lie between 0 and 7.
std::vector<VisitorLook> BowTies(std::initializer_list<int> wearers) {
    std::vector<VisitorLook> looks(8);
    for (int i : wearers) looks[static_cast<size_t>(i)].bowTie = true;
    return looks;
}

TEST_F(ContentCheckTest, TheShippedLevelsAgreeWithTheirRules) {
    std::ostringstream out;
    EXPECT_EQ(gw::RunContentCheck(out), 0) << out.str();
    EXPECT_NE(out.str().find("every verdict agrees"), std::string::npos);
}

TEST(ContentCheckCommandTest, TheProgramPrintsTheVerdictAndExitsZero) {
    // The path stands in single quotes so that spaces in it survive the shell. Error output is
    // dropped, which leaves only the verdict text in the pipe.
    const std::string command = "'" + std::string(GW_GATEWATCH) + "' --check-content 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // The output is read to its end first, so the program can't be stopped by a closed pipe.
    // pclose returns a wait status and not the exit code, hence the WIFEXITED test before
    // WEXITSTATUS.
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("every verdict agrees"), std::string::npos) << out;
}

TEST_F(ContentCheckTest, AWrongLookIsReportedWithTheVisitorAndTheRule) {
    // Lv1 lets in 1 and 5; here 1 has lost its bow tie and 2 wears one.
    auto lines = gw::CheckLevelContent("Lv1", Fixture("Lv1", BowTies({2, 5})), *MeaningOfRule(1));
    // One line for each wrong visitor: 1 is let in without a bow tie, and 2 is turned away with
    // one. Visitor 5 is let in and wears one, so it adds no line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Mentions(lines, "Lv1 visitor 1"));
    EXPECT_TRUE(Mentions(lines, "Lv1 visitor 2"));
    EXPECT_TRUE(Mentions(lines, "admitted exactly when wearing a bow tie"));
    EXPECT_TRUE(
        gw::CheckLevelContent("Lv1", Fixture("Lv1", BowTies({1, 5})), *MeaningOfRule(1)).empty());
}

// On a rule about a trait, a look-alike of the trait is reported even where the verdict
// agrees: hair that reads as a hat on a hat rule, a prop over the face on a mask rule.
TEST_F(ContentCheckTest, ALookalikeOfTheRulesTraitIsReported) {
    // withTrait lists the visitors who must have the real trait for the level to agree with its
    // rule. The lookalike then changes one look, and said is the part of the report expected for
    // it.
    struct Case {
        const char* label;
        int levelClass;
        std::function<gw::Template(std::vector<VisitorLook>)> fixture;
        std::vector<int> withTrait;
        void (*lookalike)(VisitorLook&);
        const char* said;
    } cases[] = {
        {"Lv6",
         6,
         [](auto looks) { return Fixture("Lv6", looks); },
         {1, 3, 7},
         [](VisitorLook& l) { l.hair = Hair::Bowl; },
         "hair that looks like a hat"},
        {"Lv3",
         3,
         [](auto looks) { return Fixture("Lv3", looks); },
         {0, 2, 5, 7},
         [](VisitorLook& l) { l.blindfold = true; },
         "looks like a mask"},
        {"Lv3",
         3,
         [](auto looks) { return Fixture("Lv3", looks); },
         {0, 2, 5, 7},
         [](VisitorLook& l) { l.eyePatch = true; },
         "looks like a mask"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.said);
        std::vector<VisitorLook> looks(8);
        // Each listed visitor gets both a cap and a mask, so one loop serves the hat rule and the
        // mask rule. The check that follows must come out empty, which shows that the trait the
        // rule doesn't ask about isn't reported.
        for (int i : c.withTrait) {
            looks[static_cast<size_t>(i)].headwear = Headwear::Cap;
            looks[static_cast<size_t>(i)].mask = true;
        }
        const RuleMeaning meaning = *MeaningOfRule(c.levelClass);
        EXPECT_TRUE(gw::CheckLevelContent(c.label, c.fixture(looks), meaning).empty());
        c.lookalike(looks[4]);  // visitor 4 has not the trait
        auto lines = gw::CheckLevelContent(c.label, c.fixture(looks), meaning);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(Mentions(lines, "visitor 4"));
        EXPECT_TRUE(Mentions(lines, c.said));
        c.lookalike(looks[static_cast<size_t>(c.withTrait[0])]);  // one with the trait may, too
        // The count stays at one because visitor 4 still has the look-alike. For Lv6, visitor 1
        // now has both a cap and bowl hair, and this adds no second line.
        EXPECT_EQ(gw::CheckLevelContent(c.label, c.fixture(looks), meaning).size(), 1u);
    }
}

TEST_F(ContentCheckTest, ToolLevelsAreCheckedAtTheStartBeforeAnyTool) {
    std::vector<VisitorLook> looks(8);
    // These four are the visitors the level flags at its start, so masks on exactly them agree
    // with the rule.
    for (int i : {0, 2, 5, 7}) looks[static_cast<size_t>(i)].mask = true;
    EXPECT_TRUE(gw::CheckLevelContent("Lv3", Fixture("Lv3", looks), *MeaningOfRule(3)).empty());
    looks[3].mask = true;  // masked, but the level does not flag visitor 3
    auto lines = gw::CheckLevelContent("Lv3", Fixture("Lv3", looks), *MeaningOfRule(3));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Mentions(lines, "visitor 3"));
}

TEST_F(ContentCheckTest, ReadingsAreHeldAgainstTheRuleAndMustCoverTheQueue) {
    // Lv11's built-in readings with everyday looks agree; a ninth visitor has no reading.
    EXPECT_TRUE(gw::CheckLevelContent("Lv11", Fixture<Lv11>("Lv11", std::vector<VisitorLook>(8)),
                                      *MeaningOfRule(11))
                    .empty());
    // The settings run after the script has its built-in readings, so only visitor 0's reading is
    // replaced. The looks stay plain, which leaves the reading as the sole cause of the report.
    auto wrong = Fixture<Lv11>("Lv11", std::vector<VisitorLook>(8),
                               [](Lv11& l) { l.temperatureList[0] = "36.2℃"; });
    EXPECT_TRUE(Mentions(gw::CheckLevelContent("Lv11", wrong, *MeaningOfRule(11)), "visitor 0"));
    // Dropping the last reading leaves the queue of eight longer than the list. This must be
    // reported as such and not read past the end.
    auto short_ = Fixture<Lv11>("Lv11", std::vector<VisitorLook>(8),
                                [](Lv11& l) { l.temperatureList.pop_back(); });
    EXPECT_TRUE(Mentions(gw::CheckLevelContent("Lv11", short_, *MeaningOfRule(11)),
                         "fewer readings than visitors"));
}

TEST_F(ContentCheckTest, AVisitorWithoutARecordedLookIsReported) {
    // Builds the visitor by hand instead of through BuildVisitor and IdPhotos. It has a body, a
    // controller, a photo and a name like any other, and lacks only the look that the check
    // compares with the rule.
    gw::Template bare{"Bare", [](gw::SceneObject& root) {
                          auto* level = AddInspectionScript(root, *LevelTable::Game().Find("Lv1"));
                          gw::SceneObject* visitor = root.AddChild("Visitor (0)");
                          visitor->AddChild("Body")->Add<gw::MeshRenderer>();
                          visitor->Add<PlayerController>();
                          level->avatarList.push_back(gw::MakeSprite("photo", 4, 4, {}));
                          level->nameList.push_back("Nobody");
                      }};
    auto lines = gw::CheckLevelContent("Lv1", bare, *MeaningOfRule(1));
    EXPECT_TRUE(Mentions(lines, "no look recorded"));
}

TEST_F(ContentCheckTest, EveryLevelSceneHasEightVisitorsWithTheirNamesAndReadings) {
    for (const LevelList::Level& listed : LevelList::Game().Levels()) {
        // Choice levels have no queue of visitors, so the counts below don't apply to them.
        if (listed.record->IsChoice()) continue;
        SCOPED_TRACE(listed.record->className);
        ASSERT_TRUE(listed.scene);
        gw::SceneObject* root = scene->Instantiate(*listed.scene);
        // One frame lets the scene's scripts start before their lists are counted.
        Frames(1);
        auto* level = root->Get<InspectionLevel>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->avatarList.size(), 8u);
        EXPECT_GE(level->nameList.size(), 8u);
        EXPECT_NE(level->conditionSprite, nullptr);
        std::vector<PlayerController*> visitors;
        // The flag includes inactive objects, so a ninth visitor that is switched off would be
        // counted too.
        root->GetAllInChildren(visitors, true);  // nobody else hides in the scene
        EXPECT_EQ(visitors.size(), 8u);
        for (PlayerController* v : visitors) EXPECT_GE(v->smr->SlotCount(), 4u);
        root->Destroy();
        // Gives the destroyed scene a frame to go before the next level is built in the same
        // scene.
        Frames(1);
    }
}

// A reading may carry its unit or stand alone. Text without digits gives no value rather than 0,
// so a missing reading can't pass for a number. Rule numbers without a meaning, such as 0 and 25,
// likewise give an empty optional, which callers must test before using.
TEST(RuleMeaningTest, ReadingsAreReadAsNumbers) {
    EXPECT_DOUBLE_EQ(*ReadingValue("37.1℃"), 37.1);
    EXPECT_DOUBLE_EQ(*ReadingValue("36℃"), 36.0);
    EXPECT_DOUBLE_EQ(*ReadingValue("18"), 18.0);
    EXPECT_FALSE(ReadingValue("").has_value());
    EXPECT_FALSE(ReadingValue("℃").has_value());
    EXPECT_FALSE(MeaningOfRule(0).has_value());
    EXPECT_FALSE(MeaningOfRule(25).has_value());
}

}  // namespace
}  // namespace levels
