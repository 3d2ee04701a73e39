// A rendered clip kept as a file: raw 16-bit mono samples (little-endian) at half the
// mixer's rate. The web page cannot run the score synthesiser, so the desktop build
// renders the game's clips into such files and the page carries them instead.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

namespace gw {

constexpr int kClipFileRate = AudioClip::kRate / 2;  // keeps the page's download small

// The file's name for a clip of this name.
std::string ClipFileName(const std::string& clipName);

// False when the file cannot be written.
bool WriteClipFile(const AudioClip& clip, const std::string& path);

// The clip of the file, named name and back at the mixer's rate; null when the file is
// missing or holds no samples.
AudioClipRef ReadClipFile(const std::string& path, const std::string& name);

}  // namespace gw
