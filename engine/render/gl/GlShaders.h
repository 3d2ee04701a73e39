// The renderer's shaders and what their programs take: the mesh shader in its variants,
// the sky's gradient and the UI's panels, pictures and glyphs. Needs a current context
// to link them.
#pragma once

#include <cstddef>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/gl/GlApi.h"

namespace gw {

// The mesh shader comes in variants, chosen by the lines that follow the header: plain
// or textured with cutout (a picture whose clear texels are dropped; a cutoff below 0
// keeps them all, and an untextured cutout reads a white texel), with fog per vertex or
// per fragment. They stay apart because a software rasteriser runs every branch a
// fragment could take, and a shader that may drop a fragment keeps it from testing depth
// before shading. The game is flat-shaded, so the light is worked out per vertex and
// folded into the colour, and so is the fog for meshes of small triangles; a mesh with
// large ones (the ground) keeps its fog per fragment, where the distance changes too much
// across a triangle to interpolate.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// The variants' lines, indexed by MeshVariant().
inline constexpr const char* kMeshVariants[] = {"", "#define TEXTURED\n", "#define PIXEL_FOG\n",
                                                "#define PIXEL_FOG\n#define TEXTURED\n"};
inline constexpr size_t kMeshVariantCount = 4;
// Textured, cutout or both take the textured variant.
inline size_t MeshVariant(bool textured, bool cutout, bool pixelFog) {
    return (textured || cutout ? 1u : 0u) + (pixelFog ? 2u : 0u);
}

// The sky's quad spans the width of the picture from uFrom (normalised y) to the top.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// Panels, pictures and glyphs; SHAPE picks the panels' program.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// A program of these sources, each with `defines` after the header line; 0 with a reason
// when the driver will not compile or link it.
GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error,
                   const char* defines = "");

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

// The scene's light as the mesh shader takes it.
struct Lighting {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.0f};
};

}  // namespace gw
