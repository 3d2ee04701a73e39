#include "engine/platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace gw {

void SdlClipboard::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::GetText() {
    char* text = SDL_GetClipboardText();  // never null: an empty text when there is none
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace gw
