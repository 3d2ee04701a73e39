// Fonts for the UI: DejaVu Sans and Sans Bold (fonts-dejavu-core), read with stb_truetype.
// Glyphs are rendered as signed distance fields into one shared glyph atlas, so a single
// picture per glyph serves every font size and the text outline. A code point the font
// lacks (Chinese, with DejaVu) shows the font's missing-glyph box.
//
// The common glyphs (printable ASCII and ℃) are rendered once, at build time, into a
// baked file (tools/BakeGlyphs) that a window loads at start: their pictures, metrics
// and kerning. Only a letter outside that set makes the face read its font file.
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

    // The rows in use and where the next glyph goes, for the baked file.
    void SaveBaked(class BakedWriter& out) const;
    bool LoadBaked(class BakedReader& in);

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

    FontFace();
    ~FontFace();
    bool Load(const std::string& path);
    bool Loaded() const { return loaded_; }
    // The font file that letters outside the baked set come from, read when first needed.
    void LoadLater(const std::string& path) { path_ = path; }

    // Base pixels, y up from the baseline.
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // negative
    float LineGap() const { return lineGap_; }
    bool HasGlyph(uint32_t codepoint);
    const Glyph& GetGlyph(uint32_t codepoint, GlyphAtlas& atlas);
    float Kerning(uint32_t left, uint32_t right);

private:
    friend class Fonts;  // bakes and loads the common glyphs
    struct Info;
    struct Kern {
        uint32_t left, right;
        float amount;
        auto operator<=>(const Kern&) const = default;
    };
    // The font file, read now if it has not been; false when it cannot be.
    bool HasFontFile();
    // The baked glyph index of a code point, or -1 when it is not baked.
    int BakedIndex(uint32_t codepoint) const;
    // Notes the glyphs of these code points, rendered already, as the baked set.
    void MarkBaked(const std::vector<uint32_t>& codepoints);
    void SaveBaked(class BakedWriter& out) const;
    bool LoadBaked(class BakedReader& in);
    bool ReadFontFile(const std::string& path);

    std::unique_ptr<Info> info_;
    std::vector<unsigned char> data_;
    std::string path_;     // the font file, for LoadLater
    bool fileTried_ = false;
    std::vector<std::pair<uint32_t, int>> baked_;  // code point, glyph index; sorted
    std::vector<Kern> bakedKerning_;               // pairs of baked code points; sorted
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
    // Makes the common glyphs ready ahead of their first use (the window runs it beside its
    // own start-up): from the baked file when the build made one, else by rendering them.
    void Preload();
    // Loads from another folder (tests of a missing font); true when both faces loaded.
    bool LoadFrom(const std::string& folder);
    // The baked file: written from the faces loaded, read in place of rendering. Loading
    // is false (and changes nothing) when the file is missing or not a glyph file.
    bool SaveBaked(const std::string& path);
    bool LoadBaked(const std::string& path, const std::string& fontFolder);

private:
    static std::vector<uint32_t> CommonCodepoints();
    void RenderCommon();
    FontFace regular_, bold_;
    GlyphAtlas atlas_;
    bool tried_ = false, ready_ = false;
};

// UTF-8 decoding: the next code point at `i` (advanced past it); broken bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i);

}  // namespace gw
