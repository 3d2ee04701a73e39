#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"

namespace gw {
namespace {

class MemoryClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override {
        text_ = text;
        Log("clipboard: " + text);
    }
    std::string GetText() override { return text_; }

private:
    std::string text_;
};

MemoryClipboard memory;
Clipboard* current = nullptr;

}  // namespace

Clipboard& TheClipboard() {
    return current ? *current : memory;
}

void SetClipboard(Clipboard* clipboard) {
    current = clipboard;
}

}  // namespace gw
