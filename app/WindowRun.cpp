// The windowed frame loop: the game steps at a fixed 1/60 s whatever the display does
// (real time is accumulated and paid out in whole steps, with a cap on catching up),
// and each display frame draws the latest state once.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include "BuildSettings.h"
#include "app/DemoScene.h"
#include "app/FrameStep.h"
#include "app/GameRun.h"
#include "app/Runs.h"
#include "app/ScriptRunner.h"
#include "app/WindowPlacement.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/QuitRequest.h"
#include "engine/input/sdl/SdlGamepads.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/SqlitePrefStore.h"
#include "engine/render/DrawServices.h"
#include "engine/render/Font.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Portraits.h"
#include "engine/render/ScreenGrab.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/sdl/DisplayLoss.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/GameScene.h"
#include "game/economy/CoinManager.h"
#include "game/services/GameSettings.h"

namespace gw {
namespace {

int Refuse(const std::string& what) {
    Log("gatewatch: " + what + "; run without a window with --headless");
    return 1;
}

class FrameLoop {
public:
    FrameLoop(const Options& options, SdlWindow& window, GlRenderer& renderer, GameRun& run,
              FrameShots& screen)
        : options_(options),
          window_(window),
          renderer_(renderer),
          run_(run),
          scene_(run.GetScene()),
          screen_(screen) {}

    // `firstStepTaken`: the run's first step was taken while the window opened, so the
    // first frame draws it without stepping again.
    int Run(bool firstStepTaken) {
        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        FramePacer pacer;
        if (firstStepTaken) pacer.Stepped();
        bool redraw = true;
        while (running_) {
            redraw |= PumpEvents();
            if (!running_) break;
            const Uint64 now = SDL_GetPerformanceCounter();
            const double elapsed = static_cast<double>(now - last) / frequency;
            last = now;
            FollowFullscreenSetting();
            const int steps = StepFrame(run_, pacer, elapsed, window_.DrawableSize(),
                                        [this] { return MustDrawNow(); });
            if (steps > 0 || redraw || MustDrawNow()) {
                if (!minimized_) DrawFrame();
                redraw = false;
            }
            if (Finished() || QuitRequested()) break;
            // Nothing new to show until the next step is due: give the time back.
            const double wait = pacer.UntilNextStep();
            if (wait > 0.0 && (minimized_ || !window_.Vsync() || steps == 0))
                SDL_Delay(static_cast<Uint32>(wait * 1000.0 * 0.9));
        }
        if (resized_) RememberWindowSize(windowedSize_);
        return 0;
    }

private:
    // The settings board or F11 changed the fullscreen setting: the window follows it.
    void FollowFullscreenSetting() {
        if (GameSettings::Changes() == settingsSeen_) return;
        settingsSeen_ = GameSettings::Changes();
        if (GameSettings::Fullscreen() != window_.IsFullscreen())
            window_.SetFullscreen(GameSettings::Fullscreen());
    }

    bool PumpEvents() {
        bool redraw = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running_ = false;
            if (IsFullscreenToggle(e)) {  // the window's own key, never the game's Enter
                Guarded("switching fullscreen",
                        [&] { GameSettings::SetFullscreen(!window_.IsFullscreen()); });
                continue;
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                !window_.IsFullscreen()) {
                windowedSize_ = window_.WindowSize();  // stored once, when the window closes
                resized_ = true;
            }
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimized_ = false;
                        redraw = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        redraw = true;
                        break;
                    default:
                        break;  // losing focus changes nothing: time keeps running
                }
            }
            if (pads_.Handle(e, scene_.input)) continue;
            input_.Handle(e, scene_.input, window_.WindowSize(), window_.DrawableSize());
        }
        return redraw;
    }

    bool ScreenshotDue() const {
        return options_.screenshotFrame >= 0 && !screenshotTaken_ &&
               scene_.time.frameCount == options_.screenshotFrame;
    }
    bool FramesDone() const {
        return options_.frames && scene_.time.frameCount >= *options_.frames;
    }
    // The frame that the screenshot or the last frame asks for is drawn before stepping on.
    bool MustDrawNow() const { return ScreenshotDue() || FramesDone(); }
    // A minimised window shows nothing, so it does not wait for the last frame to be drawn.
    bool Finished() const { return FramesDone() && (drewLast_ || minimized_); }

    void DrawFrame() {
        if (ScreenshotDue()) {
            screenshotTaken_ = true;
            screen_.CaptureAtEndOfFrame(options_.screenshotFile);
        }
        Present(scene_, renderer_, window_.DrawableSize(), screen_);
        window_.Swap();
        drewLast_ = FramesDone();
        if (!shownFirst_) ReportFirstFrame();
    }

    // Start-up benchmarks pass a pipe in GATEWATCH_FIRST_FRAME_FD and time its first byte.
    void ReportFirstFrame() {
        shownFirst_ = true;
        run_.FirstFrameShown();
        const char* fd = std::getenv("GATEWATCH_FIRST_FRAME_FD");
        if (fd && *fd && write(std::atoi(fd), "1", 1) < 0)
            Log("gatewatch: the first frame could not be reported");
    }

    const Options& options_;
    SdlWindow& window_;
    GlRenderer& renderer_;
    GameRun& run_;
    Scene& scene_;
    FrameShots& screen_;
    SdlInput input_;
    SdlGamepads pads_;
    bool running_ = true;
    bool minimized_ = false;
    int settingsSeen_ = GameSettings::Changes();
    bool resized_ = false;
    glm::ivec2 windowedSize_{0};
    bool screenshotTaken_ = false;
    bool drewLast_ = false;
    bool shownFirst_ = false;
};

// A scenario script in the window: the script sets the pace, frames are drawn only for
// its screenshots, so a script runs as fast as it does headless.
int RunScriptInWindow(const Options& options, SdlWindow& window, GlRenderer& renderer, GameRun& run,
                      FrameShots& screen) {
    Scene& scene = run.GetScene();
    FitUiToDrawable(scene, window.DrawableSize());
    run.SetAfterStep([&] {
        SDL_PumpEvents();  // keeps the window answering; the script is the only input
        // A picture the game asked for (the S key) needs this frame drawn.
        if (!screen.HasPending()) return;
        Present(scene, renderer, window.DrawableSize(), screen);
        window.Swap();
    });
    ScriptQueries queries = GameScriptQueries();
    queries.screenshot = [&](const std::string& path) {
        screen.CaptureAtEndOfFrame(path);
        const bool written = Present(scene, renderer, window.DrawableSize(), screen);
        window.Swap();
        return written;
    };
    return RunScript(run, options.script, queries);
}

// Whether the frame loop takes a step before it draws its first frame: not for a script,
// which paces its own steps, nor when that first frame is itself the one asked for (its
// screenshot, or a run of no frames).
bool StepsBeforeFirstFrame(const Options& o) {
    return o.script.empty() && o.screenshotFrame != 0 && !(o.frames && *o.frames == 0);
}

// Threads that paint the content's pictures while the scene is built and the first frame
// drawn; the renderer waits only for those it draws before they are done.
int PainterThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

int RunWindow(const Options& options, Platform& platform, const GameRun::Builder& build) {
    SetPainting(Painting::Later);
    UseBakedSprites(settings::kBakedSprites);
    SpritePainters painters(PainterThreads());
    SdlWindow window;
    GlRenderer renderer;  // asked for portraits while the scene is built; draws once GL is up
    FrameShots screen([&window] { return window.DrawableSize(); });
    const DrawServices drawServices(renderer.Portraits(), screen);
    std::string error;
    if (!window.Connect(error)) return Refuse(error);
    // Once there is a display, the fonts and the scene are made, and the scene's first
    // step taken, on a thread of their own while the window and GL start, which keep the
    // main thread busy in the system's libraries; the scene touches neither the window nor
    // GL until it is drawn, and nothing in the first step answers input or feeds the sound
    // device (it opens after the first frame). Waited for on every way out.
    const bool stepAhead = StepsBeforeFirstFrame(options);
    // Read before the scene is built on its own thread: the store is the main thread's.
    const glm::ivec2 size = StartWindowSize(options);
    const bool fullscreen = options.fullscreen || GameSettings::Fullscreen();
    std::future<std::unique_ptr<GameRun>> building = std::async(std::launch::async, [&] {
        Guarded("loading the fonts", [] { Fonts::Instance().Preload(); });
        auto run = std::make_unique<GameRun>(options, &platform, build);
        if (stepAhead) run->Step();
        return run;
    });
    if (!window.Open({"Gatewatch", size.x, size.y, fullscreen, true}, error)) return Refuse(error);
    // What was set is saved already; coins still in the air are paid before the end, and
    // what the disk refused earlier is tried once more.
    EndWhenTheDisplayGoes([] {
        CoinManager::PayAllOwed();
        if (auto* store = dynamic_cast<SqlitePrefStore*>(&Prefs()))
            store->Tick(SqlitePrefStore::kRetrySeconds);
    });
    if (!renderer.Init(error)) return Refuse("OpenGL 3.3 cannot draw the game: " + error);
    const std::unique_ptr<GameRun> built = building.get();
    GameRun& run = *built;
    if (!options.script.empty()) {
        // A script draws only its pictures: its sound may start at once.
        run.FirstFrameShown();
        return RunScriptInWindow(options, window, renderer, run, screen);
    }
    return FrameLoop(options, window, renderer, run, screen).Run(stepAhead);
}

}  // namespace

std::string MissingDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string asked = driver ? driver : "";
    if (!asked.empty() && asked != "x11" && asked != "wayland") return "";  // its own way
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return "";
    return "no display to open a window on (DISPLAY is not set)";
}

int RunWindowed(const Options& options, Platform& platform) {
    return RunWindow(options, platform, GameSceneFor(options));
}

int RunDemoWindow(const Options& options, Platform& platform) {
    return RunWindow(options, platform, [](Scene& scene) { BuildDemoScene(scene); });
}

}  // namespace gw
