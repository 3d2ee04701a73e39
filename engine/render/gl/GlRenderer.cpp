// The renderer's programs and the frame: what is drawn in which order.
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/gl/GlRendererImpl.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace gw {

// Makes the GL programs and buffers, runs each frame and reads the result back. Init has to
// succeed first with a current context; it links only the plain mesh program, while the others are
// linked when first needed and a refusal is remembered so that it is not tried again. Draw settles
// the portraits, builds the mesh and UI lists and uploads before it draws the scene and then the
// overlay. The public class forwards to Impl, whose viewport, set by Draw, also tells ReadFrame
// how much to read.
GlRenderer::Impl::~Impl() {
    for (auto& [key, m] : meshes) Release(m);
    // GL ignores the name 0 when deleting, so objects that were never made need no test here or
    // below.
    GLuint textures[] = {glyphTexture, whiteTexture};
    glDeleteTextures(2, textures);
    GLuint buffers[] = {uiVbo, uiIbo};
    glDeleteBuffers(2, buffers);
    GLuint arrays[] = {emptyVao, uiVao};
    glDeleteVertexArrays(2, arrays);
    for (const MeshProgram& p : meshPrograms) glDeleteProgram(p.id);
    glDeleteProgram(skyProgram);
    for (const UiProgram& p : uiPrograms) glDeleteProgram(p.id);
}

void GlRenderer::Impl::Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    GLuint buffers[] = {m.vbo, m.ibo};
    glDeleteBuffers(2, buffers);
    // Zeroed names turn a second Release of the same mesh into a no-op.
    m.vao = m.vbo = m.ibo = 0;
}

bool GlRenderer::Impl::Init(std::string& error) {
    // Overwrites whatever SetMultisamples stored earlier, so a caller's own choice has to be made
    // after Init.
    multisamples =
        GlRenderer::DefaultMultisamplesFor(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The plain mesh program draws most of every frame: if the driver cannot make it,
    // it cannot draw the game. The others follow when first drawn with.
    if (!MakeMeshProgram(MeshVariant(false, false, false), error)) return false;
    // Lets the sprite textures call back into DrawIfWaiting, so a portrait can be drawn at the
    // moment its sprite is first resolved.
    sprites.waiting = this;
    sprites.portraits = &portraitAtlas;

    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    // The vertex array records the index buffer and the attribute pointers, and each pointer
    // captures the array buffer bound at that time, so all three are bound before the attributes
    // are described.
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    const GLsizei stride = sizeof(UiVertex);
    // With a buffer bound, GL reads the pointer argument as a byte offset into it, hence the cast.
    // The indices must agree with the inputs of the UI vertex shader.
    const auto attribute = [&](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, color));
    attribute(3, 4, offsetof(UiVertex, shape));
    attribute(4, 4, offsetof(UiVertex, style));
    attribute(5, 4, offsetof(UiVertex, outline));
    attribute(6, 4, offsetof(UiVertex, shadow));
    attribute(7, 4, offsetof(UiVertex, effects));
    glBindVertexArray(0);

    glGenTextures(1, &glyphTexture);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    // Null data reserves the storage and leaves the texels undefined until glyphs are uploaded.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    // A 1 x 1 picture is its own full mipmap chain, so it is complete even with the default
    // filter.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    return true;
}

bool GlRenderer::Impl::MakeMeshProgram(size_t variant, std::string& error) {
    MeshProgram& p = meshPrograms[variant];
    p.id = LinkProgram(kMeshVertex, kMeshFragment, error, kMeshVariants[variant]);
    if (!p.id) {
        // Remembered so that MeshProgramFor does not compile and log the same failure at every
        // draw.
        p.refused = true;
        return false;
    }
    const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    // Filled by position, so this order must match the members of u. A uniform the variant lacks
    // gives -1, which the glUniform calls ignore.
    p.u = {at("uModel"),    at("uViewProj"), at("uNormalMatrix"), at("uColor"),   at("uMainTex"),
           at("uUvRect"),   at("uLightDir"), at("uLightColor"),   at("uAmbient"), at("uCameraPos"),
           at("uFogColor"), at("uFogRange"), at("uAlphaMode"),    at("uCutoff")};
    glUseProgram(p.id);
    glUniform1i(p.u.mainTex, 0);
    // Uniforms belong to a program, so one made in the middle of a frame has missed the light, fog
    // and camera already set and takes them from meshFrame.
    ApplyMeshFrame(p);
    return true;
}

const MeshProgram* GlRenderer::Impl::MeshProgramFor(size_t variant) {
    MeshProgram& p = meshPrograms[variant];
    if (p.refused) return nullptr;
    // An existing program is returned without being put in use, while a newly made one is left in
    // use, so the caller should not count on either.
    if (p.id) return &p;
    std::string error;
    if (!MakeMeshProgram(variant, error)) {
        LogAsProgram(error);
        return nullptr;
    }
    return &p;
}

void GlRenderer::Impl::ApplyMeshFrame(const MeshProgram& p) {
    const MeshFrame& f = meshFrame;
    // The glUniform calls act on the program in use, so p is bound first and stays bound
    // afterwards.
    glUseProgram(p.id);
    glUniform3fv(p.u.lightDir, 1, glm::value_ptr(f.lightDirection));
    glUniform3fv(p.u.lightColor, 1, glm::value_ptr(f.lightColor));
    glUniform3fv(p.u.ambient, 1, glm::value_ptr(f.ambient));
    glUniform3fv(p.u.cameraPos, 1, glm::value_ptr(f.cameraPos));
    glUniform4fv(p.u.fogColor, 1, glm::value_ptr(f.fogColor));
    glUniform2fv(p.u.fogRange, 1, glm::value_ptr(f.fogRange));
    glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
}

GLuint GlRenderer::Impl::SkyProgram() {
    // After a refusal skyProgram is still 0, so this one return serves both outcomes without
    // linking again.
    if (skyProgram || skyRefused) return skyProgram;
    std::string error;
    skyProgram = LinkProgram(kSkyVertex, kSkyFragment, error);
    if (!skyProgram) {
        skyRefused = true;
        LogAsProgram(error);
        return 0;
    }
    skyTop = glGetUniformLocation(skyProgram, "uTop");
    skyBottom = glGetUniformLocation(skyProgram, "uBottom");
    skyFrom = glGetUniformLocation(skyProgram, "uFrom");
    return skyProgram;
}

const GlRenderer::Impl::UiProgram* GlRenderer::Impl::UiProgramFor(UiKind kind) {
    // Slot 1 is for shapes; pictures and glyphs share slot 0.
    UiProgram& p = uiPrograms[kind == UiKind::Shape ? 1 : 0];
    if (p.refused) return nullptr;
    if (!p.id) {
        std::string error;
        p.id = LinkProgram(kUiVertex, kUiFragment, error,
                           kind == UiKind::Shape ? "#define SHAPE\n" : "");
        if (!p.id) {
            p.refused = true;
            LogAsProgram(error);
            return nullptr;
        }
        p.projection = glGetUniformLocation(p.id, "uProjection");
        p.picture = glGetUniformLocation(p.id, "uPicture");
        p.glyphs = glGetUniformLocation(p.id, "uGlyphs");
        glUseProgram(p.id);
        // A program made after the projection was chosen would otherwise keep a zero matrix and
        // draw nothing.
        glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(uiProjection));
    }
    glUseProgram(p.id);
    if (kind != UiKind::Shape) {
        // The glyph atlas lives on unit 1, the run's picture on unit 0.
        const bool glyphs = kind == UiKind::Glyph;
        // Set on every call, because both kinds share this program and its uniforms persist from
        // the run before: a glyph run sets both to 1, a picture run both to 0.
        glUniform1i(p.picture, glyphs ? 1 : 0);
        glUniform1i(p.glyphs, glyphs ? 1 : 0);
    }
    return &p;
}

// --- the frame ------------------------------------------------------------

void GlRenderer::Impl::Draw(Scene& scene, int width, int height) {
    stats = {};
    sprites.FreeRetired();
    ++frames;
    LetGoOfUnheld();
    // Before any sprite is resolved, so a portrait asked for since the last frame can already be
    // drawn in this one.
    FreezePortraits(scene);
    // A window of 0 x 0 counts as 1 x 1, which keeps the aspect below finite. DrawFrozen puts this
    // viewport back, so it is set before any portrait can be drawn.
    viewport = {0, 0, std::max(width, 1), std::max(height, 1)};
    uiArea = DrawableInCanvas(viewport.width, viewport.height);
    UiOf(scene).SetScreenArea(scene, uiArea);  // the canvases that fit the window follow it

    // The scene across the whole window; the canvas's column sees what a phone would.
    Camera* camera = FindMainCamera(scene);
    const float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
    CameraView view;
    // Cleared even when there is no camera, so no canvases from an earlier frame are kept.
    worldUi.Clear();
    if (camera) {
        view = MakeCameraView(*camera, aspect, SceneFieldOfView(camera->fieldOfView, aspect));
        list.Build(scene.Root(), view.position, view.ViewProjection());
        for (const DrawItem& item : list.Items()) ResolveTexture(*item.material);
        worldUi.BuildWorld(scene, sprites);
    }
    overlayUi.Clear();
    overlayUi.BuildOverlay(scene, sprites, uiArea);
    // frames was raised above, so it is 1 in the first frame. A portrait that is on show in that
    // frame is still drawn, through DrawIfWaiting.
    if (frames > 1) DrawOneWaitingPortrait();  // the first frame has enough to do
    UploadGlyphs();

    const bool resolve = multisampled.Bind(viewport.width, viewport.height, multisamples);
    // glClear obeys the scissor test, so a rectangle left over from earlier drawing would limit
    // what is cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, viewport.width, viewport.height);
    glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) {
        DrawSky(Camera());
    } else {
        const auto& items = list.Items();
        const size_t opaque = OpaqueEnd(items);
        SetLighting(scene, camera, view.position);
        // Holds for this view and the opaque pass only; it goes back to 0 straight after, so that
        // no later pass or portrait loses ground to a row worked out for another eye.
        groundFromRow = GroundFromRow(view.ViewProjection(), view.position);
        DrawMeshes(items, 0, opaque, view.ViewProjection());
        groundFromRow = 0;
        // The sky after the opaque meshes fills only what they left empty, and only
        // over the rows the ground leaves open.
        DrawSky(*camera, SkyFrom(view.ViewProjection()));
        // See-through items come after the sky because they blend with what is already in the
        // framebuffer.
        DrawFadedDepth(items, opaque, items.size(), view.ViewProjection());
        DrawMeshes(items, opaque, items.size(), view.ViewProjection());
        DrawUi(worldUi, view.ViewProjection(), true);
    }
    // The overlay smooths its own edges: it goes straight to the window's framebuffer.
    if (resolve) multisampled.Resolve();
    glViewport(0, 0, viewport.width, viewport.height);
    // The canvas in its column, centred in the window.
    const glm::mat4 canvas =
        glm::ortho(uiArea.min.x, uiArea.max.x, uiArea.min.y, uiArea.max.y, -1000.0f, 1000.0f);
    if (!leftOut.overlay) DrawUi(overlayUi, canvas, false);
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(std::string& error) {
    return impl_->Init(error);
}

void GlRenderer::Draw(Scene& scene, int drawableWidth, int drawableHeight) {
    impl_->Draw(scene, drawableWidth, drawableHeight);
}

bool GlRenderer::ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) const {
    const PixelRect& v = impl_->viewport;
    // Draw keeps both sizes at 1 or more, so this can only turn away a call made before the first
    // frame.
    if (v.width <= 0 || v.height <= 0) return false;
    width = v.width;
    height = v.height;
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    // In a double-buffered window this reads the back buffer, whose contents are undefined after a
    // swap, so read the frame before swapping.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(v.x, v.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    rgba.resize(rows.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 3, output row 0 is copied from read row 2, row 1 from row 1 and row 2 from
    // row 0.
    for (int y = 0; y < height; ++y)  // GL reads from the bottom row up
        std::memcpy(&rgba[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    // Blending can leave other alpha values in the framebuffer; bytes 3, 7, 11 and so on are made
    // opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

void GlRenderer::SetMultisamples(int samples) {
    // Takes effect at the next Draw, which passes the value to the multisampled target.
    impl_->multisamples = samples;
}

int GlRenderer::Multisamples() const {
    return impl_->multisamples;
}

int GlRenderer::DefaultMultisamplesFor(const char* rendererName) {
    // Mesa's software drivers and the common software GLs name themselves so.
    static constexpr const char* kSoftware[] = {"llvmpipe", "softpipe", "swrast",
                                                "Software Rasterizer", "SwiftShader"};
    // glGetString can return null, which a std::string must not be built from; no software name
    // matches then, and the usual default applies.
    const std::string name = rendererName ? rendererName : "";
    for (const char* software : kSoftware)
        if (name.find(software) != std::string::npos) return 0;
    return kDefaultMultisamples;
}

PortraitStudio& GlRenderer::Portraits() {
    // Impl is itself the studio, so the reference lasts only as long as this renderer.
    return *impl_;
}

const GlRenderer::Stats& GlRenderer::LastStats() const {
    // Draw resets these counts when it starts, so copy them to keep them past the next frame.
    return impl_->stats;
}

void GlRenderer::LeaveOut(const LeftOut& parts) {
    // Stays in force for all later frames until it is replaced.
    impl_->leftOut = parts;
}

}  // namespace gw
