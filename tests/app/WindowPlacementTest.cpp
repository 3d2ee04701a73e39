// Where the game window starts and the keys the window answers itself.
#include "app/WindowPlacement.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"

namespace gw {
namespace {

// Checks the size the window opens at, which sizes are remembered, and which key presses toggle
// fullscreen. Each StartCase row becomes one WindowStart test: the fixture installs an empty
// in-memory store and captures the log, the body fills in the option and the stored size, and
// StartWindowSize is compared with the row. The store is installed through a shared pointer, so
// each test sets it before use and clears it before the store is destroyed.
struct StartCase {
    const char* name;
    const char* sizeOption;       // nullptr: no --size
    int storedWidth, storedHeight;  // 0: nothing stored
    glm::ivec2 opens;
    int lines;  // said about a bad stored size
};

class WindowStart : public ::testing::TestWithParam<StartCase> {
protected:
    WindowStart() {
        SetPrefs(&prefs);
        SetLogCapture(true);
        SetLogQuiet(true);
    }
    ~WindowStart() override {
        SetLogCapture(false);
        SetLogQuiet(false);
        SetPrefs(nullptr);
    }
    MemoryPrefStore prefs;
};

TEST_P(WindowStart, OpensAtTheGivenOrRememberedSize) {
    const StartCase& c = GetParam();
    std::vector<std::string> args;
    if (c.sizeOption) args = {"--size", c.sizeOption};
    const ParseResult parsed = ParseCommandLine(args);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Zero leaves both keys unset, as on a first start, while -5 is nonzero and does get stored,
    // which the negativeHeals row needs.
    if (c.storedWidth) {
        prefs.SetInt(kWindowWidthKey, c.storedWidth);
        prefs.SetInt(kWindowHeightKey, c.storedHeight);
    }
    EXPECT_EQ(StartWindowSize(parsed.options), c.opens);
    // A stored 10 by 10 opens at 540 by 960 with one line logged; a good size or none at all logs
    // nothing.
    EXPECT_EQ(static_cast<int>(TakeCapturedLog().size()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStart,
    ::testing::Values(StartCase{"firstStart", nullptr, 0, 0, {540, 960}, 0},
                      StartCase{"remembered", nullptr, 1280, 720, {1280, 720}, 0},
                      StartCase{"sizeOptionWins", "720x1280", 1280, 720, {720, 1280}, 0},
                      StartCase{"tooSmallHeals", nullptr, 10, 10, {540, 960}, 1},
                      StartCase{"negativeHeals", nullptr, -5, 900, {540, 960}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowSize, IsRememberedOnlyWhenItIsOne) {
    MemoryPrefStore prefs;
    SetPrefs(&prefs);
    RememberWindowSize({1600, 900});
    EXPECT_EQ(prefs.GetInt(kWindowWidthKey), 1600);
    // The zero size must leave the stored 1600 by 900 alone, so the height still reads 900.
    RememberWindowSize({0, 0});  // a window that has gone
    EXPECT_EQ(prefs.GetInt(kWindowHeightKey), 900);
    SetPrefs(nullptr);
}

TEST(FullscreenKeys, AreF11AndAltEnterOnly) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        Uint8 repeat;
        bool toggles;
    } cases[] = {{SDLK_F11, KMOD_NONE, 0, true},    {SDLK_RETURN, KMOD_LALT, 0, true},
                 {SDLK_KP_ENTER, KMOD_RALT, 0, true}, {SDLK_RETURN, KMOD_NONE, 0, false},
                 {SDLK_F11, KMOD_NONE, 1, false},   {SDLK_F10, KMOD_NONE, 0, false}};
    // F11 toggles with no modifier, but not when repeat is 1, so holding the key down does not
    // flip the window back and forth. Enter, on the main block or the keypad, needs an Alt key,
    // left or right.
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        e.key.keysym.mod = c.mod;
        e.key.repeat = c.repeat;
        EXPECT_EQ(IsFullscreenToggle(e), c.toggles) << c.key << " " << c.mod;
    }
}

}  // namespace
}  // namespace gw
