// The web page's clips: what the encoder writes is Ogg Opus in full band and in stereo,
// as long as the clip (a loop with its wrap around it), and far smaller than samples; the
// list of clips reads back what was written and refuses what is not a list; and a
// decoded clip is cut back to its exact length.
#include "engine/audio/ClipFile.h"

#include <gtest/gtest.h>
#include <opusfile.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/Loudness.h"
#include "tools/ClipEncoder.h"

namespace gw {
namespace {

// Each case has a folder of its own: the cases run side by side.
class ClipFiles : public ::testing::Test {
protected:
    std::filesystem::path Path(const std::string& name) const {
        return folder_ / ClipFileName(name);
    }
    void SetUp() override {
        folder_ = std::filesystem::path(GW_TEST_BINARY_DIR) / "clip-files" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

private:
    std::filesystem::path folder_;
};

// A second of 1 kHz on the left and 15 kHz on the right.
AudioClip TwoTones() {
    AudioClip clip;
    clip.name = "tones";
    for (int i = 0; i < AudioClip::kRate; ++i) {
        const float t = static_cast<float>(i) / AudioClip::kRate;
        clip.samples.push_back(0.3f * std::sin(2.0f * 3.14159265f * 1000.0f * t));
        clip.samples.push_back(0.3f * std::sin(2.0f * 3.14159265f * 15000.0f * t));
    }
    return clip;
}

// The file decoded by libopusfile, at Opus's own 48 kHz, left and right interleaved.
std::vector<float> Decode(const std::filesystem::path& path) {
    int error = 0;
    OggOpusFile* file = op_open_file(path.c_str(), &error);
    std::vector<float> out;
    if (!file) return out;
    std::vector<float> block(2 * 5760);
    for (int n; (n = op_read_float_stereo(file, block.data(), static_cast<int>(block.size()))) > 0;)
        out.insert(out.end(), block.begin(), block.begin() + 2 * n);
    op_free(file);
    return out;
}

// The strength of one frequency in one channel, by a Goertzel filter, as an amplitude.
double Strength(const std::vector<float>& stereo, size_t channel, double hz, double rate) {
    const double c = 2.0 * std::cos(2.0 * M_PI * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    const size_t frames = stereo.size() / 2;
    for (size_t i = frames / 4; i < frames * 3 / 4; ++i) {  // away from the ends
        const double s0 = stereo[2 * i + channel] + c * s1 - s2;
        s2 = s1, s1 = s0;
    }
    return 2.0 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / double(frames / 2);
}

TEST_F(ClipFiles, AreOpusInFullBandAndStereoAsLongAsTheClipAndSmall) {
    const AudioClip clip = TwoTones();
    std::string error;
    const auto entry = EncodeClipFile(clip, false, Path("tones").string(), error);
    ASSERT_TRUE(entry) << error;
    EXPECT_EQ(entry->frames, clip.Frames());
    EXPECT_EQ(entry->wrap, 0u);
    EXPECT_LT(std::filesystem::file_size(Path("tones")),
              clip.Frames() * 4 / 20);  // vs 16-bit samples

    const std::vector<float> decoded = Decode(Path("tones"));
    EXPECT_NEAR(double(decoded.size() / 2), clip.Frames() * 48000.0 / AudioClip::kRate, 2.0);
    // The 15 kHz side comes through with its loudness (Opus keeps each band's energy,
    // though not a high tone's exact shape), the tones each on their own side only.
    double right = 0.0;
    for (size_t i = 1; i < decoded.size(); i += 2) right += double(decoded[i]) * decoded[i];
    EXPECT_NEAR(gw::Decibels(std::sqrt(right / double(decoded.size() / 2))),
                gw::Decibels(0.3 / M_SQRT2), 2.0);
    EXPECT_NEAR(Strength(decoded, 0, 1000.0, 48000.0), 0.3, 0.3 * 0.3);
    EXPECT_LT(Strength(decoded, 0, 15000.0, 48000.0), 0.01);
    EXPECT_LT(Strength(decoded, 1, 1000.0, 48000.0), 0.01);
}

TEST_F(ClipFiles, CarryALoopWithItsEndBeforeItAndItsStartAfterIt) {
    AudioClip clip = TwoTones();
    // A step in the middle of the loop, so that where its start and end lie can be heard.
    for (size_t i = clip.Frames() / 2; i < clip.Frames(); ++i) clip.samples[2 * i] *= 0.25f;
    std::string error;
    const auto entry = EncodeClipFile(clip, true, Path("loop").string(), error);
    ASSERT_TRUE(entry) << error;
    EXPECT_EQ(entry->wrap, kLoopWrap);
    const std::vector<float> decoded = Decode(Path("loop"));
    const double frames48 = (clip.Frames() + 2 * kLoopWrap) * 48000.0 / AudioClip::kRate;
    EXPECT_NEAR(double(decoded.size() / 2), frames48, 2.0);
    // The wrap before the loop is the loop's quiet end; the loop's own first half is loud.
    const size_t wrap48 = kLoopWrap * 48000 / AudioClip::kRate;
    const auto level = [&](size_t from, size_t to) {
        double peak = 0.0;
        for (size_t i = from; i < to; ++i) peak = std::max(peak, double(std::fabs(decoded[2 * i])));
        return peak;
    };
    EXPECT_LT(level(wrap48 / 4, wrap48 * 3 / 4), 0.12);
    EXPECT_GT(level(wrap48 + wrap48 / 4, wrap48 + wrap48), 0.25);
}

TEST_F(ClipFiles, ThatCannotBeWrittenSaySo) {
    std::string error;
    EXPECT_FALSE(EncodeClipFile(TwoTones(), false,
                                (Path("x").parent_path() / "no" / "x.opus").string(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    AudioClip silent;
    silent.name = "silent";
    EXPECT_FALSE(EncodeClipFile(silent, false, Path("silent").string(), error));
}

TEST(ClipList, ReadsBackWhatWasWritten) {
    const std::vector<ClipEntry> written = {{"GateParade", 3969000, 2048}, {"coin", 61740, 0}};
    std::string text;
    for (const ClipEntry& e : written) text += ClipListLine(e);
    std::string error;
    const auto read = ReadClipList(text + "\n", error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*read)[i].name, written[i].name);
        EXPECT_EQ((*read)[i].frames, written[i].frames);
        EXPECT_EQ((*read)[i].wrap, written[i].wrap);
    }
}

TEST(ClipList, RefusesWhatIsNotAList) {
    for (const char* text : {"coin\n", "coin 100\n", "coin ten 0\n", "coin 0 0\n", "coin -5 0\n",
                             "../coin 10 0\n", "a/b 10 0\n", "coin 10 0 extra\n"}) {
        std::string error;
        EXPECT_FALSE(ReadClipList(std::string("click 10 0\n") + text, error)) << text;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

TEST(ClipList, ADecodedClipIsCutToItsExactLength) {
    const std::vector<float> left = {9, 9, 1, 2, 3, 4, 9, 9}, right = {8, 8, 5, 6, 7, 8, 8, 8};
    const AudioClipRef clip = ClipFromDecoded({"x", 4, 2}, left.data(), right.data(), left.size());
    EXPECT_EQ(clip->name, "x");
    EXPECT_EQ(clip->samples, (std::vector<float>{1, 5, 2, 6, 3, 7, 4, 8}));
    // A decoder that gave a frame short: the clip keeps its length, its last frame silent.
    const AudioClipRef shortOne =
        ClipFromDecoded({"y", 3, 0}, left.data() + 2, right.data() + 2, 2);
    EXPECT_EQ(shortOne->samples, (std::vector<float>{1, 5, 2, 6, 0, 0}));
}

}  // namespace
}  // namespace gw
