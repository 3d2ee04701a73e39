/*
 * Maps a level record's class name to the code that builds its script on a scene root. Each row of
 * a compile-time table holds a plain function pointer that adds one script class and, where that
 * class needs a material, sets it in the same step. Lookups scan the table by name.
 * AddInspectionScript uses them to choose between a class's own script and the template, then
 * hands over the record.
 */
#include "game/content/levels/LevelClasses.h"

#include <algorithm>
#include <array>

#include "game/content/VisitorLook.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/levels/Lv11.h"
#include "game/levels/Lv19.h"
#include "game/levels/Lv20.h"
#include "game/levels/Lv22.h"
#include "game/levels/Lv24.h"
#include "game/levels/Lv5.h"
#include "game/levels/LvC3.h"
#include "game/levels/LvC4.h"
#include "game/levels/LvC5.h"
#include "game/levels/MaskLevel.h"

namespace {

// Returning the base pointer gives the adders of all inspection classes one function type, which
// is what lets them share a table column.
template <class L>
InspectionLevel* Add(gw::SceneObject& root) {
    return root.Add<L>();
}

InspectionLevel* AddMaskLevel(gw::SceneObject& root) {
    auto* level = root.Add<MaskLevel>();
    level->respiratorMat = MaskMaterial();
    return level;
}

InspectionLevel* AddHeartLevel(gw::SceneObject& root) {
    auto* level = root.Add<Lv24>();
    level->heartMat = HeartMaterial();
    return level;
}

template <class L>
constexpr LevelClass Inspection(std::string_view name,
                                InspectionLevel* (*add)(gw::SceneObject&) = Add<L>) {
    return {name, add};
}

template <class L>
ChoiceLevel* AddChoice(gw::SceneObject& root) {
    return root.Add<L>();
}

// The choice levels that black the screen out take the black material with them.
template <class L>
ChoiceLevel* AddBlackening(gw::SceneObject& root) {
    L* level = root.Add<L>();
    level->blackMaterial = choice_art::BlackMaterial();
    return level;
}

// The verb test asks a temporary L, so L must be default-constructible and its Does must answer
// without a scene. A custom adder has to add the same L, or the verbs would be checked against
// another class.
template <class L>
constexpr LevelClass Choice(std::string_view name,
                            ChoiceLevel* (*add)(gw::SceneObject&) = AddChoice<L>) {
    return {name, nullptr, add, [](std::string_view verb) { return L().Does(verb); }};
}

constexpr std::array kClasses{
    Inspection<MaskLevel>("Lv3", AddMaskLevel),
    Inspection<Lv5>("Lv5"),
    Inspection<MaskLevel>("Lv10", AddMaskLevel),
    Inspection<Lv11>("Lv11"),
    Inspection<Lv19>("Lv19"),
    Inspection<Lv20>("Lv20"),
    Inspection<Lv22>("Lv22"),
    Inspection<Lv24>("Lv24", AddHeartLevel),
    // The first, second and sixth choice levels play as the plain choice level; their
    // records keep the names that the level guide and the content check's lines call them.
    Choice<ChoiceLevel>("LvC1"),
    Choice<ChoiceLevel>("LvC2"),
    Choice<LvC3>("LvC3"),
    Choice<LvC4>("LvC4", AddBlackening<LvC4>),
    Choice<LvC5>("LvC5", AddBlackening<LvC5>),
    Choice<ChoiceLevel>("LvC6"),
};

}  // namespace

std::span<const LevelClass> LevelClasses() {
    return kClasses;
}

const LevelClass* FindLevelClass(std::string_view name) {
    auto found = std::find_if(kClasses.begin(), kClasses.end(),
                              [&](const LevelClass& row) { return row.name == name; });
    return found == kClasses.end() ? nullptr : &*found;
}

const LevelClass& PlainChoiceClass() {
    // Kept out of kClasses, so FindLevelClass("choice level") returns null.
    static constexpr LevelClass plain = Choice<ChoiceLevel>("choice level");
    return plain;
}

InspectionLevel* AddInspectionScript(gw::SceneObject& root, const LevelRecord& record) {
    const LevelClass* row = FindLevelClass(record.className);
    // A choice row has a null inspection adder, so a record naming "LvC3" gets the template here
    // just as an unknown class does.
    InspectionLevel* level =
        row && row->inspection ? row->inspection(root) : root.Add<InspectionLevel>();
    level->UseRecord(record);
    return level;
}
