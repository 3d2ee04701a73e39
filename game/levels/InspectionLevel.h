// What every inspection level does: shows the current visitor's ID card, announces the
// day's rule, judges each verdict against its admit rule and ends after the last
// visitor. A level class (Lv5, MaskLevel, ...) adds a tool, a reading or a twist; a level
// of the table without a class of its own is this template alone. Either way the level
// is its record of the level table, given by UseRecord (game/content/levels/LevelClasses.h).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/LevelTable.h"

class InspectionLevel : public gw::Component {
public:
    using AdmitForm = ::AdmitForm;
    using StartHook = ::StartHook;
    using RemovalHook = ::RemovalHook;
    using LevelData = LevelRules;

    // Scene settings.
    std::vector<gw::SpriteRef> avatarList;  // one picture per visitor, in the order they come
    std::vector<std::string> nameList;      // one name per visitor
    gw::SpriteRef conditionSprite;          // the rule's icon

    int changeIndex = 0;
    gw::Ref<gw::Image> avatarImage;
    gw::Ref<gw::Image> photoImage;
    gw::Ref<gw::Text> nameText;
    int totalPoint = 0;
    int getPoint = 0;
    std::string levelCondition;

    void Change();
    void Check(bool accept, bool uncheck);
    void GetPoint();
    void LosePoint();

    // Whether the rule lets the visitor at this queue position in.
    bool Admits(int visitorIndex) const;
    const LevelData& Data() const { return data_; }

    // Takes the level's rule, names and readings from its record; the scene builder calls
    // it before the level comes alive.
    void UseRecord(const LevelRecord& record);
    // The tool or twist this level is the first to teach ("mask", "invisible", "heart",
    // "thermometer", "age", "swapped photo"), if any: its hint shows the first time a
    // level has it (game/levels/ToolHint.h).
    virtual const char* TaughtTool() const { return nullptr; }
    // The picture on the ID card of the visitor at that place in the queue that shows
    // somebody else's face, for the level whose twist it is.
    virtual void TakeSwappedPhoto(int /*visitorIndex*/, gw::SpriteRef /*photo*/) {}

protected:
    // The record's readings, for the levels that show one.
    virtual void TakeReadings(const std::vector<std::string>& /*readings*/) {}

    // Flags of the flagged rule; levels with a tool keep their own.
    virtual bool Flag(int /*visitorIndex*/) const { return false; }

    // Where the levels with tools, readings and twists add to the template: right after
    // the first visitor's card is shown at start (before the rule is announced), right
    // after the next visitor's card is shown, at the level's end between setting
    // gamePass and showing the effect, and when the level lets go of its listeners.
    virtual void OnFirstVisitorShown() {}
    virtual void OnNextVisitorShown() {}
    virtual void OnLevelEnd() {}
    virtual void OnRemoved() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartLevel();
    void ShowVisitor(int visitorIndex);
    void Subscribe();
    void Unsubscribe();
    LevelData data_;
    bool subscribed_ = false;
};
