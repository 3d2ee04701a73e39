/*
 * Holds the GLSL for the meshes, the sky and the UI as strings, and turns a vertex and fragment
 * pair into a linked GL program. LinkProgram passes each body to CompileShader, which puts
 * kGlslHeader and the caller's defines ahead of it; the defines settle the #ifdef blocks. Both
 * stages get the same defines, because their in and out variables change together and would not
 * link otherwise. A failure comes back as 0 with the driver's log in the error string, and the
 * objects made on the way are deleted.
 */
#include "engine/render/gl/GlShaders.h"

namespace gw {

const char* const kMeshVertex = R"(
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

// The cutoff is compared with texel alpha times vertex alpha, so a faded colour can drop texels
// too. An uAlphaMode of 1 or less writes alpha 1, while higher ones keep the albedo's. Mode 3 also
// multiplies the colour by alpha, after the fog is mixed in, so that the fog fades with the
// surface.
const char* const kMeshFragment = R"(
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

// The corners come from gl_VertexID alone, so no vertex attributes are read: 0 and 1 are left and
// right at uFrom, 2 and 3 left and right at the top, which is triangle strip order. Setting z
// equal to w puts the quad on the far plane. With uFrom at 0 the height starts at 0.5, so the
// gradient keeps its place however much of the picture is covered.
const char* const kSkyVertex = R"(
uniform float uFrom;
out float vHeight;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, gl_VertexID >> 1 == 0 ? uFrom : 1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision mediump float;
in float vHeight;
layout(location = 0) out vec4 fragColor;
uniform vec4 uTop;
uniform vec4 uBottom;
void main() { fragColor = vec4(mix(uBottom.rgb, uTop.rgb, smoothstep(0.0, 1.0, vHeight)), 1.0); }
)";

const char* const kUiVertex = R"(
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

// RoundBox is negative inside, 0 on the edge and positive outside: point (10, 0) on half size (10,
// 5) with radius 2 gives 2 + 0 - 2 = 0. Dividing by fwidth turns that distance into pixels, so
// coverage is 0.5 on the edge and full half a pixel inside. vStyle.y is the corner radius for a
// panel but lowers the edge threshold for a glyph, where a larger value makes it bolder. In
// vEffects, xy shifts the shadow, z is the outline's width and w the shadow's softness.
const char* const kUiFragment = R"(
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

namespace {

GLuint CompileShader(GLenum type, const char* body, const char* defines, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* sources[] = {kGlslHeader, defines, body};
    // The null lengths make GL read each string up to its terminator. The defines have to come
    // before the body, whose #ifdef lines are settled in reading order.
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed, so the message stays a valid string if the driver writes nothing; a longer log
        // is cut to fit.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error,
                   const char* defines) {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, defines, error);
    // Not tried after a vertex failure, so the error keeps the first reason.
    GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, fragment, defines, error) : 0;
    if (!vs || !fs) {
        // Only the vertex shader can be alive here, since a failed compile has already deleted its
        // own.
        if (vs) glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes when the program does, so later
    // code has just the program to free.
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

}  // namespace gw
