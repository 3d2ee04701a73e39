#include "engine/platform/web/WebClipboard.h"

#include <emscripten/emscripten.h>

namespace gw {
namespace {

// A browser without the clipboard API, or one that refuses it (no focus, no secure
// page), keeps the code in the game only; the refusal is logged, never thrown.
EM_JS(void, CopyToPageClipboard, (const char* text), {
    const copied = UTF8ToString(text);
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
        console.log("clipboard: this browser has no clipboard to copy to");
        return;
    }
    navigator.clipboard.writeText(copied).catch(
        (error) => console.log("clipboard: the browser refused the copy: " + error));
});

}  // namespace

void WebClipboard::SetText(const std::string& text) {
    MemoryClipboard::SetText(text);
    CopyToPageClipboard(text.c_str());
}

}  // namespace gw
