// The game in a web page: the browser's animation frames drive the same fixed 1/60 s
// steps as the desktop window (real time is paid out in whole steps, with the same cap on
// catching up), and each animation frame that stepped draws the latest state once.
//
// The page (web/index.html) may ask the running game a few questions, for its own test:
// gw_query() answers the game state, level, coins and frame count; gw_widget(name) says
// whether a widget is shown and where its centre is on the page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/FrameStep.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/input/web/WebInput.h"
#include "engine/platform/web/Page.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/render/DrawServices.h"
#include "engine/render/Font.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Portraits.h"
#include "engine/render/ScreenGrab.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/web/WebCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PaintedSprite.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PauseMenu.h"
#include "game/economy/CoinManager.h"
#include "game/services/HouseAds.h"
#include "game/services/SettingsBoardUI.h"

namespace gw {
namespace {

// The page keeps its store under this localStorage key (stored data relies on it); files
// the game writes (screenshots, before they are offered as downloads) live in this folder
// of the page's memory for as long as the page is open.
const WebPlatformConfig kPage{"gatewatch.prefs", "/gatewatch", MakeHouseAds};

// Everything a running page holds; made once and kept until the page closes.
struct WebGame {
    WebPlatform platform{kPage};
    WebCanvas canvas;
    GlRenderer renderer;
    FramePacer pacer;
    double lastFrameMs = 0.0;
    bool shownFirst = false;
    // Screenshots the game asks for, offered as downloads once the frame is drawn. The file
    // is also kept in the page's own file system, where the game counts what it has taken.
    FrameShots screen{[this] { return canvas.DrawableSize(); },
                      [](const std::string& path, const std::vector<uint8_t>& png) {
                          OfferDownload(path.substr(path.find_last_of('/') + 1), "image/png", png);
                      }};
    DrawServices drawServices{renderer.Portraits(), screen};
    std::unique_ptr<GameRun> run;  // once the page can draw
    std::unique_ptr<WebInput> input;
};

WebGame* game = nullptr;

// "?dev" in the page's address answers the developer keys, as --dev does on the desktop.
EM_JS(int, PageAsksForDeveloperKeys, (),
      { return new URLSearchParams(location.search).has("dev") ? 1 : 0; });

// "#level=CODE" in the page's address plays that share code at once. The code is the
// player's outside input: it only ever reaches the code reader, and the text is handed
// over as given (a malformed escape in it is kept as it stands).
EM_JS(char*, SharedCodeInAddress, (), {
    const match = /(?:^#|&)level=([^&]*)/.exec(location.hash);
    let code = match ? match[1] : "";
    try {
        code = decodeURIComponent(code);
    } catch (error) {
    }
    const size = lengthBytesUTF8(code) + 1;
    const copy = _malloc(size);
    stringToUTF8(code, copy, size);
    return copy;
});

std::string ShareCodeOfPage() {
    char* text = SharedCodeInAddress();
    std::string code = text ? text : "";
    std::free(text);
    return code;
}

EM_JS(void, ReportFirstFrame, (), {
    if (typeof gatewatchFirstFrame === "function") gatewatchFirstFrame();
});

void Frame(WebGame& g) {
    const double now = emscripten_get_now();
    const int steps =
        StepFrame(*g.run, g.pacer, (now - g.lastFrameMs) / 1000.0, g.canvas.DrawableSize());
    g.lastFrameMs = now;
    if (steps == 0 && g.shownFirst) return;
    g.canvas.FollowPageSize();
    Present(g.run->GetScene(), g.renderer, g.canvas.DrawableSize(), g.screen);
    if (!g.shownFirst) {
        g.shownFirst = true;
        ReportFirstFrame();
        g.run->FirstFrameShown();
    }
}

void OnAnimationFrame(void* g) {
    Frame(*static_cast<WebGame*>(g));
}

// The answers the page's questions are given in (JSON, in one reused buffer).
std::string answer;

int Start() {
    SetProgramName("gatewatch");
    auto g = std::make_unique<WebGame>();
    std::string error;
    if (!g->canvas.Open(error)) {
        ShowPageNotice("This browser cannot show Gatewatch, because " + error + ".");
        return 1;
    }
    if (!g->renderer.Init(error)) {
        ShowPageNotice("This browser cannot show Gatewatch: " + error);
        return 1;
    }
    g->renderer.SetMultisamples(0);  // the canvas is multisampled already (WebCanvas)
    Fonts::Instance().Preload();
    // One thread: pictures are painted when they are first drawn, not all before the menu.
    SetPainting(Painting::Later);
    UseBakedSprites(settings::kBakedSprites);
    // The desktop's defaults (its seed, so both play the same queues).
    Options options;
    options.dev = PageAsksForDeveloperKeys() != 0;
    // A code that fails to decode or check is its one sentence; the game starts as usual.
    options.levelCode = ShareCodeOfPage();
    if (!options.levelCode.empty()) {
        std::string codeError;
        if (!LevelOfShareCode(options.levelCode, codeError)) {
            ShowPageNotice(codeError);
            options.levelCode.clear();
        }
    }
    PauseMenu::canQuit = false;  // a page is left by closing its tab
    SettingsBoardUI::windowRows = false;
    g->run = std::make_unique<GameRun>(options, &g->platform);
    g->input = std::make_unique<WebInput>(g->canvas, g->run->GetScene().input);
    g->lastFrameMs = emscripten_get_now();
    game = g.release();  // lives as long as the page
    emscripten_set_main_loop_arg(OnAnimationFrame, game, 0, 0);
    return 0;
}

}  // namespace
}  // namespace gw

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* gw_query() {
    using namespace gw;
    if (!game) return "{}";
    answer = std::string("{\"state\":\"") + GameStateName(GameManager::gameState) +
             "\",\"level\":" + std::to_string(LevelManager::curLevelNum) + ",\"coins\":\"" +
             CoinManager::coin().ToString() +
             "\",\"frames\":" + std::to_string(game->run->GetScene().time.frameCount) + "}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gw_widget(const char* name) {
    using namespace gw;
    SceneObject* o = game ? game->run->GetScene().FindAny(name) : nullptr;
    auto* rect = o ? o->Get<RectTransform>() : nullptr;
    if (!rect) return "{\"found\":false}";
    const glm::vec2 at = CanvasToWindow(rect->ScreenRect().Center(), game->canvas.WindowSize(),
                                        game->canvas.DrawableSize());
    char text[128];
    std::snprintf(text, sizeof text, "{\"found\":true,\"shown\":%s,\"x\":%.1f,\"y\":%.1f}",
                  o->ActiveInHierarchy() ? "true" : "false", at.x, at.y);
    answer = text;
    return answer.c_str();
}

}  // extern "C"

int main() {
    return gw::Start();
}
