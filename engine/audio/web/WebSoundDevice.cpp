#include "engine/audio/web/WebSoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace gw {
namespace {

// The device whose clips the browser is decoding, and the round of its asking: the
// browser answers later, on the main thread, and an answer for a device that has gone
// is dropped.
WebSoundDevice* decoding = nullptr;
unsigned decodingRound = 0;

// Decodes the file with the browser's own decoder, resampled to the mixer's rate by an
// offline context of that rate, and hands the left and right samples to
// gw_clip_decoded (null ones when the file cannot be read or decoded) in memory taken
// with malloc.
// clang-format off
EM_JS(void, DecodeClip, (unsigned round, int index, const char* path, int rate), {
    function failed() { _gw_clip_decoded(round, index, 0, 0, 0); }
    var bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        failed();
        return;
    }
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    new OfflineAudioContext(2, 1, rate).decodeAudioData(copy).then(function(decoded) {
        var frames = decoded.length;
        var left = _malloc(frames * 4), right = _malloc(frames * 4);
        HEAPF32.set(decoded.getChannelData(0), left / 4);
        HEAPF32.set(decoded.getChannelData(decoded.numberOfChannels > 1 ? 1 : 0), right / 4);
        _gw_clip_decoded(round, index, left, right, frames);  // which frees them
    }, failed);
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void gw_clip_decoded(unsigned round, int index, float* left,
                                                     float* right, int frames) {
    if (decoding && round == decodingRound)
        Guarded("decoding the page's clips",
                [&] { decoding->ClipDecoded(index, left, right, frames); });
    std::free(left);
    std::free(right);
}

WebSoundDevice::WebSoundDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log("sound: the browser offers no audio; playing silently");
        return;
    }
    device_ = device;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log("sound: the browser's audio does not start; playing silently");
        if (context) alcDestroyContext(context);
        return;
    }
    context_ = context;
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    mixed_.assign(kBufferFrames * AudioClip::kChannels, 0.0f);
    samples_.assign(kBufferFrames * AudioClip::kChannels, 0);
    for (unsigned buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
}

WebSoundDevice::~WebSoundDevice() {
    if (decoding == this) decoding = nullptr;  // what the browser still decodes is dropped
    if (source_) {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBuffers, buffers_.data());
    }
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void WebSoundDevice::Queue(unsigned buffer) {
    AudioMixer::Instance().Mix(mixed_.data(), kBufferFrames);
    if (!heard_ && std::any_of(mixed_.begin(), mixed_.end(), [](float s) { return s != 0.0f; })) {
        heard_ = true;
        Log("sound: the first sound plays");
    }
    std::transform(mixed_.begin(), mixed_.end(), samples_.begin(), [](float s) {
        return static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    });
    alBufferData(buffer, AL_FORMAT_STEREO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), AudioClip::kRate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

void WebSoundDevice::Load() {
    if (!IsOpen()) return;  // where nothing plays, nothing loads
    Guarded("reading the page's clips", [this] {
        std::ifstream in(std::string(kClipFolder) + "/" + kClipListName);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        const auto list = ReadClipList(text, error);
        if (!in || !list) {
            Log("sound: the page carries no list of clips" +
                (error.empty() ? "" : " (" + error + ")") + "; playing silently");
            return;
        }
        for (const Score& score : Bank()().scores) {
            auto entry = std::find_if(list->begin(), list->end(),
                                      [&](const ClipEntry& e) { return e.name == score.name; });
            if (entry == list->end()) {
                Log("sound: the page carries no clip " + score.name + "; it stays silent");
                continue;
            }
            decodes_.push_back({*entry, score.mix});
        }
        decoding = this;
        ++decodingRound;
        for (size_t i = 0; i < decodes_.size(); ++i) {
            const std::string path =
                std::string(kClipFolder) + "/" + ClipFileName(decodes_[i].entry.name);
            DecodeClip(decodingRound, static_cast<int>(i), path.c_str(), AudioClip::kRate);
        }
    });
}

void WebSoundDevice::ClipDecoded(int index, const float* left, const float* right, int frames) {
    if (index < 0 || static_cast<size_t>(index) >= decodes_.size()) return;
    const Decode& decode = decodes_[static_cast<size_t>(index)];
    if (left && right && frames > 0) {
        // The browser's decoder may round the end by a frame; more would put a loop out of time.
        const size_t written = decode.entry.frames + 2 * decode.entry.wrap;
        if (static_cast<size_t>(frames) + 2 < written || static_cast<size_t>(frames) > written + 2)
            Log("sound: the clip " + decode.entry.name + " decoded to " + std::to_string(frames) +
                " frames, not " + std::to_string(written));
        auto clip = ClipFromDecoded(decode.entry, left, right, static_cast<size_t>(frames));
        clip->mix = decode.mix;
        clips_.push_back(std::move(clip));
        ++decoded_;
    } else {
        Log("sound: the browser cannot decode the clip " + decode.entry.name + "; it stays silent");
    }
    if (++answered_ == decodes_.size())
        Log("sound: " + std::to_string(decoded_) + " clips decoded from the page");
}

bool WebSoundDevice::TakeRendered(AudioClipRef& clip) {
    if (clips_.empty()) return false;
    clip = std::move(clips_.front());
    clips_.pop_front();
    return true;
}

void WebSoundDevice::Pump() {
    if (!source_) return;
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    // After a stall (a hidden tab) the queue ran dry and the source stopped.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Comes after the refill: a stopped source restarts from the head of its queue, which would
    // otherwise still hold sound already heard.
    if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace gw
