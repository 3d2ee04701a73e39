// Renders scores into clips with a General MIDI sound font (FluidSynth), offline: the
// whole clip is made before it plays, so playing costs only the mixing. A loop is
// rendered past its end and what rings on is laid over its start, so its end joins its
// start; an effect ends where it falls silent or at its cut, with a short fade.
#pragma once

#include <atomic>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Score.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace gw {

class ScoreSynth {
public:
    ScoreSynth();
    ~ScoreSynth();
    ScoreSynth(const ScoreSynth&) = delete;
    ScoreSynth& operator=(const ScoreSynth&) = delete;

    // False, with the reason in error, when the file is missing or is no sound font.
    bool LoadSoundFont(const std::string& path, std::string& error);
    bool Loaded() const { return loaded_; }

    // The score as a clip named after it; null without a sound font, or once cancel is set.
    AudioClipRef Render(const Score& score, const std::atomic<bool>* cancel = nullptr);

private:
    void RingOut();

    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    bool loaded_ = false;
};

}  // namespace gw
