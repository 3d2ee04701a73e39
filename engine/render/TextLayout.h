// Lays a UI text out in its rectangle: UTF-8, kerning, wrapping at spaces (a word wider
// than the rectangle is cut; Chinese breaks between any two characters), line spacing
// and the nine alignments. The quads are in the coordinates of the rectangle handed in
// (the widget's local pixels, y up). The layout reuses its storage, so laying out the
// same texts each frame allocates nothing.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gw {

class FontFace;
class GlyphAtlas;

struct GlyphQuad {
    glm::vec2 min, max;      // local pixels
    glm::vec2 uvMin, uvMax;  // in the glyph atlas
};

struct TextStyle {
    float fontSize = 40.0f;
    Text::Align alignment = Text::Align::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

class TextLayout {
public:
    void Layout(const std::string& text, const TextStyle& style, const Rect& rect, FontFace& face,
                GlyphAtlas& atlas);
    const std::vector<GlyphQuad>& Quads() const { return quads_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    float LineHeight() const { return lineHeight_; }
    // The pen extent of each line (for tests and caret-free measuring).
    float LineWidth(int line) const { return lines_.at(static_cast<size_t>(line)).width; }
    // Font pixels per atlas base pixel for this layout.
    float Scale() const { return scale_; }

private:
    struct Codepoint {
        uint32_t cp;
        float advance;  // kerning with the previous one included
    };
    struct Line {
        size_t begin, end;  // into codepoints_
        float width;
    };
    void Decode(const std::string& text, FontFace& face, GlyphAtlas& atlas);
    void BreakLines(float maxWidth, bool wrap);
    std::vector<Codepoint> codepoints_;
    std::vector<Line> lines_;
    std::vector<GlyphQuad> quads_;
    float scale_ = 1.0f;
    float lineHeight_ = 0.0f;
};

}  // namespace gw
