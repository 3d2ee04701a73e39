#include "game/content/sounds/Scores.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "game/services/SoundEffects.h"

namespace sounds {
namespace {

// "Gate Parade": a bouncy minute in C major for the menu and the levels. Thirty-two bars:
// the tune on marimba, again with a glockenspiel over it, a flute bridge, and the tune
// once more, whose last bar turns back to the first so the loop has no seam.
const char* kGateParade = R"(
tempo 128
beats 128
loop
loudness -20

phrase Open
  e5:0.5 g5 c6:1 g5:0.5 e5 g5:1 | a5:0.5 g5 e5:1 c5:1 e5:1
  f5:0.5 a5 c6:1 a5:0.5 f5 a5:1 | g5:1.5 f5:0.5 e5:1 d5:1
  e5:0.5 g5 c6:1 d6:0.5 c6 b5:1 | a5:0.5 b5 c6:1 a5:1 e5:1
phrase Home
  f5:0.5 e5 d5:1 g5:0.5 a5 b5:1 | c6:2 r:1 g5:1
phrase Again
  c6:0.5 b5 c6:1 g5:1 e5:1 | a5:0.5 c6 e6:1 d6:0.5 c6 a5:1
  c6:0.5 a5 f5:1 a5:0.5 c6 f6:1 | e6:1 d6:0.5 c6 b5:1 g5:1
  e5:0.5 g5 c6:1 e6:1 c6:1 | a5:1 c6:0.5 a5 e5:1 a5:1
  d6:0.5 c6 a5:1 b5:0.5 c6 d6:1 | c6:3 r:1
phrase Bridge
  a5:1.5 g5:0.5 f5:1 a5:1 | g5:2 d5:1 g5:1 | b5:1.5 a5:0.5 g5:1 e5:1 | a5:3 e5:1
  f5:1 a5:1 c6:1 a5:1 | b5:1.5 a5:0.5 g5:1 b5:1 | g5:1 e5:1 a5:1 c6:1 | d6:1.5 c6:0.5 b5:1 g5:1
phrase Turn
  f5:0.5 a5 c6:1 a5:0.5 f5 a5:1 | g5:1 b5:0.5 d6 f6:1 d6:0.5 b5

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
phrase BassA
  BC BAm BF BG BC BAm BDmG BC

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

phrase Kit
  kick:1 snare kick snare
phrase Kit4
  Kit Kit Kit Kit
phrase Fill
  kick:1 snare snare:0.25 snare snare snare snare:0.5 snare
phrase Hats
  hat:0.5 hat hat hat hat hat hat hat
phrase Tambs
  r:0.5 tamb r tamb r tamb r tamb

part lead program 12 channel 0 velocity 100 reverb 50
  Open Home Again r:32 Open Turn
part glock program 9 channel 1 velocity 45 reverb 60
  r:32 Again
part flute program 73 channel 2 velocity 88 reverb 60
  r:64 Bridge
part bass program 32 channel 3 velocity 96 reverb 10
  BassA BassA
  BF BG BEm BAm BF BG BEmAm BDmG
  BC BAm BF BG BC BAm BF BG
part piano program 0 channel 4 velocity 52 reverb 40
  ChordsA ChordsA
  PF PG PEm PAm PF PG PEmAm PDmG
  PC PAm PF PG PC PAm PF PG
part kit channel 9 velocity 58 reverb 25
  Kit4 Kit4 Kit4 Kit4 Kit4 Kit4 Kit4 Kit Kit Kit Fill
part hats channel 9 velocity 40 reverb 25
  Hats Hats Hats Hats Hats Hats Hats Hats
  Hats Hats Hats Hats Hats Hats Hats Hats
  Tambs Tambs Tambs Tambs Tambs Tambs Tambs Tambs
  Hats Hats Hats Hats Hats Hats Hats Hats
part crash channel 9 velocity 50 reverb 40
  crash:1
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
    static const std::vector<ScoreText> scores = {{"GateParade", kGateParade}};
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
    std::optional<gw::Score> parsed = gw::ParseScore(score.text ? score.text : "", error);
    if (!parsed) {
        gw::Log("sound: the score \"" + score.name + "\" cannot be read: " + error);
        return std::nullopt;
    }
    parsed->name = score.name;
    return parsed;
}

gw::SoundBank Bank() {
    gw::SoundBank bank{gw::settings::kSoundFont, {}};
    for (const auto* list : {&EffectScores(), &MusicScores()})
        for (const ScoreText& text : *list)
            if (auto score = Parse(text)) bank.scores.push_back(std::move(*score));
    return bank;
}

}  // namespace sounds
