#include "engine/render/gl/GlRenderer.h"

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/PortraitAtlas.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <cstring>
#include <unordered_map>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/packing.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FreedMemory.h"
#include "engine/render/Font.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Portraits.h"
#include "engine/render/RenderList.h"
#include "engine/render/UiMesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PaintedSprite.h"
#include "engine/ui/UiSystem.h"

namespace gw {
namespace {

// The mesh shader comes in variants, chosen by the lines that follow the header: plain
// or textured with cutout (a picture whose clear texels are dropped; a cutoff below 0
// keeps them all, and an untextured cutout reads a white texel), with fog per vertex or
// per fragment. They stay apart because a software rasteriser runs every branch a
// fragment could take, and a shader that may drop a fragment keeps it from testing depth
// before shading. The game is flat-shaded, so the light is worked out per vertex and
// folded into the colour, and so is the fog for meshes of small triangles; a mesh with
// large ones (the ground) keeps its fog per fragment, where the distance changes too much
// across a triangle to interpolate.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 vColor;  // rgb lit, a the albedo's alpha
#ifdef PIXEL_FOG
out vec3 vWorld;
#else
out float vFog;
#endif
#ifdef TEXTURED
uniform vec4 uUvRect;
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    // Wrapped a little round the shadow side: soft, friendly shading with visible facets.
    float diffuse = max((dot(n, -uLightDir) + 0.35) / 1.35, 0.0);
    float fromAbove = 0.5 + 0.5 * n.y;
    vec3 light = uAmbient * (0.8 + 0.3 * fromAbove) + uLightColor * diffuse;
    vec4 albedo = aColor * uColor;
    vColor = vec4(albedo.rgb * light, albedo.a);
#ifdef PIXEL_FOG
    vWorld = world.xyz;
#else
    vFog = clamp((distance(world.xyz, uCameraPos) - uFogRange.x) /
                 max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogColor.a;
#endif
#ifdef TEXTURED
    vUv = vec2(mix(uUvRect.x, uUvRect.z, aUv.x), mix(uUvRect.w, uUvRect.y, aUv.y));
#endif
    gl_Position = uViewProj * world;
}
)";

constexpr const char* kMeshFragment = R"(
precision mediump float;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
// Uniforms the vertex shader reads too keep its precision (ES requires them to agree).
uniform highp vec4 uFogColor;
uniform int uAlphaMode;
#ifdef PIXEL_FOG
in vec3 vWorld;
uniform highp vec3 uCameraPos;
uniform highp vec2 uFogRange;
#else
in float vFog;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uMainTex;
uniform float uCutoff;
#endif
void main() {
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uMainTex, vUv);
    if (albedo.a < uCutoff) discard;
#endif
#ifdef PIXEL_FOG
    float fog = clamp((distance(vWorld, uCameraPos) - uFogRange.x) /
                      max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogColor.a;
#else
    float fog = vFog;
#endif
    vec3 rgb = mix(albedo.rgb, uFogColor.rgb, fog);
    float alpha = uAlphaMode <= 1 ? 1.0 : albedo.a;
    if (uAlphaMode == 3) rgb *= alpha;
    fragColor = vec4(rgb, alpha);
}
)";

// The variants' lines, indexed by MeshVariant().
constexpr const char* kMeshVariants[] = {"", "#define TEXTURED\n", "#define PIXEL_FOG\n",
                                         "#define PIXEL_FOG\n#define TEXTURED\n"};
constexpr size_t kMeshVariantCount = 4;
// Textured, cutout or both take the textured variant.
size_t MeshVariant(bool textured, bool cutout, bool pixelFog) {
    return (textured || cutout ? 1u : 0u) + (pixelFog ? 2u : 0u);
}

// Triangles longer than this (metres) get their fog per fragment: across a shorter edge
// the interpolated fog stays within a fraction of a colour step of the exact one.
constexpr float kFogEdge = 4.0f;

// What the GPU keeps of a vertex: 24 bytes (the normal in 10 bits an axis, the uv in
// half floats, the colour in bytes).
struct GpuVertex {
    glm::vec3 position;
    uint32_t normal;
    uint32_t uv;
    uint32_t color;
};
static_assert(sizeof(GpuVertex) == 24);

GpuVertex Pack(const Vertex& v) {
    return {v.position, glm::packSnorm3x10_1x2(glm::vec4(glm::clamp(v.normal, -1.0f, 1.0f), 0.0f)),
            glm::packHalf2x16(v.uv), glm::packUnorm4x8(v.color)};
}

// The sky's quad spans the width of the picture from uFrom (normalised y) to the top.
constexpr const char* kSkyVertex = R"(
uniform float uFrom;
out float vHeight;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, gl_VertexID >> 1 == 0 ? uFrom : 1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
precision mediump float;
in float vHeight;
layout(location = 0) out vec4 fragColor;
uniform vec4 uTop;
uniform vec4 uBottom;
void main() { fragColor = vec4(mix(uBottom.rgb, uTop.rgb, smoothstep(0.0, 1.0, vHeight)), 1.0); }
)";

constexpr const char* kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aStyle;
layout(location = 5) in vec4 aOutline;
layout(location = 6) in vec4 aShadow;
layout(location = 7) in vec4 aEffects;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vStyle;
out vec4 vOutline;
out vec4 vShadow;
out vec4 vEffects;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    vOutline = aOutline;
    vShadow = aShadow;
    vEffects = aEffects;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kUiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vStyle;
in vec4 vOutline;
in vec4 vShadow;
in vec4 vEffects;
layout(location = 0) out vec4 fragColor;
uniform sampler2D uPicture;
uniform bool uGlyphs;
// Signed distance to a rounded box of this half size and corner radius.
float RoundBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + vec2(radius);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
// Straight-alpha `top` over `bottom`.
vec4 Over(vec4 top, vec4 bottom) {
    float a = top.a + bottom.a * (1.0 - top.a);
    vec3 rgb = top.rgb * top.a + bottom.rgb * bottom.a * (1.0 - top.a);
    return vec4(a > 0.0 ? rgb / a : vec3(0.0), a);
}
void main() {
    // Two programs for the three kinds: a software rasteriser runs every branch a
    // fragment could take, so the panels' shape work has a program of its own, while
    // pictures and glyphs, one texture read apart, share one (the kind is a uniform).
    vec4 color = vColor;
#ifdef SHAPE
    // A panel in one go: its face over its outline over its drop shadow.
    float face = RoundBox(vShape.xy, vShape.zw, vStyle.y);
    float width = max(fwidth(face), 0.0001);
    color.a *= clamp(0.5 - face / width, 0.0, 1.0);
    // Inside an opaque face, or on a panel with neither outline nor shadow, there is
    // nothing under the face to mix: most of a big panel's fragments stop here.
    if (color.a < 1.0 && (vOutline.a > 0.0 || vShadow.a > 0.0)) {
        vec4 ring = vOutline;
        ring.a *= vEffects.z > 0.0 ? clamp(0.5 - (face - vEffects.z) / width, 0.0, 1.0) : 0.0;
        vec4 shade = vShadow;
        float soft = max(vEffects.w, 0.0001);
        shade.a *= 1.0 - smoothstep(-soft, soft,
                                    RoundBox(vShape.xy - vEffects.xy, vShape.zw, vStyle.y));
        color = Over(color, Over(ring, shade));
    }
#else
    // The run's picture page or the glyph atlas, bound to the one unit.
    vec4 texel = texture(uPicture, vUv);
    if (uGlyphs) {
        float width = max(fwidth(texel.r), 0.0001) * 0.7;
        float edge = 0.502 - vStyle.y;
        color.a *= smoothstep(edge - width, edge + width, texel.r);
    } else {
        color *= texel;
    }
#endif
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

GLuint CompileShader(GLenum type, const char* body, const char* defines, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* sources[] = {kGlslHeader, defines, body};
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error,
                   const char* defines = "") {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, defines, error);
    GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, fragment, defines, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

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

// Uniform locations of a program, looked up once.
struct MeshUniforms {
    GLint model, viewProj, normalMatrix, color, mainTex, uvRect, lightDir, lightColor, ambient,
        cameraPos, fogColor, fogRange, alphaMode, cutoff;
};

struct MeshProgram {
    GLuint id = 0;
    bool refused = false;  // the driver would not make it: its draws are skipped
    MeshUniforms u{};
};

// What every mesh program takes once per frame (or per portrait): set on the programs
// made so far, and on one made later in the same frame.
struct MeshFrame {
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{1.0f};
    glm::vec3 ambient{0.0f};
    glm::vec3 cameraPos{0.0f};
    glm::vec4 fogColor{0.0f};
    glm::vec2 fogRange{1e9f, 2e9f};
    glm::mat4 viewProj{1.0f};
};

Light* FirstLight(SceneObject& at) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        SceneObject& child = *at.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (Light* l = child.Get<Light>(); l && l->Enabled()) return l;
        if (Light* l = FirstLight(child)) return l;
    }
    return nullptr;
}

// The scene's light as the mesh shader takes it.
struct Lighting {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.0f};
};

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

    ~GlSpriteTextures() override {
        for (Page& p : pages_) glDeleteTextures(1, &p.texture);
        FreeRetired();
        for (auto& [sprite, e] : entries_)
            if (e.ownTexture) glDeleteTextures(1, &e.texture);
    }

    bool Resolve(const SpriteRef& sprite, uint32_t& texture, glm::vec4& uvRect) override {
        if (!sprite) return false;
        EnsurePainted(*sprite);
        if (waiting && sprite->pixels.empty() && sprite->textureId == 0)
            waiting->DrawIfWaiting(*sprite);
        // Pictures drawn by the renderer itself (portraits) carry their texture already.
        if (sprite->pixels.empty() && sprite->textureId != 0 && IsForeign(*sprite)) {
            texture = sprite->textureId;
            uvRect = sprite->uvRect;
            return true;
        }
        Entry& e = entries_[sprite.get()];
        if (e.owner.expired() || e.owner.lock() != sprite) e = Entry{sprite};
        if (!e.placed || e.version != sprite->version) Upload(*sprite, e);
        if (!e.texture) return false;
        sprite->textureId = e.texture;
        sprite->uvRect = e.uvRect;
        texture = e.texture;
        uvRect = e.uvRect;
        return true;
    }

    WaitingPictures* waiting = nullptr;

    // The highest alpha of a resolved sprite's texels, 0 to 1 (1 for pictures the
    // renderer did not upload itself, such as portraits).
    float MostAlpha(const Sprite& sprite) const {
        const auto it = entries_.find(&sprite);
        return it != entries_.end() && it->second.placed ? it->second.mostAlpha : 1.0f;
    }

    const PortraitAtlas* portraits = nullptr;

    // Forgets sprites nobody holds any more. Their space in a page is used until every
    // sprite of that page has gone; then the page takes new sprites from scratch, so the
    // pages do not grow with the pictures a long session has seen. Returns the bytes of
    // texture let go.
    size_t Sweep() {
        size_t released = 0;
        held_.assign(pages_.size(), 0);
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.owner.expired()) {
                if (it->second.ownTexture) {
                    glDeleteTextures(1, &it->second.texture);
                    released += TextureBytes(it->second.w + 2 * kPad, it->second.h + 2 * kPad);
                }
                it = entries_.erase(it);
            } else {
                if (it->second.page >= 0) ++held_[static_cast<size_t>(it->second.page)];
                ++it;
            }
        }
        for (size_t i = 0; i < pages_.size(); ++i)
            if (held_[i] == 0 && pages_[i].texture) {
                // Empty: it starts small again.
                released += TextureBytes(kPage, pages_[i].height);
                retired_.push_back(pages_[i].texture);
                pages_[i].texture = 0;
                pages_[i].height = 0;
                ResetPacker(pages_[i]);
            }
        return released;
    }

    // Page textures replaced by bigger ones or emptied: freed once no frame uses them.
    void FreeRetired() {
        for (GLuint t : retired_)
            if (t) glDeleteTextures(1, &t);
        retired_.clear();
    }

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

    static GLuint MakeTexture(int w, int h) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    // Makes the page's texture at least `rows` tall, keeping what it holds.
    void Grow(size_t index, int rows) {
        Page& p = pages_[index];
        const int height = std::min(kPage, (rows + kPageStep - 1) / kPageStep * kPageStep);
        if (height <= p.height) return;
        const GLuint bigger = MakeTexture(kPage, height);
        if (p.texture) {
            GLint drawing = 0, reading = 0;
            glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
            glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
            GLuint from = 0;
            glGenFramebuffers(1, &from);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   p.texture, 0);
            glBindTexture(GL_TEXTURE_2D, bigger);
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kPage, p.height);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
            glDeleteFramebuffers(1, &from);
            // What this frame has already resolved still points at the old texture.
            retired_.push_back(p.texture);
        }
        p.texture = bigger;
        p.height = height;
        // The page's sprites now lie in the new texture, at a smaller v.
        for (auto& [sprite, e] : entries_)
            if (e.page == static_cast<int>(index)) {
                e.texture = bigger;
                e.uvRect = PageUv(e, p);
            }
    }

    static glm::vec4 PageUv(const Entry& e, const Page& p) {
        const float tw = static_cast<float>(kPage), th = static_cast<float>(p.height);
        // Row 0 of the picture (its top) went to the lowest v.
        return {(e.x + kPad) / tw, (e.y + kPad) / th, (e.x + kPad + e.w) / tw,
                (e.y + kPad + e.h) / th};
    }

    static void ResetPacker(Page& p) {
        p.nodes.resize(kPage);
        stbrp_init_target(&p.packer, kPage, kPage, p.nodes.data(), kPage);
    }

    bool Place(int w, int h, Entry& e) {
        for (size_t i = 0; i <= pages_.size(); ++i) {
            if (i == pages_.size()) ResetPacker(pages_.emplace_back());
            stbrp_rect r{};
            r.w = w;
            r.h = h;
            if (stbrp_pack_rects(&pages_[i].packer, &r, 1) && r.was_packed) {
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

    void Upload(const Sprite& s, Entry& e) {
        // A sprite without pixels is a plain white picture.
        const bool blank = s.pixels.empty() || s.width <= 0 || s.height <= 0 ||
                           s.pixels.size() < static_cast<size_t>(s.width) * s.height;
        const int w = blank ? 2 : s.width, h = blank ? 2 : s.height;
        const int pw = w + 2 * kPad, ph = h + 2 * kPad;
        if (!e.placed || e.w != w || e.h != h) {
            if (e.ownTexture) glDeleteTextures(1, &e.texture);
            e.ownTexture = false;
            if (pw <= kPage && ph <= kPage && Place(pw, ph, e)) {
                e.ownTexture = false;
            } else {
                e.texture = MakeTexture(pw, ph);
                e.ownTexture = true;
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
                int sx = std::clamp(x - kPad, 0, w - 1), sy = std::clamp(y - kPad, 0, h - 1);
                padded[static_cast<size_t>(y) * pw + x] =
                    blank ? 0xFFFFFFFFu : s.pixels[static_cast<size_t>(sy) * s.width + sx];
            }
        glBindTexture(GL_TEXTURE_2D, e.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, e.x, e.y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE,
                        padded.data());
        if (e.ownTexture) {
            const float tw = static_cast<float>(pw), th = static_cast<float>(ph);
            e.uvRect = {kPad / tw, kPad / th, (kPad + w) / tw, (kPad + h) / th};
        } else {
            e.uvRect = PageUv(e, pages_[static_cast<size_t>(e.page)]);
        }
        uint32_t most = blank ? 255u : 0u;
        for (size_t i = 0; !blank && i < static_cast<size_t>(w) * h && most < 255u; ++i)
            most = std::max(most, s.pixels[i] >> 24);
        e.mostAlpha = static_cast<float>(most) / 255.0f;
        e.version = s.version;
    }

    std::vector<GLuint> retired_;
    std::vector<int> held_;  // the sweep's count of live sprites per page, kept between sweeps
    std::unordered_map<const Sprite*, Entry> entries_;
    // A deque, since a page's packer points into itself: adding a page must not move the others.
    std::deque<Page> pages_;
};

struct GpuMesh {
    std::weak_ptr<Mesh> owner;
    const Mesh* mesh = nullptr;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<std::pair<uint32_t, uint32_t>> submeshes;  // first index, count
    bool shortIndices = true;
    float longestEdge = 0.0f;  // of any triangle, in the mesh's own units
    Bounds bounds;  // in its own units
    size_t bytes = 0;          // of its buffers
};

bool operator==(const GpuVertex& a, const GpuVertex& b) {
    return std::memcmp(&a, &b, sizeof(GpuVertex)) == 0;
}

struct GpuVertexHash {
    size_t operator()(const GpuVertex& v) const {
        uint32_t words[sizeof(GpuVertex) / 4];
        std::memcpy(words, &v, sizeof words);
        size_t h = 0;
        for (uint32_t w : words) h = (h ^ w) * 0x100000001b3ull;
        return h;
    }
};

// The mesh's vertices as the GPU keeps them, each distinct one once, with the indices
// pointing into them: faces that meet at an edge where they agree on everything (the
// halves of a flat face, a smoothly shaded part) share its corners, so fewer vertices
// are kept and shaded, and every triangle is drawn exactly as before.
std::vector<GpuVertex> SharedCorners(const Mesh& mesh, std::vector<uint32_t>& indices) {
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    std::vector<uint32_t> remap(mesh.vertices.size());
    std::unordered_map<GpuVertex, uint32_t, GpuVertexHash> seen(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const GpuVertex v = Pack(mesh.vertices[i]);
        const auto [at, added] = seen.try_emplace(v, static_cast<uint32_t>(vertices.size()));
        if (added) vertices.push_back(v);
        remap[i] = at->second;
    }
    for (uint32_t& index : indices) index = remap.empty() ? 0 : remap[index];
    return vertices;
}

float LongestEdge(const Mesh& mesh) {
    float longest = 0.0f;
    const auto at = [&](uint32_t i) {
        return i < mesh.vertices.size() ? mesh.vertices[i].position : glm::vec3(0.0f);
    };
    for (const auto& sub : mesh.submeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            const glm::vec3 a = at(sub[t]), b = at(sub[t + 1]), c = at(sub[t + 2]);
            longest = std::max({longest, glm::distance(a, b), glm::distance(b, c),
                                glm::distance(c, a)});
        }
    return longest;
}

// Whether this mesh, drawn with this model matrix, has triangles too long for fog per
// vertex where there is fog to draw. A mesh wholly nearer than where the fog starts has
// none anywhere, per vertex exactly as per fragment (the farthest point of a box from the
// eye is one of its corners).
bool NeedsPixelFog(const GpuMesh& g, const glm::mat4& model, const MeshFrame& frame) {
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    if (g.longestEdge * scale <= kFogEdge) return false;
    for (int corner = 0; corner < 8; ++corner) {
        if (glm::distance(glm::vec3(model * glm::vec4(g.bounds.Corner(corner), 1.0f)),
                          frame.cameraPos) >=
            frame.fogRange.x)
            return true;
    }
    return false;
}

// The frame is drawn into a multisampled framebuffer of the renderer's own and resolved
// into the window's at its end: smooth edges on every driver that gives samples to a
// framebuffer, software ones included, whatever the window's pixel format offers.
class MultisampleTarget {
public:
    ~MultisampleTarget() { Release(); }

    // Binds the target for a frame of this size. False, with the window's framebuffer
    // bound, when samples are off or the driver offers no multisampled framebuffer.
    bool Bind(int width, int height, int samples) {
        if (samples < 2 || refused_) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
        if (width != width_ || height != height_ || samples != samples_)
            Make(width, height, samples);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        return fbo_ != 0;
    }

    // Into the window's framebuffer, which stays bound.
    void Resolve() {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    void Make(int width, int height, int samples) {
        Release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        const int count = std::min(samples, static_cast<int>(most));
        if (count >= 2) {
            glGenRenderbuffers(1, &color_);
            glBindRenderbuffer(GL_RENDERBUFFER, color_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, width, height);
            glGenRenderbuffers(1, &depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH_COMPONENT24, width,
                                             height);
            glGenFramebuffers(1, &fbo_);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      color_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        }
        if (count < 2 || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogAsProgram("no multisampled framebuffer; edges are drawn plain");
            Release();
            refused_ = true;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Release() {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        GLuint buffers[] = {color_, depth_};
        glDeleteRenderbuffers(2, buffers);
        fbo_ = color_ = depth_ = 0;
        width_ = height_ = samples_ = 0;
    }

    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool refused_ = false;
};

}  // namespace

struct GlRenderer::Impl : public PortraitStudio, public WaitingPictures {
    // Programs are made when something is first drawn with them: a frame seldom needs
    // every variant, and each one made costs compile time and driver memory before the
    // first frame can show.
    MeshProgram meshPrograms[kMeshVariantCount];
    MeshFrame meshFrame;
    GLuint skyProgram = 0;
    bool skyRefused = false;
    GLint skyTop = -1, skyBottom = -1, skyFrom = -1;
    // The UI programs: pictures and glyphs in one, panel shapes in the other.
    struct UiProgram {
        GLuint id = 0;
        bool refused = false;
        GLint projection = -1, picture = -1, glyphs = -1;
    };
    UiProgram uiPrograms[2];
    glm::mat4 uiProjection{1.0f};
    std::vector<std::pair<uint32_t, UiKind>> uiRuns;  // first index of each run of one kind
    std::vector<ScreenBand> occluderBands;  // a frame's, kept for their storage
    int groundFromRow = 0;  // below this row of the frame, the ground is hidden
    GLuint emptyVao = 0, uiVao = 0, uiVbo = 0, uiIbo = 0;
    size_t uiVboCapacity = 0, uiIboCapacity = 0;
    GLuint glyphTexture = 0, whiteTexture = 0;
    uint64_t glyphVersion = ~0ull;
    GlSpriteTextures sprites;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    RenderList list;
    UiMesh worldUi, overlayUi;
    PixelRect viewport;  // the whole drawable: the scene fills it
    Rect uiArea;         // the same in canvas pixels: the UI's column and what lies beside it
    Stats stats;
    int64_t frames = 0;
    // GPU memory let go since the heap last gave its free pages back.
    static constexpr size_t kGiveBackAfter = 4 << 20;
    size_t releasedSinceGiveBack = 0;
    int multisamples = GlRenderer::kDefaultMultisamples;
    MultisampleTarget multisampled;

    struct PendingPortrait {
        Ref<SceneObject> subject;
        PortraitShot shot;
        SpriteRef sprite;
    };
    struct PortraitTarget {
        std::weak_ptr<Sprite> sprite;
        PortraitAtlas::Slot slot;
    };
    struct FrozenPortrait {
        std::weak_ptr<Sprite> sprite;
        PortraitShot shot;
        Lighting light;
        glm::vec3 eye{0.0f};
        glm::mat4 viewProjection{1.0f};
        std::vector<std::unique_ptr<MeshRenderer>> parts;  // the subject's renderers, copied
        std::vector<DrawItem> items;                       // drawing them
    };
    std::vector<PendingPortrait> pendingPortraits;
    std::vector<FrozenPortrait> waitingPortraits;
    std::vector<PortraitTarget> portraitTargets;
    PortraitAtlas portraitAtlas;
    RenderList portraitList;

    ~Impl() override {
        for (auto& [key, m] : meshes) Release(m);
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

    static void Release(GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        GLuint buffers[] = {m.vbo, m.ibo};
        glDeleteBuffers(2, buffers);
        m.vao = m.vbo = m.ibo = 0;
    }

    bool Init(std::string& error) {
        multisamples = GlRenderer::DefaultMultisamplesFor(
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        // The plain mesh program draws most of every frame: if the driver cannot make it,
        // it cannot draw the game. The others follow when first drawn with.
        if (!MakeMeshProgram(MeshVariant(false, false, false), error)) return false;
        sprites.waiting = this;
        sprites.portraits = &portraitAtlas;

        glGenVertexArrays(1, &emptyVao);
        glGenVertexArrays(1, &uiVao);
        glGenBuffers(1, &uiVbo);
        glGenBuffers(1, &uiIbo);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        const GLsizei stride = sizeof(UiVertex);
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
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

        const uint32_t white = 0xFFFFFFFFu;
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        return true;
    }

    // --- programs -------------------------------------------------------------

    bool MakeMeshProgram(size_t variant, std::string& error) {
        MeshProgram& p = meshPrograms[variant];
        p.id = LinkProgram(kMeshVertex, kMeshFragment, error, kMeshVariants[variant]);
        if (!p.id) {
            p.refused = true;
            return false;
        }
        const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
        p.u = {at("uModel"),     at("uViewProj"),  at("uNormalMatrix"), at("uColor"),
               at("uMainTex"),   at("uUvRect"),    at("uLightDir"),     at("uLightColor"),
               at("uAmbient"),   at("uCameraPos"), at("uFogColor"),     at("uFogRange"),
               at("uAlphaMode"), at("uCutoff")};
        glUseProgram(p.id);
        glUniform1i(p.u.mainTex, 0);
        ApplyMeshFrame(p);
        return true;
    }

    // The program of a mesh variant, made now if this is its first draw; null (said once)
    // when the driver refuses it.
    const MeshProgram* MeshProgramFor(size_t variant) {
        MeshProgram& p = meshPrograms[variant];
        if (p.refused) return nullptr;
        if (p.id) return &p;
        std::string error;
        if (!MakeMeshProgram(variant, error)) {
            LogAsProgram(error);
            return nullptr;
        }
        return &p;
    }

    void ApplyMeshFrame(const MeshProgram& p) {
        const MeshFrame& f = meshFrame;
        glUseProgram(p.id);
        glUniform3fv(p.u.lightDir, 1, glm::value_ptr(f.lightDirection));
        glUniform3fv(p.u.lightColor, 1, glm::value_ptr(f.lightColor));
        glUniform3fv(p.u.ambient, 1, glm::value_ptr(f.ambient));
        glUniform3fv(p.u.cameraPos, 1, glm::value_ptr(f.cameraPos));
        glUniform4fv(p.u.fogColor, 1, glm::value_ptr(f.fogColor));
        glUniform2fv(p.u.fogRange, 1, glm::value_ptr(f.fogRange));
        glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
    }

    // Made at the first sky drawn; 0 when the driver refuses it (said once).
    GLuint SkyProgram() {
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

    // The program of quads of this kind, made at the first one drawn and left in use,
    // told which texture unit the kind reads; null when the driver refuses it (said once).
    const UiProgram* UiProgramFor(UiKind kind) {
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
            glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(uiProjection));
        }
        glUseProgram(p.id);
        if (kind != UiKind::Shape) {
            // The glyph atlas lives on unit 1, the run's picture on unit 0.
            const bool glyphs = kind == UiKind::Glyph;
            glUniform1i(p.picture, glyphs ? 1 : 0);
            glUniform1i(p.glyphs, glyphs ? 1 : 0);
        }
        return &p;
    }

    // --- meshes ---------------------------------------------------------------

    GpuMesh* Upload(const MeshRenderer& renderer) {
        const Mesh& mesh = *renderer.mesh;
        GpuMesh& g = meshes[&mesh];
        if (g.mesh == &mesh && g.version == mesh.version && !g.owner.expired()) return &g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
        }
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
            for (uint32_t i : sub) indices.push_back(i < mesh.vertices.size() ? i : 0);
        }
        std::vector<GpuVertex> vertices = SharedCorners(mesh, indices);
        // 16-bit indices whenever the mesh is small enough, which the game's always are.
        g.shortIndices = vertices.size() <= 65536;
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                     vertices.data(), GL_STATIC_DRAW);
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
                         static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                         indices.data(), GL_STATIC_DRAW);
        }
        const GLsizei stride = sizeof(GpuVertex);
        const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
        for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              offset(offsetof(GpuVertex, position)));
        glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                              offset(offsetof(GpuVertex, normal)));
        glVertexAttribPointer(2, 2, GL_HALF_FLOAT, GL_FALSE, stride,
                              offset(offsetof(GpuVertex, uv)));
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              offset(offsetof(GpuVertex, color)));
        glBindVertexArray(0);
        return &g;
    }

    // Frees the buffers of meshes nobody holds any more; returns their bytes.
    size_t SweepMeshes() {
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

    // What the scene let go of since the last frame leaves the GPU at once (a level's
    // meshes and pictures, when it ends), so the driver's copies never pile up across
    // levels. Once a few levels' worth has gone, the freed heap pages go back to the
    // system (every fourth level or so, a few milliseconds each time).
    void LetGoOfUnheld() {
        releasedSinceGiveBack += SweepMeshes() + sprites.Sweep();
        if (releasedSinceGiveBack >= kGiveBackAfter) {
            const auto start = std::chrono::steady_clock::now();
            GiveBackFreedMemory();
            stats.memoryGivenBackMs = std::chrono::duration<double, std::milli>(
                                          std::chrono::steady_clock::now() - start)
                                          .count();
            releasedSinceGiveBack = 0;
        }
    }

    static Lighting LightingOf(Scene& scene) {
        Light fallback;
        const Light* light = FirstLight(scene.Root());
        if (!light) light = &fallback;
        Lighting l;
        if (glm::length(light->direction) > 0.0f) l.direction = glm::normalize(light->direction);
        l.color = light->color * light->intensity;
        l.ambient = light->ambient;
        return l;
    }

    void SetLighting(Scene& scene, const Camera* camera, glm::vec3 cameraPos) {
        SetLighting(LightingOf(scene), camera, cameraPos);
    }

    void SetLighting(const Lighting& light, const Camera* camera, glm::vec3 cameraPos) {
        MeshFrame& f = meshFrame;
        f.lightDirection = light.direction;
        f.lightColor = light.color;
        f.ambient = light.ambient;
        f.cameraPos = cameraPos;
        f.fogColor = camera ? camera->fogColor : glm::vec4(0.0f);
        f.fogRange = camera ? glm::vec2(camera->fogStart, camera->fogEnd) : glm::vec2(1e9f, 2e9f);
        for (const MeshProgram& p : meshPrograms)
            if (p.id) ApplyMeshFrame(p);
    }

    // A gradient at the far plane, behind everything drawn so far, over the rows from
    // `from` (normalised y) up.
    void DrawSky(const Camera& camera, float from = -1.0f) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        if (!SkyProgram()) return;
        glUseProgram(skyProgram);
        glUniform4fv(skyTop, 1, glm::value_ptr(camera.skyTop));
        glUniform4fv(skyBottom, 1, glm::value_ptr(camera.skyBottom));
        glUniform1f(skyFrom, from);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDepthMask(GL_TRUE);
    }

    // The lowest row (normalised y) the sky can show in: above what the grounds cover
    // across the whole picture, less two rows against rounding at the ground's far edge.
    float SkyFrom(const glm::mat4& viewProjection) const {
        float covered = -1.0f;
        for (const GroundArea& g : list.Grounds())
            covered = std::max(covered, GroundCoversBelow(g.quad, viewProjection));
        return std::max(-1.0f, covered - 4.0f / static_cast<float>(viewport.height));
    }

    // The lowest row of the drawable a ground can show in, seen from this eye: below it,
    // solid boxes standing wholly above every ground hide the whole width, and a ray from
    // an eye above the ground meets such a box before it comes down to the ground. Two
    // rows are kept against rounding at the boxes' edges.
    int GroundFromRow(const glm::mat4& viewProjection, glm::vec3 eye) {
        float top = -1e9f;
        for (const GroundArea& g : list.Grounds()) top = std::max(top, g.top);
        if (list.Grounds().empty() || eye.y <= top) return 0;
        occluderBands.clear();
        for (const OccluderBox& box : list.Occluders()) {
            const bool above = std::all_of(box.begin(), box.end(),
                                           [top](const glm::vec3& c) { return c.y >= top; });
            if (above) occluderBands.push_back(BoxCovers(box, viewProjection));
        }
        const float covered = BandsCoverBelow(occluderBands);
        const int row = static_cast<int>(std::floor((covered + 1.0f) * 0.5f *
                                                    static_cast<float>(viewport.height))) - 2;
        return std::clamp(row, 0, viewport.height);
    }

    // The render list puts the opaque items first.
    static size_t OpaqueEnd(const std::vector<DrawItem>& items) {
        return static_cast<size_t>(
            std::find_if(items.begin(), items.end(),
                         [](const DrawItem& d) { return d.state.Transparent(); }) -
            items.begin());
    }

    // Everything a sub-mesh's draw sets: two draws that agree on it look the same.
    struct DrawLook {
        size_t variant = 0;
        glm::vec4 color{1.0f};
        uint32_t texture = 0;  // 0: untextured
        glm::vec4 uvRect{0, 0, 1, 1};
        BlendFactor src = BlendFactor::One, dst = BlendFactor::Zero;
        bool depthWrite = true;
        AlphaMode alpha = AlphaMode::Opaque;
        float cutoff = 0.5f;
        bool clear = false;  // a cutout whose every texel is dropped: nothing to draw
        bool operator==(const DrawLook&) const = default;
    };

    DrawLook LookOf(const DrawItem& item, const GpuMesh& g) {
        const PipelineState& s = item.state;
        DrawLook look;
        look.color = item.material->MainColor();
        const SpriteRef main = item.material->MainTexture();
        if (!main || !sprites.Resolve(main, look.texture, look.uvRect)) look.texture = 0;
        look.variant = MeshVariant(look.texture != 0, s.alpha == AlphaMode::Cutout,
                                   NeedsPixelFog(g, item.model, meshFrame));
        look.src = s.src;
        look.dst = s.dst;
        look.depthWrite = s.depthWrite;
        look.alpha = s.alpha;
        look.cutoff = s.alpha == AlphaMode::Cutout ? s.cutoff : 0.5f;
        // Filtering never reads above the highest texel, and vertex colours stop at 1; the
        // margin keeps a texel that might just pass.
        look.clear = s.alpha == AlphaMode::Cutout && look.texture && look.color.a <= 1.0f &&
                     sprites.MostAlpha(*main) * std::max(look.color.a, 0.0f) + 1.0f / 512.0f <
                         look.cutoff;
        return look;
    }

    // The textured variant's picture (a white texel for a mesh without one) and cutoff.
    void BindPicture(const MeshProgram& p, const DrawLook& look, float cutoff) {
        static constexpr glm::vec4 kWhole{0.0f, 0.0f, 1.0f, 1.0f};
        glUniform4fv(p.u.uvRect, 1, glm::value_ptr(look.texture ? look.uvRect : kWhole));
        glBindTexture(GL_TEXTURE_2D, look.texture ? look.texture : whiteTexture);
        glUniform1f(p.u.cutoff, cutoff);
    }

    void DrawMeshes(const std::vector<DrawItem>& items, size_t begin, size_t end,
                    const glm::mat4& viewProj) {
        meshFrame.viewProj = viewProj;
        for (const MeshProgram& p : meshPrograms)
            if (p.id) {
                glUseProgram(p.id);
                glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            }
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
            auto [first, count] = g->submeshes[item.submesh];
            // The renderer's next sub-meshes go in the same draw while they follow in the
            // index buffer and look the same (a character's opaque slots that share a material).
            while (i < end && items[i].renderer == item.renderer &&
                   items[i].submesh < g->submeshes.size() &&
                   g->submeshes[items[i].submesh].first == first + count &&
                   LookOf(items[i], *g) == look)
                count += g->submeshes[items[i++].submesh].second;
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
            glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
            glUniformMatrix3fv(p.u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform1i(p.u.alphaMode, static_cast<int>(s.alpha));
            if (look.variant % 2 != 0)
                BindPicture(p, look, s.alpha == AlphaMode::Cutout ? s.cutoff : -1.0f);
            glBindVertexArray(g->vao);
            // What the solid boxes in front hide of the ground is not rasterised at all.
            const bool trimmed = item.ground && groundFromRow > 0;
            if (trimmed) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(0, groundFromRow, viewport.width, viewport.height - groundFromRow);
            }
            const size_t indexBytes = g->shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count),
                           g->shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * indexBytes));
            if (trimmed) glDisable(GL_SCISSOR_TEST);
            ++stats.meshDraws;
            stats.meshTriangles += static_cast<int>(count / 3);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
    }

    // A faded body reads as one see-through surface: its nearest faces go into the depth
    // buffer first, so its inner and far faces fail the depth test when it is drawn.
    // Fully clear texels (the blank parts of a face picture) leave no depth behind.
    void DrawFadedDepth(const std::vector<DrawItem>& items, size_t begin, size_t end,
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
            const MeshProgram* program =
                MeshProgramFor(MeshVariant(look.texture != 0, true, false));
            if (!program) continue;
            const MeshProgram& p = *program;
            glUseProgram(p.id);
            glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniform4fv(p.u.color, 1, glm::value_ptr(look.color));
            glUniformMatrix4fv(p.u.model, 1, GL_FALSE, glm::value_ptr(item.model));
            glUniform1i(p.u.alphaMode, static_cast<int>(AlphaMode::Cutout));
            BindPicture(p, look, look.color.a * 0.5f);
            glBindVertexArray(g->vao);
            const auto [first, count] = g->submeshes[item.submesh];
            const size_t indexBytes = g->shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count),
                           g->shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * indexBytes));
            ++stats.meshDraws;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_CULL_FACE);
    }

    // --- UI -------------------------------------------------------------------

    void UploadGlyphs() {
        GlyphAtlas& atlas = Fonts::Instance().Atlas();
        if (atlas.DirtyBottom() <= atlas.DirtyTop()) return;
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, glyphTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const int top = atlas.DirtyTop(), rows = atlas.DirtyBottom() - atlas.DirtyTop();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, GlyphAtlas::kSize, rows, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.Pixels().data() + static_cast<size_t>(top) * GlyphAtlas::kSize);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        atlas.MarkUploaded();
        glActiveTexture(GL_TEXTURE0);
    }

    // Cuts a batch into runs of triangles of one kind (a kind is the same all over a quad).
    void KindRuns(const UiMesh& mesh, const UiBatch& b) {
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

    void DrawUi(const UiMesh& mesh, const glm::mat4& projection, bool inWorld) {
        if (mesh.Indices().empty()) return;
        uiProjection = projection;
        for (const UiProgram& p : uiPrograms)
            if (p.id) {
                glUseProgram(p.id);
                glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(projection));
            }
        glBindVertexArray(uiVao);
        const size_t vbytes = mesh.Vertices().size() * sizeof(UiVertex);
        const size_t ibytes = mesh.Indices().size() * sizeof(uint32_t);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        if (vbytes > uiVboCapacity) {
            uiVboCapacity = std::max(vbytes, uiVboCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVboCapacity), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes),
                        mesh.Vertices().data());
        if (ibytes > uiIboCapacity) {
            uiIboCapacity = std::max(ibytes, uiIboCapacity * 2);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIboCapacity), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes),
                        mesh.Indices().data());

        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (inWorld) {
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, glyphTexture);
        glActiveTexture(GL_TEXTURE0);
        for (const UiBatch& b : mesh.Batches()) {
            if (b.indexCount == 0) continue;
            if (b.clipped && !inWorld) {
                glEnable(GL_SCISSOR_TEST);
                const glm::vec2 scale = glm::vec2(viewport.width, viewport.height) / uiArea.Size();
                const glm::vec2 lo = (b.clip.min - uiArea.min) * scale;
                const glm::vec2 hi = (b.clip.max - uiArea.min) * scale;
                const int x0 = viewport.x + static_cast<int>(std::floor(lo.x));
                const int y0 = viewport.y + static_cast<int>(std::floor(lo.y));
                const int x1 = viewport.x + static_cast<int>(std::ceil(hi.x));
                const int y1 = viewport.y + static_cast<int>(std::ceil(hi.y));
                glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : whiteTexture);
            KindRuns(mesh, b);
            for (size_t r = 0; r < uiRuns.size(); ++r) {
                const uint32_t first = uiRuns[r].first;
                const uint32_t end = r + 1 < uiRuns.size() ? uiRuns[r + 1].first
                                                            : b.firstIndex + b.indexCount;
                if (!UiProgramFor(uiRuns[r].second)) continue;
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(first * sizeof(uint32_t)));
                ++stats.uiBatches;
            }
        }
        stats.uiVertices += static_cast<int>(mesh.Vertices().size());
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

    // --- portraits ------------------------------------------------------------

    SpriteRef Take(SceneObject& subject, const PortraitShot& shot) override {
        SpriteRef sprite = PlaceholderPortrait(subject, shot);
        pendingPortraits.push_back({&subject, shot, sprite});
        return sprite;
    }

    // A portrait is frozen in the first frame after it is asked for (the subject's build,
    // pose and materials of that moment, as copies) and drawn when a frame first shows it,
    // or in a later frame that has nothing else to draw, so none of them delays the first
    // frames. The picture is the same whenever it is drawn.
    void FreezePortraits(Scene& scene) {
        for (auto it = portraitTargets.begin(); it != portraitTargets.end();) {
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
            if (!subject || p.sprite.use_count() <= 1) continue;  // gone, or nobody wants it
            waitingPortraits.push_back(Freeze(*subject, p.shot, p.sprite, light));
        }
        pendingPortraits.clear();
    }

    FrozenPortrait Freeze(SceneObject& subject, const PortraitShot& shot, const SpriteRef& out,
                          const Lighting& light) {
        FrozenPortrait f;
        f.sprite = out;
        f.shot = shot;
        f.shot.width = std::max(1, shot.width);
        f.shot.height = std::max(1, shot.height);
        f.light = light;
        const glm::mat4& world = subject.WorldMatrix();
        const glm::vec3 eye(world * glm::vec4(shot.eye, 1.0f));
        const glm::vec3 target(world * glm::vec4(shot.target, 1.0f));
        const glm::vec3 up = glm::normalize(glm::vec3(world[1]));
        const CameraView view = MakeLookAtView(
            eye, target, up, shot.fieldOfView,
            static_cast<float>(f.shot.width) / static_cast<float>(f.shot.height), 0.05f, 100.0f);
        f.eye = view.position;
        f.viewProjection = view.ViewProjection();
        portraitList.Build(subject, view.position);
        std::unordered_map<const MeshRenderer*, MeshRenderer*> copies;
        for (DrawItem item : portraitList.Items()) {
            MeshRenderer*& copy = copies[item.renderer];
            if (!copy) {
                copy = f.parts.emplace_back(std::make_unique<MeshRenderer>()).get();
                copy->mesh = item.renderer->mesh;
                copy->materials = item.renderer->materials;
            }
            if (item.submesh < copy->materials.size())
                item.material = &copy->materials[item.submesh];
            item.renderer = copy;
            f.items.push_back(item);
        }
        return f;
    }

    // Draws the waiting portrait of this sprite now, if there is one.
    void DrawIfWaiting(const Sprite& sprite) override {
        for (auto it = waitingPortraits.begin(); it != waitingPortraits.end(); ++it) {
            if (it->sprite.lock().get() != &sprite) continue;
            FrozenPortrait frozen = std::move(*it);
            waitingPortraits.erase(it);
            DrawFrozen(frozen);
            return;
        }
    }

    void DrawFrozen(const FrozenPortrait& f) {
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
        out->textureId = slot.texture;
        out->uvRect = slot.uvRect;
        portraitTargets.push_back({out, slot});
    }

    void DrawOneWaitingPortrait() {
        if (waitingPortraits.empty()) return;
        FrozenPortrait frozen = std::move(waitingPortraits.front());
        waitingPortraits.erase(waitingPortraits.begin());
        DrawFrozen(frozen);
    }

    void ResolveTexture(const Material& m) {
        uint32_t texture = 0;
        glm::vec4 uvRect;
        if (SpriteRef main = m.MainTexture()) sprites.Resolve(main, texture, uvRect);
    }

    // --- the frame ------------------------------------------------------------

    // Everything that uploads (sprites, waiting portraits) happens before the first draw
    // call into the window, so the GPU never waits for a picture in the middle of a frame.
    void Draw(Scene& scene, int width, int height) {
        stats = {};
        sprites.FreeRetired();
        ++frames;
        LetGoOfUnheld();
        FreezePortraits(scene);
        viewport = {0, 0, std::max(width, 1), std::max(height, 1)};
        uiArea = DrawableInCanvas(viewport.width, viewport.height);
        scene.Ui().SetScreenArea(scene, uiArea);  // the canvases that fit the window follow it

        // The scene across the whole window; the canvas's column sees what a phone would.
        Camera* camera = FindMainCamera(scene);
        const float aspect =
            static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
        CameraView view;
        worldUi.Clear();
        if (camera) {
            view = MakeCameraView(*camera, aspect, SceneFieldOfView(camera->fieldOfView, aspect));
            list.Build(scene.Root(), view.position, view.ViewProjection());
            for (const DrawItem& item : list.Items()) ResolveTexture(*item.material);
            worldUi.BuildWorld(scene, sprites);
        }
        overlayUi.Clear();
        overlayUi.BuildOverlay(scene, sprites, uiArea);
        if (frames > 1) DrawOneWaitingPortrait();  // the first frame has enough to do
        UploadGlyphs();

        const bool resolve = multisampled.Bind(viewport.width, viewport.height, multisamples);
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
            groundFromRow = GroundFromRow(view.ViewProjection(), view.position);
            DrawMeshes(items, 0, opaque, view.ViewProjection());
            groundFromRow = 0;
            // The sky after the opaque meshes fills only what they left empty, and only
            // over the rows the ground leaves open.
            DrawSky(*camera, SkyFrom(view.ViewProjection()));
            DrawFadedDepth(items, opaque, items.size(), view.ViewProjection());
            DrawMeshes(items, opaque, items.size(), view.ViewProjection());
            DrawUi(worldUi, view.ViewProjection(), true);
        }
        // The overlay smooths its own edges: it goes straight to the window's framebuffer.
        if (resolve) multisampled.Resolve();
        glViewport(0, 0, viewport.width, viewport.height);
        // The canvas in its column, centred in the window.
        const glm::mat4 canvas = glm::ortho(uiArea.min.x, uiArea.max.x, uiArea.min.y,
                                            uiArea.max.y, -1000.0f, 1000.0f);
        DrawUi(overlayUi, canvas, false);
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(std::string& error) {
    return impl_->Init(error);
}

void GlRenderer::Draw(Scene& scene, int drawableWidth, int drawableHeight) {
    impl_->Draw(scene, drawableWidth, drawableHeight);
}

bool GlRenderer::ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) const {
    const PixelRect& v = impl_->viewport;
    if (v.width <= 0 || v.height <= 0) return false;
    width = v.width;
    height = v.height;
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(v.x, v.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    rgba.resize(rows.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)  // GL reads from the bottom row up
        std::memcpy(&rgba[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

void GlRenderer::SetMultisamples(int samples) {
    impl_->multisamples = samples;
}

int GlRenderer::Multisamples() const {
    return impl_->multisamples;
}

int GlRenderer::DefaultMultisamplesFor(const char* rendererName) {
    // Mesa's software drivers and the common software GLs name themselves so.
    static constexpr const char* kSoftware[] = {"llvmpipe", "softpipe", "swrast",
                                                "Software Rasterizer", "SwiftShader"};
    const std::string name = rendererName ? rendererName : "";
    for (const char* software : kSoftware)
        if (name.find(software) != std::string::npos) return 0;
    return kDefaultMultisamples;
}

PortraitStudio& GlRenderer::Portraits() {
    return *impl_;
}

const GlRenderer::Stats& GlRenderer::LastStats() const {
    return impl_->stats;
}

}  // namespace gw
