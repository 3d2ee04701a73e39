// Sound on the game side: clips of samples and sources that play them. A mixer sums
// what is playing; the sound device (or nothing, headless) pulls from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipMix.h"
#include "engine/scene/Component.h"

namespace gw {

struct AudioClip {
    static constexpr int kRate = 44100;  // frames a second
    static constexpr int kChannels = 2;  // samples are interleaved: left, right
    std::string name;
    std::vector<float> samples;
    ClipMix mix;
    size_t Frames() const { return samples.size() / kChannels; }
    float Seconds() const { return static_cast<float>(Frames()) / kRate; }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;
    bool music = false;  // lowered while an effect that ducks the music plays

    void Play();  // the clip from the start (stops what this source played with Play)
    // Play, with what played before fading out while the clip fades in over `seconds`.
    void CrossfadeTo(AudioClipRef clip, float seconds);
    void Stop();
    // A clip over whatever plays, with its own volume; overlapping calls overlap.
    void PlayOneShot(AudioClipRef clip, float volumeScale = 1.0f);
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Every voice that plays, summed into a buffer. Main thread only: the device pulls from
// it between frames. A clip without samples (the sound is not loaded, or there is no
// sound at all) starts no voice, so nothing piles up where nobody mixes.
//
// The clip's ClipMix is kept here: a clip that ducks lowers every music source by
// kDuckDecibels while it sounds (in over kDuckAttack, back over kDuckRelease); a clip that
// yields is not started within kQuietSeconds of another effect and fades out when one
// starts; a clip with a voice limit fades its oldest voice out to make room.
class AudioMixer {
public:
    // Voices beyond this drop the oldest effect: a flood of effects never allocates.
    static constexpr size_t kMaxVoices = 48;
    static constexpr float kDuckDecibels = -7.0f;
    static constexpr float kDuckAttack = 0.08f, kDuckRelease = 0.35f;  // seconds
    static constexpr float kQuietSeconds = 0.5f;
    static constexpr float kGiveWaySeconds = 0.06f;  // the fade of a voice that makes room

    static AudioMixer& Instance();
    void Start(AudioSource& source, AudioClipRef clip, float volume, bool loop, bool oneShot,
               float fadeInSeconds = 0.0f);
    // Stops the source's voices (its one-shots too, if asked); with a fade, they fade out.
    void StopSource(const AudioSource& source, bool oneShotsToo, float fadeOutSeconds = 0.0f);
    bool IsPlaying(const AudioSource& source) const;
    size_t VoiceCount() const { return voices_.size(); }
    void SetMasterVolume(float v) { master_ = v; }
    // Adds `frames` stereo frames of everything playing into out (2 x frames samples,
    // cleared first). Peaks above kKnee are bent softly below kCeiling, so a
    // pile of effects never clips.
    void Mix(float* out, size_t frames);
    void Clear();
    // Frames mixed since the mixer began (or was cleared).
    uint64_t FramesMixed() const { return mixed_; }

    static constexpr float kKnee = 0.64f;
    static constexpr float kCeiling =
        0.84f;  // -1.5 dBFS: what is bent may peak a little between samples
    static float Limit(float sample);

private:
    struct Voice {
        Ref<AudioSource> source;
        AudioClipRef clip;
        double position = 0.0;  // in frames of the clip
        double step = 1.0;      // frames of the clip per frame mixed: its pitch
        float volume = 1.0f;
        float fade = 1.0f;      // a gain ramp for fades in and out
        float fadeStep = 0.0f;  // per frame; below zero the voice is going
        bool loop = false;
        bool oneShot = false;
        bool Going() const { return fadeStep < 0.0f; }
    };
    AudioMixer() { voices_.reserve(kMaxVoices); }
    void FadeOut(Voice& v, float seconds);
    bool QuietFor(const AudioClip& clip) const;
    double RandomPitch(float cents);
    void MixVoice(Voice& v, float* out, size_t frames, float duckFrom, float duckStep);

    std::vector<Voice> voices_;
    float master_ = 1.0f;
    float duck_ = 1.0f;  // the gain of the music now
    uint64_t mixed_ = 0;
    uint64_t lastEffectFrame_ = 0;  // where the last effect that does not yield sounded
    bool anyEffectYet_ = false;
    static constexpr uint32_t kRandomSeed = 0x9e3779b9u;
    uint32_t random_ = kRandomSeed;
};

}  // namespace gw
