#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CheckContent.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/Runs.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/sdl/DesktopPlatform.h"

namespace {

// Only the player's own game in a window keeps the save in the default data folder; a
// headless or scripted run, the renderer's demo and a screenshot run play elsewhere.
bool IsPlayersOwnRun(const gw::Options& options) {
    return !options.headless && options.script.empty() && !options.demo &&
           options.screenshotFrame < 0;
}

}  // namespace

int main(int argc, char** argv) {
    gw::SetProgramName("gatewatch");
    std::vector<std::string> args(argv + 1, argv + argc);
    gw::ParseResult parsed = gw::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\ngatewatch: %s\n", gw::UsageLine().c_str(), parsed.error.c_str());
        return 2;
    }
    gw::Options options = parsed.options;
    if (options.help) {
        std::fputs(gw::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("gatewatch %s\n", gw::settings::kVersion);
        return 0;
    }
    if (options.checkContent) return gw::RunContentCheck(std::cout);
    if (options.prefs) return gw::RunPrefsCommand(options);
    // A script may fix the clock and the store it starts from.
    gw::ScriptSetup setup;
    if (!options.script.empty()) {
        std::string error;
        if (!gw::ReadScriptSetup(options.script, setup, error)) {
            std::fprintf(stderr, "gatewatch: %s\n", error.c_str());
            return 1;
        }
        if (!setup.now.empty()) options.now = setup.now;
    }
    // Made before the platform, so that it is removed after the store has been closed.
    std::optional<gw::ThrowawayFolder> throwaway;
    if (options.dataDir.empty() && !IsPlayersOwnRun(options)) {
        throwaway.emplace();
        if (throwaway->Path().empty()) {
            gw::LogAsProgram("cannot make a temporary data folder; name one with --data-dir DIR");
            return 1;
        }
        options.dataDir = throwaway->Path();
        gw::LogAsProgram(
            "this run plays in a fresh temporary data folder, removed when it ends; the save "
            "is not touched (--data-dir DIR plays in that folder)");
    }
    // The store, clock, ads, vibrator, links and sound of this run, installed for the game.
    gw::PlatformConfig config;
    if (!gw::DesktopConfig(options, config)) return 2;
    gw::DesktopPlatform platform(config);
    if (int failed = platform.Start(); failed != 0) return failed;
    gw::StoreSetupKeys(setup);
    if (options.demo && !options.headless) return gw::RunDemoWindow(options, platform);
    return options.headless ? gw::RunHeadless(options, platform)
                            : gw::RunWindowed(options, platform);
}
