// What every inspection level does: shows the current visitor's ID card, announces the
// day's rule, judges each verdict against its admit rule and ends after the last
// visitor. A level class (Lv1, Lv2, ...) is this template with its own data.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class InspectionLevel : public gw::Component {
public:
    // Which visitors the rule lets in, by queue position.
    enum class AdmitForm {
        Only,    // exactly those in the set
        AllBut,  // everyone but those in the set
        Flagged  // those whose flag is set when the verdict comes
    };
    // When a level takes up its listeners and starts, and when it lets go of them.
    enum class StartHook { AtStart, WhenEnabled };
    enum class RemovalHook { WhenDestroyed, WhenDisabled };

    struct LevelData {
        const char* levelCondition;
        bool allowedSign;  // the rule board shows the allowed sign (else the forbidden one)
        AdmitForm form;
        std::vector<int> set;
        StartHook start = StartHook::AtStart;
        RemovalHook removal = RemovalHook::WhenDestroyed;
    };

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

protected:
    explicit InspectionLevel(LevelData data);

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
