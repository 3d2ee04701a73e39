// What every choice level does: a situation is announced on the level's signboard, OK
// brings up three picture answers on the shared choice panel, and the chosen answer
// plays a fixed outcome on timers that ends with the level passed or failed. A level
// class (LvC1, LvC2, ...) gives its announcement, its pictures and each answer's outcome
// as a table of timed steps; the scene operations the steps use are here.
//
// The answer buttons, the OK button and the choice panel belong to the UI manager and
// are shared by every choice level: the level created last takes them over, and a level
// that is replaced or destroyed answers none of their clicks any more.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class ChoiceLevel : public gw::Component {
public:
    using Node = gw::Ref<gw::SceneObject>;

    // One row of an outcome: what happens `time` seconds after the answer was clicked.
    struct TimedStep {
        float time;
        std::function<void()> run;
    };
    enum class Ending { Pass, Fail };
    // An answer's outcome: its steps, and how and when the level ends.
    struct Outcome {
        std::vector<TimedStep> steps;
        Ending ending = Ending::Fail;
        float endTime = 5.0f;
    };

    std::string condition;  // the announcement
    gw::Ref<gw::Text> conditionText;
    Node kanban;
    gw::SpriteRef btnSprite1, btnSprite2, btnSprite3;
    gw::Ref<gw::Button> btn1, btn2, btn3;
    // Where the stage is watched from once the announcement is up (a ChoiceCamera).
    Node stageView;

    // The outcome of answer 1, 2 or 3.
    virtual Outcome OutcomeOf(int answer) = 0;
    // The answer whose outcome passes the level.
    int PassingAnswer();
    // The choice level that holds the shared buttons now, if any.
    static ChoiceLevel* Live() { return live_.Get(); }

    // The scene operations of the outcomes.
    static void Show(const Node& object);
    static void Hide(const Node& object);
    // Sets the trigger on the character's animation controller.
    static void Play(const Node& character, const std::string& trigger);
    // The expression material goes into the face slot (2) of the character's first mesh.
    static void SetFace(const Node& character, const gw::Material& expression);
    // Every mesh under target turns black: its first two slots, or its only one.
    static void SetBlackMat(const Node& target, const gw::Material& blackMaterial);

protected:
    explicit ChoiceLevel(std::string announcement);

    // Extra work of a level when OK is pressed (LvC3 shows its emoji canvas).
    virtual void OnOk() {}

    void OnCreate() override;
    void OnDestroy() override;

    // The two endings.
    void LevelPass();
    void LevelFail();

private:
    void LevelCStart();
    void OnOkBtnClick();
    void OnBtn1Click() { Answer(1); }
    void OnBtn2Click() { Answer(2); }
    void OnBtn3Click() { Answer(3); }
    void Answer(int answer);
    void Subscribe();
    // Lets go of the shared buttons and of the start event.
    void Retire();

    bool subscribed_ = false;
    static inline gw::Ref<ChoiceLevel> live_;
};
