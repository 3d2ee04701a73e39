// The canvases: the world's, in the scene's depth, and the overlay over the window.
#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Font.h"
#include "engine/render/gl/GlRendererImpl.h"

namespace gw {

// Sends the band of rows from DirtyTop up to DirtyBottom at the atlas's full width, and nothing
// when the band is empty. It works on unit 1 and leaves unit 0 active.
void GlRenderer::Impl::UploadGlyphs() {
    GlyphAtlas& atlas = Fonts::Instance().Atlas();
    if (atlas.DirtyBottom() <= atlas.DirtyTop()) return;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    // The rows are one byte a texel with no padding between them; 4 is put back afterwards for the
    // RGBA uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int top = atlas.DirtyTop(), rows = atlas.DirtyBottom() - atlas.DirtyTop();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, GlyphAtlas::kSize, rows, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Pixels().data() + static_cast<size_t>(top) * GlyphAtlas::kSize);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    atlas.MarkUploaded();
    glActiveTexture(GL_TEXTURE0);
}

// Splits a batch into stretches of triangles of one kind, without reordering, so later pieces
// still paint over earlier ones. Two sprite triangles, a glyph and a sprite from index 0 give runs
// at 0, 6 and 9. Only each triangle's first corner is read, so all three must carry the same kind.
// The result lasts until the next call.
void GlRenderer::Impl::KindRuns(const UiMesh& mesh, const UiBatch& b) {
    uiRuns.clear();
    const auto& indices = mesh.Indices();
    const auto& vertices = mesh.Vertices();
    for (uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
        const float style = vertices[indices[i]].style.x;
        const UiKind kind = style < 0.5f   ? UiKind::Sprite
                            : style < 1.5f ? UiKind::Glyph
                                           : UiKind::Shape;
        if (uiRuns.empty() || uiRuns.back().second != kind) uiRuns.emplace_back(i, kind);
    }
}

void GlRenderer::Impl::DrawUi(const UiMesh& mesh, const glm::mat4& projection, bool inWorld) {
    if (mesh.Indices().empty()) return;
    uiProjection = projection;
    for (const UiProgram& p : uiPrograms)
        if (p.id) {
            glUseProgram(p.id);
            glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(projection));
        }
    // Bound before the buffers are filled, because the index buffer binding belongs to the vertex
    // array: the GL_ELEMENT_ARRAY_BUFFER calls below reach it that way.
    glBindVertexArray(uiVao);
    const size_t vbytes = mesh.Vertices().size() * sizeof(UiVertex);
    const size_t ibytes = mesh.Indices().size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    if (vbytes > uiVboCapacity) {
        // At least doubles, so a slowly growing mesh seldom reallocates: a capacity of 1000 goes
        // to 2000 for 1200 bytes, but to 5000 for 5000.
        uiVboCapacity = std::max(vbytes, uiVboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVboCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), mesh.Vertices().data());
    if (ibytes > uiIboCapacity) {
        uiIboCapacity = std::max(ibytes, uiIboCapacity * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIboCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes),
                    mesh.Indices().data());

    glEnable(GL_BLEND);
    // The alpha channel has factors of its own so that coverage adds up: 0.5 over 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (inWorld) {
        glEnable(GL_DEPTH_TEST);
        // World canvases are hidden by nearer things but write no depth, so their see-through
        // parts do not block what is drawn later.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : mesh.Batches()) {
        if (b.indexCount == 0) continue;
        // A scissor is an upright rectangle in window pixels, which a canvas seen in perspective
        // does not match, so only the overlay is clipped.
        if (b.clipped && !inWorld) {
            glEnable(GL_SCISSOR_TEST);
            const glm::vec2 scale = glm::vec2(viewport.width, viewport.height) / uiArea.Size();
            const glm::vec2 lo = (b.clip.min - uiArea.min) * scale;
            const glm::vec2 hi = (b.clip.max - uiArea.min) * scale;
            // Rounded outwards so that partly covered pixels stay: at scale 2, a clip from 10.3 to
            // 20.2 becomes pixels 20 to 41.
            const int x0 = viewport.x + static_cast<int>(std::floor(lo.x));
            const int y0 = viewport.y + static_cast<int>(std::floor(lo.y));
            const int x1 = viewport.x + static_cast<int>(std::ceil(hi.x));
            const int y1 = viewport.y + static_cast<int>(std::ceil(hi.y));
            // GL rejects a negative size; an empty clip becomes 0 and draws nothing.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // White leaves the vertex colour as it is.
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : whiteTexture);
        KindRuns(mesh, b);
        for (size_t r = 0; r < uiRuns.size(); ++r) {
            const uint32_t first = uiRuns[r].first;
            const uint32_t end =
                r + 1 < uiRuns.size() ? uiRuns[r + 1].first : b.firstIndex + b.indexCount;
            // Without a program only this run is skipped; the rest of the batch still draws.
            if (!UiProgramFor(uiRuns[r].second)) continue;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * sizeof(uint32_t)));
            ++stats.uiBatches;
        }
    }
    stats.uiVertices += static_cast<int>(mesh.Vertices().size());
    glDisable(GL_SCISSOR_TEST);
    // A depth clear obeys this mask too, so leaving it off would keep old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace gw
