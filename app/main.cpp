#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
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
#include "engine/core/QuitRequest.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SqlitePrefStore.h"
#include "engine/platform/sdl/DesktopPlatform.h"
#include "game/content/GameScene.h"
#include "game/content/levels/LevelFiles.h"
#include "game/content/levels/LevelGuide.h"

namespace {

constexpr const char* kLogFileName = "gatewatch.log";

// The store, clock, ads, vibrator, links and sound of this run, installed for the game,
// and the run; they are closed again when it ends.
int RunOn(const gw::Options& options, const gw::PlatformConfig& config,
          const gw::ScriptSetup& setup) {
    gw::DesktopPlatform platform(config);
    if (int failed = platform.Start(); failed != 0) return failed;
    const std::string logFile = (std::filesystem::path(config.dataDir) / kLogFileName).string();
    if (!gw::OpenLogFile(logFile)) gw::LogAsProgram("cannot write the log file " + logFile);
    struct LogFileCloser {
        ~LogFileCloser() { gw::CloseLogFile(); }
    } closeLog;
    gw::StoreSetupKeys(setup);
    if (options.demo && !options.headless) return gw::RunDemoWindow(options, platform);
    return options.headless ? gw::RunHeadless(options, platform)
                            : gw::RunWindowed(options, platform);
}

// The box waits for the player's click; without a display it is only the line already said.
void ShowRefusal(const std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gatewatch", (why + ".").c_str(),
                                 nullptr) != 0)
        gw::LogAsProgram(std::string("the message box cannot be shown: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// "2027-01-04-101500", the local time of the reset, for the name of the kept save.
std::string ResetStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return stamp;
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
    // The terminal stays quiet but for headless and scripted runs, whose lines tests read:
    // the game's lines go to the log file in the data folder.
    gw::SetLogEcho(options.verbose || options.headless || !options.script.empty());
    if (options.checkContent && !options.daysFrom.empty())
        return gw::RunDailyCheck(std::cout, *gw::DateTime::ParseDate(options.daysFrom),
                                 *gw::DateTime::ParseDate(options.daysTo));
    if (options.levelGuide) {
        std::cout << LevelGuide();
        return 0;
    }
    if (!options.levelFile.empty()) {  // a file that cannot be played is one line, no run
        std::string error;
        const auto text = ReadLevelFileText(options.levelFile, error);
        const ReadLevel read = text ? ReadLevelRecord(*text, options.levelFile) : ReadLevel{};
        if (!text || !read.levels) {
            std::fprintf(stderr, "gatewatch: %s\n",
                         (text ? read.faults.front() : options.levelFile + ": " + error).c_str());
            return 1;
        }
    }
    if (!options.levelCode.empty()) {  // and so is a code that fails to decode or check
        std::string error;
        if (!LevelOfShareCode(options.levelCode, error)) {
            std::fprintf(stderr, "gatewatch: %s\n", error.c_str());
            return 1;
        }
    }
    if (options.checkContent && !options.checkFiles.empty())
        return gw::RunLevelFileCheck(std::cout, options.checkFiles);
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
    gw::PlatformConfig config;
    if (!gw::DesktopConfig(options, config)) return 2;
    // Without a display a window run ends before it makes its data folder or its store.
    if (!options.headless)
        if (const std::string missing = gw::MissingDisplay(); !missing.empty()) {
            gw::LogAsProgram(missing + "; run without a window with --headless");
            return 1;
        }
    const int result = RunOn(options, config, setup);
    // A player who started the game from a menu sees no terminal: a start the game refused
    // (its store, its window, its GL) is said in a message box too.
    if (result == 1 && gw::TellsRefusalInABox(options)) ShowRefusal(gw::LastProgramLine());
    if (!gw::ResetRequested()) return result;
    // The player reset the progress: the store is closed by now, so its file goes aside
    // whole, and the game starts again as it was started, from nothing.
    const std::string kept = gw::MoveAsideDated(
        (std::filesystem::path(config.dataDir) / gw::SqlitePrefStore::kFileName).string(),
        ResetStamp());
    if (kept.empty()) {
        gw::LogAsProgram("the save could not be put aside; the progress stays as it was");
        return 1;
    }
    gw::LogAsProgram("the progress was reset; the old save is kept as " + kept);
    if (!IsPlayersOwnRun(options)) return result;
    execv("/proc/self/exe", argv);
    gw::LogAsProgram("start the game again for a fresh start");
    return result;
}
