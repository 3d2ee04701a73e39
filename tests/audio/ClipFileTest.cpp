// Clip files carry the web page's sound: a clip written and read back keeps its name,
// its length and its sound (at the file's lower rate), and what cannot be read is none.
#include "engine/audio/ClipFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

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

TEST_F(ClipFiles, KeepTheNameTheLengthAndTheSoundOfAClip) {
    AudioClip clip;
    clip.name = "tone";
    for (int i = 0; i < AudioClip::kRate / 2; ++i) {  // half a second of A at 440 Hz
        const float s = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * i / AudioClip::kRate);
        clip.samples.insert(clip.samples.end(), {s, s});
    }
    ASSERT_TRUE(WriteClipFile(clip, Path("tone").string()));
    EXPECT_EQ(std::filesystem::file_size(Path("tone")), clip.Frames());  // 2 bytes, half the rate

    const AudioClipRef read = ReadClipFile(Path("tone").string(), "tone");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "tone");
    ASSERT_EQ(read->samples.size(), clip.samples.size());
    for (size_t i = 0; i + 2 < clip.samples.size(); ++i)
        ASSERT_NEAR(read->samples[i], clip.samples[i], 0.05f) << "sample " << i;
}

TEST_F(ClipFiles, HoldLouderSamplesAtFullScale) {
    AudioClip clip;
    clip.samples = {2.0f, 2.0f, 2.0f, 2.0f, -3.0f, -3.0f, -3.0f, -3.0f};
    ASSERT_TRUE(WriteClipFile(clip, Path("loud").string()));
    const AudioClipRef read = ReadClipFile(Path("loud").string(), "loud");
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->samples.front(), 1.0f);
    EXPECT_FLOAT_EQ(read->samples.back(), -1.0f);
}

TEST_F(ClipFiles, ThatAreMissingOrEmptyGiveNoClip) {
    EXPECT_FALSE(ReadClipFile(Path("missing").string(), "missing"));
    std::ofstream(Path("empty"), std::ios::binary).put('\0');  // less than one sample
    EXPECT_FALSE(ReadClipFile(Path("empty").string(), "empty"));
}

}  // namespace
}  // namespace gw
