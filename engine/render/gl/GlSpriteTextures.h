// Where the renderer keeps the pictures it draws: sprites packed into shared page
// textures, uploaded when first drawn or changed. Needs a current context.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include <stb_rect_pack.h>

#include <glm/glm.hpp>

#include "engine/render/UiMesh.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/PortraitAtlas.h"

namespace gw {

// Pictures the renderer still owes (portraits): drawn the moment something shows them.
class WaitingPictures {
public:
    virtual void DrawIfWaiting(const Sprite& sprite) = 0;

protected:
    ~WaitingPictures() = default;
};

// Sprites packed into shared pages; one texture per sprite too big for a page. A page is
// packed as if it were kPage square, but its texture is only as tall as what it holds
// (in steps of kPageStep rows) and grows when a sprite lands lower.
class GlSpriteTextures : public SpriteTextures {
public:
    static constexpr int kPage = 1024;
    static constexpr int kPageStep = 128;
    static constexpr int kPad = 1;  // edge pixels repeated around each sprite against bleeding

    ~GlSpriteTextures() override;

    bool Resolve(const SpriteRef& sprite, uint32_t& texture, glm::vec4& uvRect) override;

    WaitingPictures* waiting = nullptr;

    // The highest alpha of a resolved sprite's texels, 0 to 1 (1 for pictures the
    // renderer did not upload itself, such as portraits).
    float MostAlpha(const Sprite& sprite) const;

    const PortraitAtlas* portraits = nullptr;

    // Forgets sprites nobody holds any more. Their space in a page is used until every
    // sprite of that page has gone; then the page takes new sprites from scratch, so the
    // pages do not grow with the pictures a long session has seen. Returns the bytes of
    // texture let go.
    size_t Sweep();

    // Page textures replaced by bigger ones or emptied: freed once no frame uses them.
    void FreeRetired();

private:
    struct Entry {
        std::weak_ptr<Sprite> owner;
        uint64_t version = 0;
        bool placed = false;
        bool ownTexture = false;
        GLuint texture = 0;
        int page = -1, x = 0, y = 0, w = 0, h = 0;
        glm::vec4 uvRect{0, 0, 1, 1};
        float mostAlpha = 1.0f;
    };
    struct Page {
        GLuint texture = 0;
        int height = 0;  // of the texture
        stbrp_context packer;
        std::vector<stbrp_node> nodes;
    };

    bool IsForeign(const Sprite& s) const { return portraits && portraits->Holds(s.textureId); }

    static size_t TextureBytes(int w, int h) { return static_cast<size_t>(w) * h * 4; }

    static GLuint MakeTexture(int w, int h);

    // Makes the page's texture at least `rows` tall, keeping what it holds.
    void Grow(size_t index, int rows);

    static glm::vec4 PageUv(const Entry& e, const Page& p);

    static void ResetPacker(Page& p);

    bool Place(int w, int h, Entry& e);

    void Upload(const Sprite& s, Entry& e);

    std::vector<GLuint> retired_;
    std::vector<int> held_;  // the sweep's count of live sprites per page, kept between sweeps
    std::unordered_map<const Sprite*, Entry> entries_;
    // A deque, since a page's packer points into itself: adding a page must not move the others.
    std::deque<Page> pages_;
};

}  // namespace gw
