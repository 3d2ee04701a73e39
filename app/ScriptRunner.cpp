/*
 * Plays a text script against a game run and stops at the first line that fails. The file is read
 * twice: ReadScriptSetup takes the setup lines at the top, which must be applied before the game
 * starts, and RunScript later reads from the beginning again, passes over those lines and executes
 * the rest. Both passes get a line from ReadLine and its words from SplitWords. A command hands
 * back an error text, empty for success, which travels up to Run and becomes a log line and the
 * result 1. Game steps go through Frames, which also gathers the log lines that expect log
 * searches.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/GameRun.h"
#include "app/Touches.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace gw {
namespace {

// A script line split into words; a word in double quotes may hold spaces.
std::vector<std::string> SplitWords(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '#') {
            // A # starts a comment only where a word could start: in a#b it is an ordinary
            // character of the word.
            break;
        } else if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated quote";
                return {};
            }
            // The quotes are dropped and nothing inside them is an escape. "" gives an empty word,
            // which is how a script writes an empty value, and "a"b gives two words, a and b.
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            // A quote in the middle of a bare word is kept as it is, so x"y z" splits into x"y and
            // z".
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// The whole text must be one finite number: 1.5x, inf and a leading plus sign are refused. With
// 1.5x, out already holds 1.5 when false comes back, so callers must go by the result.
bool ToNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A script line is a command, not a file: anything longer is not a script.
constexpr size_t kMaxLineBytes = 64 * 1024;
// wait and frames: at most this many frames at once (46 hours of game time).
constexpr long long kMaxFrames = 10'000'000;

// What of a script line an error quotes: at most this many characters.
constexpr size_t kQuotedChars = 80;

// Text from a script (or about it) as the log shows it: control characters escaped, cut
// after `limit` characters.
std::string Printable(std::string_view text, size_t limit = kQuotedChars) {
    // The limit counts characters read, not written: an escape such as \x1b takes four characters
    // of output for one of input. Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
    std::string out;
    for (size_t i = 0; i < text.size() && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

// After TooLong the rest of the line is still unread, so a caller must stop there; reading on
// would take the tail for a new line.
enum class LineRead { Line, End, TooLong, Failed };

// One line without its end; stops reading at the limit rather than holding a whole file.
// A read the system refuses (a file that reads as an error) is Failed, with why. A byte
// order mark before the first line is no part of it.
LineRead ReadLine(std::istream& in, std::string& line, int lineNo, std::string& why) {
    line.clear();
    // Reading the buffer directly lets an exception from it reach the catch below with its
    // message. The stream's own read functions would swallow it and only set a state bit.
    std::streambuf* buf = in.rdbuf();
    bool bomSkipped = false;
    try {
        for (int c = buf->sbumpc(); c != std::char_traits<char>::eof(); c = buf->sbumpc()) {
            if (c == '\n') return LineRead::Line;
            // The newline is tested first, so a line of exactly 65536 bytes is still good and one
            // more byte makes it too long.
            if (line.size() == kMaxLineBytes) return LineRead::TooLong;
            line += static_cast<char>(c);
            if (lineNo == 1 && !bomSkipped && line == "\xEF\xBB\xBF") {
                line.clear();
                bomSkipped = true;
            }
        }
    } catch (const std::exception& e) {
        why = e.what();
        return LineRead::Failed;
    }
    // A last line without a newline still counts as a line, and the next call then reports End. A
    // blank line in the middle has already returned Line above, so it cannot be taken for the end.
    return line.empty() ? LineRead::End : LineRead::Line;
}

// Opens a script for reading; "" when it could be, else why (a device or a folder is no
// script: reading one would never end, or read nothing).
std::string OpenScript(const std::string& path, std::ifstream& in) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        return "the script " + path + " is not a regular file";
    // A missing file passes the check above and fails here. In binary mode a carriage return
    // before the newline stays in the line; outside quotes SplitWords drops it as a space.
    in.open(path, std::ios::binary);
    return in ? std::string() : "cannot read script " + path;
}

std::string TooLong() {
    return "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
}

std::string CannotRead(const std::string& why) {
    return "the script cannot be read (" + why + ")";
}

// Shared by both passes over the script, so they agree on which lines are setup.
bool IsSetupCommand(const std::string& cmd) {
    return cmd == "now" || cmd == "store";
}

// One setup line; an empty text when it is good.
std::string ReadSetupLine(const std::vector<std::string>& w, ScriptSetup& setup) {
    if (w[0] == "now") {
        if (w.size() != 2) return "now needs one date and time: now \"yyyy-MM-dd HH:mm:ss\"";
        // The pattern is 19 characters long (10 for the date, a space, 8 for the time); the length
        // test refuses shorter or longer forms whatever Parse would accept.
        if (w[1].size() != 19 || !DateTime::Parse(w[1]))
            return "now \"" + Printable(w[1]) +
                   "\" is not a real date and time (yyyy-MM-dd HH:mm:ss)";
        // With several now lines the last one wins.
        setup.now = w[1];
        return {};
    }
    if (w.size() != 4 || w[1].empty() || (w[2] != "int" && w[2] != "string"))
        return "store needs a key, int or string, and a value: store KEY int|string VALUE";
    ScriptSetup::StoredKey key{w[1], w[2] == "int", 0, w[3]};
    if (key.isInt) {
        // The number must fill the whole word: 12a stops early and a value out of range sets ec,
        // and both are refused.
        auto [end, ec] = std::from_chars(w[3].data(), w[3].data() + w[3].size(), key.number);
        if (ec != std::errc() || end != w[3].data() + w[3].size())
            return "store " + w[1] + ": " + w[3] + " is no 32-bit integer";
    }
    setup.keys.push_back(std::move(key));
    return {};
}

// Executes the lines of one script on one run. It keeps references to the run and the queries, so
// both must outlive it, and its line count and begun flag belong to a single call of Run.
class Runner {
public:
    Runner(GameRun& run, std::string path, const ScriptQueries& q)
        : run_(run), scene_(run.GetScene()), path_(std::move(path)), q_(q) {}

    int Run() {
        std::ifstream in;
        if (std::string error = OpenScript(path_, in); !error.empty()) {
            Log("gatewatch: " + error);
            return 1;
        }
        // The capture setting is put back after the script, whether it held or failed, so the
        // caller's own choice survives. A script that cannot be opened returns before it is
        // touched.
        const bool captureWasOn = IsLogCaptureOn();
        SetLogCapture(true);
        const std::string error = RunLines(in);
        SetLogCapture(captureWasOn);
        if (error.empty()) return 0;
        // What the script holds is quoted, never echoed raw: its errors stay one short line.
        Log(Printable(path_, 4096) + ":" + std::to_string(lineNo_) + ": " +
            Printable(error, 2 * kQuotedChars));
        return 1;
    }

private:
    // The error of the first line that fails, or "" when every line held.
    std::string RunLines(std::istream& in) {
        std::string line, why;
        for (LineRead read; (read = ReadLine(in, line, lineNo_ + 1, why)) != LineRead::End;) {
            // Counted before the checks, so that an error carries the number of the line just
            // read.
            ++lineNo_;
            if (read == LineRead::TooLong) return TooLong();
            if (read == LineRead::Failed) return CannotRead(why);
            std::string error;
            std::vector<std::string> words = SplitWords(line, error);
            // A line that could not be split is not executed. Blank and comment lines have no
            // words and are skipped, which RunGuarded and Execute rely on when they read the first
            // word.
            if (error.empty() && !words.empty()) error = RunGuarded(words);
            if (!error.empty()) return error;
        }
        return {};
    }

    // Whatever goes wrong inside a command is that line's error, never the run's end.
    std::string RunGuarded(const std::vector<std::string>& words) {
        try {
            return Execute(words);
        } catch (const std::exception& e) {
            return words[0] + ": " + e.what();
        }
    }

    // wait SECONDS | frames N, as a count of frames; "" when the line says a good one.
    static std::string FrameCount(const std::vector<std::string>& w, long long& frames) {
        const std::string& cmd = w[0];
        const std::string range =
            cmd == "wait" ? "seconds from 0 to " +
                                std::to_string(static_cast<long long>(kMaxFrames * Time::kStep))
                          : "whole number of frames from 0 to " + std::to_string(kMaxFrames);
        double n = -1;
        if (w.size() != 2 || !ToNumber(w[1], n) || n < 0)
            return cmd + " needs one number (" + range + ")";
        const double count = cmd == "wait" ? n / Time::kStep : n;
        // The limit is checked while the count is still a double, so the rounding below cannot
        // overflow. Only frames insists on a whole number: frames 2.5 is an error.
        if (count > static_cast<double>(kMaxFrames) || (cmd == "frames" && n != std::floor(n)))
            return cmd + " " + w[1] + ": " + cmd + " takes " + range;
        // Rounds to the nearest frame, since the division may land just beside a whole number. At
        // 60 steps a second, wait 0.5 is 30 frames and wait 0.51 is 30.6, so 31.
        frames = std::llround(count);
        return {};
    }

    static std::string Expected(const std::string& what, const std::string& got) {
        return "expected " + what + ", got " + got;
    }

    // The log is collected after every step, so log_ keeps the lines in the order the frames
    // produced them.
    void Frames(long long n) {
        for (long long i = 0; i < n; ++i) {
            run_.Step();
            CollectLog();
        }
    }

    void CollectLog() {
        for (auto& l : TakeCapturedLog()) log_.push_back(std::move(l));
    }

    // Script positions count y from the top; the canvas counts it from the bottom.
    static glm::vec2 ToCanvas(double x, double y) {
        return {static_cast<float>(x), kReferenceCanvas.y - static_cast<float>(y)};
    }

    std::string Pointer(const std::vector<std::string>& w) {
        double x, y;
        if (w.size() != 3 || !ToNumber(w[1], x) || !ToNumber(w[2], y))
            return w[0] + " needs two numbers: " + w[0] + " X Y";
        glm::vec2 p = ToCanvas(x, y);
        if (w[0] == "down") scene_.input.PointerDown(p);
        else if (w[0] == "move") scene_.input.PointerMove(p);
        else scene_.input.PointerUp(p);
        // Each pointer line takes a frame of its own, so a drag written as down, move, up is
        // spread over three steps.
        Frames(1);
        return {};
    }

    std::string Click(const std::string& name) {
        // The checks run from the missing object to the covered button, so the error names the
        // first thing that stands in the way.
        SceneObject* o = scene_.FindAny(name);
        if (!o) return "click " + name + ": no such object";
        auto* button = o->Get<Button>();
        auto* rect = o->Get<RectTransform>();
        if (!button || !rect) return "click " + name + ": not a button";
        if (!o->ActiveInHierarchy()) return "click " + name + ": the button is hidden";
        if (!button->interactable) return "click " + name + ": the button is not interactable";
        const auto at = touches_.PressPoint(*button);
        if (!at) {
            // Only the centre of the button is probed to name what covers it; when no graphic is
            // hit there, the message says "nothing".
            Graphic* hit = UiOf(scene_).HitTest(scene_, rect->ScreenRect().Center());
            return "click " + name + ": covered by " + (hit ? hit->Object().Name() : "nothing");
        }
        touches_.Tap(*at);
        Frames(1);
        return {};
    }

    std::string Swipe(const std::string& direction) {
        if (direction != "right" && direction != "left") return "swipe right or swipe left";
        // The swipe starts where no widget lies, so it does not begin on a button.
        const auto from = touches_.FreePoint();
        if (!from) return "swipe: every point of the screen is covered by a widget";
        touches_.Swipe(*from, direction == "right" ? 200.0f : -200.0f, 10);
        Frames(1);
        return {};
    }

    std::string ExpectText(const std::string& name, const std::string& want) {
        SceneObject* o = scene_.FindAny(name);
        if (!o) return Expected("text \"" + want + "\" on " + name, "no such object");
        auto* text = o->Get<Text>();
        // The object's own text comes first, then one among its children, so a script can name a
        // button and check its label. The comparison is exact, spaces and case included.
        if (!text) text = o->GetInChildren<Text>(true);
        if (!text) return Expected("text \"" + want + "\" on " + name, "no text");
        if (text->text != want)
            return Expected("text \"" + want + "\" on " + name, "\"" + text->text + "\"");
        return {};
    }

    std::string ExpectPref(const std::string& key, const std::string& want) {
        // An absent key reads as "missing", so expect pref KEY missing checks that nothing is
        // stored under it.
        std::string got = "missing";
        for (auto& [k, v] : Prefs().All())
            if (k == key) got = v;
        if (got != want) return Expected("pref " + key + " " + want, got);
        return {};
    }

    std::string ExpectLog(const std::string& want) {
        CollectLog();  // also what was logged before the first frame
        for (size_t i = 0; i < log_.size(); ++i)
            if (log_[i].find(want) != std::string::npos) {
                // The match and all lines before it are used up, so successive expects must follow
                // the order of the log. With a, b, c logged, expecting b leaves only c, and
                // expecting a afterwards fails. A failed search removes nothing.
                log_.erase(log_.begin(), log_.begin() + static_cast<long>(i) + 1);
                return {};
            }
        std::string got = log_.empty() ? "no log lines" : "\"" + log_.back() + "\" last";
        return Expected("a log line with \"" + want + "\"", got);
    }

    std::string Expect(const std::vector<std::string>& w) {
        if (w.size() < 3) return "expect needs what and a value";
        const std::string& what = w[1];
        if (what == "shown" || what == "hidden") {
            SceneObject* o = scene_.FindAny(w[2]);
            // An object that does not exist is neither shown nor hidden, so a misspelt name fails
            // both checks.
            std::string got = !o ? "no such object" : o->ActiveInHierarchy() ? "shown" : "hidden";
            return got == what ? std::string() : Expected(what + " " + w[2], got);
        }
        // A wrong number of words for text or pref, like a query the caller did not supply, falls
        // through to the unknown expect error.
        if (what == "text" && w.size() == 4) return ExpectText(w[2], w[3]);
        if (what == "pref" && w.size() == 4) return ExpectPref(w[2], w[3]);
        if (what == "log") return ExpectLog(w[2]);
        if (what == "state" && q_.state) {
            std::string got = q_.state();
            return got == w[2] ? std::string() : Expected("state " + w[2], got);
        }
        if (what == "level" && q_.level) {
            // Compared as text: level 7 matches 7 but not 07.
            std::string got = std::to_string(q_.level());
            return got == w[2] ? std::string() : Expected("level " + w[2], got);
        }
        if (what == "coins" && q_.coins) {
            std::string got = q_.coins();
            return got == w[2] ? std::string() : Expected("coins " + w[2], got);
        }
        return "unknown expect: " + what;
    }

    std::string Execute(const std::vector<std::string>& w) {
        const std::string& cmd = w[0];
        // The run applied the setup before the game started; further down it is too late.
        if (IsSetupCommand(cmd))
            return begun_ ? cmd + " goes at the top of a script, before the game starts"
                          : std::string();
        // Set before the command runs. ReadScriptSetup stops at this same line, so a setup line
        // further down was not applied and has to be refused.
        begun_ = true;
        if (cmd == "wait" || cmd == "frames") {
            long long frames = 0;
            if (std::string error = FrameCount(w, frames); !error.empty()) return error;
            Frames(frames);
            return {};
        }
        // The word count is part of each match, so click with no name ends as an unknown command.
        if (cmd == "click" && w.size() == 2) return Click(w[1]);
        if (cmd == "down" || cmd == "move" || cmd == "up") return Pointer(w);
        if (cmd == "swipe" && w.size() == 2) return Swipe(w[1]);
        if (cmd == "key" && w.size() == 2) {
            Key key = KeyFromName(w[1]);
            if (key == Key::None) return "unknown key " + w[1];
            scene_.input.KeyPressed(key);
            Frames(1);
            return {};
        }
        if (cmd == "screenshot" && w.size() == 2) {
            // Without a screenshot query the line is logged and passes, so one script can serve
            // windowed and headless runs. No frame is stepped here.
            if (!q_.screenshot) Log("screenshot " + w[1] + " skipped: no renderer headless");
            else if (!q_.screenshot(w[1])) return "screenshot " + w[1] + " could not be written";
            return {};
        }
        if (cmd == "expect") return Expect(w);
        return "unknown command: " + Printable(cmd);
    }

    GameRun& run_;
    Scene& scene_;
    // Declared after scene_, which it is built from, because members are initialised in the order
    // they are declared. The callback sends its frames through Frames, so their log lines are
    // collected too.
    Touches touches_{scene_, [this](int frames) { Frames(frames); }};
    std::string path_;
    const ScriptQueries& q_;
    int lineNo_ = 0;
    bool begun_ = false;            // a command other than setup has run
    std::vector<std::string> log_;  // lines logged since the last matched expect log
};

}  // namespace

// Fills setup from the top of the script and returns true at the first game command or at the end
// of the file. On false, setup may already hold the lines before the bad one.
bool ReadScriptSetup(const std::string& path, ScriptSetup& setup, std::string& error) {
    std::ifstream in;
    error = OpenScript(path, in);
    if (!error.empty()) return false;
    std::string line, why;
    int lineNo = 1;
    for (LineRead read; (read = ReadLine(in, line, lineNo, why)) != LineRead::End; ++lineNo) {
        if (read == LineRead::TooLong || read == LineRead::Failed) {
            error = Printable(path, 4096) + ":" + std::to_string(lineNo) + ": " +
                    (read == LineRead::TooLong ? TooLong() : CannotRead(why));
            return false;
        }
        std::string problem;
        std::vector<std::string> words = SplitWords(line, problem);
        // Blank and comment lines may stand between setup lines; the loop still counts them.
        if (problem.empty() && words.empty()) continue;
        // The line must be split before its command is known, so an unterminated quote on the
        // first game line is already reported in this pass.
        if (problem.empty() && !IsSetupCommand(words[0])) return true;
        if (problem.empty()) problem = ReadSetupLine(words, setup);
        if (!problem.empty()) {
            error = path + ":" + std::to_string(lineNo) + ": " + problem;
            return false;
        }
    }
    return true;
}

// Writes in script order to the store Prefs() gives at the time of the call, so that store must be
// in place first. When a key appears twice, the later value is written last.
void StoreSetupKeys(const ScriptSetup& setup) {
    for (const ScriptSetup::StoredKey& key : setup.keys) {
        if (key.isInt)
            Prefs().SetInt(key.key, key.number);
        else
            Prefs().SetString(key.key, key.text);
    }
}

int RunScript(GameRun& run, const std::string& path, const ScriptQueries& queries) {
    const Session::Use in(run.GetSession());  // what the script reads between steps is the run's
    // The Runner lives only for this call, so the queries it refers to stay valid throughout. The
    // result is 0 when every line held, else 1.
    return Runner(run, path, queries).Run();
}

}  // namespace gw
