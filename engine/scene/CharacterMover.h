// Moves an object by a displacement in world axes, stopping at box colliders.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Session.h"
#include "engine/scene/Component.h"

namespace gw {

// An axis-aligned box around its object's world position (scale is not applied).
class BoxCollider : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::vec3 WorldMin() const;
    glm::vec3 WorldMax() const;
    // Every enabled collider of every scene.
    static const std::vector<BoxCollider*>& All() { return all_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The run's own: a mover never meets the boxes of another run's scene.
    static inline SessionField<std::vector<BoxCollider*>> all_;
};

class CharacterMover : public Component {
public:
    float radius = 0.3f;
    float height = 1.6f;
    // Moves axis by axis; a move that would enter a collider is cut short on that axis.
    // Colliders on this object or its children are ignored. Returns the move made.
    glm::vec3 Move(glm::vec3 displacement);
};

}  // namespace gw
