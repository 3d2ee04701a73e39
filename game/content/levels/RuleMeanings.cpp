/*
 * Gives each rule meaning a name, a yes or no test on what the guard sees of a visitor, and for
 * some a warning about what could be mistaken for the trait. The tests are small functions without
 * state, gathered in one table. MeaningNamed looks a name up there and wraps the row as a
 * RuleMeaning, or splits a joined name and combines its parts. MeaningOfRule starts from a level
 * number instead and goes through the game's level table to the same lookup.
 */
#include "game/content/levels/RuleMeanings.h"

#include <cstdlib>

#include "game/content/VisitorParts.h"
#include "game/core/LevelTable.h"

namespace {

bool HasBowTie(const VisitorView& v) {
    return v.look.bowTie;
}
bool HasNoTentacles(const VisitorView& v) {
    return v.look.species != Species::Alien;
}
bool HasTentacles(const VisitorView& v) {
    return v.look.species == Species::Alien;
}
bool IsMasked(const VisitorView& v) {
    return v.look.mask;
}
bool HasNoGlasses(const VisitorView& v) {
    return !v.look.glasses;
}
bool HasNoHat(const VisitorView& v) {
    return !WearsAHat(v.look);
}
bool HasAHat(const VisitorView& v) {
    return WearsAHat(v.look);
}
bool IsAnAnimal(const VisitorView& v) {
    return IsAnimal(v.look.species);
}
bool IsNoAnimal(const VisitorView& v) {
    return !IsAnimal(v.look.species);
}
bool HasBothEyes(const VisitorView& v) {
    return !v.look.eyePatch;
}
// A frog counts as green whatever its skin field says; for other species the skin colour decides.
bool IsGreenSkinned(const VisitorView& v) {
    return v.look.species == Species::Frog || v.look.skin == palette::SkinGreen;
}
bool IsNotGreenSkinned(const VisitorView& v) {
    return !IsGreenSkinned(v);
}
bool WearsCasual(const VisitorView& v) {
    return v.look.outfit == Outfit::Casual;
}
bool HasNoBlindfold(const VisitorView& v) {
    return !v.look.blindfold;
}
bool HasNoMustache(const VisitorView& v) {
    return !v.look.mustache;
}
// cardPhoto is set only when the card shows another face, so an empty one means the photo is the
// visitor's own.
bool CarriesOwnPhoto(const VisitorView& v) {
    return !v.cardPhoto.has_value();
}
bool IsPolice(const VisitorView& v) {
    return v.look.outfit == Outfit::Police;
}
bool IsInvisible(const VisitorView& v) {
    return v.look.invisible;
}
// Only the colour of the top decides; red in another part of the look does not change the verdict.
bool WearsNoRed(const VisitorView& v) {
    return v.look.top != palette::Red;
}
bool HasAHeart(const VisitorView& v) {
    return v.look.heart;
}

bool ReadsAtMost37(const VisitorView& v) {
    auto t = ReadingValue(v.reading);
    return t && *t <= 37.0;
}
bool ReadsUnder37(const VisitorView& v) {
    auto t = ReadingValue(v.reading);
    return t && *t < 37.0;
}
bool IsAdult(const VisitorView& v) {
    auto age = ReadingValue(v.reading);
    return age && *age >= 18.0;
}

// Serves both the hat rule and the no-hat rule, since hat-like hair can mislead the player either
// way. A visitor with a real hat gives null, as there is nothing to mistake.
const char* HatLookalike(const VisitorView& v) {
    return !WearsAHat(v.look) && HairLooksLikeHeadwear(v.look.hair) ? "hair that looks like a hat"
                                                                    : nullptr;
}
const char* MaskLookalike(const VisitorView& v) {
    return !v.look.mask && PropLooksLikeAMask(v.look)
               ? "a prop over the face that looks like a mask"
               : nullptr;
}

}  // namespace

bool IsAnimal(Species species) {
    const SpeciesPart* row = RowOf(SpeciesWords(), species);
    return row && row->animal;
}

bool HairLooksLikeHeadwear(Hair hair) {
    const HairPart* row = RowOf(Hairs(), hair);
    return row && row->looksLikeAHat;
}

bool PropLooksLikeAMask(const VisitorLook& look) {
    return look.blindfold || look.eyePatch;
}

bool WearsAHat(const VisitorLook& look) {
    return look.headwear != Headwear::None;
}

// strtod reads the leading number and stops at the first character that does not belong to it, so
// a unit after the number is ignored. If it has not moved at all, there was no number, which is
// also how an empty reading ends up as none.
std::optional<double> ReadingValue(const std::string& reading) {
    const char* start = reading.c_str();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    if (end == start) return std::nullopt;
    return value;
}

// The rule meanings as the level records name them, in the order of the words: "wearing a
// bow tie" reads "admitted exactly when wearing a bow tie". A meaning about a trait that the
// look vocabulary has look-alikes for says what could be taken for it.
const Vocabulary<NamedMeaning>& RuleMeanings() {
    static const Vocabulary<NamedMeaning> meanings{
        "rule meaning",
        {
            {"already carrying a heart", HasAHeart},
            {"already invisible", IsInvisible},
            {"already masked", IsMasked, MaskLookalike},
            {"an animal", IsAnAnimal},
            {"green-skinned", IsGreenSkinned},
            {"in police uniform", IsPolice},
            {"not an animal", IsNoAnimal},
            {"not green-skinned", IsNotGreenSkinned},
            {"not wearing red clothes", WearsNoRed},
            {"the ID photo shows the visitor's own face", CarriesOwnPhoto},
            {"the age is 18 or over", IsAdult},
            {"the reading is at most 37", ReadsAtMost37},
            {"the reading is under 37", ReadsUnder37},
            {"wearing a bow tie", HasBowTie},
            {"wearing a hat", HasAHat, HatLookalike},
            {"wearing casual clothes", WearsCasual},
            {"wearing no hat", HasNoHat, HatLookalike},
            {"with tentacles", HasTentacles},
            {"without a blindfold", HasNoBlindfold},
            {"without a mustache", HasNoMustache},
            {"without an eye patch", HasBothEyes},
            {"without glasses", HasNoGlasses},
            {"without tentacles", HasNoTentacles},
        }};
    return meanings;
}

// The whole name is tried first, so a row whose own name held the joining word would win over a
// split. Otherwise the cut is at the first joint and both sides are looked up again, so a chain of
// three works: the first part alone, then the other two as a pair.
std::optional<RuleMeaning> MeaningNamed(const std::string& name) {
    const NamedMeaning* found = RuleMeanings().Find(name);
    const size_t joint = name.find(" and ");
    if (!found && joint != std::string::npos) {
        auto first = MeaningNamed(name.substr(0, joint));
        // The 5 is the length of the joining word with its two spaces.
        auto second = MeaningNamed(name.substr(joint + 5));
        // One unknown part makes the whole name unknown, so a rule is not held to half its
        // meaning.
        if (!first || !second) return std::nullopt;
        // The lambdas keep copies of the functions, because first and second are gone once this
        // returns. Either lookalike may be empty and is tested before the call; when both parts
        // have something to say, the first one's words are used.
        RuleMeaning both{"admitted exactly when " + name,
                         [a = first->admitted, b = second->admitted](const VisitorView& v) {
                             return a(v) && b(v);
                         },
                         [a = first->lookalike, b = second->lookalike](const VisitorView& v) {
                             const char* said = a ? a(v) : nullptr;
                             return said ? said : b ? b(v) : nullptr;
                         }};
        return both;
    }
    if (!found) return std::nullopt;
    // A row without a look-alike function holds a null pointer here, which becomes an empty
    // std::function, and that is what the test for emptiness above relies on.
    return RuleMeaning{"admitted exactly when " + name, found->admitted, found->lookalike};
}

std::optional<RuleMeaning> MeaningOfRule(int levelClass) {
    const LevelRecord* level = LevelTable::Game().Find("Lv" + std::to_string(levelClass));
    if (!level || level->IsChoice()) return std::nullopt;
    return MeaningNamed(level->meaning);
}
