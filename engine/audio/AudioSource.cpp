/*
 * Sources hold only settings and pass every request to the one shared mixer, which owns the list
 * of playing voices. Start appends a voice, Mix advances it and drops it when its clip ends, and
 * StopSource removes it early. Volume and mute are read from the source at each Mix, so changes
 * reach sounds already playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace gw {

void AudioSource::Play() {
    // Effects from PlayOneShot keep sounding; only the source's main voice is replaced, and it
    // stops even when there is no new clip.
    AudioMixer::Instance().StopSource(*this, false);
    if (clip) AudioMixer::Instance().Start(*this, clip, 1.0f, loop, false);
}

void AudioSource::Stop() {
    AudioMixer::Instance().StopSource(*this, false);
}

void AudioSource::PlayOneShot(AudioClipRef c, float volumeScale) {
    if (c) AudioMixer::Instance().Start(*this, std::move(c), volumeScale, false, true);
}

bool AudioSource::IsPlaying() const {
    return AudioMixer::Instance().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}
void AudioSource::OnDisable() {
    AudioMixer::Instance().StopSource(*this, true);
}
void AudioSource::OnDestroy() {
    AudioMixer::Instance().StopSource(*this, true);
}

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::Start(AudioSource& s, AudioClipRef clip, float volume, bool loop, bool oneShot) {
    if (!clip || clip->samples.empty()) return;
    if (voices_.size() >= kMaxVoices) {
        // Voices stay in the order they started, so the first one-shot is the oldest. If all are
        // main voices, the new sound is dropped.
        auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
        if (oldest == voices_.end()) return;
        voices_.erase(oldest);
    }
    voices_.push_back(Voice{Ref<AudioSource>(&s), std::move(clip), 0, volume, loop, oneShot});
}

void AudioMixer::StopSource(const AudioSource& s, bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& v) {
        AudioSource* src = v.source.Get();
        // Voices whose source is gone are swept out too, whichever source is being stopped.
        return (!src || src == &s) && (oneShotsToo || !v.oneShot || !src);
    });
}

bool AudioMixer::IsPlaying(const AudioSource& s) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source.Get() == &s && !v.oneShot; });
}

void AudioMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (auto& v : voices_) {
        AudioSource* src = v.source.Get();
        if (!src || !v.clip || v.clip->samples.empty()) {
            // A null clip marks the voice for removal after the loop, so the vector is not changed
            // while it is walked.
            v.clip = nullptr;
            continue;
        }
        // A muted voice still advances, so it comes back further on in its clip.
        float gain = src->mute ? 0.0f : v.volume * src->volume * master_;
        const auto& samples = v.clip->samples;
        for (size_t i = 0; i < frames; ++i) {
            if (v.position >= samples.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            out[i] += samples[v.position++] * gain;
        }
        if (!v.loop && v.position >= samples.size()) v.clip = nullptr;
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
    for (size_t i = 0; i < frames; ++i) out[i] = Limit(out[i]);
}

float AudioMixer::Limit(float x) {
    const float size = std::fabs(x);
    // Quiet samples pass unchanged. An input of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.952.
    if (size <= kKnee) return x;
    // Above the knee the rest of the way to 1 is approached, never reached.
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((size - kKnee) / (1.0f - kKnee));
    return std::copysign(bent, x);
}

}  // namespace gw
