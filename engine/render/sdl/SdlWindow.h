// The desktop window: SDL2 with an OpenGL 3.3 core context, high-DPI aware, resizable,
// vsync when the display offers it.
#pragma once

#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace gw {

struct WindowSettings {
    std::string title;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Reaches the display, the part of opening that tells whether there is one at all;
    // Open does it when it has not been done. False with one line saying it is missing.
    bool Connect(std::string& error);
    // False with one line saying what is missing (a display, OpenGL 3.3, the window).
    bool Open(const WindowSettings& settings, std::string& error);
    void Swap();
    // Fills the screen (the desktop's own mode) or gives the window back its size and place.
    void SetFullscreen(bool on);
    bool IsFullscreen() const;

    glm::ivec2 WindowSize() const;    // in window points, what the mouse reports
    glm::ivec2 DrawableSize() const;  // in pixels, what GL draws
    // True when buffer swaps wait for the display.
    bool Vsync() const { return vsync_; }
    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool connected_ = false;
};

}  // namespace gw
