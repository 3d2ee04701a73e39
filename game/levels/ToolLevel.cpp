#include "game/levels/ToolLevel.h"

#include "engine/scene/SceneObject.h"
#include "game/core/UIManager.h"

namespace {
constexpr const char* kClickHandler = "toolClick";
}

ToolLevel::ToolLevel(Tool tool) : tool_(tool) {}

const char* ToolLevel::TaughtTool() const {
    switch (tool_) {
        case Tool::Respirator:
            return "mask";
        case Tool::Invisible:
            return "invisible";
        case Tool::Heart:
            return "heart";
    }
    return nullptr;
}

void ToolLevel::OnCreate() {
    InspectionLevel::OnCreate();
    EventCenter::AddListener(EventCenterType::ActiveRespiratorBtn, ActivationHandler());
    std::vector<PlayerController*> found;
    Object().GetAllInChildren(found);
    for (PlayerController* controller : found) playerControllers.emplace_back(controller);
}

void ToolLevel::OnFirstVisitorShown() {
    // A flagged rule's set is the visitors flagged at start.
    for (int i : Data().set)
        if (i >= 0 && static_cast<size_t>(i) < kFlagCount) isOnBools[static_cast<size_t>(i)] = true;
}

bool ToolLevel::Flag(int visitorIndex) const {
    if (visitorIndex < 0 || static_cast<size_t>(visitorIndex) >= kFlagCount) return false;
    return isOnBools[static_cast<size_t>(visitorIndex)];
}

PlayerController* ToolLevel::VisitorAt(int visitorIndex) const {
    if (visitorIndex < 0 || static_cast<size_t>(visitorIndex) >= playerControllers.size())
        return nullptr;
    return playerControllers[static_cast<size_t>(visitorIndex)].Get();
}

gw::Button* ToolLevel::ToolButton() const {
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return nullptr;
    switch (tool_) {
        case Tool::Respirator:
            return ui->respiratorBtn.Get();
        case Tool::Invisible:
            return ui->invisibleBtn.Get();
        case Tool::Heart:
            return ui->heartBtn.Get();
    }
    return nullptr;
}

void ToolLevel::ActivateToolButton() {
    gw::Button* button = ToolButton();
    if (!button) return;
    button->Object().SetActive(true);
    // Bound to this level: a click after the level is gone reaches nobody.
    button->AddListener(this, kClickHandler, [this] { OnToolClick(); });
}

PlayerController* ToolLevel::FlagCurrentVisitor() {
    // The card may still show the visitor just judged (until the next Change): that
    // visitor is flagged, and its verdict stays as it was scored.
    // A visitor beyond the eight flags is left as it is: no flag, no changed look.
    if (changeIndex < 0 || static_cast<size_t>(changeIndex) >= kFlagCount) return nullptr;
    isOnBools[static_cast<size_t>(changeIndex)] = true;
    return VisitorAt(changeIndex);
}

void ToolLevel::HideToolButton() const {
    if (gw::Button* button = ToolButton()) button->Object().SetActive(false);
}

void ToolLevel::OnLevelEnd() {
    HideToolButton();
}

void ToolLevel::OnRemoved() {
    EventCenter::RemoveListener(EventCenterType::ActiveRespiratorBtn, ActivationHandler());
    if (gw::Button* button = ToolButton()) {
        button->RemoveListener(this, kClickHandler);
        button->Object().SetActive(false);
    }
}
