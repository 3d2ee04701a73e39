#include "engine/render/sdl/DisplayLoss.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <string_view>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace gw {
namespace {

std::function<void()>& LastWords() {
    static std::function<void()> words;
    return words;
}

// Xlib's handler for a broken connection; it must not return (Xlib would exit then).
int OnBrokenConnection(void* /*display*/) {
    LogAsProgram("the display went away; the game saves and ends");
    if (LastWords()) Guarded("saving as the display went away", LastWords());
    _exit(1);
}

}  // namespace

void EndWhenTheDisplayGoes(std::function<void()> lastWords) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    // SDL has loaded the library already; this only looks it up.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) {
        LastWords() = std::move(lastWords);
        set(&OnBrokenConnection);
    }
    dlclose(x11);
}

}  // namespace gw
