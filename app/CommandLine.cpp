/*
 * Turns the command line into Options, and Options into the platform's configuration. One table of
 * rows drives the parser, the usage line and the help text, so an option is added in one place,
 * but the order of the rows carries meaning for both texts. ParseCommandLine stops at the first
 * bad argument and looks for conflicting options only once all arguments are read. DesktopConfig
 * comes afterwards: it finds the data directory, checks that the start time is a real one and
 * picks the ads mode.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/DesktopPlatform.h"
#include "game/content/levels/ShareCodes.h"
#include "game/services/HouseAds.h"

namespace gw {
namespace {

// The whole text must be the number: for "12x" from_chars stops at the x, ptr differs from end and
// the result is false. Leading spaces and a plus sign are refused, and a value too large for T
// comes back as an error. out may already be written when the answer is false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// strtod is looser than from_chars: it skips leading spaces and takes forms such as "1e-1" and
// "nan". The caller has to check the range.
bool ParseFraction(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// Splits at the first x, so "540x960" gives 540 and 960, while a second x lands in the height and
// makes it fail. Either side being empty fails too.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) &&
           ParseNumber(text.substr(x + 1), h) && w >= 90 && h >= 160 && w <= 16384 && h <= 16384;
}

bool ParseScreenshot(const std::string& text, std::string& file, long long& frame) {
    size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    file = text.substr(0, at);
    return ParseNumber(text.substr(at + 1), frame) && frame >= 0;
}

bool LooksLikeDateTime(const std::string& t) {
    // yyyy-MM-dd HH:mm:ss; the clock checks the values themselves.
    static const std::string shape = "dddd-dd-dd dd:dd:dd";
    // Equal lengths are what keep shape[i] in bounds below.
    if (t.size() != shape.size()) return false;
    // A d in the shape stands for any digit, and other characters must match exactly, so month 13
    // still passes here. The cast matters because isdigit is undefined for negative char values.
    for (size_t i = 0; i < t.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(t[i])) : t[i] != shape[i])
            return false;
    return true;
}

// Options that cannot run together, and why: one of them would be dropped silently.
struct Conflict {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*both)(const Options&);
    const char* reason;
};
// The order decides which reason is shown when several apply: --headless, --script and
// --screenshot together give the first row's text. A negative screenshotFrame means that no
// screenshot was asked for.
const Conflict kConflicts[] = {
    {[](const Options& o) { return o.headless && o.screenshotFrame >= 0; },
     "--screenshot needs a window: it cannot be used with --headless"},
    {[](const Options& o) { return !o.script.empty() && o.autoplay; },
     "--script and --autoplay cannot run together: the script plays, or the bot does"},
    {[](const Options& o) { return o.autoplay && !o.headless; },
     "--autoplay plays without a window: add --headless"},
    {[](const Options& o) { return !o.daysFrom.empty() && !o.checkFiles.empty(); },
     "--days and level files cannot be checked together: check one or the other"},
    {[](const Options& o) { return (!o.levelFile.empty() || !o.levelCode.empty()) && o.autoplay; },
     "--level and --autoplay cannot run together: the bot plays the levels of the save"},
    {[](const Options& o) { return !o.daysFrom.empty() && !o.checkContent; },
     "--days names the daily shifts that --check-content checks: add --check-content"},
    {[](const Options& o) { return !o.script.empty() && o.screenshotFrame >= 0; },
     "--screenshot cannot be used with --script: write a screenshot line in the script"},
};

// An empty string means no conflict, which ParseCommandLine passes on as no error.
std::string FirstConflict(const Options& o) {
    for (const Conflict& c : kConflicts)
        if (c.both(o)) return c.reason;
    return {};
}

// "--script --headless" forgot the script's name: an option is never taken as a value.
bool IsOptionName(const std::string& text) {
    // Only a double dash followed by more text counts, so "-3" still reaches the value's reader,
    // which can then call it a bad value.
    return text.size() > 2 && text.compare(0, 2, "--") == 0;
}

// Every option is one row: its name, what its value is called in the usage line and in the
// help, its help text, and what it sets. A value's reader answers false for a bad value.
struct OptionRow {
    const char* name;
    // This field also decides the parsing: a row with a value name consumes the next argument, a
    // row without one does not.
    const char* usageValue;  // nullptr for a flag
    const char* helpValue;
    const char* help;  // nullptr: the row shares the help line of the row before it
    // UsageLine gathers these rows only while they directly follow the row that opens the
    // brackets, so they must stay next to it in the table.
    bool botOnly;      // written inside --autoplay's brackets in the usage line
    // For a flag it is called with an empty string and its answer is ignored.
    std::function<bool(Options&, const std::string&)> read;
};

// Builds the reader of a flag from a pointer to the member it switches on. Repeating a flag
// changes nothing, and no flag can be switched off again.
template <class Field>
auto Set(Field Options::*field) {
    return [field](Options& o, const std::string&) {
        o.*field = true;
        return true;
    };
}

// Built once, on the first call, so the row pointers handed out by FindOption stay valid. Keep the
// bot's rows right after --autoplay, and a row without help right after the one whose line it
// shares.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> rows = {
        {"--headless", nullptr, nullptr,
         "no window, no GPU, no sound; fixed steps as fast as possible", false,
         Set(&Options::headless)},
        {"--data-dir", "DIR", "DIR", "where the save and the screenshots live", false,
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--frames", "N", "N", "stop after N frames", false,
         [](Options& o, const std::string& v) {
             long long n;
             // The assignment happens only after the checks have passed, and the comma makes the
             // answer true whatever was assigned, so 0 frames is accepted.
             return ParseNumber(v, n) && n >= 0 && (o.frames = n, true);
         }},
        {"--script", "FILE", "FILE", "run a scenario script; exit 0 when every expect held", false,
         [](Options& o, const std::string& v) {
             o.script = v;
             return !v.empty();
         }},
        {"--autoplay", nullptr, nullptr, "a bot plays from the current save", false,
         Set(&Options::autoplay)},
        {"--accuracy", "P", "P", "the bot's share of correct verdicts (0 to 1, default 1)", true,
         [](Options& o, const std::string& v) {
             // A nan from the parser fails both comparisons and is refused with the values outside
             // 0 to 1.
             return ParseFraction(v, o.accuracy) && o.accuracy >= 0 && o.accuracy <= 1;
         }},
        {"--seed", "N", "N", "the seed of the game's random numbers", true,
         [](Options& o, const std::string& v) { return ParseNumber(v, o.seed); }},
        {"--levels", "N", "N", "the bot stops after N passed levels", true,
         [](Options& o, const std::string& v) {
             int n;
             return ParseNumber(v, n) && n >= 1 && (o.levels = n, true);
         }},
        {"--shop", nullptr, nullptr,
         "after each pass the bot buys the upgrades it can, cheapest first", true,
         Set(&Options::shop)},
        {"--now", "\"yyyy-MM-dd HH:mm:ss\"", "TIME", "the clock starts at this local time", false,
         [](Options& o, const std::string& v) {
             o.now = v;
             return LooksLikeDateTime(v);
         }},
        {"--ads", "house|instant|off", "MODE",
         "house (in-game ads), instant (granted at once) or off", false,
         [](Options& o, const std::string& v) {
             o.ads = v;
             // An empty mode is refused, so an empty ads field later means that the option was not
             // given.
             return v == "house" || v == "instant" || v == "off";
         }},
        {"--size", "WxH", "WxH", "window size (default 540x960)", false,
         [](Options& o, const std::string& v) {
             // The single equals sign is meant: it records that a size was asked for, which the
             // default width and height cannot show, and yields true.
             return ParseSize(v, o.width, o.height) && (o.sizeGiven = true);
         }},
        {"--fullscreen", nullptr, nullptr, "fill the screen", false, Set(&Options::fullscreen)},
        {"--screenshot", "FILE@FRAME", "F@N", "write frame N as a PNG file F", false,
         [](Options& o, const std::string& v) {
             return ParseScreenshot(v, o.screenshotFile, o.screenshotFrame);
         }},
        {"--prefs", nullptr, nullptr, "print every stored key as key=value and exit", false,
         Set(&Options::prefs)},
        {"--check-content", nullptr, nullptr,
         "check every level's visitors against its rule and exit; with FILE..., check those level "
         "files",
         false, Set(&Options::checkContent)},
        {"--days", "yyyy-MM-dd..yyyy-MM-dd", "A..B",
         "with --check-content: check the daily shifts of these days instead", false,
         [](Options& o, const std::string& v) {
             const size_t dots = v.find("..");
             if (dots == std::string::npos) return false;
             o.daysFrom = v.substr(0, dots);
             o.daysTo = v.substr(dots + 2);
             const auto from = DateTime::ParseDate(o.daysFrom), to = DateTime::ParseDate(o.daysTo);
             // Each date must be exactly 10 characters long, so a third dot between them ends up
             // in the second date and is refused. The same day on both sides is a valid range of
             // one day.
             return o.daysFrom.size() == 10 && o.daysTo.size() == 10 && from && to && *from <= *to;
         }},
        {"--level", "FILE", "FILE",
         "play this level file at once, without copying it; or a share code, when no file has "
         "that name",
         false,
         [](Options& o, const std::string& v) {
             std::error_code unknown;  // a code longer than a file name may be is no file
             // An existing file wins over a share code of the same spelling. The error_code
             // overload reports failure without throwing.
             const bool code = LooksLikeShareCode(v) && !std::filesystem::exists(v, unknown);
             (code ? o.levelCode : o.levelFile) = v;
             return !v.empty();
         }},
        {"--level-guide", nullptr, nullptr, "print the guide to writing a level file and exit",
         false, Set(&Options::levelGuide)},
        {"--demo", nullptr, nullptr, "the renderer's demo scene in a window, not the game", false,
         Set(&Options::demo)},
        {"--dev", nullptr, nullptr, "answer the developer keys", false, Set(&Options::dev)},
        {"--verbose", nullptr, nullptr, "the game's log on the terminal too, not only in its file",
         false, Set(&Options::verbose)},
        {"--help", nullptr, nullptr, "this text, the version", false, Set(&Options::help)},
        {"--version", nullptr, nullptr, nullptr, false, Set(&Options::version)},
        {"-h", nullptr, nullptr, nullptr, false, Set(&Options::help)},
    };
    return rows;
}

// Names must match in full: there are no abbreviations and no --name=value form.
const OptionRow* FindOption(const std::string& name) {
    for (const OptionRow& row : OptionTable())
        if (name == row.name) return &row;
    return nullptr;
}

std::string UsageOf(const OptionRow& row) {
    std::string text = std::string("[") + row.name;
    if (row.usageValue) text += std::string(" ") + row.usageValue;
    return text + "]";
}

}  // namespace

std::string UsageLine() {
    std::string line = "usage: gatewatch";
    const auto& rows = OptionTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Leaves out single-dash names such as -h, whose second character is not a dash, and bot
        // rows that are not inside an option's brackets.
        if (rows[i].botOnly || rows[i].name[1] != '-') continue;
        if (i + 1 < rows.size() && rows[i + 1].botOnly) {  // the bot's options go inside
            // Gives "[--autoplay [--accuracy P] [--seed N] [--levels N] [--shop]]". The inner loop
            // advances i itself, so the outer loop does not visit those rows again.
            line += std::string(" [") + rows[i].name;
            while (i + 1 < rows.size() && rows[i + 1].botOnly) line += " " + UsageOf(rows[++i]);
            line += "]";
            continue;
        }
        line += " " + UsageOf(rows[i]);
    }
    return line;
}

std::string HelpText() {
    std::string text = UsageLine() +
                       "\n\nGatewatch: guard the checkpoint, read the day's rule, swipe right to "
                       "let a visitor in and left to turn them away.\n\n";
    const auto& rows = OptionTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Such a row has already been named on an earlier line, or, like -h, works without being
        // listed.
        if (!rows[i].help) continue;
        std::string names = rows[i].name;
        if (rows[i].helpValue) names += std::string(" ") + rows[i].helpValue;
        // Rows without help of their own (--version after --help) share this line.
        for (size_t j = i + 1; j < rows.size() && !rows[j].help && rows[j].name[1] == '-'; ++j)
            names += std::string(", ") + rows[j].name;
        // Pads the names to 22 columns so the help texts line up: "--frames N" gets 12 spaces.
        // Names of 22 characters or more still get one space.
        names.resize(std::max<size_t>(names.size() + 1, 22), ' ');
        text += "  " + names + rows[i].help + "\n";
    }
    return text;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const OptionRow* row = FindOption(arg);
        // Files are accepted only after --check-content has been seen; a file name placed before
        // it is an unknown option.
        if (!row && r.options.checkContent && !IsOptionName(arg)) {  // level files to check
            r.options.checkFiles.push_back(arg);
            continue;
        }
        if (!row) {
            r.error = "unknown option " + arg;
            return r;
        }
        if (!row->usageValue) {
            row->read(r.options, {});
            continue;
        }
        // Catches both a missing last value and an option standing where the value should be.
        if (i + 1 >= args.size() || IsOptionName(args[i + 1])) {
            r.error = arg + " needs a value";
            return r;
        }
        // Advancing i consumes the value, so the loop does not read it again as an option.
        const std::string& value = args[++i];
        if (!row->read(r.options, value)) {
            r.error = "bad value for " + arg + ": \"" + value + "\"";
            return r;
        }
    }
    // Checked last so that the order of the options does not matter. After an earlier error
    // return, the options hold only what was read up to that point.
    r.error = FirstConflict(r.options);
    return r;
}

// --autoplay needs no test of its own, because the conflict table refuses it without --headless.
bool IsPlayersOwnRun(const Options& options) {
    return !options.headless && options.script.empty() && !options.demo &&
           options.screenshotFrame < 0;
}

bool TellsRefusalInABox(const Options& options) {
    return IsPlayersOwnRun(options) && !options.frames;
}

// The first that is set wins: --data-dir as given, then XDG_DATA_HOME plus /gatewatch, then
// .local/share/gatewatch under HOME. An empty variable counts as unset, and without HOME the path
// starts at the current directory.
std::string ResolveDataDir(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/gatewatch";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/gatewatch";
}

bool DesktopConfig(const Options& options, PlatformConfig& config) {
    config.headless = options.headless;
    config.dataDir = ResolveDataDir(options);
    // Clears a time left in a reused config, so that without --now none is set.
    config.now.reset();
    if (!options.now.empty()) {
        config.now = DateTime::Parse(options.now);
        // The parser checked only the shape, so impossible values are caught here. On false,
        // config is only partly filled: the ads fields have not been set yet.
        if (!config.now || options.now.size() != 19) {
            Log("gatewatch: --now \"" + options.now + "\" is not a real date and time");
            return false;
        }
    }
    // Without --ads, a run with a window gets house ads and a headless one falls through to
    // instant. A mode that was given holds in both cases.
    if (options.ads == "house" || (options.ads.empty() && !options.headless))
        config.ads = AdsMode::House;
    else if (options.ads == "off")
        config.ads = AdsMode::Off;
    else
        config.ads = AdsMode::Instant;
    config.houseAds = MakeHouseAds;
    return true;
}

}  // namespace gw
