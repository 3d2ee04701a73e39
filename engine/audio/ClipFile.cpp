/*
 * Writes and reads the list of clips, one line each, and cuts a decoded file back to the clip's
 * exact frames. A line goes out through ClipListLine and comes back through ReadClipList; the
 * entry then tells ClipFromDecoded where the clip begins and how long it is.
 */
#include "engine/audio/ClipFile.h"

#include <charconv>
#include <memory>
#include <sstream>

namespace gw {
namespace {

std::optional<size_t> Count(std::string_view s) {
    size_t value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The whole word must be a number: "12x", an empty word, a minus sign and a value too large
    // all fail.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string ClipFileName(const std::string& clipName) {
    return clipName + ".opus";
}

std::string ClipListLine(const ClipEntry& entry) {
    return entry.name + " " + std::to_string(entry.frames) + " " + std::to_string(entry.wrap) +
           "\n";
}

std::optional<std::vector<ClipEntry>> ReadClipList(std::string_view text, std::string& error) {
    std::vector<ClipEntry> entries;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        const auto frames = w.size() == 3 ? Count(w[1]) : std::nullopt;
        const auto wrap = w.size() == 3 ? Count(w[2]) : std::nullopt;
        // A name is a plain word: it becomes a file name.
        const bool plainName = w[0].find_first_of("/\\.") == std::string::npos;
        // One bad line refuses the whole list. A wrap of 0 is fine, a length of 0 is not.
        if (!frames || !wrap || *frames == 0 || !plainName) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
        entries.push_back({w[0], *frames, *wrap});
    }
    return entries;
}

std::shared_ptr<AudioClip> ClipFromDecoded(const ClipEntry& entry, const float* left,
                                           const float* right, size_t decodedFrames) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = entry.name;
    // Zeros first, so a file decoded short still gives the exact length: with 1000 frames, a wrap
    // of 100 and 1099 decoded, only the last frame stays silent.
    clip->samples.assign(entry.frames * AudioClip::kChannels, 0.0f);
    for (size_t i = 0; i < entry.frames && entry.wrap + i < decodedFrames; ++i) {
        clip->samples[2 * i] = left[entry.wrap + i];
        clip->samples[2 * i + 1] = right[entry.wrap + i];
    }
    return clip;
}

}  // namespace gw
