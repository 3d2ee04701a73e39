#include "engine/render/Font.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "BuildSettings.h"
#include "engine/platform/Log.h"

namespace gw {

struct FontFace::Info {
    stbtt_fontinfo font;
};

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kSize) * kSize, 0) {}

bool GlyphAtlas::Insert(const uint8_t* bitmap, int w, int h, glm::ivec2& at) {
    constexpr int kGap = 1;
    if (w > kSize || h > kSize) return false;
    if (shelfX_ + w > kSize) {  // next shelf
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kSize) return false;
    at = {shelfX_, shelfY_};
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(shelfY_ + row) * kSize + shelfX_],
                    bitmap + static_cast<size_t>(row) * w, static_cast<size_t>(w));
    dirtyTop_ = std::min(dirtyTop_, shelfY_);
    dirtyBottom_ = std::max(dirtyBottom_, shelfY_ + h);
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    ++version_;
    return true;
}

FontFace::~FontFace() = default;

bool FontFace::Load(const std::string& path) {
    loaded_ = false;
    glyphs_.clear();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    data_.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
    if (!in) data_.clear();
    info_ = std::make_unique<Info>();
    if (data_.empty() || !stbtt_InitFont(&info_->font, data_.data(), 0)) {
        info_.reset();
        return false;
    }
    scale_ = stbtt_ScaleForPixelHeight(&info_->font, kBaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;
    loaded_ = true;
    return true;
}

bool FontFace::HasGlyph(uint32_t codepoint) const {
    return loaded_ && stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
}

const Glyph& FontFace::GetGlyph(uint32_t codepoint, GlyphAtlas& atlas) {
    static const Glyph kNone;
    if (!loaded_) return kNone;
    const int index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
    auto found = glyphs_.find(index);
    if (found != glyphs_.end()) return found->second;

    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    constexpr unsigned char kOnEdge = 128;
    constexpr float kDistanceScale = 128.0f / kPadding;
    unsigned char* sdf = stbtt_GetGlyphSDF(&info_->font, scale_, index, kPadding, kOnEdge,
                                           kDistanceScale, &w, &h, &xoff, &yoff);
    glm::ivec2 at;
    if (sdf && atlas.Insert(sdf, w, h, at)) {
        // The bitmap's row 0 is its top; the atlas keeps it so, and v grows downwards.
        const float size = static_cast<float>(GlyphAtlas::kSize);
        g.size = {static_cast<float>(w), static_cast<float>(h)};
        g.offset = {static_cast<float>(xoff), -static_cast<float>(yoff + h)};
        g.uvMin = {at.x / size, (at.y + h) / size};
        g.uvMax = {(at.x + w) / size, at.y / size};
    } else if (sdf && !atlasFullTold_) {
        atlasFullTold_ = true;  // once: every further letter would say the same
        Log("gatewatch: the glyph atlas is full; some letters are left out");
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    return glyphs_.emplace(index, g).first->second;
}

float FontFace::Kerning(uint32_t left, uint32_t right) const {
    if (!loaded_) return 0.0f;
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           scale_;
}

Fonts& Fonts::Instance() {
    static Fonts fonts;
    return fonts;
}

bool Fonts::LoadFrom(const std::string& folder) {
    tried_ = true;
    const bool regular = regular_.Load(folder + "/DejaVuSans.ttf");
    const bool bold = bold_.Load(folder + "/DejaVuSans-Bold.ttf");
    ready_ = regular && bold;
    if (!ready_)
        Log("gatewatch: DejaVuSans.ttf or DejaVuSans-Bold.ttf is missing in " + folder +
            "; texts stay blank until the package fonts-dejavu-core is installed");
    return ready_;
}

void Fonts::Preload() {
    if (!Ready()) return;
    for (bool bold : {false, true}) {
        FontFace& face = Face(bold);
        for (uint32_t cp = 32; cp < 127; ++cp) face.GetGlyph(cp, atlas_);
        face.GetGlyph(0x2103, atlas_);  // ℃, which the readings show
    }
}

bool Fonts::Ready() {
    if (!tried_) LoadFrom(settings::kFontDir);
    return ready_;
}

uint32_t NextCodepoint(const std::string& text, size_t& i) {
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (lead >= 0xF5 || extra < 0) return kReplacement;
    uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

}  // namespace gw
