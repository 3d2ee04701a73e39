// The meshes of a frame or a portrait, the sky behind them and the ground's trimming.
#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/FreedMemory.h"
#include "engine/render/gl/GlRendererImpl.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

// The switch has no default, so a compiler can warn when a new factor is not handled. The return
// after it serves values outside the enumeration.
GLenum ToGl(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// Searches depth first in child order and does not test the object it is given, only what lies
// below it. An inactive object hides its whole subtree, while a disabled light is passed over and
// its children are still searched.
Light* FirstLight(SceneObject& at) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        SceneObject& child = *at.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (Light* l = child.Get<Light>(); l && l->Enabled()) return l;
        if (Light* l = FirstLight(child)) return l;
    }
    return nullptr;
}

}  // namespace

// Returns the GPU copy of the renderer's mesh and builds it only when needed. Copies are found by
// the mesh's address, so the mesh must not be null.
GpuMesh* GlRenderer::Impl::Upload(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    GpuMesh& g = meshes[&mesh];
    // A changed version means edited content. An expired owner means that the earlier mesh is gone
    // and a new one may have been given the same address, so the match of pointers alone proves
    // nothing.
    if (g.mesh == &mesh && g.version == mesh.version && !g.owner.expired()) return &g;
    // The GL names are made once per entry; a later upload refills the same buffers.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    // The entry can tell when the mesh is gone without keeping it alive, which SweepMeshes relies
    // on.
    g.owner = renderer.mesh;
    g.mesh = &mesh;
    g.version = mesh.version;
    g.submeshes.clear();
    g.longestEdge = LongestEdge(mesh);
    g.bounds = MeshBounds(mesh);
    std::vector<uint32_t> indices;
    for (const auto& sub : mesh.submeshes) {
        g.submeshes.emplace_back(static_cast<uint32_t>(indices.size()),
                                 static_cast<uint32_t>(sub.size()));
        // An index beyond the vertices becomes 0 instead of being left out, so the ranges recorded
        // just above still match the list.
        for (uint32_t i : sub) indices.push_back(i < mesh.vertices.size() ? i : 0);
    }
    // The size of this list, not the mesh's own vertex count, picks the index width: with 65536
    // vertices the highest index is 65535, which still fits 16 bits.
    std::vector<GpuVertex> vertices = SharedCorners(mesh, indices);
    // 16-bit indices whenever the mesh is small enough, which the game's always are.
    g.shortIndices = vertices.size() <= 65536;
    // The vertex array records the index buffer and the attribute layout, so it has to be bound
    // before either is set. Drawing later needs only this one binding.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // Kept so that SweepMeshes can report how much a released mesh gave back.
    g.bytes = vertices.size() * sizeof(GpuVertex) +
              indices.size() * (g.shortIndices ? sizeof(uint16_t) : sizeof(uint32_t));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    if (g.shortIndices) {
        std::vector<uint16_t> shorts(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)), shorts.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    const GLsizei stride = sizeof(GpuVertex);
    // With a buffer bound, GL reads the pointer argument as a byte offset into it.
    const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(GpuVertex, position)));
    // The packed format needs four components even for a normal. GL_TRUE scales the integers to -1
    // to 1 here, and the colour bytes below to 0 to 1.
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          offset(offsetof(GpuVertex, normal)));
    glVertexAttribPointer(2, 2, GL_HALF_FLOAT, GL_FALSE, stride, offset(offsetof(GpuVertex, uv)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(GpuVertex, color)));
    // Unbinding keeps later index buffer bindings from changing this mesh's vertex array.
    glBindVertexArray(0);
    return &g;
}

// Releases the GPU copies of meshes that no longer exist and returns their size in bytes. The GL
// objects go before the entry, which holds their names; erase then returns the next entry to look
// at.
size_t GlRenderer::Impl::SweepMeshes() {
    size_t released = 0;
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.owner.expired()) {
            released += it->second.bytes;
            Release(it->second);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    return released;
}

// Adds up the released bytes over many calls and gives memory back only once they reach
// kGiveBackAfter, since a few small releases do not justify that step. The sum then starts again
// from zero, and the measured time stays in the stats until the next time.
void GlRenderer::Impl::LetGoOfUnheld() {
    releasedSinceGiveBack += SweepMeshes() + sprites.Sweep();
    if (releasedSinceGiveBack >= kGiveBackAfter) {
        const auto start = std::chrono::steady_clock::now();
        GiveBackFreedMemory();
        stats.memoryGivenBackMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        releasedSinceGiveBack = 0;
    }
}

// The first light found lights the whole scene; without one, the default values of Light are used.
// They are copied into the result, so the local fallback may end with the call.
Lighting GlRenderer::Impl::LightingOf(Scene& scene) {
    Light fallback;
    const Light* light = FirstLight(scene.Root());
    if (!light) light = &fallback;
    Lighting l;
    // A zero vector cannot be normalised, so the default direction stays in that case.
    if (glm::length(light->direction) > 0.0f) l.direction = glm::normalize(light->direction);
    l.color = light->color * light->intensity;
    l.ambient = light->ambient;
    return l;
}

void GlRenderer::Impl::SetLighting(Scene& scene, const Camera* camera, glm::vec3 cameraPos) {
    SetLighting(LightingOf(scene), camera, cameraPos);
}

// Stores the values in meshFrame and passes them on to the programs that exist by now. LookOf also
// reads meshFrame to choose fog variants, so this comes before the meshes are drawn.
void GlRenderer::Impl::SetLighting(const Lighting& light, const Camera* camera,
                                   glm::vec3 cameraPos) {
    MeshFrame& f = meshFrame;
    f.lightDirection = light.direction;
    f.lightColor = light.color;
    f.ambient = light.ambient;
    f.cameraPos = cameraPos;
    f.fogColor = camera ? camera->fogColor : glm::vec4(0.0f);
    // Without a camera the fog begins so far away that nothing in a scene reaches it.
    f.fogRange = camera ? glm::vec2(camera->fogStart, camera->fogEnd) : glm::vec2(1e9f, 2e9f);
    for (const MeshProgram& p : meshPrograms)
        if (p.id) ApplyMeshFrame(p);
}

void GlRenderer::Impl::DrawSky(const Camera& camera, float from) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    if (!SkyProgram()) return;
    glUseProgram(skyProgram);
    glUniform4fv(skyTop, 1, glm::value_ptr(camera.skyTop));
    glUniform4fv(skyBottom, 1, glm::value_ptr(camera.skyBottom));
    glUniform1f(skyFrom, from);
    // Core OpenGL refuses to draw without a vertex array, even when the four corners read no
    // attributes.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthMask(GL_TRUE);
}

// Finds how far up the view the ground covers everything, from -1 at the bottom to 1 at the top,
// so that the sky can begin there. Without ground the result is -1, the whole view.
float GlRenderer::Impl::SkyFrom(const glm::mat4& viewProjection) const {
    float covered = -1.0f;
    for (const GroundArea& g : list.Grounds())
        covered = std::max(covered, GroundCoversBelow(g.quad, viewProjection));
    // The view is 2 units high, so 4 / height is a margin of two pixels: at a height of 1000, a
    // covered edge of 0.2 becomes 0.196.
    return std::max(-1.0f, covered - 4.0f / static_cast<float>(viewport.height));
}

// Finds the first pixel row, counted from the bottom, where ground can still show past the boxes
// in front of it. The result is 0, meaning no trimming, without ground or when the eye is not
// above the highest ground.
int GlRenderer::Impl::GroundFromRow(const glm::mat4& viewProjection, glm::vec3 eye) {
    float top = -1e9f;
    for (const GroundArea& g : list.Grounds()) top = std::max(top, g.top);
    if (list.Grounds().empty() || eye.y <= top) return 0;
    occluderBands.clear();
    for (const OccluderBox& box : list.Occluders()) {
        // One corner below the highest ground is enough to leave a box out, as part of it may then
        // be hidden by the ground itself.
        const bool above =
            std::all_of(box.begin(), box.end(), [top](const glm::vec3& c) { return c.y >= top; });
        if (above) occluderBands.push_back(BoxCovers(box, viewProjection));
    }
    const float covered = BandsCoverBelow(occluderBands);
    // Maps -1 to 1 onto the rows and steps two rows back as a margin. At a height of 1000, covered
    // -0.5 gives row 250 and then 248; covered -1 gives -2, which is clamped to 0.
    const int row = static_cast<int>(
                        std::floor((covered + 1.0f) * 0.5f * static_cast<float>(viewport.height))) -
                    2;
    return std::clamp(row, 0, viewport.height);
}

// Gives the index of the first transparent item, or the size of the list when there is none. It
// splits the list in two only if the opaque items have been sorted to the front.
size_t GlRenderer::Impl::OpaqueEnd(const std::vector<DrawItem>& items) {
    return static_cast<size_t>(
        std::find_if(items.begin(), items.end(),
                     [](const DrawItem& d) { return d.state.Transparent(); }) -
        items.begin());
}

// Gathers what decides how an item is drawn, so that DrawMeshes can compare two items and join
// their draws. It needs meshFrame to be current for the fog choice.
GlRenderer::Impl::DrawLook GlRenderer::Impl::LookOf(const DrawItem& item, const GpuMesh& g) {
    const PipelineState& s = item.state;
    DrawLook look;
    look.color = item.material->MainColor();
    const SpriteRef main = item.material->MainTexture();
    // A missing or unresolved picture gives texture 0, for which BindPicture uses plain white.
    if (!main || !sprites.Resolve(main, look.texture, look.uvRect)) look.texture = 0;
    look.variant = MeshVariant(look.texture != 0, s.alpha == AlphaMode::Cutout,
                               NeedsPixelFog(g, item.model, meshFrame));
    look.src = s.src;
    look.dst = s.dst;
    look.depthWrite = s.depthWrite;
    look.alpha = s.alpha;
    // Other modes share one fixed value, so a cutoff they do not use cannot make two looks differ.
    look.cutoff = s.alpha == AlphaMode::Cutout ? s.cutoff : 0.5f;
    // Filtering never reads above the highest texel, and vertex colours stop at 1; the
    // margin keeps a texel that might just pass.
    look.clear =
        s.alpha == AlphaMode::Cutout && look.texture && look.color.a <= 1.0f &&
        sprites.MostAlpha(*main) * std::max(look.color.a, 0.0f) + 1.0f / 512.0f < look.cutoff;
    return look;
}

// The program must already be in use, since glUniform writes to the current one, and texture unit
// 0 must be active. White over the whole uv range leaves the material's colour as it is.
void GlRenderer::Impl::BindPicture(const MeshProgram& p, const DrawLook& look, float cutoff) {
    static constexpr glm::vec4 kWhole{0.0f, 0.0f, 1.0f, 1.0f};
    glUniform4fv(p.u.uvRect, 1, glm::value_ptr(look.texture ? look.uvRect : kWhole));
    glBindTexture(GL_TEXTURE_2D, look.texture ? look.texture : whiteTexture);
    glUniform1f(p.u.cutoff, cutoff);
}

// Draws items begin up to, but not including, end, in list order. At the end, depth writing is on
// and culling and blending are off.
void GlRenderer::Impl::DrawMeshes(const std::vector<DrawItem>& items, size_t begin, size_t end,
                                  const glm::mat4& viewProj) {
    meshFrame.viewProj = viewProj;
    for (const MeshProgram& p : meshPrograms)
        if (p.id) {
            // Uniforms belong to a program, so each existing one gets the matrix now and the loop
            // below can switch between them freely.
            glUseProgram(p.id);
            glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        }
    // The loop above left some program in use, so the first draw has to select its own.
    const MeshProgram* current = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Faces wind counter-clockwise seen from outside in the mesh's own axes; the
    // left-handed view turns that clockwise on screen.
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = begin; i < end;) {
        const DrawItem& item = items[i++];
        GpuMesh* g = Upload(*item.renderer);
        if (!g || item.submesh >= g->submeshes.size()) continue;
        const DrawLook look = LookOf(item, *g);
        // These are copies, so count can grow without changing the stored range. Sub-meshes (0,
        // 300) and (300, 150) with the same look become one draw of 450 indices from 0.
        auto [first, count] = g->submeshes[item.submesh];
        // The renderer's next sub-meshes go in the same draw while they follow in the
        // index buffer and look the same (a character's opaque slots that share a material).
        while (i < end && items[i].renderer == item.renderer &&
               items[i].submesh < g->submeshes.size() &&
               g->submeshes[items[i].submesh].first == first + count &&
               LookOf(items[i], *g) == look)
            count += g->submeshes[items[i++].submesh].second;
        // A highest texel alpha of 0.4 under a colour alpha of 0.5 gives about 0.202 with the
        // margin, below a cutoff of 0.5, so no pixel could pass. The test comes after the joining,
        // so i has already moved past the sub-meshes that share this look.
        if (look.clear) continue;
        const PipelineState& s = item.state;
        if (s.Blends()) {
            glEnable(GL_BLEND);
            glBlendFunc(ToGl(s.src), ToGl(s.dst));
        } else {
            glDisable(GL_BLEND);
        }
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
        const MeshProgram* program = MeshProgramFor(look.variant);
        if (!program) continue;
        const MeshProgram& p = *program;
        if (&p != current) {
            glUseProgram(p.id);
            current = &p;
        }
        glUniform4fv(p.u.color, 1, glm::value_ptr(look.color));
        glUniformMatrix4fv(p.u.model, 1, GL_FALSE, glm::value_ptr(item.model));
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
        // a model stretched by 2 along x scales the normal's x by 0.5.
        glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix3fv(p.u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform1i(p.u.alphaMode, static_cast<int>(s.alpha));
        if (look.variant % 2 != 0)
            BindPicture(p, look, s.alpha == AlphaMode::Cutout ? s.cutoff : -1.0f);
        glBindVertexArray(g->vao);
        // What the solid boxes in front hide of the ground is not rasterised at all.
        const bool trimmed = item.ground && groundFromRow > 0;
        // Scissor rows count from the bottom. With 248 hidden rows in a viewport 1000 high, the
        // box starts at row 248 and is 752 high.
        if (trimmed) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, groundFromRow, viewport.width, viewport.height - groundFromRow);
        }
        // An empty box lets the vertices be processed but no pixels be drawn. It comes after the
        // trimming because it has to replace that box.
        if (leftOut.meshFragments) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 0, 0);
        }
        // The draw call takes its start in bytes: index 300 lies at byte 600 with 16-bit indices
        // and at 1200 with 32-bit ones.
        const size_t indexBytes = g->shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
        if (!leftOut.meshes)
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count),
                           g->shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * indexBytes));
        // The next item may be something other than ground and must not be cut by this box.
        if (trimmed || leftOut.meshFragments) glDisable(GL_SCISSOR_TEST);
        ++stats.meshDraws;
        stats.meshTriangles += static_cast<int>(count / 3);
    }
    // Clearing the depth buffer obeys this mask too, so it must not stay off after a transparent
    // item.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// Writes only the depth of blended items that do not write it themselves, leaving the colours
// untouched. Culling and winding match DrawMeshes, so the same faces count.
void GlRenderer::Impl::DrawFadedDepth(const std::vector<DrawItem>& items, size_t begin, size_t end,
                                      const glm::mat4& viewProj) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = begin; i < end; ++i) {
        const DrawItem& item = items[i];
        if (item.state.alpha != AlphaMode::Blend || item.state.depthWrite) continue;
        GpuMesh* g = Upload(*item.renderer);
        if (!g || item.submesh >= g->submeshes.size()) continue;
        DrawLook look = LookOf(item, *g);
        // Only depth is written: the fog does not matter.
        const MeshProgram* program = MeshProgramFor(MeshVariant(look.texture != 0, true, false));
        if (!program) continue;
        const MeshProgram& p = *program;
        glUseProgram(p.id);
        // Set for each item, because the program may have been created just now and this function
        // does not store the matrix in meshFrame.
        glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform4fv(p.u.color, 1, glm::value_ptr(look.color));
        glUniformMatrix4fv(p.u.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniform1i(p.u.alphaMode, static_cast<int>(AlphaMode::Cutout));
        // Half the colour's alpha makes the cut depend on the picture and not on how far the item
        // has faded. At a colour alpha of 0.6 the cutoff is 0.3, so texels from 0.5 upwards still
        // count as solid.
        BindPicture(p, look, look.color.a * 0.5f);
        glBindVertexArray(g->vao);
        const auto [first, count] = g->submeshes[item.submesh];
        const size_t indexBytes = g->shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count),
                       g->shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * indexBytes));
        ++stats.meshDraws;
    }
    // The mask applies to everything drawn or cleared afterwards, so colours would stay frozen
    // without this.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_CULL_FACE);
}

}  // namespace gw
