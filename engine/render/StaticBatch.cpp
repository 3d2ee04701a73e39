/*
 * Collects the renderers offered during a frame, compares them with those of the last merge, and
 * rebuilds the merged meshes when something differs. Begin fixes the space the members are
 * expressed in, Offer filters and records, and End either keeps the parts as they are or swaps the
 * new list in and calls Merge. The calls must come in that order, since Offer needs the matrix
 * Begin sets and End compares the finished list.
 */
#include "engine/render/StaticBatch.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/RenderList.h"

namespace gw {
namespace {

bool Mergeable(const Material& m) {
    const PipelineState s = ResolvePipeline(m);
    return !s.Transparent() && !s.Blends() && s.depthWrite &&
           (s.alpha == AlphaMode::Opaque || s.alpha == AlphaMode::Cutout);
}

const Material& SlotMaterial(const MeshRenderer& r, size_t slot) {
    return slot < r.materials.size() ? r.materials[slot] : DefaultMaterial();
}

}  // namespace

void StaticBatch::Begin(const glm::mat4& rootWorld) {
    toRoot_ = glm::inverse(rootWorld);
    seen_.clear();
}

bool StaticBatch::Offer(const MeshRenderer& renderer, const glm::mat4& world) {
    if (!Enabled() || !renderer.mesh) return false;
    // One submesh that cannot be merged rejects the whole renderer, so no object is drawn half
    // here and half on its own.
    for (size_t s = 0; s < renderer.mesh->submeshes.size(); ++s)
        if (!Mergeable(SlotMaterial(renderer, s))) return false;
    seen_.push_back({&renderer, renderer.mesh.get(), renderer.mesh->version, toRoot_ * world});
    return true;
}

bool StaticBatch::MaterialsChanged() const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i].renderer->materials != materials_[i]) return true;
    return false;
}

void StaticBatch::End() {
    // The order of the tests matters: MaterialsChanged follows the stored renderer pointers, and
    // equal lists mean those same renderers were offered since Begin.
    if (seen_ == members_ && !MaterialsChanged()) return;
    members_.swap(seen_);
    Merge();
}

void StaticBatch::Merge() {
    ++merges_;
    materials_.clear();
    parts_.clear();
    for (const Member& m : members_) {
        materials_.push_back(m.renderer->materials);
        const Mesh& mesh = *m.mesh;
        const glm::mat3 normals = glm::inverseTranspose(glm::mat3(m.local));
        for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
            const auto& sub = mesh.submeshes[s];
            if (sub.empty()) continue;
            const Material& material = SlotMaterial(*m.renderer, s);
            auto part = std::find_if(parts_.begin(), parts_.end(), [&](const auto& p) {
                return p->materials.front() == material;
            });
            if (part == parts_.end()) {
                part = parts_.insert(parts_.end(), std::make_unique<MeshRenderer>());
                (*part)->mesh = std::make_shared<Mesh>();
                (*part)->mesh->submeshes.emplace_back();
                (*part)->materials.push_back(material);
            }
            Mesh& into = *(*part)->mesh;
            const uint32_t base = static_cast<uint32_t>(into.vertices.size());
            for (Vertex v : mesh.vertices) {
                v.position = glm::vec3(m.local * glm::vec4(v.position, 1.0f));
                const glm::vec3 n = normals * v.normal;
                // A zero normal stays zero, as normalizing it would divide by zero.
                v.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
                into.vertices.push_back(v);
            }
            // With base 100 and a mesh of 24 vertices, index 5 becomes 105, and 30, out of range,
            // becomes 100.
            for (uint32_t i : sub)
                into.submeshes[0].push_back(i < mesh.vertices.size() ? base + i : base);
        }
    }
}

}  // namespace gw
