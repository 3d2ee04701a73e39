// The UI as triangles, built on the CPU each frame: images (solid, sprite, nine-slice,
// rounded panels with outline and shadow, horizontal, vertical and radial fills), texts
// (distance-field glyphs with an outline) and pressed button tints, in the order the UI
// system walks the widgets (the order its hit test uses), cut into batches by texture
// and clip rectangle. The GPU side only uploads and draws the result.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace gw {

class Scene;
class SceneObject;

enum class UiKind : int { Sprite = 0, Glyph = 1, Shape = 2 };

struct UiVertex {
    glm::vec3 position;  // canvas pixels (overlay) or world units (world canvases)
    glm::vec2 uv;        // in the sprite's texture, or in the glyph atlas
    glm::vec4 color;
    glm::vec4 shape;  // Shape: position from the rectangle's centre and its half size, pixels
    glm::vec4 style;  // x kind; y corner radius (Shape) or edge shift (Glyph)
    // Shape only: the outline's and the drop shadow's colours (alpha 0: none), and the
    // shadow's offset (x, y), the outline's width (z) and the shadow's softness (w), so
    // that a panel is one quad instead of three stacked ones.
    glm::vec4 outline;
    glm::vec4 shadow;
    glm::vec4 effects;
};

struct UiBatch {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t texture = 0;  // the sprite texture bound for this batch (0: none needed)
    bool clipped = false;
    Rect clip;  // canvas pixels
};

// Where the renderer keeps sprite pictures. uvRect is (u at the left, v at the top,
// u at the right, v at the bottom) of the picture in that texture.
class SpriteTextures {
public:
    virtual ~SpriteTextures() = default;
    virtual bool Resolve(const SpriteRef& sprite, uint32_t& texture, glm::vec4& uvRect) = 0;
};

class UiMesh {
public:
    // The drop shadow's blur, pixels.
    static constexpr float kShadowSoftness = 10.0f;

    void Clear();
    // Every overlay canvas, in drawing order; `drawable` is the window in canvas pixels,
    // which images that cover the window fill.
    void BuildOverlay(Scene& scene, SpriteTextures& textures, const Rect& drawable);
    void BuildOverlay(Scene& scene, SpriteTextures& textures) {
        BuildOverlay(scene, textures, Rect{glm::vec2(0.0f), kReferenceCanvas});
    }
    // Every world canvas, vertices in world units.
    void BuildWorld(Scene& scene, SpriteTextures& textures);

    // One widget; `world` maps its local pixels (relative to its pivot) to the output.
    void AddImage(const Image& image, const glm::mat4& world, const Rect& local, glm::vec4 tint,
                  SpriteTextures& textures);
    void AddText(const Text& text, const glm::mat4& world, const Rect& local, glm::vec4 tint);

    void SetClip(const Rect* clip);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }

private:
    void AddWidget(SceneObject& object, RectTransform& rect, SpriteTextures& textures,
                   float alpha = 1.0f);
    void VisitWorld(SceneObject& object, SpriteTextures& textures, float alpha = 1.0f);
    UiBatch& BatchFor(uint32_t texture);
    // A fan of local points around the first one, with the uv and shape mapping of `frame`.
    void AddPolygon(const glm::vec2* points, size_t count, const Rect& frame,
                    const glm::vec4& uvRect, glm::vec4 color, glm::vec4 style, uint32_t texture);
    void AddShape(const Image& image, const Rect& rect, glm::vec4 color);
    void AddFilled(const Image& image, const Rect& frame, const Rect& drawn,
                   const glm::vec4& uvRect, glm::vec4 color, glm::vec4 style, uint32_t texture);
    void AddSliced(const Image& image, const Rect& rect, const glm::vec4& uvRect, glm::vec4 color,
                   uint32_t texture);

    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiBatch> batches_;
    glm::mat4 world_{1.0f};
    bool clipped_ = false;
    Rect clip_;
    TextLayout layout_;
    Rect drawable_{glm::vec2(0.0f), kReferenceCanvas};
    // The outline and shadow of the shape being added (none for sprites and glyphs).
    glm::vec4 outline_{0.0f}, shadow_{0.0f}, effects_{0.0f};
};

// Points of the part of `rect` that a radial fill of `amount` covers, starting at
// `origin` (0 bottom, 1 right, 2 top, 3 left): the centre first, then the rim in order,
// so it is drawn as a fan from the centre. Returns the number of points.
size_t RadialFillPolygon(const Rect& rect, float amount, int origin, bool clockwise, glm::vec2* out,
                         size_t capacity);

}  // namespace gw
