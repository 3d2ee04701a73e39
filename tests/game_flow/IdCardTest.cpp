// The ID card's layout and its own lines: every reading a level shows, at the size it is
// shown, stands clear of both photos, as do the card's lines; and the lines come from the
// visitor's record, the same at every visit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/content/CardDetails.h"
#include "game/content/UiKit.h"
#include "game/core/LevelTable.h"
#include "game/levels/ReadingLevel.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

class IdCard : public GameTest {
protected:
    // A widget's rectangle in the card's space.
    gw::Rect OnCard(const std::string& name) {
        gw::RectTransform* rect = Find("IdCard")->FindChild(name)->Get<gw::RectTransform>();
        const gw::Rect local = rect->LocalRect();
        const glm::vec2 at = rect->AnchoredPosition();
        return {at + local.min, at + local.max};
    }
    // Where a label of this text and size is drawn in the box of a card's text widget.
    gw::Rect Label(const std::string& widget, const std::string& text, float fontSize,
                   bool leftAligned) {
        const gw::Rect box = OnCard(widget);
        const float width = uikit::LabelWidth(text, fontSize);
        const float left = leftAligned ? box.min.x : box.Center().x - width * 0.5f;
        return {{left, box.Center().y - fontSize * 0.4f},
                {left + width, box.Center().y + fontSize * 0.4f}};
    }
    static bool Overlap(const gw::Rect& a, const gw::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(IdCard, ReadingsAndTheCardsLinesStandClearOfThePhotos) {
    Start();
    const gw::Rect photos[] = {OnCard("photo"), OnCard("avatar")};
    for (const LevelRecord& level : LevelTable::Game().Levels())
        for (const std::string& reading : level.readings)
            for (const gw::Rect& photo : photos) {
                // Ages come in the age size, temperatures in the card's own.
                const bool age = reading.find("℃") == std::string::npos;
                const float size = age ? ReadingLevel::kAgeFontSize : ReadingLevel::kRestFontSize;
                const gw::Rect drawn = Label("temperatureText", reading, size, false);
                EXPECT_FALSE(Overlap(drawn, photo))
                    << "level " << level.number << ": " << reading << " at " << size << " spans "
                    << drawn.min.x << ".." << drawn.max.x << ", the photo " << photo.min.x << ".."
                    << photo.max.x;
            }
    for (int number = 1; number <= 30; ++number)
        for (const char* name : {"Bartholomew", "Zorg", "Greta"}) {
            const CardLines lines = CardLinesFor(number, name);
            for (const auto& [widget, text] :
                 {std::pair{"cardBorn", lines.born}, std::pair{"cardFrom", lines.from}})
                for (const gw::Rect& photo : photos)
                    EXPECT_FALSE(Overlap(Label(widget, text, 22.0f, true), photo)) << text;
        }
}

TEST_F(IdCard, TheLinesComeFromTheVisitorsRecord) {
    EXPECT_EQ(CardLinesFor(3, "Otto").born, CardLinesFor(3, "Otto").born);
    EXPECT_EQ(CardLinesFor(3, "Otto").number, CardLinesFor(3, "Otto").number);
    std::set<std::string> numbers;
    for (int level = 1; level <= 10; ++level)
        for (const char* name : {"Otto", "Greta", "Zorg"})
            numbers.insert(CardLinesFor(level, name).number);
    EXPECT_GT(numbers.size(), 25u);  // another visitor, another card

    // The card on the desk shows the lines of the visitor at the desk, and again when
    // the level is played again.
    Start();
    StartLevel();
    Seconds(1.0);
    const std::string name = Find("name")->Get<gw::Text>()->text;
    ASSERT_FALSE(name.empty());
    const CardLines expected = CardLinesFor(1, name);
    EXPECT_EQ(Find("cardBorn")->Get<gw::Text>()->text, expected.born);
    EXPECT_EQ(Find("cardFrom")->Get<gw::Text>()->text, expected.from);
    EXPECT_EQ(Find("cardNumber")->Get<gw::Text>()->text, expected.number);
}

}  // namespace
}  // namespace flow
