// The save notice follows the store: one sentence while progress cannot be saved, a short
// "saved again" once it can, nothing otherwise.
#include <gtest/gtest.h>

#include "game/content/Notices.h"
#include "game/content/UiKit.h"
#include "game/services/SaveNotice.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

// A store whose disk can be made to refuse.
class RefusingStore : public gw::MemoryPrefStore {
public:
    std::string problem;
    const std::string& SaveProblem() const override { return problem; }
};

struct SaveNoticeTest : PiecesTest {
    RefusingStore store;
    gw::Scene scene;
    SaveNoticeTest() {
        gw::SetPrefs(&store);
        BuildSaveNotice(*uikit::MakeCanvas(scene, "NoticeCanvas", 60));
    }
    ~SaveNoticeTest() override { gw::SetPrefs(&prefs); }
    std::string Shown() {
        gw::SceneObject* panel = scene.FindAny("saveNotice");
        if (!panel->ActiveInHierarchy()) return "(hidden)";
        return scene.FindAny("saveNoticeText")->Get<gw::Text>()->text;
    }
};

TEST_F(SaveNoticeTest, SaysOnceWhileSavingFailsAndAgainWhenItWorks) {
    Seconds(scene, 1);
    EXPECT_EQ(Shown(), "(hidden)");
    store.problem = "the disk is full";
    Steps(scene, 1);
    EXPECT_EQ(Shown(), "Progress cannot be saved: the disk is full");
    Seconds(scene, 30);  // up for as long as saving fails
    EXPECT_EQ(Shown(), "Progress cannot be saved: the disk is full");
    store.problem.clear();
    Steps(scene, 1);
    EXPECT_EQ(Shown(), SaveNotice::savedAgain);
    Seconds(scene, SaveNotice::kSavedAgainSeconds + 0.1);
    EXPECT_EQ(Shown(), "(hidden)");
}

}  // namespace
}  // namespace pieces
