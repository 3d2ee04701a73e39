// The album from the menu: the right verdicts of a level fill its page, a dance is not a
// verdict, and the pages turn round.
#include <gtest/gtest.h>

#include <string>

#include "game/content/Album.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

struct AlbumScreen : GameTest {
    std::string TextOf(const std::string& name) { return Find(name)->Get<gw::Text>()->text; }
    int Studios() {
        int n = 0;
        for (size_t i = 0; i < S().Root().ChildCount(); ++i)
            n += S().Root().Child(i)->Name() == "AlbumStudio" ? 1 : 0;
        return n;
    }
};

TEST_F(AlbumScreen, ALevelPlayedFillsItsPageAndThePageShowsWhoIsFound) {
    Start();
    // Level 1: visitors 1 and 5 wear the bow tie; two wrong verdicts leave two out.
    PlayLevel({true, true, false, true, true, true, false, true});
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(1.5);
    EXPECT_EQ(prefs.GetString(Album::foundKey), "bb");
    EXPECT_EQ(LogCount("album page"), 0);

    ASSERT_TRUE(Click("albumBtn"));
    Frames(2);
    EXPECT_TRUE(Shown("albumPanel"));
    EXPECT_EQ(TextOf("albumPageText"), "Level 1");
    EXPECT_EQ(TextOf("albumPageNumText"), "Page 1 of " + std::to_string(Album::Pages().size()));
    EXPECT_EQ(TextOf("albumCountText"), "6/8 found");
    EXPECT_EQ(TextOf("albumRewardText"), "Complete the page: + 2.078K");
    EXPECT_EQ(TextOf("albumLabel (0)"), "Oscar");
    EXPECT_EQ(TextOf("albumLabel (2)"), "?");
    EXPECT_EQ(TextOf("albumLabel (6)"), "?");
    EXPECT_NE(Find("albumPhoto (0)")->Get<gw::Image>()->sprite, nullptr);
    EXPECT_EQ(Studios(), 1);

    // Back round from the first page to the last, the kinds of look.
    ASSERT_TRUE(Click("albumPrevBtn"));
    Frames(1);
    EXPECT_EQ(TextOf("albumPageText"), "Props");
    ASSERT_TRUE(Click("albumNextBtn"));
    Frames(1);
    EXPECT_EQ(TextOf("albumPageText"), "Level 1");
    ASSERT_TRUE(Click("albumNextBtn"));
    Frames(1);
    EXPECT_EQ(TextOf("albumPageText"), "Level 2");
    EXPECT_EQ(TextOf("albumCountText"), "0/8 found");
    EXPECT_FALSE(Shown("albumCell (7)") && TextOf("albumLabel (7)") != "?");
    Frames(1);
    EXPECT_EQ(Studios(), 1);  // each page's figures go with it

    ASSERT_TRUE(Click("albumBackBtn"));
    Frames(2);
    EXPECT_FALSE(Shown("albumPanel"));
    EXPECT_TRUE(Shown("gameMenuPanel"));
    EXPECT_EQ(Studios(), 0);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(AlbumScreen, TheWholePagePaysOnceWhenItsLastVisitorIsJudgedRightly) {
    Start();
    PlayLevel({true, true, true, true, true, true, true, true});
    EXPECT_EQ(LogCount("album page Level 1 complete: +2078 coins"), 1);
    // The player is told, for a moment.
    EXPECT_TRUE(Shown("albumNoticeText"));
    EXPECT_EQ(TextOf("albumNoticeText"), "Album: Level 1 complete! + 2.078K");
    Seconds(3.0);
    EXPECT_FALSE(Shown("albumNoticeText"));
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(1.5);
    ASSERT_TRUE(Click("albumBtn"));
    Frames(1);
    EXPECT_EQ(TextOf("albumCountText"), "8/8 found");
    EXPECT_EQ(TextOf("albumRewardText"), "Page complete: paid");
    EXPECT_EQ(Exceptions(), 0);
}

}  // namespace
}  // namespace flow
