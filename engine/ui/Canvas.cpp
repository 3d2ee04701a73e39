#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace gw {

// The scene takes presses on widgets only once it has a UI; the first canvas makes it.
void Canvas::OnCreate() {
    UiOf(GetScene());
}

}  // namespace gw
