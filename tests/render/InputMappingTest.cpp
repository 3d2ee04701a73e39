#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/sdl/SdlGamepads.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/render/Letterbox.h"

namespace gw {
namespace {

TEST(Letterbox, FitsTheCanvasWithBarsOnTheLongSide) {
    struct Case {
        int w, h;
        PixelRect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exactly 9:16
        {1080, 1000, {258, 0, 563, 1000}},  // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // tall: bars above and below
    };
    for (const Case& c : cases) {
        PixelRect r = LetterboxViewport(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WindowPointsMapToCanvasPixelsYUp) {
    // A 540x1200 window (bars of 120 points above and below), at 1x and at 2x density.
    for (int density : {1, 2}) {
        const glm::ivec2 window(540, 1200), drawable = window * density;
        EXPECT_EQ(WindowToCanvas({0, 1080}, window, drawable), glm::vec2(0, 0));
        EXPECT_EQ(WindowToCanvas({540, 120}, window, drawable), glm::vec2(1080, 1920));
        EXPECT_EQ(WindowToCanvas({270, 600}, window, drawable), glm::vec2(540, 960));
        EXPECT_GT(WindowToCanvas({270, 50}, window, drawable).y, 1920.0f);  // in the top bar
        // And back, for a page that asks where a widget shows.
        EXPECT_EQ(CanvasToWindow({0, 0}, window, drawable), glm::vec2(0, 1080));
        EXPECT_EQ(CanvasToWindow({1080, 1920}, window, drawable), glm::vec2(540, 120));
        EXPECT_EQ(CanvasToWindow({540, 960}, window, drawable), glm::vec2(270, 600));
    }
}

TEST(Letterbox, TheWholeDrawableInCanvasPixelsAndTheSceneFieldOfView) {
    // A 1920x1080 window: the column is 607.5 pixels wide, 1080 canvas pixels; the window
    // adds 656.25 window pixels, 1166 canvas pixels, on each side.
    const Rect wide = DrawableInCanvas(1920, 1080);
    EXPECT_NEAR(wide.min.y, 0.0f, 0.01f);
    EXPECT_NEAR(wide.max.y, 1920.0f, 0.01f);
    EXPECT_NEAR(wide.Center().x, 540.0f, 2.0f);
    EXPECT_NEAR(wide.Size().x, 1920.0f * 1920.0f / 1080.0f, 4.0f);
    const Rect exact = DrawableInCanvas(540, 960);
    EXPECT_EQ(exact.min, glm::vec2(0.0f));
    EXPECT_EQ(exact.max, glm::vec2(1080.0f, 1920.0f));
    // Wide windows keep the camera's vertical angle and see more beside it; tall ones
    // open it up so that the sides of the canvas stay in view.
    EXPECT_FLOAT_EQ(SceneFieldOfView(60.0f, 16.0f / 9.0f), 60.0f);
    EXPECT_FLOAT_EQ(SceneFieldOfView(60.0f, 9.0f / 16.0f), 60.0f);
    const float tall = SceneFieldOfView(60.0f, 9.0f / 20.0f);
    EXPECT_GT(tall, 60.0f);
    const float halfWidth = std::tan(glm::radians(tall) * 0.5f) * 9.0f / 20.0f;
    EXPECT_NEAR(halfWidth, std::tan(glm::radians(30.0f)) * 9.0f / 16.0f, 1e-5f);
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInput, MouseAndFirstTouchDriveTheOnePointer) {
    const glm::ivec2 window(540, 960);
    Input input;
    SdlInput sdl;
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), input, window, window);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 960));
    // The mouse events SDL makes up from touches are not a second pointer.
    EXPECT_FALSE(
        sdl.Handle(Mouse(SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID), input, window, window));
    sdl.Handle(Mouse(SDL_MOUSEMOTION, 0, 960), input, window, window);
    sdl.Handle(Mouse(SDL_MOUSEBUTTONUP, 0, 960), input, window, window);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(0, 0));

    // Touch: the first finger is the pointer, a second one is ignored.
    EXPECT_TRUE(sdl.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), input, window, window));
    EXPECT_FALSE(sdl.Handle(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), input, window, window));
    EXPECT_FALSE(sdl.Handle(Finger(SDL_FINGERMOTION, 2, 0.1f, 0.1f), input, window, window));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 1440));
    EXPECT_FALSE(sdl.Handle(Finger(SDL_FINGERUP, 2, 0.9f, 0.9f), input, window, window));
    EXPECT_TRUE(sdl.Handle(Finger(SDL_FINGERUP, 1, 1.0f, 0.25f), input, window, window));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(1080, 1440));
}

TEST(SdlInput, KeysMapToTheGamesKeys) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    const Case cases[] = {
        {SDLK_a, Key::A},         {SDLK_z, Key::Z},           {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},      {SDLK_F1, Key::F1},         {SDLK_F12, Key::F12},
        {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter},
        {SDLK_LEFT, Key::Left},   {SDLK_TAB, Key::Tab},       {SDLK_CAPSLOCK, Key::None}};
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << c.sdl;

    Input input;
    SdlInput sdl;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_f;
    sdl.Handle(e, input, {540, 960}, {540, 960});
    e.key.repeat = 1;  // held keys repeat: one press only
    EXPECT_FALSE(sdl.Handle(e, input, {540, 960}, {540, 960}));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyWentDown(Key::F));
}

// A controller made by SDL itself: plugged in, pressed, pushed and pulled out again.
TEST(SdlGamepads, AVirtualControllerPlaysAsKeysAndComesAndGoesWhileRunning) {
    SdlGamepads pads;
    Input input;
    auto pump = [&] {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) pads.Handle(e, input);
        input.BeginFrame();
    };
    pump();
    const size_t before = pads.Count();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    pump();
    EXPECT_EQ(pads.Count(), before + 1);

    struct Press {
        int button;
        Key key;
    } presses[] = {{SDL_CONTROLLER_BUTTON_A, Key::Enter},
                   {SDL_CONTROLLER_BUTTON_B, Key::Escape},
                   {SDL_CONTROLLER_BUTTON_START, Key::Pause},
                   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}};
    for (const Press& p : presses) {
        SDL_JoystickSetVirtualButton(joystick, p.button, 1);
        pump();
        EXPECT_TRUE(input.KeyWentDown(p.key)) << p.button;
        SDL_JoystickSetVirtualButton(joystick, p.button, 0);
        pump();
    }
    // The stick: one press per push, none while it stays out or drifts near the middle.
    auto stick = [&](Sint16 x) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        pump();
    };
    stick(30000);
    EXPECT_TRUE(input.KeyWentDown(Key::Right));
    stick(32000);
    EXPECT_FALSE(input.KeyWentDown(Key::Right));
    stick(5000);
    stick(-30000);
    EXPECT_TRUE(input.KeyWentDown(Key::Left));
    stick(-15000);  // not back to the middle yet
    stick(-30000);
    EXPECT_FALSE(input.KeyWentDown(Key::Left));

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(pads.Count(), before);
}

TEST(SdlInput, AWindowThatLosesTheFocusSaysSoForOneFrame) {
    Input input;
    SdlInput sdl;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_FALSE(sdl.Handle(e, input, {540, 960}, {540, 960}));
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(sdl.Handle(e, input, {540, 960}, {540, 960}));
    input.BeginFrame();
    EXPECT_TRUE(input.FocusWentAway());
    input.BeginFrame();
    EXPECT_FALSE(input.FocusWentAway());
}

}  // namespace
}  // namespace gw
