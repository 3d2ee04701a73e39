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

// The clipboard of runs without one of the platform's: kept in memory, each copy logged.
class MemoryClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() override { return text_; }

private:
    std::string text_;
};

Clipboard& TheClipboard();
void SetClipboard(Clipboard* clipboard);  // null: the run's own again

}  // namespace gw
