#include "game/content/levels/LevelCasts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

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
constexpr std::array kBottoms{Denim, Black, Brown, Grey, Blue};
constexpr std::array kHairs{Hair::Short, Hair::Long, Hair::Bun, Hair::Short, Hair::Mohawk};
constexpr std::array kHairColors{Brown, Black, Blond, Grey, Brown};
constexpr std::array kOutfits{Outfit::Casual, Outfit::Sporty, Outfit::Dress, Outfit::Suit};
constexpr std::array kHeights{0.96f, 1.06f, 0.92f, 1.1f, 1.0f, 0.9f, 1.04f};
constexpr std::array kHats{Headwear::Cap, Headwear::TopHat, Headwear::Beanie, Headwear::Cowboy,
                           Headwear::Beret};
constexpr std::array kHatColors{Red, Blue, Black, Yellow, Purple, Brown};

// A well-mixed number from a seed and a salt, so that neighbouring seeds look unalike.
uint32_t Mix(int seed, uint32_t salt) {
    uint32_t x = static_cast<uint32_t>(seed) * 0x9E3779B9u + salt * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

template <class Array>
auto Pick(const Array& values, int seed, uint32_t salt = 0) {
    return values[Mix(seed, salt) % values.size()];
}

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

VisitorLook Animal(Species species, glm::vec4 fur, int seed) {
    VisitorLook look = Person(seed);
    look.species = species;
    look.skin = fur;
    look.hair = Hair::None;
    if (look.outfit == Outfit::Dress) look.outfit = Outfit::Casual;
    return look;
}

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

template <class T>
using Names = std::initializer_list<std::pair<const char*, T>>;

const Names<Species> kSpecies{{"person", Species::Human},  {"dog", Species::Dog},
                              {"cat", Species::Cat},       {"bear", Species::Bear},
                              {"rabbit", Species::Rabbit}, {"pig", Species::Pig},
                              {"alien", Species::Alien},   {"frog", Species::Frog}};
const Names<glm::vec4> kColours{{"pale skin", SkinPale},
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
                                {"denim", Denim}};
const Names<Outfit> kOutfitNames{{"casual", Outfit::Casual}, {"formal", Outfit::Formal},
                                 {"police", Outfit::Police}, {"suit", Outfit::Suit},
                                 {"dress", Outfit::Dress},   {"sporty", Outfit::Sporty}};
const Names<Headwear> kHeadwear{
    {"cap", Headwear::Cap},       {"top hat", Headwear::TopHat},       {"beanie", Headwear::Beanie},
    {"cowboy", Headwear::Cowboy}, {"police cap", Headwear::PoliceCap}, {"beret", Headwear::Beret}};
const Names<Hair> kHairNames{{"none", Hair::None}, {"short", Hair::Short},   {"long", Hair::Long},
                             {"bun", Hair::Bun},   {"mohawk", Hair::Mohawk}, {"bowl", Hair::Bowl}};
const Names<bool VisitorLook::*> kMarks{
    {"bow tie", &VisitorLook::bowTie},      {"glasses", &VisitorLook::glasses},
    {"mustache", &VisitorLook::mustache},   {"eye patch", &VisitorLook::eyePatch},
    {"blindfold", &VisitorLook::blindfold}, {"mask", &VisitorLook::mask},
    {"heart", &VisitorLook::heart},         {"invisible", &VisitorLook::invisible}};
const std::initializer_list<const char*> kTraits{"skin",   "outfit",    "top",  "bottom",
                                                 "hair",   "hairColor", "hat",  "hatColor",
                                                 "height", "with",      "photo"};

// Reads one look, adding a line per word it does not know.
class LookReader {
public:
    LookReader(std::string where, std::vector<std::string>& problems)
        : where_(std::move(where)), problems_(problems) {}

    VisitorLook Read(const Json& json) {
        VisitorLook look;
        if (!json.is_object()) {
            Fault("is not a look");
            return look;
        }
        ReadSpecies(json, look);
        if (json.contains("hat")) {
            const Json& hat = json["hat"];
            if (hat.is_number_integer())
                look = WithHat(look, hat.get<int>());
            else
                Named(hat, kHeadwear, "hat", look.headwear);
        }
        if (json.contains("skin")) Named(json["skin"], kColours, "colour", look.skin);
        if (json.contains("outfit")) Named(json["outfit"], kOutfitNames, "outfit", look.outfit);
        if (json.contains("top")) Named(json["top"], kColours, "colour", look.top);
        if (json.contains("bottom")) Named(json["bottom"], kColours, "colour", look.bottom);
        if (json.contains("hair")) Named(json["hair"], kHairNames, "hair", look.hair);
        if (json.contains("hairColor"))
            Named(json["hairColor"], kColours, "colour", look.hairColor);
        if (json.contains("hatColor")) Named(json["hatColor"], kColours, "colour", look.hat);
        if (json.contains("height")) {
            if (json["height"].is_number())
                look.height = json["height"].get<float>();
            else
                Fault("height " + json["height"].dump() + " is not a number");
        }
        if (json.contains("with")) {
            for (const Json& mark : json["with"]) {
                bool VisitorLook::*flag = nullptr;
                if (Named(mark, kMarks, "accessory", flag)) look.*flag = true;
            }
        }
        for (const auto& [key, value] : json.items()) {
            const bool species = Find(kSpecies, key).has_value();
            const bool trait = std::find(kTraits.begin(), kTraits.end(), key) != kTraits.end();
            if (!species && !trait) Fault("unknown trait \"" + key + "\"");
        }
        return look;
    }

private:
    void ReadSpecies(const Json& json, VisitorLook& look) {
        int found = 0;
        for (const auto& [name, species] : kSpecies) {
            if (!json.contains(name)) continue;
            ++found;
            const Json& seed = json[name];
            if (seed.is_number_integer()) {
                look = species == Species::Human ? Person(seed.get<int>())
                                                 : Animal(species, look.skin, seed.get<int>());
            } else if (seed.is_boolean() && seed.get<bool>()) {
                look.species = species;
                if (species != Species::Human) look.hair = Hair::None;
            } else {
                Fault(std::string(name) + " takes a seed or true, not " + seed.dump());
            }
        }
        if (found != 1) Fault("needs exactly one species");
    }

    template <class T>
    static std::optional<T> Find(const Names<T>& names, const std::string& word) {
        for (const auto& [name, value] : names)
            if (word == name) return value;
        return std::nullopt;
    }

    template <class T>
    bool Named(const Json& word, const Names<T>& names, const char* what, T& out) {
        if (word.is_string())
            if (auto value = Find(names, word.get<std::string>())) {
                out = *value;
                return true;
            }
        Fault(std::string("unknown ") + what + " " + word.dump());
        return false;
    }

    void Fault(const std::string& what) { problems_.push_back(where_ + ": " + what); }

    std::string where_;
    std::vector<std::string>& problems_;
};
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
    auto words = [](const auto& names) {
        std::vector<std::string> out;
        for (const auto& [name, value] : names) out.push_back(name);
        return out;
    };
    return {{"species", words(kSpecies)},
            {"colours", words(kColours)},
            {"outfits", words(kOutfitNames)},
            {"hats", words(kHeadwear)},
            {"hair", words(kHairNames)},
            {"with", words(kMarks)},
            {"traits", {kTraits.begin(), kTraits.end()}}};
}
