/*
 * Turns calls on a source into voices of one shared mixer, and sums those voices into stereo
 * blocks. Starting a sound appends a voice, stopping it erases the voice or gives it a falling
 * fade, and Mix moves the voices forward and drops the ended ones. Time is counted in mixed
 * frames, so fades, ducking and quiet periods stand still while Mix is not called.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace gw {

void AudioSource::Play() {
    AudioMixer::Instance().StopSource(*this, false);
    if (clip) AudioMixer::Instance().Start(*this, clip, 1.0f, loop, false);
}

void AudioSource::CrossfadeTo(AudioClipRef next, float seconds) {
    // The old voice has to be fading before the new one starts: both belong to this source, so the
    // other order would fade the new one too.
    AudioMixer::Instance().StopSource(*this, false, seconds);
    clip = std::move(next);
    if (clip) AudioMixer::Instance().Start(*this, clip, 1.0f, loop, false, seconds);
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

void AudioMixer::Clear() {
    voices_.clear();
    duck_ = 1.0f;
    mixed_ = 0;
    lastEffectFrame_ = 0;
    anyEffectYet_ = false;
    random_ = kRandomSeed;
}

void AudioMixer::FadeOut(Voice& v, float seconds) {
    const float frames = std::max(1.0f, seconds * AudioClip::kRate);
    // Even a voice at fade 0 gets a step below zero, because Going() knows a leaving voice by the
    // sign alone. From 0.5 over 0.08 s the step is -0.5 / 3528.
    v.fadeStep = -std::max(v.fade, 1e-3f) / frames;
}

bool AudioMixer::QuietFor(const AudioClip& clip) const {
    if (!clip.mix.yields) return true;
    const bool effectSounds = std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) {
        return v.oneShot && !v.Going() && !v.clip->mix.yields;
    });
    if (effectSounds) return false;
    // The quiet time is 22050 mixed frames. Without the flag, a mark of 0 would hold yielding
    // clips back at the very start.
    return !anyEffectYet_ ||
           mixed_ - lastEffectFrame_ >= uint64_t(kQuietSeconds * AudioClip::kRate);
}

double AudioMixer::RandomPitch(float cents) {
    if (cents <= 0.0f) return 1.0;
    random_ = random_ * 1664525u + 1013904223u;  // a plain LCG: pitch needs no more
    // The spread runs from -1 to just under 1. An octave is 1200 cents, so 50 cents keep the step
    // between about 0.972 and 1.029.
    const double spread = (static_cast<double>(random_ >> 8) / double(1u << 24)) * 2.0 - 1.0;
    return std::exp2(spread * cents / 1200.0);
}

void AudioMixer::Start(AudioSource& s, AudioClipRef clip, float volume, bool loop, bool oneShot,
                       float fadeInSeconds) {
    if (!clip || clip->Frames() == 0) return;
    const ClipMix& mix = clip->mix;
    if (oneShot && !QuietFor(*clip)) return;
    if (oneShot && !mix.yields) {
        // An effect that matters: whatever only fills a quiet moment steps aside.
        for (Voice& v : voices_)
            if (v.oneShot && !v.Going() && v.clip->mix.yields) FadeOut(v, 0.08f);
        anyEffectYet_ = true;
        lastEffectFrame_ = mixed_;
    }
    // Voices are appended, so the first match is the oldest. Fading ones are not counted: with a
    // limit of 2, a third play fades the first and overlaps it briefly.
    if (mix.maxVoices > 0) {
        int sounding = 0;
        Voice* oldest = nullptr;
        for (Voice& v : voices_)
            if (v.clip == clip && !v.Going()) {
                if (!oldest) oldest = &v;
                ++sounding;
            }
        if (sounding >= mix.maxVoices && oldest) FadeOut(*oldest, kGiveWaySeconds);
    }
    // A full list gives up a one-shot that is already fading, else its oldest one-shot, cut off at
    // once. If voices from Play fill it, the new sound is not started.
    if (voices_.size() >= kMaxVoices) {
        auto going = std::find_if(voices_.begin(), voices_.end(),
                                  [](const Voice& v) { return v.oneShot && v.Going(); });
        auto oldest = going != voices_.end()
                          ? going
                          : std::find_if(voices_.begin(), voices_.end(),
                                         [](const Voice& v) { return v.oneShot; });
        if (oldest == voices_.end()) return;
        voices_.erase(oldest);
    }
    Voice v;
    v.source = Ref<AudioSource>(&s);
    v.step = oneShot ? RandomPitch(mix.varyCents) : 1.0;
    v.clip = std::move(clip);
    v.volume = volume;
    v.loop = loop;
    v.oneShot = oneShot;
    if (fadeInSeconds > 0.0f) {
        v.fade = 0.0f;
        v.fadeStep = 1.0f / (fadeInSeconds * AudioClip::kRate);
    }
    voices_.push_back(std::move(v));
}

void AudioMixer::StopSource(const AudioSource& s, bool oneShotsToo, float fadeOutSeconds) {
    // A voice whose source is gone matches whichever source is asked about, so it is swept out
    // along the way.
    const auto stops = [&](const Voice& v) {
        AudioSource* src = v.source.Get();
        return (!src || src == &s) && (oneShotsToo || !v.oneShot || !src);
    };
    if (fadeOutSeconds <= 0.0f) {
        std::erase_if(voices_, stops);
        return;
    }
    for (Voice& v : voices_)
        if (stops(v) && !v.Going()) FadeOut(v, fadeOutSeconds);
}

bool AudioMixer::IsPlaying(const AudioSource& s) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.source.Get() == &s && !v.oneShot && !v.Going();
    });
}

void AudioMixer::MixVoice(Voice& v, float* out, size_t frames, float duckFrom, float duckStep) {
    // Mix has checked that the source exists. A muted voice still moves forward, so unmuting does
    // not resume it where it fell silent.
    AudioSource* src = v.source.Get();
    const float gain = src->mute ? 0.0f : v.volume * src->volume * master_;
    const bool ducked = src->music;
    const std::vector<float>& s = v.clip->samples;
    const size_t length = v.clip->Frames();
    for (size_t i = 0; i < frames; ++i) {
        if (v.position >= static_cast<double>(length)) {
            if (!v.loop) break;
            // Subtracting keeps the fraction past the end: 10.25 in a clip of 10 frames goes on at
            // 0.25.
            v.position -= static_cast<double>(length);
        }
        const size_t at = static_cast<size_t>(v.position);
        float left = s[2 * at], right = s[2 * at + 1];
        // Past the last frame a loop blends into its first one; a clip that ends holds its last.
        if (const float frac = static_cast<float>(v.position - static_cast<double>(at));
            frac > 0.0f) {
            // Between two frames (a pitched voice): a straight line to the next one.
            const size_t next = at + 1 < length ? at + 1 : (v.loop ? 0 : at);
            left += (s[2 * next] - left) * frac;
            right += (s[2 * next + 1] - right) * frac;
        }
        float g = gain * v.fade;
        if (ducked) g *= duckFrom + duckStep * static_cast<float>(i);
        out[2 * i] += left * g;
        out[2 * i + 1] += right * g;
        v.position += v.step;
        if (v.fadeStep != 0.0f) {
            v.fade += v.fadeStep;
            if (v.fade >= 1.0f) {
                v.fade = 1.0f;
                v.fadeStep = 0.0f;
            } else if (v.fade <= 0.0f) {
                // A finished fade-out is made to look like a clip played to its end, so the test
                // below releases loops too.
                v.position = static_cast<double>(length);
                v.loop = false;
                break;
            }
        }
    }
    // The voice is only marked here, as Mix is still walking the list; it erases the marked ones
    // afterwards.
    if (!v.loop && v.position >= static_cast<double>(length)) v.clip = nullptr;
}

void AudioMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    bool ducking = false, effect = false;
    for (const Voice& v : voices_) {
        if (!v.clip || v.Going() || !v.oneShot) continue;
        ducking = ducking || v.clip->mix.ducksMusic;
        effect = effect || !v.clip->mix.yields;
    }
    // The music's gain moves toward its target as a smooth curve, a straight line per block.
    const float target = ducking ? std::pow(10.0f, kDuckDecibels / 20.0f) : 1.0f;
    const float time = ducking ? kDuckAttack : kDuckRelease;
    const float duckFrom = duck_;
    // The distance left shrinks equally over equal time, whatever the block size. From 1.0 toward
    // 0.447, 441 frames of attack leave exp(-0.125) = 0.882 of it, which gives 0.935.
    duck_ = target +
            (duck_ - target) * std::exp(-static_cast<float>(frames) / (time * AudioClip::kRate));
    const float duckStep = frames > 0 ? (duck_ - duckFrom) / static_cast<float>(frames) : 0.0f;
    for (auto& v : voices_) {
        if (!v.source.Get() || !v.clip || v.clip->Frames() == 0) {
            v.clip = nullptr;
            continue;
        }
        MixVoice(v, out, frames, duckFrom, duckStep);
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = Limit(out[i]);
    mixed_ += frames;
    // Marked at the block's end, so the quiet time runs from the last block in which the effect
    // sounded.
    if (effect) lastEffectFrame_ = mixed_;
}

float AudioMixer::Limit(float x) {
    const float size = std::fabs(x);
    if (size <= kKnee) return x;
    // Above the knee the rest of the way to the ceiling is approached, never reached.
    const float room = kCeiling - kKnee;
    // The curve leaves the knee with slope 1, so there is no corner: 1.0 becomes 0.64 + 0.2 *
    // tanh(1.8) = 0.829.
    const float bent = kKnee + room * std::tanh((size - kKnee) / room);
    return std::copysign(bent, x);
}

}  // namespace gw
