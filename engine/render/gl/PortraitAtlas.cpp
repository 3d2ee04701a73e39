/*
 * Packs pictures of equal size into shared textures and hands out places in them. Take finds a
 * page of exactly the asked size with a free slot, or has AddPage make one; the caller then passes
 * the slot to BeginDrawing, draws with the projection from Widened, and returns the slot through
 * Give. Slots name their page by its position in the deque, so pages are never erased: a freed one
 * stays as an empty entry, known by its zero texture, until AddPage fills it again.
 */
#include "engine/render/gl/PortraitAtlas.h"

#include <algorithm>

namespace gw {
namespace {

// A page holds up to 2 x 2 slots: a screenful of portraits fills a few pages, and a page
// with one portrait left in it keeps little; never past what every GL 3 driver takes.
constexpr int kMaxColumns = 2, kMaxRows = 2, kMaxPageSide = 2048;

}  // namespace

int PortraitAtlas::Page::UsedCount() const {
    return static_cast<int>(std::count(used.begin(), used.end(), true));
}

PortraitAtlas::~PortraitAtlas() {
    for (Page& p : pages_) Free(p);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

// Slots run left to right, then up by rows. For 100 x 150 pictures in 2 columns a slot is 102 x
// 152, and index 3 is column 1, row 1: x 102, y 152.
glm::ivec4 PortraitAtlas::SlotRect(const Page& page, int index) const {
    const int w = page.width + 2 * kBorder, h = page.height + 2 * kBorder;
    return {(index % page.columns) * w, (index / page.columns) * h, w, h};
}

bool PortraitAtlas::EnsureDepth(int width, int height) {
    if (depth_ && width <= depthWidth_ && height <= depthHeight_) return true;
    if (!depth_) glGenRenderbuffers(1, &depth_);
    // Each side only grows, so the buffer covers every page made so far: 204 x 304 followed by 302
    // x 102 gives 302 x 304. New storage loses the old depths, which BeginDrawing clears before
    // each picture anyway.
    depthWidth_ = std::max(width, depthWidth_);
    depthHeight_ = std::max(height, depthHeight_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, depthWidth_, depthHeight_);
    return true;
}

bool PortraitAtlas::AddPage(int width, int height) {
    const int slotW = width + 2 * kBorder, slotH = height + 2 * kBorder;
    if (slotW > kMaxPageSide || slotH > kMaxPageSide) return false;
    auto freed =
        std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
    // Reusing a freed entry keeps the deque short and leaves the page numbers held in other slots
    // valid.
    Page& page = freed != pages_.end() ? *freed : pages_.emplace_back();
    page.width = width;
    page.height = height;
    // As many columns as fit, at most two: a slot 102 wide gets 2, one 1502 wide gets 1, since
    // 2048 / 1502 is 1. The size check above keeps the quotient from being 0.
    page.columns = std::clamp(kMaxPageSide / slotW, 1, kMaxColumns);
    page.rows = std::clamp(kMaxPageSide / slotH, 1, kMaxRows);
    page.used.assign(static_cast<size_t>(page.columns * page.rows), false);
    const int pw = page.columns * slotW, ph = page.rows * slotH;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pw, ph, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Must come before the attachment below, which needs depth_ to exist and to cover this page.
    EnsureDepth(pw, ph);
    glGenFramebuffers(1, &page.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, page.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Free(page);
    return complete;
}

void PortraitAtlas::Free(Page& page) {
    if (page.framebuffer) glDeleteFramebuffers(1, &page.framebuffer);
    if (page.texture) glDeleteTextures(1, &page.texture);
    // Resetting the whole entry zeroes its texture, the mark by which Take skips it and AddPage
    // finds it.
    page = Page{};
}

PortraitAtlas::Slot PortraitAtlas::Take(int width, int height) {
    const auto fits = [&](const Page& p) {
        return p.texture && p.width == width && p.height == height &&
               p.UsedCount() < p.columns * p.rows;
    };
    auto page = std::find_if(pages_.begin(), pages_.end(), fits);
    if (page == pages_.end()) {
        if (!AddPage(width, height)) return {};
        // Searched again because the new page may have filled a freed entry in the middle rather
        // than the end.
        page = std::find_if(pages_.begin(), pages_.end(), fits);
    }
    const int index = static_cast<int>(std::find(page->used.begin(), page->used.end(), false) -
                                       page->used.begin());
    page->used[static_cast<size_t>(index)] = true;
    const glm::ivec4 r = SlotRect(*page, index);
    const glm::vec2 size(static_cast<float>(page->columns * r.z),
                         static_cast<float>(page->rows * r.w));
    // The uv rectangle leaves the border out: slot 0 of a 204 x 304 page with 100 x 150 pictures
    // spans u from 1/204 to 101/204 and v from 1/304 to 151/304.
    const glm::vec2 lo = glm::vec2(r.x + kBorder, r.y + kBorder) / size;
    const glm::vec2 hi = glm::vec2(r.x + kBorder + width, r.y + kBorder + height) / size;
    // GL rows go upwards: the picture's top is at the higher v.
    return {
        static_cast<int>(page - pages_.begin()), index, page->texture, {lo.x, hi.y, hi.x, lo.y}};
}

void PortraitAtlas::BeginDrawing(const Slot& slot, glm::vec4 background) {
    const Page& page = pages_.at(static_cast<size_t>(slot.page));
    const glm::ivec4 r = SlotRect(page, slot.index);
    glBindFramebuffer(GL_FRAMEBUFFER, page.framebuffer);
    glViewport(r.x, r.y, r.z, r.w);
    // glClear ignores the viewport; only the scissor keeps it from wiping the neighbouring slots.
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.z, r.w);
    glClearColor(background.r, background.g, background.b, background.a);
    // glClear leaves the depth buffer untouched while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Scales x and y after projection to make room for the border. At 100 wide the factor is 100/102,
// so the picture's edge lands 51 * 100/102 = 50 pixels from the centre of the 102 pixel viewport.
glm::mat4 PortraitAtlas::Widened(const Slot& slot, const glm::mat4& projection) const {
    const Page& page = pages_.at(static_cast<size_t>(slot.page));
    const float sx = static_cast<float>(page.width) / static_cast<float>(page.width + 2 * kBorder);
    const float sy =
        static_cast<float>(page.height) / static_cast<float>(page.height + 2 * kBorder);
    glm::mat4 shrink(1.0f);
    shrink[0][0] = sx;
    shrink[1][1] = sy;
    return shrink * projection;
}

// The caller's slot is not changed, so give each one back once: its numbers may later belong to
// another picture.
void PortraitAtlas::Give(const Slot& slot) {
    if (!slot.Valid() || static_cast<size_t>(slot.page) >= pages_.size()) return;
    Page& page = pages_[static_cast<size_t>(slot.page)];
    if (slot.index < 0 || static_cast<size_t>(slot.index) >= page.used.size()) return;
    page.used[static_cast<size_t>(slot.index)] = false;
    if (page.UsedCount() == 0) Free(page);
}

bool PortraitAtlas::Holds(GLuint texture) const {
    // Freed entries have texture 0, so without the first test 0 would count as a portrait.
    return texture && std::any_of(pages_.begin(), pages_.end(),
                                  [&](const Page& p) { return p.texture == texture; });
}

}  // namespace gw
