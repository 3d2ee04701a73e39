#include "engine/audio/ClipFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace gw {
namespace {

constexpr size_t kStep = AudioClip::kRate / kClipFileRate;  // mixer samples per file sample
static_assert(AudioClip::kRate % kClipFileRate == 0);

int16_t ToSample(float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::string ClipFileName(const std::string& clipName) {
    return clipName + ".pcm";
}

bool WriteClipFile(const AudioClip& clip, const std::string& path) {
    // Each file sample is the mean of the mixer samples it stands for: a plain low-pass,
    // so what is too high for the lower rate does not fold back as noise.
    std::vector<unsigned char> bytes;
    const size_t frames = clip.Frames();
    bytes.reserve(frames / kStep * 2 + 2);
    for (size_t i = 0; i < frames; i += kStep) {
        const size_t end = std::min(i + kStep, frames);
        float sum = 0.0f;
        for (size_t j = i; j < end; ++j)
            sum += 0.5f * (clip.samples[2 * j] + clip.samples[2 * j + 1]);
        const auto sample = static_cast<uint16_t>(ToSample(sum / static_cast<float>(end - i)));
        bytes.push_back(static_cast<unsigned char>(sample & 0xff));
        bytes.push_back(static_cast<unsigned char>(sample >> 8));
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

AudioClipRef ReadClipFile(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const size_t count = bytes.size() / 2;
    if (count == 0) return nullptr;
    std::vector<float> file(count);
    for (size_t i = 0; i < count; ++i) {
        const auto sample = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        file[i] = static_cast<float>(sample) / 32767.0f;
    }
    // Back to the mixer's rate by drawing straight lines between the file's samples.
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.resize(count * kStep * 2);
    for (size_t i = 0; i < count; ++i) {
        const float from = file[i], to = i + 1 < count ? file[i + 1] : file[i];
        for (size_t k = 0; k < kStep; ++k) {
            const float s = from + (to - from) * static_cast<float>(k) / kStep;
            clip->samples[2 * (i * kStep + k)] = s;
            clip->samples[2 * (i * kStep + k) + 1] = s;
        }
    }
    return clip;
}

}  // namespace gw
