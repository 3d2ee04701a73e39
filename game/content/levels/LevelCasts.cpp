#include "game/content/levels/LevelCasts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/content/VisitorParts.h"
#include "game/content/Vocabulary.h"

namespace {

using namespace palette;
using Json = nlohmann::json;

// --- Everyday looks ----------------------------------------------------------------------
// Plain people with none of the traits a rule asks about; each level adds what its rule
// needs and a few props that its rule does not care about. The seed picks the mix, so a
// level's crowd is the same every time it is played.

constexpr std::array kSkins{SkinPale, SkinTan, SkinBrown, SkinDark};
// No red, orange, green or navy: those are what some rules look for (red clothes, green
// skin, police blue), and a near miss would read as the trait at phone size.
constexpr std::array kTops{Blue, Yellow, Purple, White, Grey, Denim, Brown, Black};
// Pick takes a hash modulo the list's length, so adding, removing or reordering entries in these
// lists changes the people that existing seeds give.
constexpr std::array kBottoms{Denim, Black, Brown, Grey, Blue};
// Short stands twice and so takes two of the five remainders. Bowl is absent because
// HairLooksLikeHeadwear counts it as hat-like: a seeded person never has that hair, and a level
// must name it.
constexpr std::array kHairs{Hair::Short, Hair::Long, Hair::Bun, Hair::Short, Hair::Mohawk};
constexpr std::array kHairColors{Brown, Black, Blond, Grey, Brown};
// Formal and Police are absent, so a seed cannot hand out a trait that a rule may ask about; a
// level names them itself.
constexpr std::array kOutfits{Outfit::Casual, Outfit::Sporty, Outfit::Dress, Outfit::Suit};
constexpr std::array kHeights{0.96f, 1.06f, 0.92f, 1.1f, 1.0f, 0.9f, 1.04f};
constexpr std::array kHats{Headwear::Cap, Headwear::TopHat, Headwear::Beanie, Headwear::Cowboy,
                           Headwear::Beret};
constexpr std::array kHatColors{Red, Blue, Black, Yellow, Purple, Brown};

// A well-mixed number from a seed and a salt, so that neighbouring seeds look unalike.
uint32_t Mix(int seed, uint32_t salt) {
    // The arithmetic is unsigned, so it wraps instead of overflowing, and a negative seed is
    // converted before it is multiplied.
    uint32_t x = static_cast<uint32_t>(seed) * 0x9E3779B9u + salt * 0x85EBCA6Bu;
    // Multiplying carries bits upwards only, while the modulo in Pick leans on the low bits, so
    // each shift folds the high half back down. With the odd multipliers every step is reversible:
    // under one salt, two different seeds never share a hash.
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The salt keeps the draws of one person independent. With a shared salt, lists of equal length
// would move in step: skins and outfits both have four entries, so each skin would come with one
// fixed outfit. The list must not be empty, as its size is the divisor.
template <class Array>
auto Pick(const Array& values, int seed, uint32_t salt = 0) {
    return values[Mix(seed, salt) % values.size()];
}

// Each trait has its own salt, so one can be redrawn by changing its salt without touching the
// others. Fields not set here keep the defaults of VisitorLook.
VisitorLook Person(int seed) {
    VisitorLook look;
    look.species = Species::Human;
    look.skin = Pick(kSkins, seed, 1);
    look.outfit = Pick(kOutfits, seed, 2);
    look.top = Pick(kTops, seed, 3);
    look.bottom = Pick(kBottoms, seed, 4);
    look.hair = Pick(kHairs, seed, 5);
    look.hairColor = Pick(kHairColors, seed, 6);
    look.height = Pick(kHeights, seed, 7);
    return look;
}

// Starts from the person of the same seed, so clothes and height match that person's. A drawn
// dress turns into casual clothes, but an "outfit" in the table is applied later and can still put
// a dress on.
VisitorLook Animal(Species species, glm::vec4 fur, int seed) {
    VisitorLook look = Person(seed);
    look.species = species;
    look.skin = fur;
    look.hair = Hair::None;
    if (look.outfit == Outfit::Dress) look.outfit = Outfit::Casual;
    return look;
}

// Uses the plain number instead of Mix, so a level's author can count out the hat. Number 7 gives
// 7 % 5 = 2, a beanie, and (7 + 2) % 6 = 3, yellow. Kind and colour repeat together after 30
// numbers.
VisitorLook WithHat(VisitorLook look, int seed) {
    // The level picks the hat by number: its kind, and a colour that goes with it.
    look.headwear = kHats[static_cast<size_t>(seed) % kHats.size()];
    look.hat = kHatColors[static_cast<size_t>(seed + 2) % kHatColors.size()];
    return look;
}

// --- The look vocabulary of the level table --------------------------------------------
// A visitor is written as its species with a seed for the everyday mix ({"person": 30}),
// or with true for a look of its own from the plain defaults ({"cat": true, ...}); then
// the traits it has on top: "hat" (a number picks an everyday hat, a name says which),
// colours, outfit, hair and height, and "with" for the accessories and marks.

const Vocabulary<Word<glm::vec4>>& Colours() {
    static const Vocabulary<Word<glm::vec4>> colours{"colour",
                                                     {{"pale skin", SkinPale},
                                                      {"tan skin", SkinTan},
                                                      {"brown skin", SkinBrown},
                                                      {"dark skin", SkinDark},
                                                      {"green skin", SkinGreen},
                                                      {"alien skin", SkinAlien},
                                                      {"brown fur", FurBrown},
                                                      {"grey fur", FurGrey},
                                                      {"white fur", FurWhite},
                                                      {"pink fur", FurPink},
                                                      {"red", Red},
                                                      {"blue", Blue},
                                                      {"navy", Navy},
                                                      {"green", Green},
                                                      {"yellow", Yellow},
                                                      {"orange", Orange},
                                                      {"purple", Purple},
                                                      {"black", Black},
                                                      {"grey", Grey},
                                                      {"white", White},
                                                      {"brown", Brown},
                                                      {"blond", Blond},
                                                      {"denim", Denim}}};
    return colours;
}

// Reads one look, adding a line per word it does not know.
class LookReader {
public:
    LookReader(std::string where, std::vector<std::string>& problems)
        : where_(std::move(where)), problems_(problems) {}

    VisitorLook Read(const Json& json);

    // The value of a word of `words` into `out`; a word it lacks is a fault.
    template <class Row, class T>
    bool Named(const Json& word, const Vocabulary<Row>& words, T& out) {
        if (word.is_string())
            if (const Row* found = words.Find(word.get<std::string>())) {
                out = found->value;
                return true;
            }
        Fault("unknown " + words.What() + " " + word.dump());
        return false;
    }

    void Fault(const std::string& what) { problems_.push_back(where_ + ": " + what); }

private:
    void ReadSpecies(const Json& json, VisitorLook& look);

    std::string where_;
    std::vector<std::string>& problems_;
};

// A trait a look may have on top of its species, and how it is read.
struct Trait {
    std::string_view name;
    void (*read)(LookReader& reader, const Json& value, VisitorLook& look);
};

// A trait that is one word of a vocabulary, for one field of the look.
template <auto field, auto words>
void ReadWord(LookReader& reader, const Json& word, VisitorLook& look) {
    reader.Named(word, words(), look.*field);
}

void ReadHat(LookReader& reader, const Json& hat, VisitorLook& look) {
    if (hat.is_number_integer())
        look = WithHat(look, hat.get<int>());
    else
        reader.Named(hat, Hats(), look.headwear);
}

void ReadHeight(LookReader& reader, const Json& height, VisitorLook& look) {
    if (height.is_number())
        look.height = height.get<float>();
    else
        reader.Fault("height " + height.dump() + " is not a number");
}

void ReadMarks(LookReader& reader, const Json& marks, VisitorLook& look) {
    for (const Json& mark : marks) {
        bool VisitorLook::*flag = nullptr;
        if (reader.Named(mark, Marks(), flag)) look.*flag = true;
    }
}

// In the order they are read, and their faults said. A photo is another look, which the
// cast reads.
const Vocabulary<Trait>& Traits() {
    static const Vocabulary<Trait> traits{
        "trait",
        {
            {"hat", ReadHat},
            {"skin", ReadWord<&VisitorLook::skin, Colours>},
            {"outfit", ReadWord<&VisitorLook::outfit, Outfits>},
            {"top", ReadWord<&VisitorLook::top, Colours>},
            {"bottom", ReadWord<&VisitorLook::bottom, Colours>},
            {"hair", ReadWord<&VisitorLook::hair, Hairs>},
            {"hairColor", ReadWord<&VisitorLook::hairColor, Colours>},
            {"hatColor", ReadWord<&VisitorLook::hat, Colours>},
            {"height", ReadHeight},
            {"with", ReadMarks},
            {"photo", nullptr},
        }};
    return traits;
}

VisitorLook LookReader::Read(const Json& json) {
    VisitorLook look;
    if (!json.is_object()) {
        Fault("is not a look");
        return look;
    }
    ReadSpecies(json, look);
    for (const Trait& trait : Traits().Rows()) {
        const std::string name(trait.name);
        if (trait.read && json.contains(name)) trait.read(*this, json[name], look);
    }
    for (const auto& [key, value] : json.items())
        if (!SpeciesWords().Has(key) && !Traits().Has(key)) Fault("unknown trait \"" + key + "\"");
    return look;
}

void LookReader::ReadSpecies(const Json& json, VisitorLook& look) {
    int found = 0;
    for (const SpeciesPart& row : SpeciesWords().Rows()) {
        const Species species = row.value;
        const std::string key(row.name);
        if (!json.contains(key)) continue;
        ++found;
        const Json& seed = json[key];
        if (seed.is_number_integer()) {
            look = species == Species::Human ? Person(seed.get<int>())
                                             : Animal(species, look.skin, seed.get<int>());
        } else if (seed.is_boolean() && seed.get<bool>()) {
            look.species = species;
            if (species != Species::Human) look.hair = Hair::None;
        } else {
            Fault(key + " takes a seed or true, not " + seed.dump());
        }
    }
    if (found != 1) Fault("needs exactly one species");
}

}  // namespace

std::vector<CastMember> LevelCast(const LevelRecord& level, std::vector<std::string>* problems) {
    std::vector<std::string> ignored;
    std::vector<std::string>& faults = problems ? *problems : ignored;
    std::vector<CastMember> cast;
    for (size_t i = 0; i < level.VisitorCount(); ++i) {
        const std::string where = level.className + " visitors[" + std::to_string(i) + "]";
        const Json& json = (*level.looks)[i];
        CastMember member;
        member.look = LookReader(where, faults).Read(json);
        if (json.is_object() && json.contains("photo"))
            member.cardPhoto = LookReader(where + " photo", faults).Read(json["photo"]);
        if (i < level.names.size()) member.name = level.names[i];
        if (i < level.readings.size()) member.reading = level.readings[i];
        cast.push_back(std::move(member));
    }
    return cast;
}

std::vector<std::pair<std::string, std::vector<std::string>>> LookWords() {
    return {{"species", SpeciesWords().Words()}, {"colours", Colours().Words()},
            {"outfits", Outfits().Words()},      {"hats", Hats().Words()},
            {"hair", Hairs().Words()},           {"with", Marks().Words()},
            {"traits", Traits().Words()}};
}
