// What each inspection level's rule sentence means for a visitor, in terms of what the
// guard can see: the traits of the look, the reading on the notice board, the ID photo.
// The content check holds every level's admit rule against these.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/VisitorLook.h"
#include "game/content/Vocabulary.h"

// What the guard sees of one visitor.
struct VisitorView {
    VisitorLook look;
    std::string reading;                   // empty where the level shows none
    std::optional<VisitorLook> cardPhoto;  // set when the ID photo is not the visitor's face
};

struct RuleMeaning {
    std::string text;  // "admitted exactly when wearing a bow tie"
    std::function<bool(const VisitorView& visitor)> admitted;
    // On a rule about a trait, what of a visitor's look could be taken for that trait
    // without being it ("hair that looks like a hat"); empty, or null, when nothing could.
    std::function<const char*(const VisitorView& visitor)> lookalike;
};

// The meaning a level's record names ("wearing a bow tie"); none for a name not known.
// Two known names joined by " and " mean both at once ("wearing a hat and without
// glasses").
std::optional<RuleMeaning> MeaningNamed(const std::string& name);
// The meaning of LvN's rule in the game's level table; none where the table has no LvN.
std::optional<RuleMeaning> MeaningOfRule(int levelClass);
// A rule meaning as a level's record names it: who is admitted, and on a rule about a trait
// with look-alikes, what could be taken for it.
struct NamedMeaning {
    std::string_view name;
    bool (*admitted)(const VisitorView& visitor);
    const char* (*lookalike)(const VisitorView& visitor) = nullptr;
};
// Every rule meaning a record may name on its own. A new rule needs one row here.
const Vocabulary<NamedMeaning>& RuleMeanings();

// The look vocabulary's look-alikes, at phone size: which hair shapes may read as
// headwear, and which props over the face may read as a mask.
bool HairLooksLikeHeadwear(Hair hair);
bool PropLooksLikeAMask(const VisitorLook& look);

// Trait questions the rules ask.
bool IsAnimal(Species species);
bool WearsAHat(const VisitorLook& look);
// A reading's number: "37.1℃" -> 37.1, "16" -> 16; none when it does not start with one.
std::optional<double> ReadingValue(const std::string& reading);
