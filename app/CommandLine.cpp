/*
 * Turns the argument list into Options and the options into settings for the desktop platform.
 * ParseCommandLine looks each argument up in two tables, one for plain flags and one for options
 * with a value, and stops at the first error; only a line read to its end is tested for conflicts.
 * DesktopConfig runs later on the result, fills in the defaults that depend on the mode and
 * settles whether the start time is a real date.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/platform/Log.h"
#include "engine/platform/sdl/DesktopPlatform.h"

namespace gw {
namespace {

// The whole text must be one number. from_chars skips no spaces and takes no plus sign, so " 5"
// and "+5" fail; "12x" stops before the x and fails on ptr, and a number too large for T fails on
// ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// strtod is laxer than ParseNumber: it skips leading spaces and reads "1e-1" or "nan". The range
// is the caller's job, and the bounds of --accuracy also reject nan, since every comparison with
// it is false.
bool ParseFraction(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
    // is not a number.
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
    if (t.size() != shape.size()) return false;
    // Only the shape counts, so month 99 passes here and is left to DateTime::Parse. The cast
    // matters because isdigit is undefined for negative char values.
    for (size_t i = 0; i < t.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(t[i])) : t[i] != shape[i])
            return false;
    return true;
}

// Options that cannot run together, and why: one of them would be dropped silently.
struct Conflict {
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    bool (*both)(const Options&);
    const char* reason;
};
// The order decides which message appears when several apply: --script with --autoplay and no
// --headless reports the first of its two conflicts, not the missing --headless.
const Conflict kConflicts[] = {
    {[](const Options& o) { return o.headless && o.screenshotFrame >= 0; },
     "--screenshot needs a window: it cannot be used with --headless"},
    {[](const Options& o) { return !o.script.empty() && o.autoplay; },
     "--script and --autoplay cannot run together: the script plays, or the bot does"},
    {[](const Options& o) { return o.autoplay && !o.headless; },
     "--autoplay plays without a window: add --headless"},
    {[](const Options& o) { return !o.script.empty() && o.screenshotFrame >= 0; },
     "--screenshot cannot be used with --script: write a screenshot line in the script"},
};

// The empty string means no conflict, and ParseCommandLine passes it on as an empty error, which
// marks success.
std::string FirstConflict(const Options& o) {
    for (const Conflict& c : kConflicts)
        if (c.both(o)) return c.reason;
    return {};
}

// "--script --headless" forgot the script's name: an option is never taken as a value.
bool IsOptionName(const std::string& text) {
    // Only a double dash followed by more text counts. "-1" is therefore taken as a value, and
    // "--frames -1" is answered with "bad value" rather than "needs a value".
    return text.size() > 2 && text.compare(0, 2, "--") == 0;
}

}  // namespace

const char* UsageLine() {
    return "usage: gatewatch [--headless] [--data-dir DIR] [--frames N] [--script FILE] "
           "[--autoplay [--accuracy P] [--seed N] [--levels N] [--shop]] [--now \"yyyy-MM-dd HH:mm:ss\"] "
           "[--ads house|instant|off] [--size WxH] [--fullscreen] [--screenshot FILE@FRAME] "
           "[--prefs] [--check-content] [--demo] [--dev] [--help] [--version]";
}

std::string HelpText() {
    return std::string(UsageLine()) +
           "\n\nGatewatch: guard the checkpoint, read the day's rule, swipe right to let a "
           "visitor in and left to turn them away.\n\n"
           "  --headless            no window, no GPU, no sound; fixed steps as fast as possible\n"
           "  --data-dir DIR        where the save and the screenshots live\n"
           "  --frames N            stop after N frames\n"
           "  --script FILE         run a scenario script; exit 0 when every expect held\n"
           "  --autoplay            a bot plays from the current save\n"
           "  --accuracy P          the bot's share of correct verdicts (0 to 1, default 1)\n"
           "  --seed N              the seed of the game's random numbers\n"
           "  --levels N            the bot stops after N passed levels\n"
           "  --shop                after each pass the bot buys the upgrades it can, cheapest first\n"
           "  --now TIME            the clock starts at this local time\n"
           "  --ads MODE            house (in-game ads), instant (granted at once) or off\n"
           "  --size WxH            window size (default 540x960)\n"
           "  --fullscreen          fill the screen\n"
           "  --screenshot F@N      write frame N as a PNG file F\n"
           "  --prefs               print every stored key as key=value and exit\n"
           "  --check-content       check every level's visitors against its rule and exit\n"
           "  --demo                the renderer's demo scene in a window, not the game\n"
           "  --dev                 answer the developer keys\n"
           "  --help, --version     this text, the version\n";
}

// Expects the arguments without the program name, since args[0] is looked up like the rest. A
// repeated option overwrites its earlier value. After an error the options are only partly filled
// in, so check the error first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    using Flag = std::function<void()>;
    using Valued = std::function<bool(const std::string&)>;
    // The lambdas in both tables hold references to r.options, so the tables must not outlive this
    // call.
    const std::map<std::string, Flag> flags = {
        {"--headless", [&] { o.headless = true; }},     {"--autoplay", [&] { o.autoplay = true; }},
        {"--fullscreen", [&] { o.fullscreen = true; }}, {"--prefs", [&] { o.prefs = true; }},
        {"--dev", [&] { o.dev = true; }},               {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},                 {"--version", [&] { o.version = true; }},
        {"--check-content", [&] { o.checkContent = true; }},
        {"--demo", [&] { o.demo = true; }},             {"--shop", [&] { o.shop = true; }},
    };
    // Each entry returns false to reject its value. Several store the value before testing it,
    // while --frames and --levels write only after the range test; the comma expression there
    // stores the number and then yields true.
    const std::map<std::string, Valued> valued = {
        {"--data-dir", [&](const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--frames", [&](const std::string& v) { long long n; return ParseNumber(v, n) && n >= 0 && (o.frames = n, true); }},
        {"--script", [&](const std::string& v) { o.script = v; return !v.empty(); }},
        {"--accuracy", [&](const std::string& v) { return ParseFraction(v, o.accuracy) && o.accuracy >= 0 && o.accuracy <= 1; }},
        {"--seed", [&](const std::string& v) { return ParseNumber(v, o.seed); }},
        {"--levels", [&](const std::string& v) { int n; return ParseNumber(v, n) && n >= 1 && (o.levels = n, true); }},
        {"--now", [&](const std::string& v) { o.now = v; return LooksLikeDateTime(v); }},
        {"--ads", [&](const std::string& v) { o.ads = v; return v == "house" || v == "instant" || v == "off"; }},
        {"--size", [&](const std::string& v) { return ParseSize(v, o.width, o.height); }},
        {"--screenshot", [&](const std::string& v) { return ParseScreenshot(v, o.screenshotFile, o.screenshotFrame); }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            f->second();
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            r.error = "unknown option " + arg;
            return r;
        }
        if (i + 1 >= args.size() || IsOptionName(args[i + 1])) {
            r.error = arg + " needs a value";
            return r;
        }
        // Moves i onto the value, so the loop does not read it again as an option.
        const std::string& value = args[++i];
        if (!v->second(value)) {
            r.error = "bad value for " + arg + ": \"" + value + "\"";
            return r;
        }
    }
    // Waits until every argument is read, because order is free: "--autoplay --headless" is valid,
    // yet after its first word it would look like a conflict.
    r.error = FirstConflict(o);
    return r;
}

std::string ResolveDataDir(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/gatewatch";
    const char* home = std::getenv("HOME");
    // Without HOME the path becomes "./.local/share/gatewatch", relative to the working directory.
    return std::string(home && *home ? home : ".") + "/.local/share/gatewatch";
}

bool DesktopConfig(const Options& options, PlatformConfig& config) {
    config.headless = options.headless;
    config.dataDir = ResolveDataDir(options);
    // Clears a time the caller's config may already hold, so that no --now means the real clock.
    config.now.reset();
    if (!options.now.empty()) {
        config.now = DateTime::Parse(options.now);
        // 19 is the length of "yyyy-MM-dd HH:mm:ss". The test holds options filled in without
        // ParseCommandLine to the same full form.
        if (!config.now || options.now.size() != 19) {
            Log("gatewatch: --now \"" + options.now + "\" is not a real date and time");
            return false;
        }
    }
    // With no --ads, a window gets House and a headless run falls through to Instant. The last
    // branch would also take an unknown word, but ParseCommandLine lets only the three modes
    // through.
    if (options.ads == "house" || (options.ads.empty() && !options.headless))
        config.ads = AdsMode::House;
    else if (options.ads == "off")
        config.ads = AdsMode::Off;
    else
        config.ads = AdsMode::Instant;
    return true;
}

}  // namespace gw
