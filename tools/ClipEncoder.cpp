/*
 * Lays the samples out in one interleaved stereo buffer, with wrap frames around a loop, and
 * passes it to libopusenc in a single write. The returned entry keeps the unwrapped frame count
 * and the wrap length, so the two together describe what the file holds. Failures come back as
 * nothing, with the reason in error.
 */
#include "tools/ClipEncoder.h"

#include <opusenc.h>

#include <algorithm>
#include <vector>

namespace gw {

std::optional<ClipEntry> EncodeClipFile(const AudioClip& clip, bool loop, const std::string& path,
                                        std::string& error) {
    const size_t frames = clip.Frames();
    if (frames == 0) {
        error = "the clip " + clip.name + " is silent";
        return std::nullopt;
    }
    // A loop shorter than kLoopWrap wraps by its whole length: 500 frames give wrap 500. Effects
    // get 0, which leaves both wrap inserts below empty.
    ClipEntry entry{clip.name, frames, loop ? std::min(kLoopWrap, frames) : 0};
    std::vector<float> stream;
    // Two wraps of two channels each: a 10000-frame loop makes 14096 frames, 28192 floats.
    stream.reserve(clip.samples.size() + 4 * entry.wrap);
    const auto wrapTail = clip.samples.end() - static_cast<std::ptrdiff_t>(2 * entry.wrap);
    stream.insert(stream.end(), wrapTail, clip.samples.end());
    stream.insert(stream.end(), clip.samples.begin(), clip.samples.end());
    stream.insert(stream.end(), clip.samples.begin(),
                  clip.samples.begin() + static_cast<std::ptrdiff_t>(2 * entry.wrap));

    OggOpusComments* comments = ope_comments_create();
    int status = OPE_OK;
    OggOpusEnc* encoder = comments
                              ? ope_encoder_create_file(path.c_str(), comments, AudioClip::kRate,
                                                        AudioClip::kChannels, 0, &status)
                              : nullptr;
    if (!encoder) {
        if (comments) ope_comments_destroy(comments);
        error = "cannot write " + path + ": " + ope_strerror(status);
        return std::nullopt;
    }
    ope_encoder_ctl(encoder, OPUS_SET_BITRATE(loop ? kLoopBitrate : kEffectBitrate));
    // The encoder would narrow the band at these rates; the clips keep their highs.
    ope_encoder_ctl(encoder, OPUS_SET_BANDWIDTH(OPUS_BANDWIDTH_FULLBAND));
    ope_encoder_ctl(encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_MUSIC));
    // The count is in frames per channel, hence the halving.
    status = ope_encoder_write_float(encoder, stream.data(), static_cast<int>(stream.size() / 2));
    // Draining writes out what the encoder still buffers and ends the stream.
    if (status == OPE_OK) status = ope_encoder_drain(encoder);
    ope_encoder_destroy(encoder);
    ope_comments_destroy(comments);
    if (status != OPE_OK) {
        error = "cannot encode " + path + ": " + ope_strerror(status);
        return std::nullopt;
    }
    return entry;
}

}  // namespace gw
