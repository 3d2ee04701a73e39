// The page's clipboard: a copy goes to the browser's clipboard as well. Reading it back is
// asynchronous in a browser and asks the player's leave, so a paste reads what the game
// itself copied last.
#pragma once

#include "engine/platform/Clipboard.h"

namespace gw {

class WebClipboard : public MemoryClipboard {
public:
    void SetText(const std::string& text) override;
};

}  // namespace gw
