// The text the player copies and pastes. Until a platform sets its own, the clipboard is
// the run's own, kept in memory (headless runs and tests), and each copy is logged.
#pragma once

#include <string>

namespace gw {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;  // empty when it holds no text
};

Clipboard& TheClipboard();
void SetClipboard(Clipboard* clipboard);  // null: the run's own again

}  // namespace gw
