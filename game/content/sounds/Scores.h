// The game's music and effects, written as scores (engine/audio/Score.h) for the
// General MIDI sound font. Effects are in the order of game/services/SoundEffects.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/audio/SoundDevice.h"

namespace sounds {

struct ScoreText {
    std::string name;  // the clip's name, logged when it plays
    const char* text;
};

const std::vector<ScoreText>& MusicScores();
const std::vector<ScoreText>& EffectScores();

// The score of a text, named after it; nothing (after one log line) when it has a fault.
std::optional<gw::Score> Parse(const ScoreText& score);

// Every score, effects first (they are short, so buttons sound soon), then the music,
// with the sound font that plays them.
gw::SoundBank Bank();

}  // namespace sounds
