// What every choice level does: a situation is announced on the level's signboard, OK
// brings up three picture answers on the shared choice panel, and the chosen answer
// plays its cue sheet from the level table (game/core/ChoiceScript.h) on timers, ending
// with the level passed or failed. The cues find the level's characters, props and
// canvases by name under the level's root. A level class (LvC3, LvC4, ...) adds only what
// is its own: the verbs its cues may "do", such as an explosion.
//
// The answer buttons, the OK button and the choice panel belong to the UI manager and
// are shared by every choice level: the level created last takes them over, and a level
// that is replaced or destroyed answers none of their clicks any more.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/ChoiceScript.h"

class ChoiceLevel : public gw::Component {
public:
    // On its own it plays its record; a level class of its own adds its verbs.
    ChoiceLevel() = default;

    using Node = gw::Ref<gw::SceneObject>;

    std::string condition;  // the announcement
    gw::Ref<gw::Text> conditionText;
    Node kanban;
    gw::SpriteRef btnSprite1, btnSprite2, btnSprite3;
    gw::Ref<gw::Button> btn1, btn2, btn3;
    // Where the stage is watched from once the announcement is up (a ChoiceCamera).
    Node stageView;
    // What the level plays: its script, and the faces its cues put on by their names.
    // Made once per level of the table and shared by every copy of the level.
    struct Playback {
        ChoiceScript script;
        std::map<std::string, gw::Material, std::less<>> faces;
    };
    std::shared_ptr<const Playback> playback;

    // Plays this script: takes its announcement and its cue sheets.
    void UsePlayback(std::shared_ptr<const Playback> shared);
    // The answer whose outcome passes the level.
    int PassingAnswer() const;
    // Whether this level's class does the verb a cue names.
    bool Does(std::string_view verb) const { return verbs_.count(verb) > 0; }
    // Does what one cue says, now.
    void RunCue(const ChoiceCue& cue);
    // The node of that name under the level's root, the nearest first; null if none.
    gw::SceneObject* Find(std::string_view name) const;
    // The choice level that holds the shared buttons now, if any.
    static ChoiceLevel* Playing() { return playing_.Get(); }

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
    // A step of the level's own that its cues call by name ({"do": "explode"}).
    void AddVerb(std::string name, std::function<void()> step);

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
    // Runs the cues due now and sets a timer for each later moment of the sheet.
    void PlayCues(const std::vector<ChoiceCue>& cues);
    void RunCues(const std::vector<ChoiceCue>& cues, size_t first, size_t end);
    void Subscribe();
    // Lets go of the shared buttons and of the start event.
    void Retire();

    std::map<std::string, std::function<void()>, std::less<>> verbs_;
    bool subscribed_ = false;
    static inline gw::SessionRef<ChoiceLevel> playing_;
};
