/*
 * Turns characters into distance-field pictures and metrics, packed into one atlas that both faces
 * of Fonts share. Fonts::Ready loads the font files on first need, unless LoadBaked has filled the
 * faces already. GetGlyph maps a code point to a glyph index, looks in the face's cache, and on a
 * miss renders the glyph into the atlas. Baked code points are answered from sorted tables; others
 * open the font file through HasFontFile. A baked file is written and read in one order: atlas,
 * regular face, bold face.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>
#include <cstring>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "BuildSettings.h"
#include "engine/core/BakedFile.h"
#include "engine/core/Log.h"

namespace gw {

// stb keeps a pointer into data_ rather than a copy, so data_ must stay unchanged for as long as
// info_ is used.
struct FontFace::Info {
    stbtt_fontinfo font;
};

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kSize) * kSize, 0) {}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph, and never reclaims
// space. With shelfX_ at 1000, a bitmap 30 wide would reach 1030, past 1024, so it starts a new
// shelf one texel below the current one. On false, `at` is not written.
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

void GlyphAtlas::SaveBaked(BakedWriter& out) const {
    const int rows = std::min(kSize, shelfY_ + shelfHeight_);
    for (int value : {kSize, rows, shelfX_, shelfY_, shelfHeight_}) out.Put(value);
    out.PutDeflated(pixels_.data(), static_cast<size_t>(rows) * kSize);
}

// Inflates straight into pixels_ and leaves the rows after `rows` alone, so it counts on a freshly
// built, zeroed atlas.
bool GlyphAtlas::LoadBaked(BakedReader& in) {
    const int size = in.Get<int>(), rows = in.Get<int>();
    const int x = in.Get<int>(), y = in.Get<int>(), height = in.Get<int>();
    if (!in.Ok() || size != kSize || rows < 0 || rows > kSize) return false;
    if (!in.TakeInflated(pixels_.data(), static_cast<size_t>(rows) * kSize)) return false;
    shelfX_ = x, shelfY_ = y, shelfHeight_ = height;
    dirtyTop_ = 0, dirtyBottom_ = rows;
    ++version_;
    return true;
}

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

bool FontFace::ReadFontFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    data_.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
    if (!in) data_.clear();
    info_ = std::make_unique<Info>();
    if (data_.empty() || !stbtt_InitFont(&info_->font, data_.data(), 0)) {
        info_.reset();
        data_.clear();
        return false;
    }
    scale_ = stbtt_ScaleForPixelHeight(&info_->font, kBaseSize);
    return true;
}

bool FontFace::Load(const std::string& path) {
    loaded_ = false;
    glyphs_.clear();
    baked_.clear();
    bakedKerning_.clear();
    path_ = path;
    fileTried_ = true;
    if (!ReadFontFile(path)) return false;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;
    loaded_ = true;
    return true;
}

// fileTried_ is set before the attempt, so a failed read is logged once and later calls return
// false quietly. Fonts::LoadBaked clears the flag to allow one new attempt.
bool FontFace::HasFontFile() {
    if (info_) return true;
    if (fileTried_ || path_.empty()) return false;
    fileTried_ = true;
    if (ReadFontFile(path_)) return true;
    LogAsProgram(path_ + " is missing; letters beyond the common ones stay blank until "
        "the package fonts-dejavu-core is installed");
    return false;
}

// INT_MIN sorts before every real index, so the search lands on the first entry for this code
// point. A baked code point without a glyph gives 0, which callers must keep apart from -1.
int FontFace::BakedIndex(uint32_t codepoint) const {
    auto it = std::lower_bound(baked_.begin(), baked_.end(), std::make_pair(codepoint, INT_MIN));
    return it != baked_.end() && it->first == codepoint ? it->second : -1;
}

void FontFace::MarkBaked(const std::vector<uint32_t>& codepoints) {
    bakedKerning_.clear();
    for (uint32_t left : codepoints)
        for (uint32_t right : codepoints)
            if (const float amount = Kerning(left, right); amount != 0.0f)
                bakedKerning_.push_back({left, right, amount});
    baked_.clear();
    for (uint32_t cp : codepoints)
        baked_.emplace_back(cp, stbtt_FindGlyphIndex(&info_->font, static_cast<int>(cp)));
    std::sort(baked_.begin(), baked_.end());
    std::sort(bakedKerning_.begin(), bakedKerning_.end());
}

void FontFace::SaveBaked(BakedWriter& out) const {
    for (float value : {scale_, ascent_, descent_, lineGap_}) out.Put(value);
    out.Put(static_cast<uint32_t>(baked_.size()));
    for (const auto& [cp, index] : baked_) {
        out.Put(cp);
        out.Put(index);
        // at() throws for a glyph not yet rendered, so every baked code point must have gone
        // through GetGlyph first.
        out.Put(glyphs_.at(index));
    }
    out.Put(static_cast<uint32_t>(bakedKerning_.size()));
    for (const Kern& k : bakedKerning_) out.Put(k);
}

// Everything is read into locals and the members are assigned only after the last check, so a
// failed read leaves this face as it was.
bool FontFace::LoadBaked(BakedReader& in) {
    float metrics[4];
    for (float& value : metrics) value = in.Get<float>();
    std::vector<std::pair<uint32_t, int>> baked(in.Get<uint32_t>());
    std::unordered_map<int, Glyph> glyphs;
    for (auto& [cp, index] : baked) {
        cp = in.Get<uint32_t>();
        index = in.Get<int>();
        glyphs[index] = in.Get<Glyph>();
        if (!in.Ok()) return false;
    }
    std::vector<Kern> kerning(in.Get<uint32_t>());
    for (Kern& k : kerning) {
        k = in.Get<Kern>();
        if (!in.Ok()) return false;
    }
    if (!in.Ok()) return false;
    scale_ = metrics[0], ascent_ = metrics[1], descent_ = metrics[2], lineGap_ = metrics[3];
    baked_ = std::move(baked);
    bakedKerning_ = std::move(kerning);
    glyphs_ = std::move(glyphs);
    loaded_ = true;
    return true;
}

bool FontFace::HasGlyph(uint32_t codepoint) {
    if (!loaded_) return false;
    if (const int index = BakedIndex(codepoint); index >= 0) return index != 0;
    return HasFontFile() && stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
}

// The reference points into glyphs_, where later insertions do not move it, but Load and
// Fonts::LoadBaked replace the contents and end its life.
const Glyph& FontFace::GetGlyph(uint32_t codepoint, GlyphAtlas& atlas) {
    static const Glyph kNone;
    if (!loaded_) return kNone;
    int index = BakedIndex(codepoint);
    if (index < 0) {
        if (!HasFontFile()) return kNone;
        index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
    }
    auto found = glyphs_.find(index);
    if (found != glyphs_.end()) return found->second;
    if (!HasFontFile()) return kNone;

    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    constexpr unsigned char kOnEdge = 128;
    // One pixel of distance is 128 / 5 = 25.6 levels: the edge is 128, 5 pixels outside falls to
    // 0, and 5 pixels inside reaches the top, clamped to 255.
    constexpr float kDistanceScale = 128.0f / kPadding;
    unsigned char* sdf = stbtt_GetGlyphSDF(&info_->font, scale_, index, kPadding, kOnEdge,
                                           kDistanceScale, &w, &h, &xoff, &yoff);
    glm::ivec2 at;
    // A blank such as the space gives a null sdf and keeps size 0 beside its advance.
    if (sdf && atlas.Insert(sdf, w, h, at)) {
        // The bitmap's row 0 is its top; the atlas keeps it so, and v grows downwards.
        const float size = static_cast<float>(GlyphAtlas::kSize);
        g.size = {static_cast<float>(w), static_cast<float>(h)};
        // stb's yoff runs downwards from the baseline to the bitmap's top: with yoff -30 and h 35
        // the bottom lies 5 below the baseline, so offset.y is -5.
        g.offset = {static_cast<float>(xoff), -static_cast<float>(yoff + h)};
        g.uvMin = {at.x / size, (at.y + h) / size};
        g.uvMax = {(at.x + w) / size, at.y / size};
    } else if (sdf && !atlasFullTold_) {
        atlasFullTold_ = true;  // once: every further letter would say the same
        LogAsProgram("the glyph atlas is full; some letters are left out");
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    // Stored even when the atlas had no room: the glyph stays blank but keeps its advance, and is
    // not rendered again.
    return glyphs_.emplace(index, g).first->second;
}

float FontFace::Kerning(uint32_t left, uint32_t right) {
    if (!loaded_) return 0.0f;
    if (!baked_.empty() && BakedIndex(left) >= 0 && BakedIndex(right) >= 0) {
        // -HUGE_VALF sorts before any finite amount, so lower_bound lands on the pair's entry if
        // there is one. A pair without an entry has no kerning.
        const Kern key{left, right, -HUGE_VALF};
        auto it = std::lower_bound(bakedKerning_.begin(), bakedKerning_.end(), key);
        return it != bakedKerning_.end() && it->left == left && it->right == right ? it->amount
                                                                                   : 0.0f;
    }
    if (!HasFontFile()) return 0.0f;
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
        LogAsProgram("DejaVuSans.ttf or DejaVuSans-Bold.ttf is missing in " + folder +
            "; texts stay blank until the package fonts-dejavu-core is installed");
    return ready_;
}

std::vector<uint32_t> Fonts::CommonCodepoints() {
    std::vector<uint32_t> codepoints;
    for (uint32_t cp = 32; cp < 127; ++cp) codepoints.push_back(cp);
    codepoints.push_back(0x2103);  // ℃, which the readings show
    return codepoints;
}

void Fonts::Preload() {
    if (!LoadBaked(settings::kBakedGlyphs, settings::kFontDir)) RenderCommon();
}

void Fonts::RenderCommon() {
    if (!Ready()) return;
    for (bool bold : {false, true})
        for (uint32_t cp : CommonCodepoints()) Face(bold).GetGlyph(cp, atlas_);
}

namespace {

// What changes the glyphs' pictures is part of the tag: a file made with other settings
// is not read.
std::string BakedGlyphsTag() {
    return "baked glyphs 2 size " + std::to_string(GlyphAtlas::kSize) + " base " +
           std::to_string(FontFace::kBaseSize) + " padding " + std::to_string(FontFace::kPadding) +
           "\n";
}

}  // namespace

bool Fonts::SaveBaked(const std::string& path) {
    // MarkBaked uses the parsed font directly, so faces that came from a baked file must read
    // their font files first.
    if (!Ready() || !regular_.HasFontFile() || !bold_.HasFontFile()) return false;
    RenderCommon();
    BakedWriter out(BakedGlyphsTag());
    atlas_.SaveBaked(out);
    for (bool bold : {false, true}) {
        Face(bold).MarkBaked(CommonCodepoints());
        Face(bold).SaveBaked(out);
    }
    return out.SaveTo(path);
}

bool Fonts::LoadBaked(const std::string& path, const std::string& fontFolder) {
    BakedReader in(path, BakedGlyphsTag());
    if (!in.Ok()) return false;
    // Into fresh faces first: a file that ends early leaves the fonts as they were.
    FontFace regular, bold;
    auto atlas = std::make_unique<GlyphAtlas>();
    if (!atlas->LoadBaked(in) || !regular.LoadBaked(in) || !bold.LoadBaked(in)) return false;
    // Atlas and faces change together, because each glyph's UVs point into the pixels of the atlas
    // it came with.
    atlas_ = std::move(*atlas);
    for (auto [face, from, file] : {std::tuple{&regular_, &regular, "/DejaVuSans.ttf"},
                                    std::tuple{&bold_, &bold, "/DejaVuSans-Bold.ttf"}}) {
        // Dropping the parsed font and clearing fileTried_ lets HasFontFile read the file at path_
        // when a letter outside the baked set first needs it.
        face->info_.reset();
        face->data_.clear();
        face->fileTried_ = false;
        face->path_ = fontFolder + file;
        face->scale_ = from->scale_, face->ascent_ = from->ascent_;
        face->descent_ = from->descent_, face->lineGap_ = from->lineGap_;
        face->baked_ = std::move(from->baked_);
        face->bakedKerning_ = std::move(from->bakedKerning_);
        face->glyphs_ = std::move(from->glyphs_);
        face->loaded_ = true;
        face->atlasFullTold_ = false;
    }
    // Keeps Ready from calling LoadFrom, which would clear the baked tables.
    tried_ = ready_ = true;
    return true;
}

bool Fonts::Ready() {
    if (!tried_) LoadFrom(settings::kFontDir);
    return ready_;
}

// Needs i < text.size() and moves i on by at least one byte, so a loop over broken text still
// ends. ℃ is E2 84 83: the lead keeps 2, then (2 << 6) | 4 = 0x84 and (0x84 << 6) | 3 = 0x2103.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    // 80 to C1 cannot start a valid sequence and give -1; F5 and above get 2 here but are refused
    // on the next line.
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (lead >= 0xF5 || extra < 0) return kReplacement;
    uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so E2 41 reads as U+FFFD and then 'A'.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past the Unicode range: E0 80 80 decodes to 0,
    // below the 0x800 that three bytes need.
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

}  // namespace gw
