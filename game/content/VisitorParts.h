// The words a look is written in, each row with how the album names it and the part of the
// visitor it builds: a species with its head, an outfit with its torso, a hat, a hair
// style, an accessory. A new hat or species is one row of its table (and its value in
// VisitorLook.h).
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"
#include "game/content/VisitorLook.h"
#include "game/content/Vocabulary.h"

// Adds a part of the visitor's body mesh for this look.
using PartBuilder = void (*)(gw::MeshBuilder& b, const VisitorLook& look);

// The head a species' ears, snout and nose go on: its colours and where its top and sides are.
struct HeadFrame {
    glm::vec4 skin, dark, light;
    float top, side;
};
using HeadBuilder = void (*)(gw::MeshBuilder& b, const HeadFrame& head);

// A word of a look's trait, its value in the look, its entry in the album (none for no
// hair), and the part it builds (none for a trait that shows otherwise: a material, or
// with another part).
template <class T>
struct LookPart {
    std::string_view name;
    T value;
    std::string_view label;
    PartBuilder build = nullptr;
};

struct SpeciesPart {
    std::string_view name;
    Species value;
    std::string_view label;
    HeadBuilder build;  // ears, snout, nose: what sits on the head
    glm::vec3 headSize;
    glm::vec2 faceAt;     // the height and depth of the face picture
    bool animal = false;  // what the rules about animals ask about: not aliens or frog folk
};

struct OutfitPart {
    std::string_view name;
    Outfit value;
    std::string_view label;
    PartBuilder build;  // what the torso wears over its top
    bool longSleeves = true;
    bool bareLegs = false;
    bool blackShoes = false;
    bool cuffs = false;   // white bands round the sleeves
    bool jacket = false;  // a red bow tie goes with it, a black one otherwise
};

const Vocabulary<SpeciesPart>& SpeciesWords();
const Vocabulary<OutfitPart>& Outfits();
// No hat has no word: a look without "hat" wears none.
const Vocabulary<LookPart<Headwear>>& Hats();
// A hair style; one that reads as headwear (a bowl cut's rim) the levels about hats keep away.
struct HairPart {
    std::string_view name;
    Hair value;
    std::string_view label;
    PartBuilder build = nullptr;
    bool looksLikeAHat = false;
};

const Vocabulary<HairPart>& Hairs();
// The accessories and marks a visitor may have "with" it, in the order they are put on.
const Vocabulary<LookPart<bool VisitorLook::*>>& Marks();

// The row of a look's value; null for one without a row (no hat).
template <class Row, class T>
const Row* RowOf(const Vocabulary<Row>& words, T value) {
    for (const Row& row : words.Rows())
        if (row.value == value) return &row;
    return nullptr;
}
