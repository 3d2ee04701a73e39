// A piece of music or an effect written as text, for a General MIDI sound font to play.
//
//   name Click                 the clip's name
//   tempo 120                  beats per minute
//   beats 2                    the length (a loop's exact length; else the last note's end)
//   loop                       what rings past the end is heard again at the start
//   peak 0.3                   the loudest sample of the rendered clip
//   loudness -20               instead of peak: the loudness in LUFS of a loop as a whole,
//                              or of an effect's loudest 400 ms (true peaks stay <= -1 dBTP)
//   duck                       the music is lowered while this effect plays
//   yields                     this effect plays only in a quiet moment (engine/audio/ClipMix.h)
//   voices 4                   at most this many of it sound at once
//   vary 30                    each play is pitched at random within this many cents
//   cut 0.9                    the longest an effect may ring, in seconds
//   gate 0.9                   the part of its length a note is held
//   phrase Riff                notes to reuse by name (names start with a capital)
//     c5:0.5 e5 g5 | c6:1
//   part lead program 12 channel 0 velocity 90 volume 100 pan 64 reverb 40
//     Riff Riff r:2 c5+e5+g5:2
//
// Notes: c5 (middle C is c4), c#5, eb4, a chord c4+e4+g4, a key number 36, or a drum of
// the percussion channel (kick, snare, hat, ...). ":len" sets the length in beats for
// this and the following notes (a number or a fraction, 1/3); r is a rest; vNN sets the
// velocity of the following notes; "|" marks a bar and is ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipMix.h"

namespace gw {

struct ScoreNote {
    double beat = 0.0;
    double length = 1.0;
    int key = 60;
    int velocity = 90;
};

struct ScorePart {
    std::string name;
    int channel = 0;  // 9 is the percussion channel
    int program = 0;  // General MIDI, from 0
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<ScoreNote> notes;
    double End() const;  // the beat where its last note ends
};

struct Score {
    std::string name;
    double tempo = 120.0;
    double beats = 0.0;
    bool loop = false;
    float peak = 0.5f;
    std::optional<double> loudness;  // LUFS; levels the clip instead of peak
    ClipMix mix;
    double cut = 0.0;  // seconds; 0 for no limit
    double gate = 0.9;
    std::vector<ScorePart> parts;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double Seconds() const { return beats * SecondsPerBeat(); }
};

// The score written in text; nothing, with the line and the reason in error, when the
// text has a fault.
std::optional<Score> ParseScore(std::string_view text, std::string& error);

}  // namespace gw
