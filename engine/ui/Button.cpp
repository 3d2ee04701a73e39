#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace gw {

void Button::AddListener(Component* owner, std::string name, std::function<void()> call) {
    // Handlers of destroyed owners can never run again; drop them so the list stays short.
    std::erase_if(handlers_, [](const Handler& h) { return h.hasOwner && !h.owner; });
    handlers_.push_back(
        Handler{owner != nullptr, Ref<Component>(owner), std::move(name), std::move(call)});
}

void Button::RemoveListener(Component* owner, std::string_view name) {
    std::erase_if(handlers_, [&](const Handler& h) {
        return h.hasOwner == (owner != nullptr) && h.owner.Get() == owner && h.name == name;
    });
}

void Button::RemoveListeners(Component* owner) {
    std::erase_if(handlers_,
                  [&](const Handler& h) { return h.hasOwner && h.owner.Get() == owner; });
}

void Button::Click() {
    // Handlers added or removed by a handler take effect from the next click.
    std::vector<Handler> snapshot = handlers_;
    Ref<Button> self(this);
    for (auto& h : snapshot) {
        if (!self) return;
        if (h.hasOwner && !h.owner) continue;
        Guarded("click", h.call);
    }
}

}  // namespace gw
