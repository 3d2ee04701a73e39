// Sound on the game side: clips of samples and sources that play them. A mixer sums
// what is playing; the sound device (or nothing, headless) pulls from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

struct AudioClip {
    static constexpr int kRate = 44100;  // mono float samples at this rate
    std::string name;
    std::vector<float> samples;
    float Seconds() const { return static_cast<float>(samples.size()) / kRate; }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;

    void Play();  // the clip from the start (stops what this source played with Play)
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
class AudioMixer {
public:
    // Voices beyond this drop the oldest effect: a flood of effects never allocates.
    static constexpr size_t kMaxVoices = 48;

    static AudioMixer& Instance();
    void Start(AudioSource& source, AudioClipRef clip, float volume, bool loop, bool oneShot);
    void StopSource(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;
    size_t VoiceCount() const { return voices_.size(); }
    void SetMasterVolume(float v) { master_ = v; }
    // Adds `frames` mono samples of everything playing into out (which it clears first).
    // Peaks above kKnee are bent softly below 1, so a pile of effects never clips.
    void Mix(float* out, size_t frames);
    void Clear() { voices_.clear(); }

    static constexpr float kKnee = 0.8f;
    static float Limit(float sample);

private:
    struct Voice {
        Ref<AudioSource> source;
        AudioClipRef clip;
        size_t position;
        float volume;
        bool loop;
        bool oneShot;
    };
    AudioMixer() { voices_.reserve(kMaxVoices); }
    std::vector<Voice> voices_;
    float master_ = 1.0f;
};

}  // namespace gw
