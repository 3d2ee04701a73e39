// Mesh data on the CPU side; the renderer uploads it. A mesh has one index list per
// sub-mesh, and sub-mesh i is drawn with material slot i of its renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace gw {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<uint32_t>> submeshes;  // triangles, three indices each
    uint64_t version = 1;  // bump after editing, so the renderer uploads again
    uint32_t gpuHandle = 0;                        // the renderer's
};

using MeshRef = std::shared_ptr<Mesh>;

// Draws a mesh with one material per sub-mesh; each slot is this renderer's own copy.
class MeshRenderer : public Component {
public:
    MeshRef mesh;
    std::vector<Material> materials;
    bool visible = true;

    size_t SlotCount() const { return materials.size(); }
    Material& Slot(size_t i) { return materials.at(i); }
};

}  // namespace gw
