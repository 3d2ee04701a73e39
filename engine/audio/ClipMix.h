// How a clip takes its place in the mix, written in its score and carried by the clip:
// whether the music steps back while it plays, whether it gives way to other effects,
// how many of it may sound at once and how much each play's pitch may wander.
#pragma once

namespace gw {

struct ClipMix {
    bool ducksMusic = false;  // the music is lowered while it plays
    bool yields = false;      // plays only in a quiet moment; fades when another effect starts
    int maxVoices = 0;        // at most this many sound at once (0: no limit); the oldest fades
    float varyCents = 0.0f;   // each play is pitched at random within this many cents
};

}  // namespace gw
