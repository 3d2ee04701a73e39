/*
 * Replaces the text held in memory and logs the copy.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"

namespace gw {

void MemoryClipboard::SetText(const std::string& text) {
    text_ = text;
    Log("clipboard: " + text);
}

}  // namespace gw
