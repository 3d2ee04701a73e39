// Encodes a rendered clip as Ogg Opus for the web page (engine/audio/ClipFile.h), in full
// band: a loop with its wrap (the end of it before its start, the start after its end).
#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFile.h"

namespace gw {

// Frames of a loop written before and after it: the encoder's own start and end fall there.
inline constexpr size_t kLoopWrap = 2048;
// Bits a second: music is long and plays under everything; effects are short and bright.
inline constexpr int kLoopBitrate = 24000, kEffectBitrate = 40000;

// The entry of the list for the clip, or nothing, with the reason in error, when the file
// cannot be written.
std::optional<ClipEntry> EncodeClipFile(const AudioClip& clip, bool loop, const std::string& path,
                                        std::string& error);

}  // namespace gw
