/*
 * Reads a score's text into parts and notes. A line that starts with a blank holds notes; another
 * is a heading that sets a value or opens a part or a phrase. Phrases are kept as raw words and
 * expanded when a part plays them, while a cursor carries the beat, length and velocity from note
 * to note. The parser's steps return an empty string on success or the reason for a failure, to
 * which Run adds the line's number.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>

namespace gw {
namespace {

// The drums of the General MIDI percussion channel, by the names scores use.
const std::map<std::string, int, std::less<>>& Drums() {
    static const std::map<std::string, int, std::less<>> drums = {
        {"kick", 36},    {"rim", 37},     {"snare", 38},    {"clap", 39},    {"hat", 42},
        {"pedal", 44},   {"openhat", 46}, {"crash", 49},    {"ride", 51},    {"tamb", 54},
        {"cowbell", 56}, {"bongo", 60},   {"lowbongo", 61}, {"conga", 63},   {"shaker", 70},
        {"claves", 75},  {"wood", 76},    {"lowwood", 77},  {"mutetri", 80}, {"triangle", 81},
    };
    return drums;
}

std::optional<double> Number(std::string_view s) {
    // A fraction splits at its first slash and both sides are read the same way: 3/2 is 1.5, and
    // 1/2/4 is 1/(2/4) = 2.
    if (size_t slash = s.find('/'); slash != std::string_view::npos) {
        auto top = Number(s.substr(0, slash)), bottom = Number(s.substr(slash + 1));
        if (!top || !bottom || *bottom == 0.0) return std::nullopt;
        return *top / *bottom;
    }
    // strtod rather than from_chars: the browser build's standard library has no
    // floating-point from_chars. Only plain decimals pass, as from_chars would take them.
    const bool plain = !s.empty() && s[0] != '+' && std::all_of(s.begin(), s.end(), [](char c) {
        // strchr also finds the zero that ends its string, so a zero character is ruled out first.
        return std::isdigit(static_cast<unsigned char>(c)) ||
               (c != '\0' && std::strchr(".-+eE", c));
    });
    // strtod alone would also take inf, nan, hexadecimal and leading blanks.
    if (!plain) return std::nullopt;
    const std::string text(s);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A number that stops early, such as 1e or 1-2, is refused.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> Whole(std::string_view s) {
    int value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// c4 is 60; c#4 61, db4 61; a key number stands for itself; drums by name.
std::optional<int> Key(std::string_view s) {
    if (auto drum = Drums().find(s); drum != Drums().end()) return drum->second;
    if (auto number = Whole(s)) return *number;
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (s.size() < 2 || s[0] < 'a' || s[0] > 'g') return std::nullopt;
    int key = kSteps[s[0] - 'a'];
    size_t i = 1;
    // A b after the letter is a flat only if something follows it: bb3 is 12 * 4 + 11 - 1 = 58.
    if (s[i] == '#')
        key += 1, ++i;
    else if (s[i] == 'b' && i + 1 < s.size())
        key -= 1, ++i;
    auto octave = Whole(s.substr(i));
    if (!octave) return std::nullopt;
    // The lowest octave is -1, so c-1 is key 0 and g9 is 127. Keys outside that range are left for
    // Play to refuse.
    return 12 * (*octave + 1) + key;
}

// A comment starts with "#" at the start of a line or after a blank (c#4 is a note).
size_t CommentStart(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return i;
    return line.size();
}

// Where a part's next note goes. Length and velocity hold until a token changes them: c4:1/2 e4
// puts e4 at beat 0.5, half a beat long too.
struct Cursor {
    double beat = 0.0;
    double length = 1.0;
    int velocity = 90;
};

class Parser {
public:
    std::optional<Score> Run(std::string_view text, std::string& error) {
        std::istringstream in{std::string(text)};
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // Cut before the words are split, so a line with nothing but a comment is skipped and
            // leaves an open part or phrase open.
            line.resize(CommentStart(line));
            const bool indented =
                !line.empty() && std::isspace(static_cast<unsigned char>(line[0]));
            std::istringstream words(line);
            std::vector<std::string> tokens;
            for (std::string w; words >> w;) tokens.push_back(w);
            if (tokens.empty()) continue;
            std::string why = indented ? Notes(tokens) : Heading(tokens);
            if (!why.empty()) {
                error = "line " + std::to_string(number) + ": " + why;
                return std::nullopt;
            }
        }
        const double end = std::transform_reduce(
            score_.parts.begin(), score_.parts.end(), 0.0,
            [](double a, double b) { return std::max(a, b); },
            [](const ScorePart& p) { return p.End(); });
        // Without a beats heading the score lasts until its latest note ends.
        if (score_.beats <= 0.0) score_.beats = end;
        // Only a loop must hold all its notes; the slack allows for rounding when lengths such as
        // 1/3 are added up.
        if (score_.loop && end > score_.beats + 1e-9) {
            error = "a note ends after beat " + std::to_string(score_.beats) + " of the loop";
            return std::nullopt;
        }
        if (score_.parts.empty() || score_.beats <= 0.0) {
            error = "the score has no notes";
            return std::nullopt;
        }
        return score_;
    }

private:
    std::string Heading(const std::vector<std::string>& t) {
        const std::string& word = t[0];
        // Reads a heading's single value with the given parser, refuses zero and below, and
        // converts it to the field's type.
        auto one = [&](auto parse, auto& into) -> std::string {
            if (t.size() != 2) return word + " takes one value";
            auto v = parse(t[1]);
            if (!v || *v <= 0) return "bad " + word + " \"" + t[1] + "\"";
            into = static_cast<std::decay_t<decltype(into)>>(*v);
            return {};
        };
        // A heading closes whatever was open, so notes after a tempo line, say, need a new part or
        // phrase line first.
        phrase_ = nullptr;
        part_ = nullptr;
        if (word == "name" && t.size() == 2) return score_.name = t[1], std::string();
        if (word == "tempo") return one(Number, score_.tempo);
        if (word == "beats") return one(Number, score_.beats);
        if (word == "peak") return one(Number, score_.peak);
        if (word == "cut") return one(Number, score_.cut);
        if (word == "gate") return one(Number, score_.gate);
        if (word == "loop" && t.size() == 1) return score_.loop = true, std::string();
        if (word == "duck" && t.size() == 1) return score_.mix.ducksMusic = true, std::string();
        if (word == "yields" && t.size() == 1) return score_.mix.yields = true, std::string();
        if (word == "voices") return one(Whole, score_.mix.maxVoices);
        if (word == "vary") return one(Number, score_.mix.varyCents);
        if (word == "loudness") {
            // Below full scale, and loud enough to be heard at all.
            if (t.size() != 2) return word + " takes one value";
            auto v = Number(t[1]);
            if (!v || *v >= 0.0 || *v < -70.0) return "bad loudness \"" + t[1] + "\"";
            score_.loudness = *v;
            return {};
        }
        if (word == "phrase" && t.size() == 2 &&
            std::isupper(static_cast<unsigned char>(t[1][0]))) {
            // A phrase named again goes on where it stopped, as its words are added to the same
            // list. The capital keeps phrase names apart from notes, drums, r and v, which are
            // written in small letters.
            phrase_ = &phrases_[t[1]];
            return {};
        }
        if (word == "part" && t.size() >= 2) return Part(t);
        return "cannot read \"" + word + "\" here";
    }

    std::string Part(const std::vector<std::string>& t) {
        // Adding a part can move the earlier ones in memory; part_ is null by now, and is set only
        // once the settings are read.
        score_.parts.push_back(ScorePart{t[1]});
        ScorePart& part = score_.parts.back();
        cursor_ = Cursor{};
        // The word "part" and the name make two, so with whole pairs the count is even.
        if (t.size() % 2 != 0) return "part settings come in pairs";
        for (size_t i = 2; i + 1 < t.size(); i += 2) {
            auto v = Whole(t[i + 1]);
            if (!v || *v < 0 || *v > 127) return "bad " + t[i] + " \"" + t[i + 1] + "\"";
            if (t[i] == "program")
                part.program = *v;
            else if (t[i] == "channel" && *v < 16)
                part.channel = *v;
            else if (t[i] == "velocity")
                cursor_.velocity = *v;
            else if (t[i] == "volume")
                part.volume = *v;
            else if (t[i] == "pan")
                part.pan = *v;
            else if (t[i] == "reverb")
                part.reverb = *v;
            else
                return "unknown part setting \"" + t[i] + "\"";
        }
        part_ = &part;
        return {};
    }

    std::string Notes(const std::vector<std::string>& tokens) {
        if (phrase_) {
            // The words are not checked here: a mistake in a phrase shows up on the line of the
            // part that plays it, and not at all if none does.
            phrase_->insert(phrase_->end(), tokens.begin(), tokens.end());
            return {};
        }
        if (!part_) return "notes belong to a part or a phrase";
        for (const std::string& token : tokens)
            if (std::string why = Play(token, 0); !why.empty()) return why;
        return {};
    }

    std::string Play(std::string_view token, int depth) {
        if (token == "|") return {};
        if (auto phrase = phrases_.find(token); phrase != phrases_.end()) {
            // Stops a phrase that plays itself, directly or through others.
            if (depth > 8) return "phrases nest too deep";
            for (const std::string& t : phrase->second)
                if (std::string why = Play(t, depth + 1); !why.empty()) return why;
            return {};
        }
        if (token.size() > 1 && token[0] == 'v') {
            auto v = Whole(token.substr(1));
            if (!v || *v < 1 || *v > 127) return "bad velocity \"" + std::string(token) + "\"";
            cursor_.velocity = *v;
            return {};
        }
        std::string_view keys = token;
        if (size_t colon = token.find(':'); colon != std::string_view::npos) {
            auto length = Number(token.substr(colon + 1));
            if (!length || *length <= 0.0) return "bad length in \"" + std::string(token) + "\"";
            // The length stays for the tokens that follow, rests included.
            cursor_.length = *length;
            keys = token.substr(0, colon);
        }
        if (keys != "r") {
            // The notes of a chord share one beat, and the beat moves on once after them:
            // c4+e4+g4:2 adds three notes and 2 beats.
            while (!keys.empty()) {
                const size_t plus = keys.find('+');
                auto key = Key(keys.substr(0, plus));
                if (!key || *key < 0 || *key > 127)
                    return "no such note \"" + std::string(token) + "\"";
                part_->notes.push_back({cursor_.beat, cursor_.length, *key, cursor_.velocity});
                keys = plus == std::string_view::npos ? std::string_view() : keys.substr(plus + 1);
            }
        }
        cursor_.beat += cursor_.length;
        return {};
    }

    Score score_;
    std::map<std::string, std::vector<std::string>, std::less<>> phrases_;
    std::vector<std::string>* phrase_ = nullptr;
    ScorePart* part_ = nullptr;
    Cursor cursor_;
};

}  // namespace

double ScorePart::End() const {
    double end = 0.0;
    for (const ScoreNote& n : notes) end = std::max(end, n.beat + n.length);
    return end;
}

std::optional<Score> ParseScore(std::string_view text, std::string& error) {
    // A new parser for each text, so score, phrases and cursor start out fresh.
    return Parser().Run(text, error);
}

}  // namespace gw
