// Teaches a tool the first time a level has it: while the first visitors of such a level
// are at the desk, a one-line hint with a pointing hand says what the tool does ("Tap the
// mask to put one on the visitor"). Each tool is taught once; the store remembers it under
// the tool's own key, written when its hint goes away.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class InspectionLevel;

class ToolHint : public gw::Component {
public:
    struct Lesson {
        std::string_view tool;  // as InspectionLevel::TaughtTool names it
        const char* key;        // stored as 1 once taught
        const char* line;
        bool atButton;  // the tool is a button of the play screen
    };
    // The visitors judged after which a hint goes away.
    static constexpr int kShownForVisitors = 2;

    // Scene settings.
    gw::Ref<gw::SceneObject> hint;  // shown while a hint is up
    gw::Ref<gw::Text> line;
    gw::Ref<gw::SceneObject> buttonHand;  // beside the tool buttons, for a tool that is one

    static const Lesson* LessonFor(std::string_view tool);
    bool Showing() const { return lesson_ != nullptr; }

protected:
    void OnUpdate() override;

private:
    void Show(const Lesson& lesson, InspectionLevel& level);
    void Hide();
    const Lesson* lesson_ = nullptr;
    gw::Ref<InspectionLevel> level_;
};
