#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CheckContent.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/Runs.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/DesktopPlatform.h"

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
