/*
 * Turns a UTF-8 string into positioned glyph quads in three passes: Decode makes code points with
 * scaled advances, BreakLines cuts them into ranges with a measured width, and Layout places those
 * ranges by the alignment's shares and emits the quads. Layout sets scale_ before the other two
 * run, because Decode multiplies the advances by it and the wrap width is compared in the same
 * pixels. The results stay in the object until the next Layout call.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

namespace gw {
namespace {

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}
// Chinese and Japanese may break between any two characters.
bool BreaksAnywhere(uint32_t cp) {
    return cp >= 0x2E80 && cp <= 0x9FFF;
}

float HorizontalShare(Text::Align a) {
    switch (a) {
        case Text::Align::UpperLeft:
        case Text::Align::MiddleLeft:
        case Text::Align::LowerLeft:
            return 0.0f;
        case Text::Align::UpperCenter:
        case Text::Align::MiddleCenter:
        case Text::Align::LowerCenter:
            return 0.5f;
        default:
            return 1.0f;
    }
}

float VerticalShare(Text::Align a) {  // 0 top, 1 bottom
    switch (a) {
        case Text::Align::UpperLeft:
        case Text::Align::UpperCenter:
        case Text::Align::UpperRight:
            return 0.0f;
        case Text::Align::MiddleLeft:
        case Text::Align::MiddleCenter:
        case Text::Align::MiddleRight:
            return 0.5f;
        default:
            return 1.0f;
    }
}

}  // namespace

void TextLayout::Decode(const std::string& text, FontFace& face, GlyphAtlas& atlas) {
    codepoints_.clear();
    uint32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        // The loop has no step of its own; NextCodepoint moves i past the bytes it reads.
        uint32_t cp = NextCodepoint(text, i);
        if (cp == '\r') continue;
        float advance = cp == '\n' ? 0.0f : face.GetGlyph(cp, atlas).advance;
        if (previous && cp != '\n') advance += face.Kerning(previous, cp);
        codepoints_.push_back({cp, advance * scale_});
        // Zero after a line break keeps kerning from reaching across it.
        previous = cp == '\n' ? 0 : cp;
    }
}

void TextLayout::BreakLines(float maxWidth, bool wrap) {
    lines_.clear();
    size_t begin = 0;
    // begin may equal the size, so that a closing line break gets its empty line: "a\n" gives the
    // ranges 0-1 and 2-2, two lines.
    while (begin <= codepoints_.size()) {
        float width = 0.0f;
        size_t end = begin, lastBreak = begin;
        float widthAtBreak = 0.0f;
        bool forced = false;
        for (; end < codepoints_.size(); ++end) {
            const Codepoint& c = codepoints_[end];
            if (c.cp == '\n') {
                forced = true;
                break;
            }
            // With room for 100 and advances of 40, "ab cd" overflows at c; the line goes back to
            // the space, width 80, and the next one starts at c. Spaces may overhang, and end >
            // begin keeps at least one character on a line, so a very narrow rectangle cannot
            // stall the loop.
            if (wrap && end > begin && width + c.advance > maxWidth && !IsSpace(c.cp)) {
                if (lastBreak > begin) {
                    end = lastBreak;
                    width = widthAtBreak;
                }
                break;
            }
            if (IsSpace(c.cp)) {
                lastBreak = end;
                widthAtBreak = width;
            } else if (BreaksAnywhere(c.cp)) {
                // Such a character can be parted from its neighbours on both sides: before it
                // here, and after it once its advance is added below.
                lastBreak = end;
                widthAtBreak = width;
            }
            width += c.advance;
            if (BreaksAnywhere(c.cp)) {
                lastBreak = end + 1;
                widthAtBreak = width;
            }
        }
        // A wrapped line does not carry the spaces it broke at.
        size_t trimmed = end;
        while (trimmed > begin && IsSpace(codepoints_[trimmed - 1].cp)) {
            width -= codepoints_[trimmed - 1].advance;
            --trimmed;
        }
        lines_.push_back({begin, trimmed, width});
        if (end >= codepoints_.size()) break;
        begin = end;
        if (forced) {
            ++begin;
        } else {
            while (begin < codepoints_.size() && IsSpace(codepoints_[begin].cp)) ++begin;
        }
        if (begin >= codepoints_.size() && !forced) break;
    }
}

void TextLayout::Layout(const std::string& text, const TextStyle& style, const Rect& rect,
                        FontFace& face, GlyphAtlas& atlas) {
    quads_.clear();
    lines_.clear();
    scale_ = style.fontSize / FontFace::kBaseSize;
    lineHeight_ = (face.Ascent() - face.Descent()) * scale_ * style.lineSpacing;
    if (!face.Loaded() || text.empty()) return;
    Decode(text, face, atlas);
    const glm::vec2 size = rect.Size();
    BreakLines(size.x, style.wrap);

    const float blockHeight = lineHeight_ * static_cast<float>(lines_.size());
    // y goes up, so the block hangs from top. A block of 80 in a height of 200, aligned to the
    // middle, starts 60 below the upper edge; a block taller than the rectangle sticks out by the
    // same shares.
    const float top = rect.max.y - (size.y - blockHeight) * VerticalShare(style.alignment);
    const float ascent = face.Ascent() * scale_;
    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        float x = rect.min.x + (size.x - line.width) * HorizontalShare(style.alignment);
        // Centre the ascent-to-descent band of the line in its spaced slot.
        const float slotTop = top - lineHeight_ * static_cast<float>(l);
        // With ascent 32, descent -8, scale 1 and spacing 1.5, the slot is 60 high and the band
        // 40, so the baseline lies 42 below slotTop with 10 free above and below.
        const float baseline =
            slotTop - ascent - (lineHeight_ - (face.Ascent() - face.Descent()) * scale_) * 0.5f;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Codepoint& c = codepoints_[i];
            const Glyph& g = face.GetGlyph(c.cp, atlas);
            // The kerning sits in this one's advance: apply it before drawing it.
            const float kern = c.advance - g.advance * scale_;
            // The first character of a line has no neighbour to its left, so the pen ignores its
            // kerning.
            if (i > line.begin) x += kern;
            if (g.size.x > 0.0f && !IsSpace(c.cp)) {
                glm::vec2 lo(x + g.offset.x * scale_, baseline + g.offset.y * scale_);
                quads_.push_back({lo, lo + g.size * scale_, g.uvMin, g.uvMax});
            }
            x += g.advance * scale_;
        }
    }
}

}  // namespace gw
