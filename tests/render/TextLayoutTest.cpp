/*
 * Lays short strings out through the shared Fonts faces and checks the result as line counts,
 * widths, quad counts and quad bounds, without drawing anything. Each Lay call builds a fresh
 * TextLayout, so tests share the faces and the glyph atlas but no layout state. The UTF-8 test
 * works on byte strings alone and needs no font, while the last test deliberately makes a font
 * load fail and then lays text out in that state.
 */
#include "engine/render/TextLayout.h"

#include <string>

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace gw {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so the bodies use Face() and
    // Atlas() without asking Ready() again.
    void SetUp() override {
        if (!Fonts::Instance().Ready()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    FontFace& Face(bool bold = false) { return Fonts::Instance().Face(bold); }
    GlyphAtlas& Atlas() { return Fonts::Instance().Atlas(); }
    // Uses the regular face, whatever the style. The default rectangle is 400 wide, which is the
    // limit the wrapping test compares against.
    TextLayout Lay(const std::string& text, TextStyle style, Rect rect = {{0, 0}, {400, 200}}) {
        TextLayout layout;
        layout.Layout(text, style, rect, Face(), Atlas());
        return layout;
    }
};

// Starts from an inverted rectangle so that the first quad sets both corners. A layout without
// quads returns it still inverted, so callers need text that leaves ink.
Rect BoundsOf(const TextLayout& layout) {
    Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const GlyphQuad& q : layout.Quads()) {
        r.min = glm::min(r.min, q.min);
        r.max = glm::max(r.max, q.max);
    }
    return r;
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheRectangle) {
    TextStyle style{40.0f, Text::Align::UpperLeft, true, 1.0f};
    TextLayout wrapped = Lay("the guard reads the rule of the day out loud", style);
    EXPECT_GT(wrapped.LineCount(), 1);
    for (int i = 0; i < wrapped.LineCount(); ++i) EXPECT_LE(wrapped.LineWidth(i), 400.0f) << i;

    style.wrap = false;
    TextLayout single = Lay("the guard reads the rule of the day out loud", style);
    EXPECT_EQ(single.LineCount(), 1);
    // The same text overruns 400 when unwrapped, which shows that the widths checked above came
    // from wrapping and not from a short text.
    EXPECT_GT(single.LineWidth(0), 400.0f);

    // A word longer than the box is cut rather than overflowing; newlines always break.
    style.wrap = true;
    EXPECT_GT(Lay(std::string(60, 'W'), style).LineCount(), 1);
    // The empty line between the two newlines counts too: "one", "two", "" and "four".
    EXPECT_EQ(Lay("one\ntwo\n\nfour", style).LineCount(), 4);
    // Chinese breaks between characters.
    EXPECT_GT(Lay("今天是正装日今天是正装日今天是正装日今天是正装日", style).LineCount(), 1);
}

TEST_F(TextLayoutTest, TheNineAlignmentsPlaceTheBlock) {
    struct Case {
        Text::Align align;
        float x, y;  // 0 left or bottom, 0.5 centre, 1 right or top
    };
    const Case cases[] = {
        {Text::Align::UpperLeft, 0, 1},          {Text::Align::UpperCenter, 0.5f, 1},
        {Text::Align::UpperRight, 1, 1},         {Text::Align::MiddleLeft, 0, 0.5f},
        {Text::Align::MiddleCenter, 0.5f, 0.5f}, {Text::Align::MiddleRight, 1, 0.5f},
        {Text::Align::LowerLeft, 0, 0},          {Text::Align::LowerCenter, 0.5f, 0},
        {Text::Align::LowerRight, 1, 0},
    };
    const Rect box{{-300, -100}, {300, 100}};
    for (const Case& c : cases) {
        TextLayout layout = Lay("Gate", {50.0f, c.align, true, 1.0f}, box);
        Rect ink = BoundsOf(layout);
        // The glyph boxes carry a distance-field margin, so compare with slack.
        const float slack = 20.0f;
        // The alignment share is applied to the space the ink leaves free. If the ink were 120
        // wide in this 600 wide box, 480 would be spare, and its left edge would be expected at 0,
        // 240 or 480 from the box's left side.
        const glm::vec2 spare = box.Size() - ink.Size();
        EXPECT_NEAR(ink.min.x - box.min.x, spare.x * c.x, slack) << static_cast<int>(c.align);
        EXPECT_NEAR(ink.min.y - box.min.y, spare.y * c.y, slack + 12.0f)
            << static_cast<int>(c.align);
    }
}

TEST_F(TextLayoutTest, KerningFontSizeAndLineSpacingChangeTheMetrics) {
    TextStyle style{100.0f, Text::Align::UpperLeft, false, 1.0f};
    const float av = Lay("AV", style).LineWidth(0);
    const float a = Lay("A", style).LineWidth(0), v = Lay("V", style).LineWidth(0);
    EXPECT_LT(av, a + v - 1.0f);  // the pair sits closer than the letters alone

    style.fontSize = 50.0f;
    // Half the font size must halve the whole width, the kerning between the pair included.
    EXPECT_NEAR(Lay("AV", style).LineWidth(0), av * 0.5f, 0.5f);
    TextLayout spaced = Lay("a\nb", {50.0f, Text::Align::UpperLeft, false, 2.0f});
    TextLayout tight = Lay("a\nb", {50.0f, Text::Align::UpperLeft, false, 1.0f});
    // The fourth style value multiplies the line height, so 2 against 1 doubles it.
    EXPECT_NEAR(spaced.LineHeight(), 2.0f * tight.LineHeight(), 1e-3f);
}

TEST_F(TextLayoutTest, DegreeSignDrawsAndMissingGlyphsDoNotCrash) {
    EXPECT_TRUE(Face(false).HasGlyph(0x2103));  // ℃
    EXPECT_TRUE(Face(true).HasGlyph(0x2103));
    TextStyle style{40.0f, Text::Align::MiddleCenter, true, 1.0f};
    // Five quads for 3, 6, the point, 6 and the degree sign, which is a single codepoint.
    EXPECT_EQ(Lay("36.6℃", style).Quads().size(), 5u);
    // No Chinese in DejaVu: each character still takes its (box) place.
    EXPECT_FALSE(Face().HasGlyph(0x4ECA));
    EXPECT_EQ(Lay("今天", style).Quads().size(), 2u);
    // Broken UTF-8 reads as replacement characters.
    const std::string broken = std::string("a") + char(0xC3) + char(0x28) + char(0xFF) + "b";
    // The five are a, a replacement for 0xC3, the bracket 0x28, a replacement for 0xFF, and b. The
    // bracket must survive: a lead byte without its continuation may not swallow the character
    // after it.
    EXPECT_EQ(Lay(broken, style).Quads().size(), 5u);
    EXPECT_TRUE(Lay("", style).Quads().empty());
    // Spaces produce no quads, so a quad count equals the character count only for text without
    // them.
    EXPECT_TRUE(Lay("   ", style).Quads().empty());
}

TEST(Utf8, DecodesEveryLengthAndRejectsBrokenSequences) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codepoints;
    };
    // The number of replacement characters matters as well as their presence: the overlong pair
    // gives one per byte, but the cut-short pair and the three-byte surrogate give one for the
    // whole sequence.
    const std::vector<Case> cases = {
        {"A", {0x41}},
        {"℃", {0x2103}},
        {"é今", {0xE9, 0x4ECA}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},  // overlong
        {"\xE4\xBB", {0xFFFD}},          // cut short
        {"\xED\xA0\x80", {0xFFFD}},      // a surrogate
        {"\x80z", {0xFFFD, 'z'}},        // a stray continuation byte
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // NextCodepoint moves i forward itself, which is why the loop has no increment. It has to
        // consume at least one byte even of a broken sequence, or this would never end.
        for (size_t i = 0; i < c.text.size();) got.push_back(NextCodepoint(c.text, i));
        EXPECT_EQ(got, c.codepoints) << c.text;
    }
}

TEST(Fonts, AMissingFontSaysWhichPackageToInstall) {
    // Capture has to be on before the load, because the message is checked from the captured
    // lines.
    SetLogCapture(true);
    SetLogQuiet(true);
    Fonts& fonts = Fonts::Instance();
    EXPECT_FALSE(fonts.LoadFrom("no-such-font-folder"));
    std::vector<std::string> lines = TakeCapturedLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fonts-dejavu-core"), std::string::npos);
    // Drawing a text without fonts lays nothing out.
    TextLayout layout;
    layout.Layout("Gate", {}, {{0, 0}, {100, 100}}, fonts.Face(false), fonts.Atlas());
    EXPECT_TRUE(layout.Quads().empty());
    fonts.LoadFrom(settings::kFontDir);  // back to the real fonts for the other tests
    SetLogQuiet(false);
    SetLogCapture(false);
}

}  // namespace
}  // namespace gw
