// The demo scene drawn for real: gatewatch --demo under a virtual X display with Mesa's
// software renderer, checked by a few pixels of its screenshot. Skipped where no X
// server can be started or no OpenGL 3.3 context can be made.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace gw {
namespace {

constexpr int kFrame = 30;

bool HaveVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") ==
           0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // A canvas point (y up) to the picture's pixel (row 0 at the top).
    glm::ivec3 At(glm::vec2 canvas) const {
        int x = std::clamp(static_cast<int>(canvas.x * width / kReferenceCanvas.x), 0, width - 1);
        int y = std::clamp(
            static_cast<int>((kReferenceCanvas.y - canvas.y) * height / kReferenceCanvas.y), 0,
            height - 1);
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

bool Near(glm::ivec3 a, glm::vec4 b, int tolerance) {
    glm::ivec3 expected(glm::round(glm::vec3(b) * 255.0f));
    glm::ivec3 d = glm::abs(a - expected);
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

// Runs the game (or with --demo the demo) in a window of this size and loads its
// screenshot of frame kFrame; empty with a reason to skip or to fail.
Picture RunWindowed(const std::string& name, const std::string& args, const std::string& size,
                    std::string& skip, std::string& failure, int frame = kFrame) {
    Picture picture;
    if (!HaveVirtualDisplay()) {
        skip = "xvfb-run or Xvfb is not installed";
        return picture;
    }
    const std::string dir = std::string(GW_TEST_BINARY_DIR) + "/render-" + name;
    mkdir(dir.c_str(), 0755);
    const std::string png = dir + "/shot.png", log = dir + "/log.txt";
    std::remove(png.c_str());
    const std::string command = "xvfb-run -a -s '-screen 0 1920x1920x24' '" +
                                std::string(GW_GATEWATCH) + "' " + args + " --size " + size +
                                " --data-dir '" + dir + "/data' --screenshot '" + png + "@" +
                                std::to_string(frame) + "' --frames " +
                                std::to_string(frame + 1) + " >'" + log + "' 2>&1";
    int status = 0;
    std::string output;
    // Virtual servers started at the same time by other tests may race for a display
    // number; a second try gets another one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        status = std::system(command.c_str());
        output = ReadFile(log);
        if (output.find("xvfb-run:") == std::string::npos) break;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // No context (or no server) on this machine is not a fault of the game.
        if (output.find("OpenGL") != std::string::npos ||
            output.find("display") != std::string::npos ||
            output.find("xvfb-run") != std::string::npos ||
            output.find("Xvfb") != std::string::npos)
            skip = "no virtual display with OpenGL 3.3 here: " + output;
        else
            failure = "gatewatch " + args + " failed: " + output;
        return picture;
    }
    int channels = 0;
    uint8_t* data = stbi_load(png.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data) {
        failure = "no screenshot was written: " + output;
        return picture;
    }
    picture.rgba.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

// One run of the demo serves every check: starting a display server is the slow part.
TEST(WindowedDemo, ScreenshotShowsBlendingTextAndTheFilledBar) {
    std::string skip, failure;
    const Picture picture = RunWindowed("demo", "--demo", "540x960", skip, failure);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(failure.empty()) << failure;
    // The canvas area at the window's size.
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);

    {
        SCOPED_TRACE("the fading material shows the ball through it");
        Scene scene;
        BuildDemoScene(scene);
        Camera* camera = FindMainCamera(scene);
        ASSERT_NE(camera, nullptr);
        glm::vec4 clip = MakeCameraView(*camera, 9.0f / 16.0f).ViewProjection() *
                         glm::vec4(demo::kFadeProbe, 1.0f);
        glm::vec2 canvas = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * kReferenceCanvas;
        glm::ivec3 through = picture.At(canvas);
        // Red from the ball and blue from the box: neither alone.
        EXPECT_GT(through.r, 60) << through.r << "," << through.g << "," << through.b;
        EXPECT_GT(through.b, 60) << through.r << "," << through.g << "," << through.b;
        EXPECT_LT(through.g, through.b);
        // Beside the ball the box shows the light ground or sky through it: bright, bluish.
        glm::ivec3 beside = picture.At(canvas + glm::vec2(230.0f, 0.0f));
        EXPECT_GT(beside.b, 150) << beside.r << "," << beside.g << "," << beside.b;
        EXPECT_GT(beside.g, 120) << beside.r << "," << beside.g << "," << beside.b;
    }
    {
        SCOPED_TRACE("text is drawn on its panel");
        const Rect& r = demo::kTextRect;
        int ink = 0, panel = 0;
        for (float y = r.min.y; y < r.max.y; y += 2.0f)
            for (float x = r.min.x; x < r.max.x; x += 2.0f) {
                glm::ivec3 p = picture.At({x, y});
                ink += Near(p, demo::kTextColor, 40);
                panel += Near(p, demo::kPanelColor, 6);
            }
        // Letters cover a fair share of the block, and the panel shows between them.
        EXPECT_GT(ink, 300);
        EXPECT_GT(panel, ink);
    }
    {
        SCOPED_TRACE("the bar fills to its amount");
        const Rect& b = demo::kBarRect;
        const float y = b.Center().y;
        const auto at = [&](float share) { return picture.At({b.min.x + b.Size().x * share, y}); };
        EXPECT_GT(at(demo::kBarFill - 0.05f).g, 150);
        EXPECT_LT(at(demo::kBarFill + 0.05f).g, 120);
        float edge = 0.0f;  // where the green ends
        for (float share = 0.1f; share < 0.95f; share += 0.005f)
            if (at(share).g > 150) edge = share;
        EXPECT_NEAR(edge, demo::kBarFill, 0.02f);
    }
}

// A landscape window shows the scene beside the portrait column, not bars, and the
// screenshot is the whole window.
TEST(WindowedGame, LandscapeWindowIsAllGame) {
    std::string skip, failure;
    const Picture picture = RunWindowed("landscape", "", "1920x1080", skip, failure);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(picture.width, 1920);
    EXPECT_EQ(picture.height, 1080);
    // The column is 608 pixels wide in the middle; look at a strip on each side of it.
    for (const auto& [from, to] : {std::pair{20, 600}, std::pair{1320, 1900}}) {
        glm::ivec3 lo(255), hi(0);
        for (int y = 10; y < picture.height; y += 17)
            for (int x = from; x < to; x += 13) {
                const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
                const glm::ivec3 c(p[0], p[1], p[2]);
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
        const glm::ivec3 spread = hi - lo;
        EXPECT_GT(std::max({spread.r, spread.g, spread.b}), 60)
            << "the side from x " << from << " is one flat colour";
    }
}

// In a window the terminal stays quiet: the game's lines go to the log file in the data
// folder, and to the terminal as well with --verbose.
TEST(WindowedGame, TheGamesLinesGoToItsLogFileAndToTheTerminalOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        const std::string name = verbose ? "log-verbose" : "log-quiet";
        const std::string dir = std::string(GW_TEST_BINARY_DIR) + "/render-" + name;
        std::remove((dir + "/data/gatewatch.log").c_str());
        std::string skip, failure;
        RunWindowed(name, verbose ? "--verbose" : "", "270x480", skip, failure, 3);
        if (!skip.empty()) GTEST_SKIP() << skip;
        ASSERT_TRUE(failure.empty()) << failure;
        const std::string terminal = ReadFile(dir + "/log.txt");
        const std::string file = ReadFile(dir + "/data/gatewatch.log");
        EXPECT_NE(file.find("AudioManager:PlayBgm"), std::string::npos) << file;
        EXPECT_EQ(terminal.find("AudioManager:PlayBgm") != std::string::npos, verbose) << terminal;
    }
}

// The game starts its first step while the window opens; a picture asked of the frame
// before that step is still taken.
TEST(WindowedGame, TheFrameBeforeTheFirstStepCanBePictured) {
    std::string skip, failure;
    const Picture picture = RunWindowed("frame0", "", "270x480", skip, failure, 0);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(picture.width, 270);
    EXPECT_EQ(picture.height, 480);
}

TEST(WindowedRun, WithoutWhatAWindowNeedsItSaysHowToRunHeadless) {
    struct Case {
        std::string name;
        std::string prefix;   // how the program is started
        std::string missing;  // what the one line must name
        bool needsVirtualDisplay;
    };
    const std::vector<Case> cases = {
        {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ", "display", false},
        // SDL's own choice without a display is to draw off screen, where nobody sees it.
        {"no display, no driver asked for", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ",
         "no display", false},
        {"no OpenGL 3.3", "MESA_GL_VERSION_OVERRIDE=3.0 xvfb-run -a -s '-screen 0 640x480x24' ",
         "OpenGL 3.3", true},
    };
    const std::string dir = std::string(GW_TEST_BINARY_DIR) + "/render-nowindow";
    mkdir(dir.c_str(), 0755);
    std::filesystem::remove_all(dir + "/data");
    for (const Case& c : cases) {
        if (c.needsVirtualDisplay && !HaveVirtualDisplay()) continue;
        const std::string log = dir + "/log.txt";
        const std::string command = c.prefix + "'" + std::string(GW_GATEWATCH) +
                                    "' --demo --data-dir '" + dir + "/data' --frames 1 >'" + log +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        const std::string output = ReadFile(log);
        // Two virtual servers started at once may race for a display number.
        if (c.needsVirtualDisplay && output.find("xvfb-run:") != std::string::npos) continue;
        ASSERT_TRUE(WIFEXITED(status)) << c.name;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.name;
        EXPECT_NE(output.find("--headless"), std::string::npos) << c.name << ": " << output;
        EXPECT_NE(output.find(c.missing), std::string::npos) << c.name << ": " << output;
        // Without a display the run makes nothing at all.
        if (!c.needsVirtualDisplay) {
            EXPECT_FALSE(std::filesystem::exists(dir + "/data")) << c.name;
        }
        std::filesystem::remove_all(dir + "/data");
    }
}

}  // namespace
}  // namespace gw
