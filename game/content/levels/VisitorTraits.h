// The look a visitor was built from, kept on the visitor: what the guard sees, in the
// words of the look vocabulary. The content check reads it to compare each level's rule
// with what its visitors show.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/content/VisitorLook.h"

class VisitorTraits : public gw::Component {
public:
    VisitorLook look;
    // The face on the visitor's ID card when it is not the visitor's own.
    std::optional<VisitorLook> cardPhoto;
};
