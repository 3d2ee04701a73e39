// Scenery drawn in a few draws: a StaticBatch on a root merges the opaque meshes of the
// objects under it marked Static (the mark covers the object and everything below it)
// into one mesh per material, in the root's own space. The objects keep their renderers,
// names and bounds; only the drawing is shared. The render list hands the batch what it
// finds each frame, and the batch merges again only when that changes (an object shown or
// hidden, moved, given another mesh or material), so marking something that does change
// now and then is correct, only slower.
//
//   world.Add<StaticBatch>();
//   scenery.Add<Static>();
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gw {

// Marks an object, and all below it, as scenery that does not move.
class Static : public Component {};

class StaticBatch : public Component {
public:
    // One frame's collection: Begin, then Offer for every renderer found under a Static
    // mark, then End. Offer returns false for what the batch does not draw (a material
    // that blends or comes after the opaque queue), which is drawn on its own.
    void Begin(const glm::mat4& rootWorld);
    bool Offer(const MeshRenderer& renderer, const glm::mat4& world);
    void End();

    // The merged meshes, each with its one material; drawn with the root's world matrix.
    const std::vector<std::unique_ptr<MeshRenderer>>& Parts() const { return parts_; }
    // How many times the batch has merged (tests).
    int Merges() const { return merges_; }

private:
    struct Member {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        uint64_t version;
        glm::mat4 local;  // in the root's space
        bool operator==(const Member& o) const {
            return renderer == o.renderer && mesh == o.mesh && version == o.version &&
                   local == o.local;
        }
    };
    void Merge();
    bool MaterialsChanged() const;

    glm::mat4 toRoot_{1.0f};
    std::vector<Member> members_, seen_;
    std::vector<std::vector<Material>> materials_;  // each member's slots when last merged
    std::vector<std::unique_ptr<MeshRenderer>> parts_;
    int merges_ = 0;
};

}  // namespace gw
