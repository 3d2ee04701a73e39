#include "game/content/levels/RuleMeanings.h"

#include <array>
#include <cstdlib>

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
bool CarriesOwnPhoto(const VisitorView& v) {
    return !v.cardPhoto.has_value();
}
bool IsPolice(const VisitorView& v) {
    return v.look.outfit == Outfit::Police;
}
bool IsInvisible(const VisitorView& v) {
    return v.look.invisible;
}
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

const std::array<RuleMeaning, 24>& Meanings() {
    static const std::array<RuleMeaning, 24> meanings{{
        {"admitted exactly when wearing a bow tie", HasBowTie},
        {"admitted exactly when without tentacles", HasNoTentacles},
        {"admitted exactly when already masked", IsMasked},
        {"admitted exactly when without glasses", HasNoGlasses},
        {"admitted exactly when the reading is at most 37", ReadsAtMost37},
        {"admitted exactly when wearing no hat", HasNoHat},
        {"admitted exactly when an animal", IsAnAnimal},
        {"admitted exactly when without an eye patch", HasBothEyes},
        {"admitted exactly when not green-skinned", IsNotGreenSkinned},
        {"admitted exactly when already masked", IsMasked},
        {"admitted exactly when the reading is under 37", ReadsUnder37},
        {"admitted exactly when with tentacles", HasTentacles},
        {"admitted exactly when wearing casual clothes", WearsCasual},
        {"admitted exactly when wearing a hat", HasAHat},
        {"admitted exactly when without a blindfold", HasNoBlindfold},
        {"admitted exactly when without a mustache", HasNoMustache},
        {"admitted exactly when green-skinned", IsGreenSkinned},
        {"admitted exactly when not an animal", IsNoAnimal},
        {"admitted exactly when the ID photo shows the visitor's own face", CarriesOwnPhoto},
        {"admitted exactly when the age is 18 or over", IsAdult},
        {"admitted exactly when in police uniform", IsPolice},
        {"admitted exactly when already invisible", IsInvisible},
        {"admitted exactly when not wearing red clothes", WearsNoRed},
        {"admitted exactly when already carrying a heart", HasAHeart},
    }};
    return meanings;
}

}  // namespace

bool IsAnimal(Species species) {
    switch (species) {
        case Species::Dog:
        case Species::Cat:
        case Species::Bear:
        case Species::Rabbit:
        case Species::Pig:
            return true;
        case Species::Human:
        case Species::Alien:
        case Species::Frog:
            return false;
    }
    return false;
}

bool WearsAHat(const VisitorLook& look) {
    return look.headwear != Headwear::None;
}

std::optional<double> ReadingValue(const std::string& reading) {
    const char* start = reading.c_str();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    if (end == start) return std::nullopt;
    return value;
}

std::optional<RuleMeaning> MeaningOfRule(int levelClass) {
    if (levelClass < 1 || levelClass > 24) return std::nullopt;
    return Meanings()[static_cast<size_t>(levelClass - 1)];
}
