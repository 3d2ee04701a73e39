#include "game/content/sounds/Scores.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "game/services/SoundEffects.h"

namespace sounds {
namespace {

// "Gate Parade", the menu's theme: ninety seconds in C major, forty-eight bars. A soft
// start on marimba over a side stick; the tune again with a glockenspiel above and a
// clarinet's counter-line inside; a flute bridge over a pushed beat; a quiet breakdown
// of plucked strings over half-time drums and held chords; the tune at its loudest; and a
// last turn whose final bars lead back to the first.
const char* kGateParade = R"(
tempo 128
beats 192
loop
loudness -20

phrase Open
  e5:0.5 g5 c6:1 g5:0.5 e5 g5:1 | a5:0.5 g5 e5:1 c5:1 e5:1
  f5:0.5 a5 c6:1 a5:0.5 f5 a5:1 | g5:1.5 f5:0.5 e5:1 d5:1
  e5:0.5 g5 c6:1 d6:0.5 c6 b5:1 | a5:0.5 b5 c6:1 a5:1 e5:1
phrase Home
  f5:0.5 e5 d5:1 g5:0.5 a5 b5:1 | c6:2 r:1 g5:1
phrase AgainHead
  c6:0.5 b5 c6:1 g5:1 e5:1 | a5:0.5 c6 e6:1 d6:0.5 c6 a5:1
  c6:0.5 a5 f5:1 a5:0.5 c6 f6:1 | e6:1 d6:0.5 c6 b5:1 g5:1
  e5:0.5 g5 c6:1 e6:1 c6:1 | a5:1 c6:0.5 a5 e5:1 a5:1
phrase Again
  AgainHead
  d6:0.5 c6 a5:1 b5:0.5 c6 d6:1 | c6:3 r:1
phrase Turn
  f5:0.5 a5 c6:1 a5:0.5 f5 a5:1 | g5:1 b5:0.5 d6 f6:1 d6:0.5 b5
phrase Bridge
  a5:1.5 g5:0.5 f5:1 a5:1 | g5:2 d5:1 g5:1 | b5:1.5 a5:0.5 g5:1 e5:1 | a5:3 e5:1
  f5:1 a5:1 c6:1 a5:1 | b5:1.5 a5:0.5 g5:1 b5:1 | g5:1 e5:1 a5:1 c6:1 | d6:1.5 c6:0.5 b5:1 g5:1
phrase Plucks
  e5:0.5 g5 c6 g5 e5 g5 c6 g5 | e5:0.5 a5 c6 a5 e5 a5 c6 a5
  f5:0.5 a5 c6 a5 f5 a5 c6 a5 | d5:0.5 g5 b5 g5 d5 g5 b5 d6
  e5:0.5 g5 c6 e6 c6 g5 e5 g5 | a5:0.5 c6 e6 c6 a5 e5 c5 e5
  f5:0.5 a5 c6 f6 c6 a5 f5 a5 | g5:0.5 b5 d6 f6 d6 b5 g5:1
phrase CounterA
  e4:2 g4 | e4:2 c4 | f4:2 a4 | d4:2 g4 | e4:2 g4 | c4:2 e4 | f4:2 d4 | e4:3 g4:1
phrase CounterB
  c5:2 a4 | b4:2 d5 | b4:2 g4 | c5:2 e5 | a4:2 c5 | d5:2 b4 | b4:2 c5 | a4:2 b4

phrase BC
  c3:1 g2 e3 g2
phrase BAm
  a2:1 e3 c3 e3
phrase BF
  f2:1 c3 a2 c3
phrase BG
  g2:1 d3 b2 d3
phrase BEm
  e3:1 b2 g2 b2
phrase BDmG
  d3:1 a2 g2 d3
phrase BEmAm
  e3:1 b2 a2 e3
phrase DC
  c3:0.5 c3 g2 c3 e3 c3 g2 c3
phrase DAm
  a2:0.5 a2 e3 a2 c3 a2 e3 a2
phrase DF
  f2:0.5 f2 c3 f2 a2 f2 c3 f2
phrase DG
  g2:0.5 g2 d3 g2 b2 g2 d3 g2
phrase DDmG
  d3:0.5 d3 a2 d3 g2 g2 b2 d3
phrase HC
  c3:2 g2
phrase HAm
  a2:2 e2
phrase HF
  f2:2 c3
phrase HG
  g2:2 d3
phrase QuarterA
  BC BAm BF BG BC BAm BDmG BC
phrase QuarterB
  BF BG BEm BAm BF BG BEmAm BDmG
phrase DriveA
  DC DAm DF DG DC DAm DDmG DC
phrase DriveC
  DC DAm DF DG DC DAm DF DG
phrase HalfC
  HC HAm HF HG HC HAm HF HG

phrase PC
  r:0.5 c4+e4+g4 r c4+e4+g4 r c4+e4+g4 r c4+e4+g4
phrase PAm
  r:0.5 c4+e4+a4 r c4+e4+a4 r c4+e4+a4 r c4+e4+a4
phrase PF
  r:0.5 c4+f4+a4 r c4+f4+a4 r c4+f4+a4 r c4+f4+a4
phrase PG
  r:0.5 b3+d4+g4 r b3+d4+g4 r b3+d4+g4 r b3+d4+g4
phrase PEm
  r:0.5 b3+e4+g4 r b3+e4+g4 r b3+e4+g4 r b3+e4+g4
phrase PDmG
  r:0.5 d4+f4+a4 r d4+f4+a4 r b3+d4+g4 r b3+d4+f4+g4
phrase PEmAm
  r:0.5 b3+e4+g4 r b3+e4+g4 r c4+e4+a4 r c4+e4+a4
phrase ChordsA
  PC PAm PF PG PC PAm PDmG PC
phrase ChordsB
  PF PG PEm PAm PF PG PEmAm PDmG
phrase ChordsC
  PC PAm PF PG PC PAm PF PG
phrase HeldC
  c4+e4+g4:4 c4+e4+a4 c4+f4+a4 b3+d4+g4 c4+e4+g4 c4+e4+a4 c4+f4+a4 b3+d4+f4+g4

phrase Soft
  kick:1 rim kick rim
phrase Kit
  kick:1 snare kick snare
phrase Push
  kick:0.75 kick:0.25 snare:1 r:0.5 kick:0.5 snare:1
phrase Half
  kick:2 snare:2
phrase Pickup
  kick:1 rim kick:0.5 kick snare:0.5 snare
phrase Roll
  kick:1 snare snare:0.25 snare snare snare snare:0.5 snare
phrase Toms
  kick:1 snare:0.5 50 48:0.5 48 47 45
phrase Rush
  snare:0.25 snare snare snare snare snare snare snare 50:0.5 47 45 kick
phrase Hats
  hat:0.5 hat hat hat hat hat hat hat
phrase Swing
  v46 hat:0.5 v30 hat v46 hat v30 hat v46 hat v30 hat v46 hat v30 hat
phrase Open8
  hat:0.5 hat hat openhat hat hat hat openhat
phrase Shakes
  shaker:0.25 shaker shaker shaker shaker shaker shaker shaker
  shaker shaker shaker shaker shaker shaker shaker shaker

part lead program 12 channel 0 velocity 78 pan 56 reverb 50
  Open Home | v96 Again | r:64 | v108 Open Home | v100 AgainHead Turn
part glock program 9 channel 1 velocity 44 pan 36 reverb 60
  r:32 Again r:64 v50 Open Home r:32
part flute program 73 channel 2 velocity 84 pan 74 reverb 60
  r:64 Bridge r:96
part plucks program 45 channel 5 velocity 72 pan 92 reverb 50
  r:96 Plucks r:64
part clarinet program 71 channel 6 velocity 70 pan 84 reverb 50
  r:32 CounterA v64 CounterB r:32 v76 CounterA v72 CounterA
part bass program 32 channel 3 velocity 84 pan 64 reverb 10
  QuarterA v96 DriveA v90 QuarterB v80 HalfC v104 DriveA v98 DriveC
part piano program 0 channel 4 velocity 46 pan 42 reverb 40
  ChordsA v52 ChordsA v50 ChordsB v40 HeldC v56 ChordsA v54 ChordsC
part kit channel 9 velocity 60 reverb 25
  v48 Soft Soft Soft Soft Soft Soft Soft Pickup
  v62 Kit Kit Kit Push Kit Kit Kit Roll
  v58 Push Push Push Kit Push Push Push Toms
  v50 Half Half Half Half Half Half Half Rush
  v68 Kit Kit Kit Push Kit Kit Kit Toms
  v64 Kit Push Kit Push Kit Push Kit Roll
part hats channel 9 velocity 36 reverb 25
  v34 Hats Hats Hats Hats Hats Hats Hats Hats
  Swing Swing Swing Swing Swing Swing Swing Swing
  v40 Open8 Open8 Open8 Open8 Open8 Open8 Open8 Open8
  v32 Shakes Shakes Shakes Shakes Shakes Shakes Shakes Shakes
  v46 Open8 Open8 Open8 Open8 Open8 Open8 Open8 Open8
  Swing Swing Swing Swing Swing Swing Swing Swing
part crash channel 9 velocity 54 reverb 40
  crash:1 r:63 crash:1 r:63 crash:1
)";

// "Desk Shift", under play: lighter, ninety-six seconds in F major, forty bars. Electric
// piano off the beat, a walking bass and a shaker; a vibraphone tune with a clarinet
// inside it; plucked strings answered by the vibraphone; a held breakdown with a celesta;
// and the tune again over plucked counter-notes, its last bar walking back to the first.
const char* kDeskShift = R"(
tempo 100
beats 160
loop
loudness -20

phrase Tune
  c5:1 f5 a5:1.5 g5:0.5 | f5:1 d5:1 a4:2 | bb4:1 d5 f5:1.5 e5:0.5 | e5:2 g5:2
  a5:1 c6 a5:1.5 f5:0.5 | f5:1 a5 d5:2 | d5:1 g5 bb5:1.5 a5:0.5 | g5:3 r:1
phrase TuneAgain
  c6:0.5 a5 f5:1 a5:1.5 g5:0.5 | f5:0.5 e5 d5:1 a4:2 | bb4:0.5 d5 f5:1 bb5:1.5 a5:0.5 | g5:1 e5 c5:2
  a5:0.5 c6 a5:1 f5:1.5 a5:0.5 | d6:1 c6 a5:2 | bb5:0.5 a5 g5:1 d5:1.5 e5:0.5 | c5:2 e5:1 g5:1
phrase Answers
  r:2 f6:1 d6:1 | r:2 g6:1 e6:1 | r:4 | r:2 a5:1 f5 | r:2 bb5:1 d6 | r:2 c6:1 e6 | r:2 f6:2 | r:4
phrase Plucked
  d5:0.5 f5 bb5 f5 d5 f5 bb5 f5 | e5:0.5 g5 c6 g5 e5 g5 c6 g5
  e5:0.5 a5 c6 a5 e5 a5 c6 a5 | d5:0.5 f5 a5 f5 d5 f5 a5 f5
  d5:0.5 f5 bb5 d6 bb5 f5 d5 f5 | e5:0.5 g5 c6 e6 c6 g5 e5 g5
  f5:0.5 a5 c6 f6 c6 a5 f5 a5 | g5:0.5 c6 e6 g6 e6:1 c6:1
phrase Counter
  r:1 a4:1 r:1 c5:1 | r:1 a4 r f4 | r:1 d4 r f4 | r:1 e4 r g4
  r:1 a4 r c5 | r:1 d5 r a4 | r:1 bb4 r d5 | r:1 e5 r c5
phrase Inner
  a4:2 c5 | a4:2 f4 | f4:2 d4 | e4:2 g4 | a4:2 c5 | d5:2 a4 | bb4:2 g4 | e4:4
phrase Glow
  d5:2 g5:2 | e5:2 c5:2 | f5:1 a5 c6:2 | a5:4 | bb5:2 g5 | c6:1 bb5 g5:2 | a5:4 | r:4
phrase Held
  bb3+d4+g4:4 bb3+c4+e4 a3+c4+f4 a3+d4+f4 bb3+d4+g4 g3+c4+e4 a3+c4+f4 a3+c4+f4

phrase EF
  r:0.5 a3+c4+f4 r a3+c4+f4 r a3+c4+f4 r a3+c4+f4
phrase EDm
  r:0.5 a3+d4+f4 r a3+d4+f4 r a3+d4+f4 r a3+d4+f4
phrase EBb
  r:0.5 bb3+d4+f4 r bb3+d4+f4 r bb3+d4+f4 r bb3+d4+f4
phrase EC
  r:0.5 g3+c4+e4 r g3+c4+e4 r bb3+c4+e4 r bb3+c4+e4
phrase EGm
  r:0.5 bb3+d4+g4 r bb3+d4+g4 r bb3+d4+g4 r bb3+d4+g4
phrase EAm
  r:0.5 a3+c4+e4 r a3+c4+e4 r a3+c4+e4 r a3+c4+e4
phrase KeysA
  EF EDm EBb EC EF EDm EGm EC
phrase KeysB
  EBb EC EAm EDm EBb EC EF EC

phrase LF
  f2:1 c3 a2 c3
phrase LDm
  d2:1 a2 f2 a2
phrase LBb
  bb1:1 f2 d2 f2
phrase LC
  c2:1 g2 e2 g2
phrase LGm
  g2:1 d3 bb2 d3
phrase LAm
  a2:1 e3 c3 e3
phrase LWalk
  c2:1 e2 g2 bb2
phrase BassA
  LF LDm LBb LC LF LDm LGm LC
phrase BassB
  LBb LC LAm LDm LBb LC LF LC
phrase BassHeld
  g2:2 d2 c2:2 g2 f2:2 c2 d2:2 a2 g2:2 d2 c2:2 g2 f2:2 c2 f2:2 c2
phrase BassEnd
  LF LDm LBb LC LF LDm LGm LWalk

phrase Light
  kick:1 rim:1 r:0.5 kick:0.5 rim:1
phrase Lift
  kick:0.75 kick:0.25 rim:1 r:0.5 kick:0.5 rim:1
phrase Tap
  kick:1 rim:1 rim:0.5 rim rim:1
phrase Tumble
  kick:1 snare:0.5 snare 50:0.5 48 47 45
phrase Rest
  kick:2 r:2
phrase Creep
  r:2 snare:0.5 snare snare snare
phrase Shake8
  shaker:0.5 shaker shaker shaker shaker shaker shaker shaker
phrase Shake16
  shaker:0.25 shaker shaker shaker shaker shaker shaker shaker
  shaker shaker shaker shaker shaker shaker shaker shaker
phrase Tambs
  r:0.5 tamb r tamb r tamb r tamb

part vibes program 11 channel 0 velocity 80 pan 50 reverb 55
  r:32 Tune v72 Answers r:32 v86 TuneAgain
part pizz program 45 channel 1 velocity 70 pan 90 reverb 45
  r:64 Plucked r:32 v64 Counter
part clarinet program 71 channel 2 velocity 62 pan 80 reverb 50
  r:32 Inner r:96
part celesta program 8 channel 5 velocity 70 pan 96 reverb 60
  r:96 Glow r:32
part strings program 48 channel 6 velocity 52 pan 30 reverb 60
  r:96 Held r:32
part keys program 4 channel 3 velocity 44 pan 40 reverb 40
  KeysA v48 KeysA v50 KeysB r:32 v52 KeysA
part bass program 32 channel 4 velocity 78 pan 64 reverb 10
  BassA v84 BassA v86 BassB v72 BassHeld v88 BassEnd
part kit channel 9 velocity 50 reverb 25
  v44 Light Light Light Light Light Light Light Tap
  v50 Light Light Light Lift Light Light Light Tumble
  v52 Lift Light Lift Light Lift Light Lift Tap
  v42 Rest Rest Rest Rest Rest Rest Rest Creep
  v54 Light Lift Light Lift Light Lift Light Tumble
part shaker channel 9 velocity 30 reverb 25
  Shake8 Shake8 Shake8 Shake8 Shake8 Shake8 Shake8 Shake8
  v32 Shake16 Shake16 Shake16 Shake16 Shake16 Shake16 Shake16 Shake16
  v36 Tambs Tambs Tambs Tambs Tambs Tambs Tambs Tambs
  v26 Shake8 Shake8 Shake8 Shake8 Shake8 Shake8 Shake8 Shake8
  v34 Shake16 Shake16 Shake16 Shake16 Shake16 Shake16 Shake16 Shake16
)";

// Each effect has a gesture, a sound and a register of its own, so that the ear tells
// them apart without looking: a tock of wood, a kalimba's pluck, a marimba's rising
// fifth, a tuba's low bump, a music box's tiny coin, a celesta's falling sparkle that
// answers the right verdict, a xylophone-and-brass pass, a trombone's sinking fail, a
// harp's glide, a steel drum's soft drop, tubular bells and a trumpet call. Every one
// rings out to silence (its "cut" is where a ringing note is let fade), and its loudness
// says how far it stands above the music.
const char* kClick = R"(
tempo 120
loudness -19
cut 0.5
part tock channel 9 velocity 110 reverb 10
  wood:0.25
)";

const char* kButton = R"(
tempo 120
loudness -18
cut 0.8
part pluck program 108 channel 0 velocity 96 reverb 20
  c6:0.25
)";

const char* kRight = R"(
tempo 120
loudness -13
cut 1.2
part mallet program 12 channel 0 velocity 104 reverb 35
  e5:0.2 b5:0.8
part under program 12 channel 1 velocity 70 reverb 35
  r:0.2 e4+b4:0.8
)";

const char* kWrong = R"(
tempo 120
loudness -13
cut 1.0
gate 0.7
part tuba program 58 channel 0 velocity 100 reverb 15
  f2:0.3 e2:0.6
part thump channel 9 velocity 60 reverb 10
  lowwood:0.3 lowwood:0.6
)";

const char* kCoin = R"(
tempo 180
loudness -24
voices 4
vary 30
cut 1.4
part box program 10 channel 0 velocity 90 reverb 30
  a#6:0.125 d#7:0.5
)";

// Starts 150 ms in, so that it answers the right verdict played in the same frame.
const char* kStar = R"(
tempo 120
loudness -14.5
cut 1.4
part glock program 9 channel 0 velocity 100 reverb 55
  r:0.3 f#7:0.15 c#7:0.6
part shine channel 9 velocity 64 reverb 55
  r:0.3 triangle:1
)";

// A jingle of two and a half seconds: a xylophone climbs, brass lands on the chord.
const char* kPass = R"(
tempo 150
loudness -11.5
duck
cut 3.0
part xylo program 13 channel 0 velocity 104 reverb 40
  g5:0.5 b5 d6 g6:0.5 r:0.5 d6:0.25 g6:0.25 b6:2
part brass program 61 channel 1 velocity 96 reverb 40
  r:1.5 b4+d5:0.5 r:0.5 g4+b4+d5+g5:2.5
part drum channel 9 velocity 90 reverb 30
  kick:0.5 r:1 snare:0.25 snare:0.25 r:0.5 crash+kick:2
)";

// A jingle of two and a half seconds: a trombone sinks a semitone at a time over a low
// minor chord, its last note bending down.
const char* kFail = R"(
tempo 100
loudness -12.5
duck
cut 3.0
gate 0.92
part trombone program 57 channel 0 velocity 100 reverb 30
  c4:0.75 b3 bb3 a3:1.75
part strings program 48 channel 1 velocity 70 reverb 40
  r:2.25 a2+e3+c4:1.75
)";

const char* kOffer = R"(
tempo 160
loudness -15.5
cut 1.5
part harp program 46 channel 0 velocity 96 reverb 55
  d5:0.125 e5 f#5 a5 b5 d6 e6 f#6:1
)";

// Soft, and only in a quiet moment: it comes every few seconds over the menu.
const char* kEarner = R"(
tempo 120
loudness -27
yields
cut 0.9
part pan program 114 channel 0 velocity 80 reverb 30
  g#5:0.5
)";

const char* kLevelUp = R"(
tempo 132
loudness -12.5
duck
cut 1.8
part trumpet program 56 channel 0 velocity 100 reverb 40
  eb4:0.25 ab4 c5 eb5:1
part timp program 47 channel 1 velocity 90 reverb 30
  ab1:0.5 eb2:0.25 ab2:1
)";

const char* kSignIn = R"(
tempo 120
loudness -12.5
duck
cut 1.8
part bells program 14 channel 0 velocity 96 reverb 50
  f5:0.25 c6 f6:1.25
part vibes program 11 channel 1 velocity 80 reverb 50
  r:0.25 a5+c6:1.25
)";

}  // namespace

const std::vector<ScoreText>& MusicScores() {
    static const std::vector<ScoreText> scores = {{"GateParade", kGateParade},
                                                  {"DeskShift", kDeskShift}};
    return scores;
}

const std::vector<ScoreText>& EffectScores() {
    static const std::vector<ScoreText> scores = [] {
        std::vector<ScoreText> list(sfx::kCount);
        list[sfx::kClick] = {"click", kClick};
        list[sfx::kButton] = {"button", kButton};
        list[sfx::kRight] = {"right", kRight};
        list[sfx::kWrong] = {"wrong", kWrong};
        list[sfx::kCoin] = {"coin", kCoin};
        list[sfx::kStar] = {"star", kStar};
        list[sfx::kPass] = {"pass", kPass};
        list[sfx::kFail] = {"fail", kFail};
        list[sfx::kOffer] = {"offer", kOffer};
        list[sfx::kEarner] = {"earner", kEarner};
        list[sfx::kSignIn] = {"signIn", kSignIn};
        list[sfx::kLevelUp] = {"levelUp", kLevelUp};
        return list;
    }();
    return scores;
}

std::optional<gw::Score> Parse(const ScoreText& score) {
    std::string error;
    // A null text is read as an empty one, so the parser never gets a null pointer.
    std::optional<gw::Score> parsed = gw::ParseScore(score.text ? score.text : "", error);
    if (!parsed) {
        gw::Log("sound: the score \"" + score.name + "\" cannot be read: " + error);
        return std::nullopt;
    }
    // The parser sees only the text, so the name has to be added here for the clip to find its
    // player.
    parsed->name = score.name;
    return parsed;
}

gw::SoundBank Bank() {
    gw::SoundBank bank{gw::settings::kSoundFont, {}};
    // The order of this list is the order of the bank. It holds pointers, so the texts' lists are
    // not copied.
    for (const auto* list : {&EffectScores(), &MusicScores()})
        for (const ScoreText& text : *list)
            if (auto score = Parse(text)) bank.scores.push_back(std::move(*score));
    return bank;
}

}  // namespace sounds
