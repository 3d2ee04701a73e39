// In a window with room beside the booth, the day's rule also stands on a card of its own at
// the window's left, in letters that read from a chair: at the desk the rule board keeps the
// phone's framing, which leaves it small in a wide window. The card follows the board (its
// sentence, icon and sign) and shows only while the board does.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIManager;

class RuleAside : public gw::Component {
public:
    gw::Ref<gw::SceneObject> card;
    gw::Ref<gw::Text> text;
    gw::Ref<gw::Image> icon;
    gw::Ref<gw::Image> sign;

protected:
    void OnUpdate() override;

private:
    void Follow(const UIManager& ui);
};

// Builds the card (`ruleAside`, with `ruleAsideText`, `ruleAsideIcon` and `ruleAsideSign`)
// on the play screen, hidden until a window has room for it.
void BuildRuleAside(UIManager& ui);
