/*
 * Packs a mesh's vertices for the GPU and decides where its fog must be worked out per fragment.
 * SharedCorners packs before it compares, so vertices that differ by less than the packed
 * precision merge as well. LongestEdge measures in mesh units, and NeedsPixelFog scales such a
 * length by the model matrix before judging it.
 */
#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <glm/gtc/packing.hpp>

namespace gw {
namespace {

GpuVertex Pack(const Vertex& v) {
    return {v.position, glm::packSnorm3x10_1x2(glm::vec4(glm::clamp(v.normal, -1.0f, 1.0f), 0.0f)),
            glm::packHalf2x16(v.uv), glm::packUnorm4x8(v.color)};
}

struct GpuVertexHash {
    size_t operator()(const GpuVertex& v) const {
        // The struct is six 4-byte words without padding, so no stray bytes reach the hash.
        uint32_t words[sizeof(GpuVertex) / 4];
        std::memcpy(words, &v, sizeof words);
        size_t h = 0;
        for (uint32_t w : words) h = (h ^ w) * 0x100000001b3ull;
        return h;
    }
};

}  // namespace

// The map of distinct vertices finds this by the vertex's namespace.
bool operator==(const GpuVertex& a, const GpuVertex& b) {
    // Compares bytes as the hash does, so the two agree; 0.0 and -0.0 merely stay separate
    // vertices.
    return std::memcmp(&a, &b, sizeof(GpuVertex)) == 0;
}

std::vector<GpuVertex> SharedCorners(const Mesh& mesh, std::vector<uint32_t>& indices) {
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    std::vector<uint32_t> remap(mesh.vertices.size());
    std::unordered_map<GpuVertex, uint32_t, GpuVertexHash> seen(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const GpuVertex v = Pack(mesh.vertices[i]);
        // The number offered is the next free slot, kept only for a new vertex: corners A, B, A, C
        // map to 0, 1, 0, 2.
        const auto [at, added] = seen.try_emplace(v, static_cast<uint32_t>(vertices.size()));
        if (added) vertices.push_back(v);
        remap[i] = at->second;
    }
    // Each index must be below the mesh's vertex count, except in a mesh without vertices, where
    // it becomes 0.
    for (uint32_t& index : indices) index = remap.empty() ? 0 : remap[index];
    return vertices;
}

float LongestEdge(const Mesh& mesh) {
    float longest = 0.0f;
    const auto at = [&](uint32_t i) {
        // An index past the end counts as the origin.
        return i < mesh.vertices.size() ? mesh.vertices[i].position : glm::vec3(0.0f);
    };
    for (const auto& sub : mesh.submeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            const glm::vec3 a = at(sub[t]), b = at(sub[t + 1]), c = at(sub[t + 2]);
            longest =
                std::max({longest, glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
        }
    return longest;
}

bool NeedsPixelFog(const GpuMesh& g, const glm::mat4& model, const MeshFrame& frame) {
    // The longest matrix column is the largest stretch along an axis: an edge of 3 at scale 2
    // counts as 6, above kFogEdge.
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    if (g.longestEdge * scale <= kFogEdge) return false;
    for (int corner = 0; corner < 8; ++corner) {
        if (glm::distance(glm::vec3(model * glm::vec4(g.bounds.Corner(corner), 1.0f)),
                          frame.cameraPos) >= frame.fogRange.x)
            return true;
    }
    return false;
}

}  // namespace gw
