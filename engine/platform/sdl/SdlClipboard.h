// The desktop's clipboard through SDL, while a window is open.
#pragma once

#include "engine/platform/Clipboard.h"

namespace gw {

class SdlClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() override;
};

}  // namespace gw
