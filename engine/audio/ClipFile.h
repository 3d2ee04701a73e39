// The web page's clips: the desktop build renders each score at the mixer's rate and
// encodes it as Ogg Opus (tools/ClipEncoder.h); the page decodes the files with the
// browser's own decoder at the mixer's rate. A list beside them (kClipListName) gives each
// clip's exact length, and for a loop the frames of it written before and after it, so
// that the encoder's start and end fall outside the loop and its seam stays as rendered.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace gw {

inline constexpr const char* kClipListName = "clips.txt";

struct ClipEntry {
    std::string name;
    size_t frames = 0;  // the clip's length at AudioClip::kRate
    size_t wrap = 0;    // frames of a loop's end written before it and of its start after it
};

// The file's name for a clip of this name.
std::string ClipFileName(const std::string& clipName);

// One line of the list per clip: "name frames wrap".
std::string ClipListLine(const ClipEntry& entry);
// The list's entries; nothing, with the line and the reason in error, when it has a fault.
std::optional<std::vector<ClipEntry>> ReadClipList(std::string_view text, std::string& error);

// The clip out of what the decoder made of its file (left and right at AudioClip::kRate):
// the wrap taken off and the length made exact (a decoder may give a frame more or less).
std::shared_ptr<AudioClip> ClipFromDecoded(const ClipEntry& entry, const float* left,
                                           const float* right, size_t decodedFrames);

}  // namespace gw
