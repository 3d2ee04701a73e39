// The levels where the guard has a tool (a mask, the invisible button, a heart). The tool
// button shows when play begins; pressing it changes the look of the visitor on the card
// and makes that visitor admissible: these levels let in exactly the visitors whose flag
// is set when the verdict comes. Some visitors arrive with the flag already set (already
// masked, already see-through, already with the heart).
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/EventCenter.h"
#include "game/core/PlayerController.h"
#include "game/levels/InspectionLevel.h"

class ToolLevel : public InspectionLevel {
public:
    static constexpr size_t kFlagCount = 8;      // the flags bound these levels to eight visitors
    static constexpr size_t kAccessorySlot = 3;  // the slot the mask and the heart take over

    std::vector<gw::Ref<PlayerController>> playerControllers;
    std::array<bool, kFlagCount> isOnBools{};

    // The visitor controller at that queue position, or null.
    PlayerController* VisitorAt(int visitorIndex) const;
    const char* TaughtTool() const override;

protected:
    enum class Tool { Respirator, Invisible, Heart };
    explicit ToolLevel(Tool tool);

    // The level's own activation handler and click handler, bound to this level.
    virtual CallBack<> ActivationHandler() = 0;
    virtual void OnToolClick() = 0;

    // What the activation handler does: shows the button and adds the click handler (once
    // more on every arrival of the event; the click handlers are idempotent).
    void ActivateToolButton();
    // Sets the flag of the visitor on the card; returns that visitor, or null (also for a
    // visitor beyond the flags).
    PlayerController* FlagCurrentVisitor();

    gw::Button* ToolButton() const;
    bool Flag(int visitorIndex) const override;
    void OnCreate() override;
    void OnFirstVisitorShown() override;
    void OnLevelEnd() override;
    void OnRemoved() override;

private:
    void HideToolButton() const;
    Tool tool_;
};
