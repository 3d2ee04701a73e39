/*
 * Feeds short score texts to ParseScore and compares the Score, or the error message, that comes
 * back. Note reading and fault reporting are table-driven: a struct holds one case, a fixture
 * class carries it into a TEST_P body, and the list of values below that body makes one test per
 * row. Two plain tests cover what spans a whole score: phrases, loop length and the mix settings.
 * Nothing is rendered, so no sound font is needed.
 */
#include "engine/audio/Score.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// The name becomes the test's suffix, so it must be unique and made of letters and digits. Each
// expected note is written as beat, length, key, velocity.
struct NoteCase {
    const char* name;
    const char* notes;
    std::vector<ScoreNote> expected;
};

class ScoreNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ScoreNotes, AreReadWithTheirBeatsLengthsKeysAndVelocities) {
    // The part sets velocity 80, so notes without a v of their own are expected at 80.
    const std::string text =
        std::string("tempo 120\npart p velocity 80\n  ") + GetParam().notes + "\n";
    std::string error;
    std::optional<Score> score = ParseScore(text, error);
    ASSERT_TRUE(score) << error;
    ASSERT_EQ(score->parts.size(), 1u);
    const auto& notes = score->parts[0].notes;
    // Stops on a wrong count, because the loop below indexes both lists by the same i.
    ASSERT_EQ(notes.size(), GetParam().expected.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, GetParam().expected[i].beat) << i;
        EXPECT_DOUBLE_EQ(notes[i].length, GetParam().expected[i].length) << i;
        EXPECT_EQ(notes[i].key, GetParam().expected[i].key) << i;
        EXPECT_EQ(notes[i].velocity, GetParam().expected[i].velocity) << i;
    }
}

// A length holds until the next one: "c5:0.5 e5 g5:2 c6" starts its notes at beats 0, 0.5, 1 and
// 3. Without any length a note lasts 1 beat. Chord notes share one start and the length after the
// last of them. A rest moves the beat on without leaving a note, a bar line takes no time, and v40
// counts from the next note on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreNotes,
    ::testing::Values(
        NoteCase{"middleC", "c4", {{0, 1, 60, 80}}},
        NoteCase{"sharpsAndFlats",
                 "c#4 db4 bb3 b3",
                 {{0, 1, 61, 80}, {1, 1, 61, 80}, {2, 1, 58, 80}, {3, 1, 59, 80}}},
        NoteCase{"lengthCarriesOn",
                 "c5:0.5 e5 g5:2 c6",
                 {{0, 0.5, 72, 80}, {0.5, 0.5, 76, 80}, {1, 2, 79, 80}, {3, 2, 84, 80}}},
        NoteCase{"fractions", "c4:1/3 d4", {{0, 1.0 / 3, 60, 80}, {1.0 / 3, 1.0 / 3, 62, 80}}},
        NoteCase{"restsAndBars", "r:2 | c4:1", {{2, 1, 60, 80}}},
        NoteCase{"chords", "c4+e4+g4:2", {{0, 2, 60, 80}, {0, 2, 64, 80}, {0, 2, 67, 80}}},
        NoteCase{"drumsAndNumbers",
                 "kick:0.5 36 hat",
                 {{0, 0.5, 36, 80}, {0.5, 0.5, 36, 80}, {1, 0.5, 42, 80}}},
        NoteCase{"velocity", "c4 v40 d4", {{0, 1, 60, 80}, {1, 1, 62, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Score, PhrasesAreReusedByNameAndTheLoopIsAsLongAsItSays) {
    std::string error;
    auto score = ParseScore(R"(
tempo 60
beats 8
loop
phrase Riff
  c4:1 e4   # two beats
part lead program 12 channel 2
  Riff Riff | Riff r:2
)",
                            error);
    ASSERT_TRUE(score) << error;
    EXPECT_TRUE(score->loop);
    EXPECT_DOUBLE_EQ(score->Seconds(), 8.0);
    EXPECT_EQ(score->parts[0].program, 12);
    EXPECT_EQ(score->parts[0].channel, 2);
    ASSERT_EQ(score->parts[0].notes.size(), 6u);
    // Three Riffs of two beats put six notes on beats 0 to 5. The last ends at 6, so the closing
    // r:2 does not count towards End(), while Seconds() follows "beats 8": 8 beats at tempo 60 are
    // 8 s.
    EXPECT_DOUBLE_EQ(score->parts[0].notes[5].beat, 5.0);
    EXPECT_DOUBLE_EQ(score->parts[0].End(), 6.0);
}

TEST(Score, SaysHowItsClipTakesItsPlaceInTheMix) {
    std::string error;
    auto score =
        ParseScore("loudness -13.5\nduck\nyields\nvoices 3\nvary 25\npart p\n  c4\n", error);
    ASSERT_TRUE(score) << error;
    EXPECT_DOUBLE_EQ(score->loudness.value_or(0.0), -13.5);
    EXPECT_TRUE(score->mix.ducksMusic);
    EXPECT_TRUE(score->mix.yields);
    EXPECT_EQ(score->mix.maxVoices, 3);
    EXPECT_FLOAT_EQ(score->mix.varyCents, 25.0f);
    auto plain = ParseScore("part p\n  c4\n", error);
    ASSERT_TRUE(plain) << error;
    // Without the settings, loudness is empty rather than 0, and maxVoices is 0, a value no score
    // can write since "voices 0" is a fault.
    EXPECT_FALSE(plain->loudness);
    EXPECT_FALSE(plain->mix.ducksMusic || plain->mix.yields);
    EXPECT_EQ(plain->mix.maxVoices, 0);
}

// The last field is only a fragment looked for in the message, so the wording around it may change
// freely.
struct FaultCase {
    const char* name;
    const char* text;
    const char* says;
};

class ScoreFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ScoreFaults, AreReportedWithTheirLine) {
    std::string error;
    EXPECT_FALSE(ParseScore(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Some rows hang on numbers: c4 is key 60, so c10 would be 132, past MIDI's 127; c4:3 ends at beat
// 3, after the loop's 2 beats. "loudness" is a setting of the score, so a part refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreFaults,
    ::testing::Values(
        FaultCase{"unknownNote", "part p\n  c4 h4\n", "line 2: no such note \"h4\""},
        FaultCase{"badLength", "part p\n  c4:0\n", "bad length"},
        FaultCase{"notesOutsideAPart", "  c4\n", "notes belong to a part"},
        FaultCase{"badTempo", "tempo fast\npart p\n  c4\n", "bad tempo"},
        FaultCase{"unknownSetting", "part p loudness 3\n  c4\n", "unknown part setting"},
        FaultCase{"keyOutOfRange", "part p\n  c10\n", "no such note"},
        FaultCase{"loopTooShort", "beats 2\nloop\npart p\n  c4:3\n", "ends after beat"},
        FaultCase{"noNotes", "tempo 90\n", "no notes"},
        FaultCase{"phrasesInPhrases", "phrase A\n  A\npart p\n  A\n", "nest too deep"},
        FaultCase{"loudnessAboveFullScale", "loudness 3\npart p\n  c4\n", "bad loudness \"3\""},
        FaultCase{"loudnessNotANumber", "loudness loud\npart p\n  c4\n", "bad loudness"},
        FaultCase{"loudnessTwice", "loudness -20 -18\npart p\n  c4\n", "takes one value"},
        FaultCase{"noVoices", "voices 0\npart p\n  c4\n", "bad voices"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw
