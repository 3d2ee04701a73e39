// Portraits: frozen when asked for, drawn into the portrait atlas when first shown.
#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/gl/GlRendererImpl.h"
#include "engine/scene/Scene.h"

namespace gw {

// Carries a portrait from request to finished picture through three lists. Take hands back a
// placeholder sprite at once and queues the request; FreezePortraits turns each request into a
// self-contained copy of the subject's draw items and lighting; DrawFrozen later draws that copy
// into an atlas slot and points the same sprite at it. Once frozen, a portrait holds its sprite
// only weakly, so one that everybody has dropped is discarded and its slot goes back to the atlas.
SpriteRef GlRenderer::Impl::Take(SceneObject& subject, const PortraitShot& shot) {
    SpriteRef sprite = PlaceholderPortrait(subject, shot);
    pendingPortraits.push_back({&subject, shot, sprite});
    return sprite;
}

void GlRenderer::Impl::FreezePortraits(Scene& scene) {
    for (auto it = portraitTargets.begin(); it != portraitTargets.end();) {
        // The slot is recorded only in this entry, so it is given back before the entry is erased.
        if (it->sprite.expired()) {
            portraitAtlas.Give(it->slot);
            it = portraitTargets.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(waitingPortraits, [](const FrozenPortrait& p) { return p.sprite.expired(); });
    if (pendingPortraits.empty()) return;
    const Lighting light = LightingOf(scene);
    for (PendingPortrait& p : pendingPortraits) {
        SceneObject* subject = p.subject.Get();
        // The pending entry itself holds one reference, so a count of 1 means the asker has let
        // go.
        if (!subject || p.sprite.use_count() <= 1) continue;  // gone, or nobody wants it
        waitingPortraits.push_back(Freeze(*subject, p.shot, p.sprite, light));
    }
    pendingPortraits.clear();
}

GlRenderer::Impl::FrozenPortrait GlRenderer::Impl::Freeze(SceneObject& subject,
                                                          const PortraitShot& shot,
                                                          const SpriteRef& out,
                                                          const Lighting& light) {
    FrozenPortrait f;
    f.sprite = out;
    f.shot = shot;
    // At least one pixel each way, so the aspect below never divides by zero: a 64 x 0 shot
    // becomes 64 x 1.
    f.shot.width = std::max(1, shot.width);
    f.shot.height = std::max(1, shot.height);
    f.light = light;
    const glm::mat4& world = subject.WorldMatrix();
    // The shot's eye and target are in the subject's own space, so the framing turns and scales
    // with it. Column 1 of the matrix is its y axis, normalised because scale would stretch it.
    const glm::vec3 eye(world * glm::vec4(shot.eye, 1.0f));
    const glm::vec3 target(world * glm::vec4(shot.target, 1.0f));
    const glm::vec3 up = glm::normalize(glm::vec3(world[1]));
    const CameraView view = MakeLookAtView(
        eye, target, up, shot.fieldOfView,
        static_cast<float>(f.shot.width) / static_cast<float>(f.shot.height), 0.05f, 100.0f);
    f.eye = view.position;
    f.viewProjection = view.ViewProjection();
    portraitList.Build(subject, view.position);
    // One copy for each source renderer, shared by its sub-meshes. The copies live behind
    // unique_ptr, so the items' pointers to them stay valid when parts grows or the portrait is
    // moved.
    std::unordered_map<const MeshRenderer*, MeshRenderer*> copies;
    for (DrawItem item : portraitList.Items()) {
        MeshRenderer*& copy = copies[item.renderer];
        if (!copy) {
            copy = f.parts.emplace_back(std::make_unique<MeshRenderer>()).get();
            copy->mesh = item.renderer->mesh;
            copy->materials = item.renderer->materials;
        }
        if (item.submesh < copy->materials.size()) item.material = &copy->materials[item.submesh];
        item.renderer = copy;
        f.items.push_back(item);
    }
    return f;
}

void GlRenderer::Impl::DrawIfWaiting(const Sprite& sprite) {
    for (auto it = waitingPortraits.begin(); it != waitingPortraits.end(); ++it) {
        if (it->sprite.lock().get() != &sprite) continue;
        // Taken out of the list before drawing, because resolving its textures can come back here
        // for another portrait and change the vector under the iterator.
        FrozenPortrait frozen = std::move(*it);
        waitingPortraits.erase(it);
        DrawFrozen(frozen);
        return;
    }
}

void GlRenderer::Impl::DrawFrozen(const FrozenPortrait& f) {
    const SpriteRef out = f.sprite.lock();
    if (!out) return;
    // The sub-meshes' textures first (a texture may itself be a waiting portrait).
    for (const DrawItem& item : f.items) ResolveTexture(*item.material);
    const PortraitAtlas::Slot slot = portraitAtlas.Take(f.shot.width, f.shot.height);
    if (!slot.Valid()) {
        LogAsProgram("a portrait could not be drawn (no offscreen framebuffer)");
        return;
    }
    portraitAtlas.BeginDrawing(slot, f.shot.background);
    SetLighting(f.light, nullptr, f.eye);
    const glm::mat4 viewProjection = portraitAtlas.Widened(slot, f.viewProjection);
    const size_t opaque = OpaqueEnd(f.items);
    DrawMeshes(f.items, 0, opaque, viewProjection);
    DrawFadedDepth(f.items, opaque, f.items.size(), viewProjection);
    DrawMeshes(f.items, opaque, f.items.size(), viewProjection);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.width, viewport.height);
    // The sprite given out by Take is changed in place, so its holders need no new reference.
    out->textureId = slot.texture;
    out->uvRect = slot.uvRect;
    portraitTargets.push_back({out, slot});
}

void GlRenderer::Impl::DrawOneWaitingPortrait() {
    if (waitingPortraits.empty()) return;
    FrozenPortrait frozen = std::move(waitingPortraits.front());
    waitingPortraits.erase(waitingPortraits.begin());
    DrawFrozen(frozen);
}

void GlRenderer::Impl::ResolveTexture(const Material& m) {
    uint32_t texture = 0;
    glm::vec4 uvRect;
    // Called for its side effect of getting the picture ready; the results are dropped.
    if (SpriteRef main = m.MainTexture()) sprites.Resolve(main, texture, uvRect);
}

}  // namespace gw
