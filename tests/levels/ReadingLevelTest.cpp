// The levels that show a reading, and the swapped photo of Lv19.
#include "game/levels/Lv11.h"
#include "game/levels/Lv19.h"
#include "game/levels/Lv20.h"
#include "game/levels/Lv5.h"
#include "tests/levels/LevelFixture.h"

namespace levels {
namespace {

// One age per visitor, in queue order, all different so that a reading left over from another
// visitor is noticed.
const std::vector<std::string> kAges{"16", "27", "34", "18", "45", "52", "15", "23"};

class ReadingTest : public LevelTest {
protected:
    // Dereferences the UI manager's pointer unchecked, so it must not be used once a test has
    // destroyed the text.
    gw::Text& Reading() { return *ui->temperatureText; }
    bool ReadingShown() { return Reading().Object().ActiveSelf(); }
    float BoardScale() { return ui->kanban->LocalScale().x; }
    // The ages are set before the script comes alive, so the first of them, "16", is already on
    // show when this returns.
    Lv20* MakeLv20() {
        return Make<Lv20>("Lv20", 8, [](Lv20& l) { l.ageList = kAges; });
    }
};

// Seven changes step through the eight readings. The eighth goes past the last visitor, where
// there is no reading to show, so "36℃" and the altered board and photo must stay.
TEST_F(ReadingTest, TheTemperatureFollowsTheVisitorsAndTheLastOneStays) {
    Make<Lv11>("Lv11");
    const std::vector<std::string> expected{"37.1℃", "36.9℃", "36.6℃", "39.3℃",
                                            "38.8℃", "36.5℃", "37.2℃", "36℃"};
    EXPECT_TRUE(ReadingShown());
    EXPECT_EQ(Reading().text, expected[0]);
    for (size_t i = 1; i < expected.size(); ++i) {
        Next();
        EXPECT_EQ(Reading().text, expected[i]);
    }
    Next();  // the level's end
    EXPECT_EQ(Reading().text, "36℃");
    EXPECT_TRUE(ReadingShown());
    EXPECT_FLOAT_EQ(BoardScale(), 0.9258f);
    EXPECT_FLOAT_EQ(DeskPhotoX(), -630.71f);
    EXPECT_FLOAT_EQ(Reading().fontSize, 70.0f);
}

TEST_F(ReadingTest, RemovalPutsTheBoardThePhotoAndTheTextBack) {
    struct Case {
        const char* level;
        // A closure for each case, because every level is made with its own script type and its
        // own settings.
        std::function<void()> make;
        std::string first;
        float fontWhilePlaying;
    };
    const Case cases[] = {
        {"Lv5",
         [this] { Make<Lv5>("Lv5", 8, [](Lv5& l) {
                      // Two readings are enough for eight visitors here, since this test never
                      // moves past the first one.
                      l.temperatureList = {"36.6℃", "38.2℃"};
                  }); },
         "36.6℃", 70.0f},
        {"Lv11", [this] { Make<Lv11>("Lv11"); }, "37.1℃", 70.0f},
        {"Lv20", [this] { MakeLv20(); }, "16", 109.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        c.make();
        EXPECT_EQ(Reading().text, c.first);
        EXPECT_TRUE(ReadingShown());
        EXPECT_FLOAT_EQ(Reading().fontSize, c.fontWhilePlaying);
        levelRoot->SetActive(false);  // these levels let go when disabled
        EXPECT_FALSE(ReadingShown());
        EXPECT_FLOAT_EQ(BoardScale(), 1.0f);
        // The rest position differs from the one during play by just 0.25 (-630.96 against
        // -630.71), so a looser comparison could miss a photo that was not put back.
        EXPECT_FLOAT_EQ(DeskPhotoX(), -630.96f);
        EXPECT_FLOAT_EQ(Reading().fontSize, 70.0f);
        RemoveLevel();
    }
}

TEST_F(ReadingTest, TheAgeLevelStartsEachTimeItIsEnabledAndSaysSo) {
    MakeLv20();
    auto lines = Log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Tttttttttttttttttttttttttttttttttt"), 1);
    Next();
    EXPECT_EQ(Reading().text, "27");
    levelRoot->SetActive(false);
    levelRoot->SetActive(true);
    // The earlier call took the lines captured until then, so a count of one here belongs to the
    // second start alone.
    lines = Log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Tttttttttttttttttttttttttttttttttt"), 1);
    EXPECT_TRUE(ReadingShown());
    EXPECT_FLOAT_EQ(Reading().fontSize, 109.0f);
    // The start steps show the first visitor and the first reading again.
    EXPECT_EQ(Reading().text, "16");
}

TEST_F(ReadingTest, RestartingAReadingLevelKeepsItsReadingOnTheBoard) {
    // A restart creates the fresh copy and removes the old one at the end of the same frame.
    for (bool ages : {false, true}) {
        SCOPED_TRACE(ages ? "Lv20" : "Lv11");
        if (ages)
            MakeLv20();
        else
            Make<Lv11>("Lv11");
        gw::SceneObject* old = levelRoot;
        // The old level is just marked here. Make then creates the new one and runs the frame that
        // ends with the old one's removal, so that removal comes after the new level has set up
        // the same widgets and must not undo them.
        old->Destroy();
        if (ages)
            MakeLv20();
        else
            Make<Lv11>("Lv11");
        Frames(1);
        EXPECT_TRUE(ReadingShown());
        EXPECT_FLOAT_EQ(BoardScale(), 0.9258f);
        EXPECT_FLOAT_EQ(Reading().fontSize, ages ? 109.0f : 70.0f);
        RemoveLevel();
        // With no newer level using the board, an ordinary removal does hide the reading.
        EXPECT_FALSE(ReadingShown());
    }
}

TEST_F(ReadingTest, RemovalSkipsWidgetsThatAreGone) {
    Make<Lv11>("Lv11");
    ui->kanban->Destroy();
    Reading().Object().Destroy();
    // Lets the two destructions take effect before the level goes, so its removal finds the board
    // and the text missing. It must still reach the desk photo and put it back.
    Frames(1);
    RemoveLevel();
    EXPECT_FLOAT_EQ(DeskPhotoX(), -630.96f);
}

class SwappedPhotoTest : public LevelTest {};

// Visitor 5 is the one with the swapped photo. The portrait keeps that visitor's own picture while
// the card photo and the fake avatar both take the replacement; on every other visitor the photo
// matches the portrait again.
TEST_F(SwappedPhotoTest, TheFakeAvatarShowsOnlyWhileTheFugitiveIsOnTheCard) {
    gw::SpriteRef changed = gw::MakeSprite("another face", 4, 4, {});
    Lv19* level = Make<Lv19>("Lv19", 8, [changed](Lv19& l) { l.changSprite = changed; });
    EXPECT_EQ(photo->sprite, Picture(0));
    for (int i = 1; i < 8; ++i) {
        Next();
        SCOPED_TRACE(i);
        EXPECT_EQ(avatar->sprite, Picture(i));
        if (i == 5) {
            EXPECT_EQ(photo->sprite, changed);
            EXPECT_TRUE(ui->fakeAvatar->Object().ActiveSelf());
            EXPECT_EQ(ui->fakeAvatar->sprite, changed);
        } else {
            EXPECT_EQ(photo->sprite, Picture(i));
            EXPECT_FALSE(ui->fakeAvatar->Object().ActiveSelf());
        }
    }
    EXPECT_FALSE(level->Admits(5));
}

TEST_F(SwappedPhotoTest, TheFakeAvatarHidesWhenTheLevelIsDisabled) {
    Make<Lv19>("Lv19", 8, [](Lv19& l) { l.changSprite = gw::MakeSprite("face", 4, 4, {}); });
    // Five changes bring visitor 5 to the card, the point at which the fake avatar is on show.
    for (int i = 0; i < 5; ++i) Next();
    ASSERT_TRUE(ui->fakeAvatar->Object().ActiveSelf());
    levelRoot->SetActive(false);
    EXPECT_FALSE(ui->fakeAvatar->Object().ActiveSelf());
    // Its listeners go only with the level itself.
    EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Change), 1u);
    // Disabling hid the avatar but left the listener in place; destroying the level is what takes
    // the count from 1 to 0.
    RemoveLevel();
    EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Change), 0u);
}

}  // namespace
}  // namespace levels
