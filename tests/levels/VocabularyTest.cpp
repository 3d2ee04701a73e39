// The vocabularies the level records are written in: a word stands for one row only (a
// second row of the same word would never be found), and every rule icon paints a picture
// of its own.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/PaintedSprite.h"
#include "game/content/Icons.h"
#include "game/content/InspectionLevels.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/content/choice/ChoiceCast.h"
#include "game/content/choice/ChoiceProps.h"
#include "game/content/levels/LevelCasts.h"
#include "game/content/levels/RuleMeanings.h"

namespace {

TEST(Vocabularies, NoneHasAWordTwice) {
    std::vector<std::pair<std::string, std::vector<std::string>>> vocabularies = {
        {"roles", choice_cast::Roles().Words()},
        {"clips", choice_cast::Clips().Words()},
        {"prop kinds", choice_props::PropKinds().Words()},
        {"faces", choice_art::Faces().Words()},
        {"emojis", choice_art::Emojis().Words()},
        {"answer pictures", choice_art::AnswerPictures().Words()},
        {"rule icons", icons::RuleIcons().Words()},
        {"rule meanings", RuleMeanings().Words()},
        {"level props", LevelPropSets().Words()},
    };
    for (auto& look : LookWords()) vocabularies.push_back(std::move(look));
    for (const auto& [what, words] : vocabularies) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(words.empty());
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
    }
}

TEST(Vocabularies, EveryRuleIconPaintsAPictureOfItsOwn) {
    std::set<std::vector<uint32_t>> pictures;
    for (const icons::RuleIcon& icon : icons::RuleIcons().Rows()) {
        SCOPED_TRACE(std::string(icon.name));
        gw::SpriteRef sprite = icon.paint();
        ASSERT_NE(sprite, nullptr);
        gw::EnsurePainted(*sprite);
        EXPECT_FALSE(sprite->pixels.empty());
        pictures.insert(sprite->pixels);
    }
    EXPECT_EQ(pictures.size(), icons::RuleIcons().Rows().size());
}

}  // namespace
