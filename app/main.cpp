#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CheckContent.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/Runs.h"
#include "engine/platform/Log.h"
#include "engine/platform/sdl/DesktopPlatform.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    gw::ParseResult parsed = gw::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\ngatewatch: %s\n", gw::UsageLine(), parsed.error.c_str());
        return 2;
    }
    const gw::Options& options = parsed.options;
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
    // The store, clock, ads, vibrator, links and sound of this run, installed for the game.
    gw::DesktopPlatform platform(
        {options.headless, gw::ResolveDataDir(options), options.now, options.ads});
    if (int failed = platform.Start(); failed != 0) return failed;
    if (options.demo && !options.headless) return gw::RunDemoWindow(options);
    return options.headless ? gw::RunHeadless(options) : gw::RunWindowed(options);
}
