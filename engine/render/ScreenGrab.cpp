/*
 * Hands out one shared screen grabber through a slot, whose fallback writes its PNG at once,
 * inside the capture call, without waiting for the frame to end.
 */
#include "engine/render/ScreenGrab.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ServiceSlot.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/ui/Canvas.h"

namespace gw {
namespace {

class HeadlessScreen : public ScreenGrabber {
public:
    glm::ivec2 ScreenSize() const override { return glm::ivec2(kReferenceCanvas); }
    void CaptureAtEndOfFrame(const std::string& path) override {
        const glm::ivec2 size = ScreenSize();
        // A flat grey picture: headless runs draw nothing.
        std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * size.y * 4, 128);
        // A failed write is only logged: the call returns nothing, so the caller cannot tell.
        if (!WritePng(path, size.x, size.y, rgba))
            LogAsProgram("the screenshot could not be written to " + path);
    }
};

ServiceSlot<ScreenGrabber, HeadlessScreen> screenSlot;

}  // namespace

ScreenGrabber& Screen() {
    return screenSlot.Get();
}

// A reference taken from Screen() earlier does not follow the swap, so fetch it again afterwards.
void SetScreen(ScreenGrabber* grabber) {
    screenSlot.Set(grabber);
}

}  // namespace gw
