// Fonts for the UI: DejaVu Sans and Sans Bold (fonts-dejavu-core), read with stb_truetype.
// Glyphs are rendered on first use as signed distance fields into one shared glyph atlas,
// so a single picture per glyph serves every font size and the text outline. A code
// point the font lacks (Chinese, with DejaVu) shows the font's missing-glyph box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace gw {

// One channel, distance to the glyph's edge: 0.5 on the edge, more inside.
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    GlyphAtlas();
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Rows touched since the last upload (empty when nothing changed).
    int DirtyTop() const { return dirtyTop_; }
    int DirtyBottom() const { return dirtyBottom_; }
    void MarkUploaded() { dirtyTop_ = kSize, dirtyBottom_ = 0; }
    uint64_t Version() const { return version_; }

    // Copies a w x h bitmap in; false when the atlas is full.
    bool Insert(const uint8_t* bitmap, int w, int h, glm::ivec2& at);

private:
    std::vector<uint8_t> pixels_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyTop_ = kSize, dirtyBottom_ = 0;
    uint64_t version_ = 0;
};

struct Glyph {
    glm::vec2 offset{0.0f};  // bitmap's lower left corner from the pen, base pixels, y up
    glm::vec2 size{0.0f};    // bitmap size, base pixels (0 for blanks)
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // uvMin at the bitmap's lower left
    float advance = 0.0f;                // base pixels
};

class FontFace {
public:
    // Glyph pictures are made at this size; drawing scales them.
    static constexpr float kBaseSize = 40.0f;
    static constexpr int kPadding = 5;  // distance range around the edge, base pixels

    ~FontFace();
    bool Load(const std::string& path);
    bool Loaded() const { return loaded_; }

    // Base pixels, y up from the baseline.
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // negative
    float LineGap() const { return lineGap_; }
    bool HasGlyph(uint32_t codepoint) const;
    const Glyph& GetGlyph(uint32_t codepoint, GlyphAtlas& atlas);
    float Kerning(uint32_t left, uint32_t right) const;

private:
    struct Info;
    std::unique_ptr<Info> info_;
    std::vector<unsigned char> data_;
    bool loaded_ = false;
    bool atlasFullTold_ = false;
    float scale_ = 1.0f, ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
    std::unordered_map<int, Glyph> glyphs_;  // by glyph index: every missing code point shares one
};

// The game's two faces and their atlas, loaded from gw::settings::kFontDir on first use.
class Fonts {
public:
    static Fonts& Instance();
    // False (after one log line naming fonts-dejavu-core) when a font file is missing.
    bool Ready();
    FontFace& Face(bool bold) { return bold ? bold_ : regular_; }
    GlyphAtlas& Atlas() { return atlas_; }
    // Loads the faces and renders the printable ASCII glyphs ahead of their first use
    // (the window runs it beside its own start-up).
    void Preload();
    // Loads from another folder (tests of a missing font); true when both faces loaded.
    bool LoadFrom(const std::string& folder);

private:
    FontFace regular_, bold_;
    GlyphAtlas atlas_;
    bool tried_ = false, ready_ = false;
};

// UTF-8 decoding: the next code point at `i` (advanced past it); broken bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i);

}  // namespace gw
