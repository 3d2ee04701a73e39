// Where the renderer draws portraits: pages of equal slots, each page one texture, all
// pages drawn with one shared depth buffer. A slot is given back when its portrait is no
// longer shown, and a page that holds nothing is freed, so a long session keeps as many
// pages as the portraits it shows at once need. Needs a current context.
#pragma once

#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/GlApi.h"

namespace gw {

class PortraitAtlas {
public:
    // A picture's place: its page and slot, its texture and the uv rectangle (u left,
    // v top, u right, v bottom) of the picture in it.
    struct Slot {
        int page = -1;
        int index = -1;
        GLuint texture = 0;
        glm::vec4 uvRect{0.0f, 1.0f, 1.0f, 0.0f};
        bool Valid() const { return page >= 0; }
    };

    // Each slot has a border this wide around its picture, drawn as the picture's
    // surroundings, so that sampling at the picture's edge never reads a neighbour.
    static constexpr int kBorder = 1;

    PortraitAtlas() = default;
    ~PortraitAtlas();
    PortraitAtlas(const PortraitAtlas&) = delete;
    PortraitAtlas& operator=(const PortraitAtlas&) = delete;

    // A free slot for a picture of this size; an invalid one when the driver offers no
    // framebuffer to draw it in.
    Slot Take(int width, int height);
    // Binds the slot's page for drawing with the viewport on the slot and its border, the
    // scissor on the same, cleared to `background`. The caller draws, then binds what it
    // draws into next.
    void BeginDrawing(const Slot& slot, glm::vec4 background);
    // The projection that fills the picture exactly while the slot's border, outside it,
    // shows what lies just beyond.
    glm::mat4 Widened(const Slot& slot, const glm::mat4& projection) const;
    void Give(const Slot& slot);

    // Every page's texture (a sprite showing one of them is a portrait).
    bool Holds(GLuint texture) const;

private:
    struct Page {
        GLuint texture = 0, framebuffer = 0;
        int width = 0, height = 0;  // the picture's, without the border
        int columns = 0, rows = 0;
        std::vector<bool> used;
        int UsedCount() const;
    };
    bool AddPage(int width, int height);
    bool EnsureDepth(int width, int height);
    void Free(Page& page);
    glm::ivec4 SlotRect(const Page& page, int index) const;  // x, y, width, height with border

    std::deque<Page> pages_;
    GLuint depth_ = 0;
    int depthWidth_ = 0, depthHeight_ = 0;
};

}  // namespace gw
