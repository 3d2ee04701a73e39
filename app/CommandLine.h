// The command line of gatewatch.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gw {

struct PlatformConfig;

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the default folder
    std::optional<long long> frames;
    std::string script;
    bool autoplay = false;
    double accuracy = 1.0;
    unsigned long long seed = 1;
    std::optional<int> levels;
    bool shop = false;  // the bot buys upgrades after each pass
    std::string now;    // "yyyy-MM-dd HH:mm:ss", empty for the real clock
    std::string ads;    // house, instant or off; empty for the default of the mode
    int width = 540, height = 960;
    bool sizeGiven = false;  // --size was on the line: it wins over the remembered size
    bool fullscreen = false;
    std::string screenshotFile;
    long long screenshotFrame = -1;
    bool prefs = false;
    bool dev = false;
    bool verbose = false;  // the game's log lines on stderr as well as in the data folder
    bool checkContent = false;
    bool levelGuide = false;
    std::vector<std::string> checkFiles;  // level files after --check-content
    std::string levelFile;                // --level: the level file to play at once
    std::string levelCode;                // --level: or the share code, when it is no file
    std::string daysFrom, daysTo;         // --days: the daily shifts to check, "yyyy-MM-dd"
    bool demo = false;                    // the renderer's demo scene instead of the game
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageLine();
std::string HelpText();

// Only the player's own game in a window keeps the save in the default data folder; a
// headless or scripted run, the renderer's demo and a screenshot run play elsewhere.
bool IsPlayersOwnRun(const Options& options);
// Whether a refused start is also said in a message box, which waits for the player: only
// in the player's own run, never in one that runs unattended for a set number of frames.
bool TellsRefusalInABox(const Options& options);

// The data folder: --data-dir, else $XDG_DATA_HOME/gatewatch, else ~/.local/share/gatewatch.
std::string ResolveDataDir(const Options& options);

// The desktop platform's settings for these options (the window plays house ads unless
// told otherwise; headless, a video is granted at once). False after one line in the log
// when --now is no real date and time.
bool DesktopConfig(const Options& options, PlatformConfig& config);

}  // namespace gw
