/*
 * Turns UI widgets into one vertex list, one index list and a run of batches. BuildOverlay and
 * BuildWorld walk the scene and hand widgets to AddWidget, which passes images and texts to
 * AddImage and AddText; these cut them into polygons, and AddPolygon alone writes vertices and
 * indices. The transform, the clip and the outline, shadow and effect values are members read at
 * the moment a polygon is added, so they must be set before it. Builds append to what is there, so
 * Clear comes before a new frame's first build, and the order of calls becomes the order of
 * drawing.
 */
#include "engine/render/UiMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/Font.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace gw {
namespace {

constexpr float kEdgePad = 1.5f;  // room around a shape for its smoothed edge, pixels

Rect Grow(const Rect& r, float by) {
    return {r.min - glm::vec2(by), r.max + glm::vec2(by)};
}
Rect Shift(const Rect& r, glm::vec2 by) {
    return {r.min + by, r.max + by};
}

glm::vec4 StyleOf(UiKind kind, float a = 0.0f, float b = 0.0f) {
    return {static_cast<float>(kind), a, b, 0.0f};
}

// A pressed button tints its own graphic and the label on it.
glm::vec4 PressTint(const SceneObject& o) {
    // The object's own button wins over its parent's. The search stops one level up, so a label
    // nested deeper under the button keeps its colour.
    const SceneObject* candidates[] = {&o, o.Parent()};
    for (const SceneObject* at : candidates)
        if (const Button* b = at ? at->Get<Button>() : nullptr;
            b && b->IsPressed() && b->interactable)
            return b->pressedTint;
    // White leaves the colour unchanged, because the tint is multiplied in.
    return glm::vec4(1.0f);
}

// Gives the largest centred rectangle with the sprite's proportions inside r. A square sprite in a
// 200 x 100 rectangle becomes 100 x 100 with 50 pixels free on either side. A sprite without a
// size has no proportions, so r is returned as it is.
Rect FitAspect(const Rect& r, const Sprite& s) {
    if (s.width <= 0 || s.height <= 0) return r;
    const glm::vec2 size = r.Size();
    const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
    glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                : glm::vec2(size.x, size.x / aspect);
    const glm::vec2 c = r.Center();
    return {c - fitted * 0.5f, c + fitted * 0.5f};
}

}  // namespace

// Works with angles around the centre, counter-clockwise with y up. A quarter fill from the top of
// a square, clockwise, starts at 90 degrees and sweeps -90: the points are the centre, the top
// middle, the upper right corner and the right middle.
size_t RadialFillPolygon(const Rect& rect, float amount, int origin, bool clockwise, glm::vec2* out,
                         size_t capacity) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // The centre, the start, up to four corners and the end make seven points, so a capacity of 8
    // holds the largest result. An empty fill returns no points, which AddPolygon then ignores.
    if (amount <= 0.0f || capacity < 8) return 0;
    const glm::vec2 c = rect.Center(), half = rect.Size() * 0.5f;
    const float starts[] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
    const float start = starts[std::clamp(origin, 0, 3)];
    const float sweep = glm::two_pi<float>() * amount * (clockwise ? -1.0f : 1.0f);
    // Where a ray from the centre leaves the rectangle.
    const auto rim = [&](float angle) {
        glm::vec2 d(std::cos(angle), std::sin(angle));
        // The ray meets a vertical side after tx and a horizontal one after ty, and leaves at the
        // nearer. With a half size of (2, 1) and 45 degrees, tx is 2.83 and ty 1.41, so the point
        // is (1, 1) from the centre. The huge value stands for a ray that runs parallel to the
        // side.
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    size_t n = 0;
    out[n++] = c;
    out[n++] = rim(start);
    // The rectangle's corners inside the sweep keep the rim straight between points.
    const float cornerAngles[] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                  std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    float inside[8] = {};
    size_t count = 0;
    // The corner angles lie between -pi and pi, but a sweep may run past that range. From the left
    // (pi) counter-clockwise, the lower left corner is met at 5/4 pi, which is its own -3/4 pi
    // plus one turn.
    for (int turn = -2; turn <= 2; ++turn)
        for (float corner : cornerAngles) {
            float a = corner + glm::two_pi<float>() * static_cast<float>(turn);
            float t = (a - start) / sweep;  // 0 to 1 along the sweep
            // Both ends are left out because the start and end points are added on their own. The
            // count check keeps the writes inside the array.
            if (!(t > 0.0f && t < 1.0f) || count == 8) continue;
            size_t k = count++;  // keep them in order along the sweep
            for (; k > 0 && inside[k - 1] > t; --k) inside[k] = inside[k - 1];
            inside[k] = t;
        }
    // One place stays free for the end point that follows.
    for (size_t i = 0; i < count && n + 1 < capacity; ++i)
        out[n++] = rim(start + sweep * inside[i]);
    out[n++] = rim(start + sweep);
    return n;
}

// The three lists go together, since batches hold positions in the index list and indices hold
// positions in the vertex list. Clearing a vector keeps its memory, so the next frame can fill it
// again without allocating.
void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clipped_ = false;
    world_ = glm::mat4(1.0f);
}

// The rectangle is copied, so the pointer has to be valid only during the call. Null turns
// clipping off and leaves the old clip_ in place, which BatchFor then does not compare.
void UiMesh::SetClip(const Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// Only the last batch can be extended, as joining an earlier one would change the drawing order.
// Texture 0 fits any batch: text, then a sprite in texture 5, then a panel share one batch, and a
// sprite in texture 7 opens the next. The returned reference holds until another batch is added.
UiBatch& UiMesh::BatchFor(uint32_t texture) {
    if (!batches_.empty()) {
        UiBatch& last = batches_.back();
        const bool sameClip =
            last.clipped == clipped_ &&
            (!clipped_ || (last.clip.min == clip_.min && last.clip.max == clip_.max));
        const bool textureFits = texture == 0 || last.texture == 0 || last.texture == texture;
        if (sameClip && textureFits) {
            // A batch begun by text or panels takes on the texture of the first sprite that joins
            // it.
            if (texture) last.texture = texture;
            return last;
        }
    }
    UiBatch b;
    b.firstIndex = static_cast<uint32_t>(indices_.size());
    b.texture = texture;
    b.clipped = clipped_;
    b.clip = clip_;
    batches_.push_back(b);
    return batches_.back();
}

void UiMesh::AddPolygon(const glm::vec2* points, size_t count, const Rect& frame,
                        const glm::vec4& uvRect, glm::vec4 color, glm::vec4 style,
                        uint32_t texture) {
    // A clear face may still have a visible outline or shadow, so all three alphas must be zero
    // before the polygon is dropped.
    if (count < 3 || (color.a <= 0.0f && outline_.a <= 0.0f && shadow_.a <= 0.0f)) return;
    UiBatch& batch = BatchFor(texture);
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    // A frame without width or height would otherwise divide by zero below.
    const glm::vec2 size = glm::max(frame.Size(), glm::vec2(1e-6f));
    const glm::vec2 center = frame.Center(), half = frame.Size() * 0.5f;
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 p = points[i];
        const glm::vec2 t = (p - frame.min) / size;  // 0 to 1 across the frame, y up
        // uvRect holds v at the top in y and at the bottom in w, while t.y grows upwards. With (0,
        // 0, 1, 1) the frame's lower left corner therefore gets uv (0, 1).
        const glm::vec2 uv(uvRect.x + (uvRect.z - uvRect.x) * t.x,
                           uvRect.w + (uvRect.y - uvRect.w) * t.y);
        const glm::vec3 at(world_ * glm::vec4(p, 0.0f, 1.0f));
        vertices_.push_back(
            {at, uv, color, glm::vec4(p - center, half), style, outline_, shadow_, effects_});
    }
    // Each triangle starts at the first point, so n points give n - 2 triangles; a quad becomes 0
    // 1 2 and 0 2 3. This needs an outline that is seen whole from its first point.
    for (uint32_t i = 1; i + 1 < count; ++i)
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    // Counting from the batch's start to the end of the list is right because this batch is the
    // last one.
    batch.indexCount = static_cast<uint32_t>(indices_.size()) - batch.firstIndex;
}

void UiMesh::AddFilled(const Image& image, const Rect& frame, const Rect& drawn,
                       const glm::vec4& uvRect, glm::vec4 color, glm::vec4 style,
                       uint32_t texture) {
    // `frame` maps uv and shape; `drawn` is the (possibly grown) area to cover.
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // Anything that is not a partial fill ends here as one quad, so fillAmount has no effect on
    // other image types.
    if (image.type != Image::Type::Filled || amount >= 1.0f) {
        const glm::vec2 quad[] = {
            drawn.min, {drawn.max.x, drawn.min.y}, drawn.max, {drawn.min.x, drawn.max.y}};
        AddPolygon(quad, 4, frame, uvRect, color, style, texture);
        return;
    }
    if (amount <= 0.0f) return;
    if (image.fillMethod == Image::FillMethod::Radial360) {
        std::array<glm::vec2, 12> fan;
        size_t n = RadialFillPolygon(drawn, amount, image.fillOrigin, image.fillClockwise,
                                     fan.data(), fan.size());
        AddPolygon(fan.data(), n, frame, uvRect, color, style, texture);
        return;
    }
    Rect part = drawn;
    // The cut is measured on the frame, not on the grown area, so the padding does not shift it.
    // For a frame from 100 to 300 and an amount of 0.25, origin 0 keeps what lies below 150 and
    // any other origin keeps what lies above 250.
    const int axis = image.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
    const float edge =
        frame.min[axis] + frame.Size()[axis] * (image.fillOrigin == 0 ? amount : 1.0f - amount);
    if (image.fillOrigin == 0)
        part.max[axis] = edge;
    else
        part.min[axis] = edge;
    const glm::vec2 quad[] = {
        part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    AddPolygon(quad, 4, frame, uvRect, color, style, texture);
}

// Draws face, outline and shadow as one quad by placing the last two in the members that
// AddPolygon copies into each vertex. Both alphas are multiplied by the face's, so the whole panel
// fades together. The radius stops at half the shorter side: 30 on a 40 x 100 panel becomes 20.
void UiMesh::AddShape(const Image& image, const Rect& rect, glm::vec4 color) {
    const float r =
        std::clamp(image.cornerRadius, 0.0f, std::min(rect.Size().x, rect.Size().y) * 0.5f);
    const bool hasShadow = image.shadowOffset != glm::vec2(0.0f) && image.shadowColor.a > 0.0f;
    const float outlineWidth = std::max(image.outlineWidth, 0.0f);
    outline_ = outlineWidth > 0.0f
                   ? glm::vec4(glm::vec3(image.outlineColor), image.outlineColor.a * color.a)
                   : glm::vec4(0.0f);
    shadow_ = hasShadow ? glm::vec4(glm::vec3(image.shadowColor), image.shadowColor.a * color.a)
                        : glm::vec4(0.0f);
    effects_ = {image.shadowOffset, outlineWidth, kShadowSoftness};
    // The quad reaches as far as the outline or the shadow does.
    const glm::vec2 offset = glm::abs(image.shadowOffset);
    const float reach =
        std::max(outlineWidth, hasShadow ? std::max(offset.x, offset.y) + kShadowSoftness : 0.0f);
    Rect drawn = Grow(rect, kEdgePad + reach);
    if (hasShadow && (image.type != Image::Type::Filled || image.fillAmount >= 1.0f)) {
        // A whole panel's shadow falls to one side: beyond the others there is only the
        // face's smoothed edge and outline, whose pixels would all be dropped as clear.
        // (A fill keeps the square reach: a radial one turns about the quad's centre.)
        const Rect face = Grow(rect, kEdgePad + outlineWidth);
        // For a panel from 0 to 100 on both axes, with offset (0, -6) and outline 2, the face
        // reaches -3.5 to 103.5 and the shadow -17.5 to 105.5 in y. The union ends at 105.5 above,
        // where the square reach would go on to 117.5.
        const Rect shadow = Grow(Shift(rect, image.shadowOffset), kEdgePad + kShadowSoftness);
        drawn = {glm::min(face.min, shadow.min), glm::max(face.max, shadow.max)};
    }
    AddFilled(image, rect, drawn, glm::vec4(0, 0, 1, 1), color, StyleOf(UiKind::Shape, r), 0);
    // Sprites and glyphs go through AddPolygon too and would otherwise carry this panel's outline
    // and shadow.
    outline_ = shadow_ = effects_ = glm::vec4(0.0f);
}

// Cuts the sprite into a 3 x 3 grid whose corners keep their size in pixels while the edges and
// the middle stretch. The sprite must not be null; AddImage checks that first.
void UiMesh::AddSliced(const Image& image, const Rect& rect, const glm::vec4& uvRect,
                       glm::vec4 color, uint32_t texture) {
    const Sprite& s = *image.sprite;
    const glm::vec4 border = s.border;  // left, bottom, right, top
    glm::vec2 lo(border.x, border.y), hi(border.z, border.w);
    const glm::vec2 size = rect.Size();
    for (int axis = 0; axis < 2; ++axis) {
        float total = lo[axis] + hi[axis];
        // Borders wider than the rectangle shrink in proportion so that the cuts do not cross: 30
        // and 10 on a width of 20 become 15 and 5. The uv cuts keep the full borders, so a
        // squeezed corner still shows its whole picture.
        if (total > size[axis] && total > 0.0f) {
            lo[axis] *= size[axis] / total;
            hi[axis] *= size[axis] / total;
        }
    }
    const glm::vec2 spriteSize(std::max(s.width, 1), std::max(s.height, 1));
    const float xs[] = {rect.min.x, rect.min.x + lo.x, rect.max.x - hi.x, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + lo.y, rect.max.y - hi.y, rect.max.y};
    // Sprite fractions of the same cuts, y up from the picture's bottom.
    const float us[] = {0.0f, border.x / spriteSize.x, 1.0f - border.z / spriteSize.x, 1.0f};
    const float vs[] = {0.0f, border.y / spriteSize.y, 1.0f - border.w / spriteSize.y, 1.0f};
    const auto lerpU = [&](float t) { return uvRect.x + (uvRect.z - uvRect.x) * t; };
    const auto lerpV = [&](float t) { return uvRect.w + (uvRect.y - uvRect.w) * t; };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A zero border or a fully squeezed middle leaves cells without area.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Rect cell{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            // Expressed as a frame with its own uv corners: left, top, right, bottom.
            glm::vec4 cellUv(lerpU(us[i]), lerpV(vs[j + 1]), lerpU(us[i + 1]), lerpV(vs[j]));
            const glm::vec2 quad[] = {
                cell.min, {cell.max.x, cell.min.y}, cell.max, {cell.min.x, cell.max.y}};
            AddPolygon(quad, 4, cell, cellUv, color, StyleOf(UiKind::Sprite), texture);
        }
}

void UiMesh::AddImage(const Image& image, const glm::mat4& world, const Rect& local, glm::vec4 tint,
                      SpriteTextures& textures) {
    world_ = world;
    const glm::vec4 color = image.color * tint;
    const bool hasShadow = image.shadowOffset != glm::vec2(0.0f) && image.shadowColor.a > 0.0f;
    const glm::vec4 shadow(glm::vec3(image.shadowColor), image.shadowColor.a * color.a);
    if (!image.sprite) {
        AddShape(image, local, color);
        return;
    }
    uint32_t texture = 0;
    glm::vec4 uvRect(0, 0, 1, 1);
    // A sprite that does not resolve draws nothing, not even its shadow.
    if (!textures.Resolve(image.sprite, texture, uvRect)) return;
    Rect rect = image.preserveAspect ? FitAspect(local, *image.sprite) : local;
    const bool sliced =
        image.type == Image::Type::Sliced && image.sprite->border != glm::vec4(0.0f);
    const glm::vec4 style = StyleOf(UiKind::Sprite);
    // A sprite's shadow is the same picture, shifted and in the shadow's colour, added first so
    // that it lies underneath.
    if (hasShadow) {
        if (sliced)
            AddSliced(image, Shift(rect, image.shadowOffset), uvRect, shadow, texture);
        else
            AddFilled(image, Shift(rect, image.shadowOffset), Shift(rect, image.shadowOffset),
                      uvRect, shadow, style, texture);
    }
    if (sliced)
        AddSliced(image, rect, uvRect, color, texture);
    else
        AddFilled(image, rect, rect, uvRect, color, style, texture);
}

void UiMesh::AddText(const Text& text, const glm::mat4& world, const Rect& local, glm::vec4 tint) {
    Fonts& fonts = Fonts::Instance();
    if (text.text.empty() || !fonts.Ready()) return;
    world_ = world;
    TextStyle style{text.fontSize, text.alignment, text.wrap, text.lineSpacing};
    layout_.Layout(text.text, style, local, fonts.Face(text.bold), fonts.Atlas());
    const glm::vec4 color = text.color * tint;
    const auto emit = [&](glm::vec4 c, float shift) {
        for (const GlyphQuad& q : layout_.Quads()) {
            const glm::vec2 quad[] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
            // Glyph uvs run from the bitmap's lower left (uvMin) to its upper right (uvMax).
            AddPolygon(quad, 4, Rect{q.min, q.max},
                       glm::vec4(q.uvMin.x, q.uvMax.y, q.uvMax.x, q.uvMin.y), c,
                       StyleOf(UiKind::Glyph, shift), 0);
        }
    };
    // The outlines of the whole text come before any face, so a letter's outline cannot cover its
    // neighbour.
    if (text.outlineWidth > 0.0f) {
        // The outline widens each glyph's edge inside its distance field's reach.
        const float basePixels = std::min(text.outlineWidth / layout_.Scale(),
                                          static_cast<float>(FontFace::kPadding) - 1.0f);
        // Turns base pixels into a share of the 0 to 255 range, with 128 levels spread over
        // kPadding: a width of half the padding gives 64 / 255, about 0.25.
        const float shift = basePixels * (128.0f / FontFace::kPadding) / 255.0f;
        emit(glm::vec4(glm::vec3(text.outlineColor), text.outlineColor.a * color.a), shift);
    }
    emit(color, 0.0f);
}

void UiMesh::AddWidget(SceneObject& o, RectTransform& rect, SpriteTextures& textures,
                       float alpha) {
    if (alpha <= 0.0f) return;
    const glm::vec4 tint = PressTint(o) * glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    const Rect local = rect.LocalRect();
    const glm::mat4 world = o.WorldMatrix();
    // Components are drawn in the order they are attached, so a text after an image on the same
    // object lies on top of it.
    for (size_t c = 0; c < o.ComponentCount(); ++c) {
        Component* component = o.ComponentAt(c);
        if (!component->Enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(component)) {
            if (image->coversWindow)
                AddImage(*image, glm::mat4(1.0f), drawable_, tint, textures);
            else
                AddImage(*image, world, local, tint, textures);
        }
        else if (auto* text = dynamic_cast<Text*>(component))
            AddText(*text, world, local, tint);
    }
}

void UiMesh::BuildOverlay(Scene& scene, SpriteTextures& textures, const Rect& drawable) {
    drawable_ = drawable;
    // The clip is set before each widget because BatchFor compares it as the polygons arrive.
    UiOf(scene).ForEachWidget(scene,
                              [&](SceneObject& o, RectTransform& rect, const WidgetPass& pass) {
                                  SetClip(pass.clip);
                                  AddWidget(o, rect, textures, pass.alpha);
                              });
    SetClip(nullptr);
}

// Opacity multiplies down the tree: 0.5 on a parent and 0.5 on its child draw the child at 0.25.
// An object without a RectTransform draws nothing but still passes the value on to its children.
void UiMesh::VisitWorld(SceneObject& o, SpriteTextures& textures, float alpha) {
    if (!o.ActiveInHierarchy()) return;
    if (RectTransform* rect = o.Get<RectTransform>()) {
        alpha *= rect->alpha;
        AddWidget(o, *rect, textures, alpha);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) VisitWorld(*o.Child(i), textures, alpha);
}

void UiMesh::BuildWorld(Scene& scene, SpriteTextures& textures) {
    SetClip(nullptr);
    // Depth first over the scene, stopping at each world canvas, which draws as a whole.
    struct Walker {
        UiMesh& mesh;
        SpriteTextures& textures;
        void Walk(SceneObject& o) {
            if (!o.ActiveInHierarchy()) return;
            if (auto* canvas = o.Get<Canvas>()) {
                if (canvas->Enabled() && canvas->mode == Canvas::Mode::World)
                    mesh.VisitWorld(o, textures);
                // The walk ends at any canvas, even a disabled or overlay one, so a world canvas
                // nested under another canvas is not started on its own.
                return;
            }
            for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i));
        }
    } walker{*this, textures};
    walker.Walk(scene.Root());
}

}  // namespace gw
