// A mesh as the GPU keeps it: its vertices packed small and shared where faces agree,
// its sub-meshes as runs of one index buffer, and what the renderer asks of its shape.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlShaders.h"

namespace gw {

// Triangles longer than this (metres) get their fog per fragment: across a shorter edge
// the interpolated fog stays within a fraction of a colour step of the exact one.
inline constexpr float kFogEdge = 4.0f;

// What the GPU keeps of a vertex: 24 bytes (the normal in 10 bits an axis, the uv in
// half floats, the colour in bytes).
struct GpuVertex {
    glm::vec3 position;
    uint32_t normal;
    uint32_t uv;
    uint32_t color;
};
static_assert(sizeof(GpuVertex) == 24);

struct GpuMesh {
    std::weak_ptr<Mesh> owner;
    const Mesh* mesh = nullptr;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<std::pair<uint32_t, uint32_t>> submeshes;  // first index, count
    bool shortIndices = true;
    float longestEdge = 0.0f;  // of any triangle, in the mesh's own units
    Bounds bounds;             // in its own units
    size_t bytes = 0;          // of its buffers
};

// The mesh's vertices as the GPU keeps them, each distinct one once, with the indices
// pointing into them: faces that meet at an edge where they agree on everything (the
// halves of a flat face, a smoothly shaded part) share its corners, so fewer vertices
// are kept and shaded, and every triangle is drawn exactly as before.
std::vector<GpuVertex> SharedCorners(const Mesh& mesh, std::vector<uint32_t>& indices);

// The longest edge of any triangle, in the mesh's own units.
float LongestEdge(const Mesh& mesh);

// Whether this mesh, drawn with this model matrix, has triangles too long for fog per
// vertex where there is fog to draw. A mesh wholly nearer than where the fog starts has
// none anywhere, per vertex exactly as per fragment (the farthest point of a box from the
// eye is one of its corners).
bool NeedsPixelFog(const GpuMesh& g, const glm::mat4& model, const MeshFrame& frame);

}  // namespace gw
