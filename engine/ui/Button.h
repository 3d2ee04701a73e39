// A button: an ordered list of click handlers that fire on a press and a release inside
// the button, when it is shown and interactable. A handler with an owner never runs
// after that owner is destroyed, and can be taken off again by owner and name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace gw {

class Button : public Component {
public:
    bool interactable = true;
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};  // multiplies the colours while held

    void AddListener(std::function<void()> call) { AddListener(nullptr, {}, std::move(call)); }
    void AddListener(Component* owner, std::string name, std::function<void()> call);
    // Takes off every handler added with this owner and name.
    void RemoveListener(Component* owner, std::string_view name);
    void RemoveListeners(Component* owner);
    void RemoveAllListeners() { handlers_.clear(); }
    size_t ListenerCount() const { return handlers_.size(); }

    // Runs the handlers as a click would (the UI system calls this); each is guarded.
    void Click();
    bool IsPressed() const { return pressed_; }

private:
    friend class UiSystem;
    struct Handler {
        bool hasOwner;
        Ref<Component> owner;
        std::string name;
        std::function<void()> call;
    };
    std::vector<Handler> handlers_;
    bool pressed_ = false;
};

}  // namespace gw
