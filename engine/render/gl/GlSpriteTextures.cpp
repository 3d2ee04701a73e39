/*
 * Keeps sprite pixels in GL textures and hands out the texture and uv rectangle to draw them with.
 * Resolve looks up the sprite's entry and calls Upload when it is unplaced or its version has
 * moved on; Upload asks Place for room in a page, and Place has Grow make that page tall enough.
 * Growing replaces a page's texture, so the old one waits in retired_ for FreeRetired while draws
 * already resolved can still name it. Sweep later drops entries whose sprite has died and empties
 * pages that hold no live one.
 */
#include "engine/render/gl/GlSpriteTextures.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include "engine/ui/PaintedSprite.h"

namespace gw {

GlSpriteTextures::~GlSpriteTextures() {
    // Sprites in a page share its texture, so only entries with a texture of their own delete one
    // below. A page emptied by Sweep has texture 0, which GL ignores.
    for (Page& p : pages_) glDeleteTextures(1, &p.texture);
    FreeRetired();
    for (auto& [sprite, e] : entries_)
        if (e.ownTexture) glDeleteTextures(1, &e.texture);
}

// Gives false for a null sprite or when there is no texture to draw with. On the upload path the
// answer is also written into the sprite, and it should be asked for anew before drawing, since a
// page that grows changes both texture and uv.
bool GlSpriteTextures::Resolve(const SpriteRef& sprite, uint32_t& texture, glm::vec4& uvRect) {
    if (!sprite) return false;
    EnsurePainted(*sprite);
    // The texture id is read again just below, so a picture drawn by this call can be returned at
    // once.
    if (waiting && sprite->pixels.empty() && sprite->textureId == 0)
        waiting->DrawIfWaiting(*sprite);
    // Pictures drawn by the renderer itself (portraits) carry their texture already.
    if (sprite->pixels.empty() && sprite->textureId != 0 && IsForeign(*sprite)) {
        // A blank sprite uploaded here has a texture id as well, so the portrait atlas is what
        // tells the two apart.
        texture = sprite->textureId;
        uvRect = sprite->uvRect;
        return true;
    }
    Entry& e = entries_[sprite.get()];
    // The key is a bare address, which a new sprite can be given after an old one is freed; the
    // weak owner shows whether the entry still belongs to this sprite.
    if (e.owner.expired() || e.owner.lock() != sprite) e = Entry{sprite};
    if (!e.placed || e.version != sprite->version) Upload(*sprite, e);
    if (!e.texture) return false;
    sprite->textureId = e.texture;
    sprite->uvRect = e.uvRect;
    texture = e.texture;
    uvRect = e.uvRect;
    return true;
}

float GlSpriteTextures::MostAlpha(const Sprite& sprite) const {
    const auto it = entries_.find(&sprite);
    return it != entries_.end() && it->second.placed ? it->second.mostAlpha : 1.0f;
}

size_t GlSpriteTextures::Sweep() {
    size_t released = 0;
    held_.assign(pages_.size(), 0);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.ownTexture) {
                glDeleteTextures(1, &it->second.texture);
                // The entry keeps the picture's own size, so the padding is added back: 10 by 10
                // counts as 12 by 12, or 576 bytes.
                released += TextureBytes(it->second.w + 2 * kPad, it->second.h + 2 * kPad);
            }
            it = entries_.erase(it);
        } else {
            // Sprites with a texture of their own have page -1 and hold no page.
            if (it->second.page >= 0) ++held_[static_cast<size_t>(it->second.page)];
            ++it;
        }
    }
    for (size_t i = 0; i < pages_.size(); ++i)
        if (held_[i] == 0 && pages_[i].texture) {
            // Empty: it starts small again.
            released += TextureBytes(kPage, pages_[i].height);
            retired_.push_back(pages_[i].texture);
            // With texture and height at 0 the next Grow starts without copying, and later sweeps
            // pass this page by.
            pages_[i].texture = 0;
            pages_[i].height = 0;
            ResetPacker(pages_[i]);
        }
    return released;
}

void GlSpriteTextures::FreeRetired() {
    for (GLuint t : retired_)
        if (t) glDeleteTextures(1, &t);
    retired_.clear();
}

GLuint GlSpriteTextures::MakeTexture(int w, int h) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and GL's default minifying filter needs them: without this the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

void GlSpriteTextures::Grow(size_t index, int rows) {
    Page& p = pages_[index];
    // Rounded up to whole steps and capped at kPage: 130 rows become 256.
    const int height = std::min(kPage, (rows + kPageStep - 1) / kPageStep * kPageStep);
    if (height <= p.height) return;
    const GLuint bigger = MakeTexture(kPage, height);
    if (p.texture) {
        // Both framebuffer bindings are put back after the copy, so a page can grow while
        // something is being drawn into one.
        GLint drawing = 0, reading = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        GLuint from = 0;
        glGenFramebuffers(1, &from);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.texture,
                               0);
        glBindTexture(GL_TEXTURE_2D, bigger);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kPage, p.height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
        glDeleteFramebuffers(1, &from);
        // What this frame has already resolved still points at the old texture.
        retired_.push_back(p.texture);
    }
    // Set before the loop below, because PageUv divides by the new height: row 64 moves from v 0.5
    // to 0.25 when 128 rows become 256.
    p.texture = bigger;
    p.height = height;
    // The page's sprites now lie in the new texture, at a smaller v.
    for (auto& [sprite, e] : entries_)
        if (e.page == static_cast<int>(index)) {
            e.texture = bigger;
            e.uvRect = PageUv(e, p);
        }
}

glm::vec4 GlSpriteTextures::PageUv(const Entry& e, const Page& p) {
    const float tw = static_cast<float>(kPage), th = static_cast<float>(p.height);
    // Row 0 of the picture (its top) went to the lowest v.
    return {(e.x + kPad) / tw, (e.y + kPad) / th, (e.x + kPad + e.w) / tw, (e.y + kPad + e.h) / th};
}

void GlSpriteTextures::ResetPacker(Page& p) {
    p.nodes.resize(kPage);
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up. It keeps
    // pointers into the nodes, so they must stay put while the packer is used.
    stbrp_init_target(&p.packer, kPage, kPage, p.nodes.data(), kPage);
}

// Takes the first page with room, adding one when none has. Neither side may exceed kPage, which
// Upload checks first: a fresh page then surely fits the rectangle, and that is what ends the
// loop.
bool GlSpriteTextures::Place(int w, int h, Entry& e) {
    for (size_t i = 0; i <= pages_.size(); ++i) {
        if (i == pages_.size()) ResetPacker(pages_.emplace_back());
        stbrp_rect r{};
        r.w = w;
        r.h = h;
        if (stbrp_pack_rects(&pages_[i].packer, &r, 1) && r.was_packed) {
            // Must come before the texture is read, since growing may replace it.
            Grow(i, r.y + h);
            e.page = static_cast<int>(i);
            e.texture = pages_[i].texture;
            e.x = r.x;
            e.y = r.y;
            return true;
        }
    }
    return false;
}

void GlSpriteTextures::Upload(const Sprite& s, Entry& e) {
    // A sprite without pixels is a plain white picture.
    const bool blank = s.pixels.empty() || s.width <= 0 || s.height <= 0 ||
                       s.pixels.size() < static_cast<size_t>(s.width) * s.height;
    const int w = blank ? 2 : s.width, h = blank ? 2 : s.height;
    const int pw = w + 2 * kPad, ph = h + 2 * kPad;
    // A changed picture of the same size is written over its old place. Another size takes a new
    // one, and the old rectangle stays used until the whole page is emptied.
    if (!e.placed || e.w != w || e.h != h) {
        if (e.ownTexture) glDeleteTextures(1, &e.texture);
        e.ownTexture = false;
        if (pw <= kPage && ph <= kPage && Place(pw, ph, e)) {
            e.ownTexture = false;
        } else {
            e.texture = MakeTexture(pw, ph);
            e.ownTexture = true;
            // Page -1 keeps the entry out of Grow's loop and Sweep's count.
            e.page = -1;
            e.x = e.y = 0;
        }
        e.w = w;
        e.h = h;
        e.placed = true;
    }
    // The picture with its edge repeated one pixel all round.
    std::vector<uint32_t> padded(static_cast<size_t>(pw) * ph);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            // For a picture 2 wide, x from 0 to 3 reads columns 0, 0, 1, 1.
            int sx = std::clamp(x - kPad, 0, w - 1), sy = std::clamp(y - kPad, 0, h - 1);
            padded[static_cast<size_t>(y) * pw + x] =
                blank ? 0xFFFFFFFFu : s.pixels[static_cast<size_t>(sy) * s.width + sx];
        }
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, e.x, e.y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    if (e.ownTexture) {
        const float tw = static_cast<float>(pw), th = static_cast<float>(ph);
        e.uvRect = {kPad / tw, kPad / th, (kPad + w) / tw, (kPad + h) / th};
    } else {
        e.uvRect = PageUv(e, pages_[static_cast<size_t>(e.page)]);
    }
    // Alpha is the top byte of a pixel. The scan stops at the first opaque one, as nothing can
    // exceed 255.
    uint32_t most = blank ? 255u : 0u;
    for (size_t i = 0; !blank && i < static_cast<size_t>(w) * h && most < 255u; ++i)
        most = std::max(most, s.pixels[i] >> 24);
    e.mostAlpha = static_cast<float>(most) / 255.0f;
    e.version = s.version;
}

}  // namespace gw
