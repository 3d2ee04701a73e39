/*
 * Checks where a rating leads and how the box that asks for it behaves. The static calls Rate and
 * Show act on the latest RateManager, which sends high ratings to the store page and the others to
 * a feedback mail, and spawns boxes on a canvas of its own. FakeLinks records the opened links
 * instead of leaving the game, so most tests compare its list. Showing and hiding a box take time,
 * which is why several tests let half a second pass around a click.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/content/RateBoxes.h"
#include "game/services/RateBoxUI.h"
#include "game/services/RateBtnUI.h"
#include "game/services/RateManager.h"
#include "tests/game_pieces/FakeDevices.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

struct Rating : PiecesTest {
    FakeLinks links;
    gw::Scene scene;
    RateManager* rate = nullptr;

    Rating() {
        gw::SetLinks(&links);
        rate = BuildRateManager(*scene.CreateObject("Services"));
    }
    // Takes the fake out before the member itself is destroyed, so the global pointer never
    // outlives it.
    ~Rating() override { gw::SetLinks(nullptr); }

    // The canvas is null until a first box has been opened; that case counts as no boxes.
    std::vector<RateBoxUI*> Boxes() {
        std::vector<RateBoxUI*> boxes;
        if (rate->Canvas()) rate->Canvas()->GetAllInChildren(boxes, true);
        return boxes;
    }
    static std::string StorePage() {
        std::string web = gw::settings::kStoreWeb;
        // Accepts the setting with or without a closing slash. It must not be empty, since back()
        // has no meaning on an empty string.
        if (web.back() != '/') web += '/';
        return web + "store/apps/details?id=" + gw::settings::kAppId;
    }
};

struct RouteCase {
    int rating;
    bool store;
};

class Routes : public Rating, public ::testing::WithParamInterface<RouteCase> {};

// With the manager's default threshold 4 and 5 go to the store; 0, meaning no star at all, is
// treated like a low rating. The check rfind(prefix, 0) == 0 asks whether the link starts with the
// prefix.
TEST_P(Routes, HappyPlayersGoToTheStoreOthersToTheFeedbackMail) {
    RateManager::Rate(GetParam().rating);
    ASSERT_EQ(links.opened.size(), 1u);
    if (GetParam().store) {
        EXPECT_EQ(links.opened[0], StorePage());
    } else {
        EXPECT_EQ(links.opened[0].rfind(
                      "mailto:" + std::string(gw::settings::kFeedbackEmail) + "?subject=", 0),
                  0u)
            << links.opened[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Ratings, Routes,
                         ::testing::Values(RouteCase{5, true}, RouteCase{4, true},
                                           RouteCase{3, false}, RouteCase{1, false},
                                           RouteCase{0, false}));

TEST_F(Rating, AHigherThresholdSendsAFourToTheMail) {
    rate->minRatingToPublish = 5;
    RateManager::Rate(4);
    RateManager::Rate(5);
    ASSERT_EQ(links.opened.size(), 2u);
    EXPECT_EQ(links.opened[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(links.opened[1], StorePage());
}

// The rating is added to the subject as "[2 Stars]", brackets encoded too. A plus sign must become
// %2B and a space %20, because mail programs may show a bare plus as it stands.
TEST_F(Rating, TheMailCarriesTheRatingAndIsEncodedWithSpacesAsPercentTwenty) {
    rate->toEmail = "help@example.org";
    rate->subject = "Gate feedback";
    rate->text = "1+1 isn't 3 & that's \"fine\"?";
    rate->includeGivenRating = true;
    RateManager::Rate(2);
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0],
              "mailto:help@example.org?subject=Gate%20feedback%20%5B2%20Stars%5D"
              "&body=1%2B1%20isn%27t%203%20%26%20that%27s%20%22fine%22%3F");
    rate->includeGivenRating = false;
    RateManager::Rate(2);
    // The first 52 characters end right after "&body", which proves that nothing follows the
    // subject once the rating is left out.
    EXPECT_EQ(links.opened[1].substr(0, 52),
              "mailto:help@example.org?subject=Gate%20feedback&body");
}

struct EscapeCase {
    const char* text;
    const char* encoded;
};

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

// Letters, digits and -_.~ pass unchanged; other characters are encoded byte by byte in UTF-8, so
// é gives two groups and the check mark three. Encoding & and = keeps a text from adding a mail
// field of its own.
TEST_P(Escaping, IsStandardPercentEncoding) {
    EXPECT_EQ(RateManager::EscapeURL(GetParam().text), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Texts, Escaping,
                         ::testing::Values(EscapeCase{"", ""},
                                           EscapeCase{"AZaz09-_.~", "AZaz09-_.~"},
                                           EscapeCase{"a b", "a%20b"}, EscapeCase{"a+b", "a%2Bb"},
                                           EscapeCase{"[5 Stars]", "%5B5%20Stars%5D"},
                                           EscapeCase{"x&body=y", "x%26body%3Dy"},
                                           EscapeCase{"\n", "%0A"},
                                           EscapeCase{"Gaté ✓", "Gat%C3%A9%20%E2%9C%93"}));

TEST_F(Rating, WithoutARateManagerNothingOpens) {
    scene.Find("RateManager")->Destroy();
    // Lets the destruction finish. The rate pointer is dead from here on, so the test uses just
    // the static calls and the recorded links.
    scene.Step();
    RateManager::Rate(5);
    RateManager::Show();
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(Rating, ABoxShowsTheTextsAndKeepsRateDisabledUntilAStarIsChosen) {
    RateManager::Show();
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    RateBoxUI& box = *boxes[0];
    EXPECT_EQ(box.titleText->text, rate->title);
    EXPECT_EQ(box.messageText->text, rate->message);
    EXPECT_EQ(box.rateText->text, "Rate");
    EXPECT_EQ(box.laterText->text, "Later");
    EXPECT_EQ(box.optOutText->text, "No, thanks");
    EXPECT_FALSE(box.rateButton->interactable);
    box.Stars(0);
    EXPECT_FALSE(box.rateButton->interactable);
    for (auto& star : box.stars) EXPECT_EQ(star->color, box.emptyColor);
    // Goes through the star's own button to check its wiring: index 2 must give rating 3 and
    // colour stars 0 to 2.
    box.stars[2]->Object().Get<gw::Button>()->Click();  // the third star
    EXPECT_EQ(box.rating, 3);
    EXPECT_TRUE(box.rateButton->interactable);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(box.stars[i]->color, i < 3 ? box.filledColor : box.emptyColor) << i;
}

TEST_F(Rating, RatingHidesTheBoxWhichThenGoesAway) {
    RateManager::Show();
    Seconds(scene, 0.5);
    RateBoxUI* box = Boxes()[0];
    box->Stars(5);
    box->rateButton->Click();
    EXPECT_EQ(links.opened, std::vector<std::string>{StorePage()});
    // The box may be gone after this, so the pointer above must not be used again.
    Seconds(scene, 0.5);
    EXPECT_TRUE(Boxes().empty());
}

// Each round opens a new box and expects exactly one, so the box of the first round must really
// have left.
TEST_F(Rating, LaterAndOptOutOnlyHideTheBox) {
    for (const char* button : {"laterButton", "optOutButton"}) {
        RateManager::Show();
        Seconds(scene, 0.5);
        ASSERT_EQ(Boxes().size(), 1u);
        Boxes()[0]->Object().FindChild(std::string("Panel/") + button)->Get<gw::Button>()->Click();
        Seconds(scene, 0.5);
        EXPECT_TRUE(Boxes().empty()) << button;
    }
    EXPECT_TRUE(links.opened.empty());
}

// The "none" row is the baseline: no label is emptied and both buttons show.
struct LabelCase {
    const char* emptied;  // which label of the manager is empty
    bool optOutShown, laterShown;
};

class EmptyLabels : public Rating, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(EmptyLabels, HideTheirButtons) {
    const std::string emptied = GetParam().emptied;
    if (emptied == "optOut") rate->optOutButton.clear();
    if (emptied == "postpone") rate->postponeButton.clear();
    RateManager::Show();
    RateBoxUI& box = *Boxes()[0];
    EXPECT_EQ(box.optOutButton->ActiveSelf(), GetParam().optOutShown);
    EXPECT_EQ(box.laterButton->ActiveSelf(), GetParam().laterShown);
}

INSTANTIATE_TEST_SUITE_P(Labels, EmptyLabels,
                         ::testing::Values(LabelCase{"none", true, true},
                                           LabelCase{"optOut", false, true},
                                           LabelCase{"postpone", true, false}));

// Boxes stack up, but the canvas is made once and reused. Its sort order of 100 puts it over
// canvases with a lower one.
TEST_F(Rating, OpeningTwiceMakesTwoBoxesOnOneCanvasAboveTheGame) {
    RateManager::Show();
    gw::SceneObject* canvas = rate->Canvas();
    ASSERT_NE(canvas, nullptr);
    RateManager::Show();
    EXPECT_EQ(rate->Canvas(), canvas);
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(canvas->Get<gw::Canvas>()->sortOrder, 100);
    std::vector<gw::Canvas*> canvases;
    scene.Root().GetAllInChildren(canvases, true);
    EXPECT_EQ(canvases.size(), 1u);
}

class Styles : public Rating, public ::testing::WithParamInterface<RateManager::BoxStyle> {};

// Calls SpawnRateBox to get the box directly and clicks without waiting, so each style must be
// usable at once. Where the link leads does not matter here, just that one is opened.
TEST_P(Styles, EveryStyleHasItsWidgetsAndWorks) {
    rate->boxStyle = GetParam();
    RateBoxUI* box = rate->SpawnRateBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->stars.size(), 5u);
    for (auto* part : {box->titleText.Get(), box->messageText.Get(), box->laterText.Get(),
                       box->optOutText.Get(), box->rateText.Get()})
        EXPECT_NE(part, nullptr);
    box->Stars(2);
    box->rateButton->Click();
    EXPECT_EQ(links.opened.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(All, Styles,
                         ::testing::Values(RateManager::BoxStyle::Style1,
                                           RateManager::BoxStyle::Style2,
                                           RateManager::BoxStyle::Style3));

TEST_F(Rating, AStyleWithoutATemplateMakesNoBox) {
    // Leaves a template for the first style alone; asking for the third must return null and leave
    // nothing on the canvas.
    rate->rateBoxPrefabs.resize(1);
    rate->boxStyle = RateManager::BoxStyle::Style3;
    EXPECT_EQ(rate->SpawnRateBox(), nullptr);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Rating, ARateButtonOpensTheBox) {
    gw::SceneObject* o = scene.CreateObject("rateUsBtn");
    o->Add<gw::Button>();
    // Added after the Button it listens to; the click below works without a frame in between, so
    // the wiring is done as soon as the component is added.
    o->Add<RateBtnUI>();
    o->Get<gw::Button>()->Click();
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(Rating, TheLatestManagerIsTheOneInUse) {
    RateManager* second = BuildRateManager(*scene.CreateObject("More"));
    // Tells the managers apart: a 2 passes this threshold, while the first manager's default would
    // send it to the mail.
    second->minRatingToPublish = 2;
    RateManager::Rate(2);
    EXPECT_EQ(links.opened, std::vector<std::string>{StorePage()});
}

}  // namespace
}  // namespace pieces
