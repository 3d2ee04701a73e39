// Tells the player, in one sentence on screen, that progress cannot be saved (the disk is
// full, say), once for as long as that lasts, and tells again for a moment when saving
// works again. The store keeps what could not be saved and saves it as soon as it can.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class SaveNotice : public gw::Component {
public:
    // How long "saved again" stays up, in seconds of real time.
    static constexpr float kSavedAgainSeconds = 4.0f;

    // Scene settings: the panel that is shown and hidden, and its sentence.
    gw::Ref<gw::SceneObject> panel;
    gw::Ref<gw::Text> text;

    // The sentence for a reason the store gives ("the disk is full").
    static std::string CannotSave(const std::string& why);
    static inline const std::string savedAgain = "Progress is saved again";

protected:
    void OnUpdate() override;

private:
    void Show(const std::string& sentence);
    bool failing_ = false;
    float savedAgainFor_ = 0.0f;  // seconds left of "saved again"
};
