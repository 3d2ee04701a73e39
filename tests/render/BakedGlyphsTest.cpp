// The glyphs baked at build time stand in for the font files: every text lays out to the
// same quads over the same atlas pixels, letters outside the baked set still come from
// the font file, and a file that is not a glyph file changes nothing.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace gw {
namespace {

// Checks a set of fonts loaded from a baked glyph file against one loaded from the installed font
// files. SetUp loads the reference set and writes the baked file from it, while each test loads
// the second set itself, from that file or from the fonts. Quads lays a text out with either set
// and ExpectSameQuads compares the results, so the two sets share nothing but the files on disk.
class BakedGlyphs : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, but TearDown still runs, with path_ empty and
    // nothing to remove.
    void SetUp() override {
        if (!fromFiles_->LoadFrom(settings::kFontDir))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        // The test's name is part of the path, so tests of this fixture running in parallel
        // processes do not overwrite each other's file.
        path_ = (std::filesystem::temp_directory_path() /
                 ("gw-glyphs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        ASSERT_TRUE(fromFiles_->SaveBaked(path_));
    }
    void TearDown() override { std::filesystem::remove(path_); }

    static std::vector<GlyphQuad> Quads(Fonts& fonts, const std::string& text, bool bold) {
        TextLayout layout;
        layout.Layout(text, {48.0f, Text::Align::UpperLeft, true, 1.2f}, {{0, 0}, {500, 400}},
                      fonts.Face(bold), fonts.Atlas());
        return layout.Quads();
    }

    std::unique_ptr<Fonts> fromFiles_ = std::make_unique<Fonts>();
    std::unique_ptr<Fonts> baked_ = std::make_unique<Fonts>();
    std::string path_;
};

// Positions and atlas coordinates must match exactly, so a glyph drawn right but packed elsewhere
// in the atlas fails too. The size check comes first because it returns before b[i] could run past
// the end.
void ExpectSameQuads(const std::vector<GlyphQuad>& a, const std::vector<GlyphQuad>& b,
                     const std::string& text) {
    ASSERT_EQ(a.size(), b.size()) << text;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].min, b[i].min) << text << " glyph " << i;
        EXPECT_EQ(a[i].max, b[i].max) << text << " glyph " << i;
        EXPECT_EQ(a[i].uvMin, b[i].uvMin) << text << " glyph " << i;
        EXPECT_EQ(a[i].uvMax, b[i].uvMax) << text << " glyph " << i;
    }
}

TEST_F(BakedGlyphs, LayOutEveryTextAsTheFontFilesDo) {
    ASSERT_TRUE(baked_->LoadBaked(path_, settings::kFontDir));
    const char* texts[] = {
        "Today is Formal Dress day. Nobody without a bow tie is allowed to enter!",
        "AVATAR To Wa Yo LT fi",  // kerning pairs
        "36.6\xE2\x84\x83",        // a reading with ℃
        "x2 + 90 1.23K",
        "\xE5\xA7\x94\xE6\x89\x98 Gate \xC3\xA9",  // Chinese and é: not baked, from the file
    };
    for (const char* text : texts)
        for (bool bold : {false, true})
            ExpectSameQuads(Quads(*fromFiles_, text, bold), Quads(*baked_, text, bold), text);
    // Compared after the loop, so glyphs the texts added to either atlas count as well; both sets
    // saw the same texts in the same order.
    EXPECT_EQ(fromFiles_->Atlas().Pixels(), baked_->Atlas().Pixels());
    for (bool bold : {false, true}) {
        EXPECT_EQ(fromFiles_->Face(bold).Ascent(), baked_->Face(bold).Ascent());
        EXPECT_EQ(fromFiles_->Face(bold).Descent(), baked_->Face(bold).Descent());
        EXPECT_EQ(baked_->Face(bold).HasGlyph(0x2103), true);
        // U+59D4 opens the last text, and the face still reports no glyph for it after that
        // layout.
        EXPECT_EQ(baked_->Face(bold).HasGlyph(0x59D4), false);
    }
}

TEST_F(BakedGlyphs, NeedNoFontFileForTheCommonLetters) {
    SetLogCapture(true);
    SetLogQuiet(true);
    // The load succeeds with a folder that does not exist.
    ASSERT_TRUE(baked_->LoadBaked(path_, "no-such-font-folder"));
    ExpectSameQuads(Quads(*fromFiles_, "Level passed!", true),
                    Quads(*baked_, "Level passed!", true), "Level passed!");
    EXPECT_TRUE(TakeCapturedLog().empty());
    // A letter beyond them is left out, and the log says once which package brings it.
    EXPECT_EQ(Quads(*baked_, "\xE5\xA7\x94 ok", false).size(), 2u);
    // Two quads are the o and the k; the second layout shows that the missing letter is not logged
    // again.
    EXPECT_EQ(Quads(*baked_, "\xE5\xA7\x94 ok", false).size(), 2u);
    std::vector<std::string> lines = TakeCapturedLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fonts-dejavu-core"), std::string::npos);
    SetLogQuiet(false);
    SetLogCapture(false);
}

TEST_F(BakedGlyphs, AFileThatIsNotAGlyphFileChangesNothing) {
    const std::string before = "Gate";
    // Loaded from the fonts first, so a failed load has working glyphs it could damage.
    ASSERT_TRUE(baked_->LoadFrom(settings::kFontDir));
    const std::vector<GlyphQuad> quads = Quads(*baked_, before, false);
    std::ifstream in(path_, std::ios::binary);
    // Read before the loop, which overwrites this same file.
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    const std::string cases[] = {"", "not a glyph file", whole.substr(0, whole.size() / 2),
                                 whole.substr(0, 40)};
    for (const std::string& bytes : cases) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // LoadBaked opens the file.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(baked_->LoadBaked(path_, settings::kFontDir)) << bytes.size() << " bytes";
        ExpectSameQuads(quads, Quads(*baked_, before, false), before);
    }
    EXPECT_FALSE(baked_->LoadBaked(path_ + ".missing", settings::kFontDir));
}

}  // namespace
}  // namespace gw
