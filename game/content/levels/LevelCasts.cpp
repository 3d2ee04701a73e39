#include "game/content/levels/LevelCasts.h"

#include <array>
#include <cstdint>
#include <functional>

namespace {

using namespace palette;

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

VisitorLook Alien(glm::vec4 skin, int seed) {
    VisitorLook look = Animal(Species::Alien, skin, seed);
    return look;
}

VisitorLook Frog(int seed) {
    return Animal(Species::Frog, SkinGreen, seed);
}

// Props that make a crowd look lived in.
VisitorLook WithHat(VisitorLook look, int seed) {
    // The level picks the hat by number: its kind, and a colour that goes with it.
    look.headwear = kHats[static_cast<size_t>(seed) % kHats.size()];
    look.hat = kHatColors[static_cast<size_t>(seed + 2) % kHatColors.size()];
    return look;
}
VisitorLook WithGlasses(VisitorLook look) {
    look.glasses = true;
    return look;
}
VisitorLook WithMustache(VisitorLook look) {
    look.mustache = true;
    return look;
}
VisitorLook WithBowTie(VisitorLook look) {
    look.bowTie = true;
    return look;
}
VisitorLook In(VisitorLook look, Outfit outfit, glm::vec4 top) {
    look.outfit = outfit;
    look.top = top;
    return look;
}
VisitorLook Set(VisitorLook look, const std::function<void(VisitorLook&)>& change) {
    change(look);
    return look;
}

std::vector<CastMember> Named(std::vector<VisitorLook> looks, std::vector<std::string> names) {
    std::vector<CastMember> cast;
    for (size_t i = 0; i < looks.size(); ++i)
        cast.push_back({looks[i], i < names.size() ? names[i] : std::string()});
    return cast;
}

std::vector<CastMember> Unnamed(std::vector<VisitorLook> looks) {
    return Named(std::move(looks), {});
}

std::vector<CastMember> WithReadings(std::vector<CastMember> cast,
                                     std::vector<std::string> readings) {
    for (size_t i = 0; i < cast.size() && i < readings.size(); ++i) cast[i].reading = readings[i];
    return cast;
}

VisitorLook Masked(VisitorLook look) {
    look.mask = true;
    return look;
}

// --- The levels --------------------------------------------------------------------------

// A cold epidemic: masks at 0, 2, 5 and 7.
std::vector<CastMember> Lv3() {
    return Named({Masked(Person(30)), WithHat(Person(31), 1), Masked(WithGlasses(Person(32))),
                  Person(33), WithMustache(Person(34)), Masked(Animal(Species::Cat, FurGrey, 35)),
                  WithHat(Person(36), 3), Masked(Person(37))},
                 {"Nora", "Felix", "Ivy", "Otto", "Pearl", "Hugo", "Wren", "Miles"});
}

// Glasses give the suspect away: 3 and 6.
std::vector<CastMember> Lv4() {
    return Named(
        {WithHat(Person(40), 0), Person(41), WithMustache(Person(42)), WithGlasses(Person(43)),
         WithHat(Person(44), 4), Animal(Species::Dog, FurBrown, 45),
         WithGlasses(WithHat(Person(46), 2)), WithBowTie(In(Person(47), Outfit::Suit, Black))},
        {"Greta", "Louis", "Tess", "Victor", "Maya", "Rudy", "Iris", "Cole"});
}

// Fevers over 37℃ stay out: 1, 2 and 6.
std::vector<CastMember> Lv5() {
    return WithReadings(Named({Person(50), WithHat(Person(51), 2), WithGlasses(Person(52)),
                               Person(53), Animal(Species::Rabbit, FurWhite, 54),
                               WithMustache(Person(55)), Person(56), WithHat(Person(57), 0)},
                              {"June", "Walter", "Rosa", "Percy", "Lena", "Dex", "Hazel", "Amos"}),
                        {"36.6℃", "38.2℃", "37.8℃", "36.9℃", "36.4℃", "36.8℃", "39.1℃", "36.5℃"});
}

// No hats: 1, 3 and 7 wear one.
std::vector<CastMember> Lv6() {
    return Named(
        {WithGlasses(Person(60)), WithHat(Person(61), 0), Person(62), WithHat(Person(63), 3),
         WithMustache(Person(64)), Animal(Species::Pig, FurPink, 65),
         WithBowTie(In(Person(66), Outfit::Suit, Grey)), WithHat(Person(67), 4)},
        {"Quinn", "Boris", "Stella", "Marco", "Daisy", "Ned", "Olive", "Gus"});
}

// Animal Party: animals at 0, 4, 5 and 7.
std::vector<CastMember> Lv7() {
    return Named(
        {Animal(Species::Dog, FurBrown, 70), WithHat(Person(71), 1), WithGlasses(Person(72)),
         In(Person(73), Outfit::Dress, Purple), Animal(Species::Cat, FurGrey, 74),
         WithHat(Animal(Species::Bear, FurBrown, 75), 2), WithMustache(Person(76)),
         Animal(Species::Rabbit, FurWhite, 77)},
        {"Biscuit", "Helen", "Frank", "Ruth", "Whiskers", "Bamboo", "Leo", "Clover"});
}

// The one-eyed dealer: 5 wears an eye patch.
std::vector<CastMember> Lv8() {
    return Named({WithHat(Person(80), 1), WithGlasses(Person(81)), Person(82),
                  WithMustache(Person(83)), Animal(Species::Bear, FurBrown, 84),
                  WithMustache(Set(Person(85), [](VisitorLook& l) { l.eyePatch = true; })),
                  WithGlasses(WithHat(Person(86), 3)), Person(87)},
                 {"Sonny", "Mira", "Abel", "Flora", "Cyrus", "Vince", "Nadia", "Perry"});
}

// Too many frogs: the green-skinned at 4 and 7.
std::vector<CastMember> Lv9() {
    return Named({Person(90), WithHat(Person(91), 0), Animal(Species::Dog, FurWhite, 92),
                  WithGlasses(Person(93)), Frog(94), WithMustache(Person(95)),
                  In(Person(96), Outfit::Dress, Yellow), WithHat(Frog(97), 4)},
                 {"Lola", "Teddy", "Ada", "Barney", "Croaky", "Ines", "Mo", "Fern"});
}

// A dusty day: masks at 2 and 5.
std::vector<CastMember> Lv10() {
    return Unnamed({WithHat(Person(100), 2), Person(101), Masked(Person(102)),
                    WithGlasses(Person(103)), Animal(Species::Dog, FurGrey, 104),
                    Masked(WithHat(Person(105), 0)), WithMustache(Person(106)), Person(107)});
}

// Health Day: the readings are built into the level.
std::vector<CastMember> Lv11() {
    return WithReadings(
        Unnamed({Person(110), WithGlasses(Person(111)), WithHat(Person(112), 1), Person(113),
                 WithMustache(Person(114)), Animal(Species::Cat, FurWhite, 115),
                 WithHat(Person(116), 3), Person(117)}),
        {"37.1℃", "36.9℃", "36.6℃", "39.3℃", "38.8℃", "36.5℃", "37.2℃", "36℃"});
}

// Tentacles only: aliens at 0, 2, 4 and 5.
std::vector<CastMember> Lv12() {
    return Unnamed({Alien(SkinAlien, 120), WithHat(Person(121), 1), Alien(Blue, 122),
                    Frog(123),  // green, but no tentacles
                    WithGlasses(Alien(SkinAlien, 124)), WithHat(Alien(Purple, 125), 4),
                    Animal(Species::Pig, FurPink, 126), WithMustache(Person(127))});
}

// Casual Day: casual clothes at 0, 3, 6 and 7.
std::vector<CastMember> Lv13() {
    return Unnamed({In(Person(130), Outfit::Casual, Yellow), In(Person(131), Outfit::Suit, Black),
                    In(WithGlasses(Person(132)), Outfit::Formal, Grey),
                    In(WithHat(Person(133), 0), Outfit::Casual, Purple),
                    In(Person(134), Outfit::Dress, Blue),
                    WithBowTie(In(Person(135), Outfit::Formal, Black)),
                    In(WithMustache(Person(136)), Outfit::Casual, White),
                    In(Animal(Species::Dog, FurBrown, 137), Outfit::Casual, Blue)});
}

// Hat Day: hats at 1, 3 and 7.
std::vector<CastMember> Lv14() {
    return Unnamed({WithGlasses(Person(140)), WithHat(Person(141), 0), WithMustache(Person(142)),
                    WithHat(Person(143), 3), Animal(Species::Rabbit, FurGrey, 144), Person(145),
                    WithBowTie(In(Person(146), Outfit::Suit, Grey)), WithHat(Person(147), 4)});
}

// The blindfolded smuggler: 5.
std::vector<CastMember> Lv15() {
    return Unnamed({WithHat(Person(150), 1), Person(151), WithGlasses(Person(152)),
                    WithMustache(Person(153)), Animal(Species::Cat, FurBrown, 154),
                    Set(Person(155), [](VisitorLook& l) { l.blindfold = true; }),
                    WithHat(Person(156), 2), WithGlasses(Person(157))});
}

// The mustached suspect: 5.
std::vector<CastMember> Lv16() {
    return Unnamed({WithGlasses(Person(160)), WithHat(Person(161), 3), Person(162),
                    WithBowTie(In(Person(163), Outfit::Suit, Black)), WithHat(Person(164), 0),
                    WithMustache(Person(165)), WithGlasses(Person(166)),
                    Animal(Species::Bear, FurBrown, 167)});
}

// Green-skinned friends only: frogs at 4 and 7.
std::vector<CastMember> Lv17() {
    return Unnamed({Person(170), WithHat(Person(171), 2), Alien(SkinAlien, 172),
                    WithGlasses(Person(173)), Frog(174), WithMustache(Person(175)),
                    Animal(Species::Dog, FurGrey, 176), WithGlasses(Frog(177))});
}

// No animals in the emergency: 1 and 2 are animals.
std::vector<CastMember> Lv18() {
    return Unnamed({WithHat(Person(180), 0), Animal(Species::Dog, FurBrown, 181),
                    WithHat(Animal(Species::Cat, FurGrey, 182), 4), WithGlasses(Person(183)),
                    Person(184), WithMustache(Person(185)), In(Person(186), Outfit::Dress, Purple),
                    WithHat(Person(187), 2)});
}

// The fugitive's card carries somebody else's face: 5.
std::vector<CastMember> Lv19() {
    auto cast = Unnamed({WithGlasses(Person(190)), WithHat(Person(191), 1), Person(192),
                         WithMustache(Person(193)), In(Person(194), Outfit::Dress, Purple),
                         Person(195), WithHat(Person(196), 4), WithGlasses(Person(197))});
    // The face on his card: another skin, other hair, a mustache he does not have.
    VisitorLook other = WithMustache(Person(198));
    other.skin = SkinDark;
    other.hair = Hair::Mohawk;
    other.hairColor = Blond;
    cast[5].look.skin = SkinPale;
    cast[5].look.hair = Hair::Short;
    cast[5].look.hairColor = Brown;
    cast[5].cardPhoto = other;
    return cast;
}

// The adult pass: under 18 at 0 and 6, who are a little smaller too.
std::vector<CastMember> Lv20() {
    auto young = [](VisitorLook look) {
        look.height = 0.86f;
        look.outfit = Outfit::Sporty;
        return look;
    };
    return WithReadings(
        Unnamed({young(Person(200)), WithHat(Person(201), 0), WithGlasses(Person(202)), Person(203),
                 WithMustache(Person(204)), WithHat(Person(205), 3), young(WithHat(Person(206), 2)),
                 Person(207)}),
        {"16", "27", "34", "18", "45", "52", "15", "23"});
}

// Police only: 2 and 5 in uniform.
std::vector<CastMember> Lv21() {
    auto police = [](VisitorLook look) {
        look.outfit = Outfit::Police;
        look.top = Navy;
        look.bottom = Navy;
        look.headwear = Headwear::PoliceCap;
        look.hat = Navy;
        return look;
    };
    return Unnamed({WithHat(Person(210), 1), WithGlasses(Person(211)), police(Person(212)),
                    WithMustache(Person(213)), In(Person(214), Outfit::Suit, Grey),
                    police(WithMustache(Person(215))), WithHat(Person(216), 3), Person(217)});
}

// The stealth workshop: 0 and 3 come see-through.
std::vector<CastMember> Lv22() {
    auto unseen = [](VisitorLook look) {
        look.invisible = true;
        return look;
    };
    return Unnamed({unseen(Person(220)), WithHat(Person(221), 2), WithGlasses(Person(222)),
                    unseen(WithHat(Person(223), 0)), Animal(Species::Dog, FurWhite, 224),
                    WithMustache(Person(225)), Person(226), WithGlasses(Person(227))});
}

// No red clothes: 0, 2 and 5 wear red.
std::vector<CastMember> Lv23() {
    auto red = [](VisitorLook look) {
        look.top = Red;
        if (look.outfit == Outfit::Suit) look.outfit = Outfit::Casual;
        return look;
    };
    return Unnamed({red(Person(230)), WithHat(Person(231), 1), red(WithGlasses(Person(232))),
                    In(Person(233), Outfit::Casual, Blue), WithMustache(Person(234)),
                    red(Animal(Species::Bear, FurBrown, 235)),
                    In(Person(236), Outfit::Dress, Yellow), WithHat(Person(237), 2)});
}

// A donation meeting: hearts at 0, 2 and 5.
std::vector<CastMember> Lv24() {
    auto hearted = [](VisitorLook look) {
        look.heart = true;
        return look;
    };
    return Unnamed({hearted(Person(240)), WithGlasses(Person(241)),
                    hearted(WithHat(Person(242), 4)), WithMustache(Person(243)),
                    Animal(Species::Rabbit, FurWhite, 244), hearted(Person(245)),
                    WithHat(Person(246), 1), Person(247)});
}

}  // namespace

std::vector<CastMember> LevelCast(int levelClass) {
    using Maker = std::vector<CastMember> (*)();
    static constexpr std::array<Maker, 22> makers{Lv3,  Lv4,  Lv5,  Lv6,  Lv7,  Lv8,  Lv9,  Lv10,
                                                  Lv11, Lv12, Lv13, Lv14, Lv15, Lv16, Lv17, Lv18,
                                                  Lv19, Lv20, Lv21, Lv22, Lv23, Lv24};
    if (levelClass < 3 || levelClass > 24) return {};
    return makers[static_cast<size_t>(levelClass - 3)]();
}
