/*
 * Moves a box-shaped body one axis at a time against the enabled colliders of its own scene.
 * Colliders list themselves in a shared vector through their enable hooks, and Move tests the body
 * against that list.
 */
#include "engine/scene/CharacterMover.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace gw {

glm::vec3 BoxCollider::WorldMin() const { return Object().Position() + center - size * 0.5f; }
glm::vec3 BoxCollider::WorldMax() const { return Object().Position() + center + size * 0.5f; }

void BoxCollider::OnEnable() { all_->push_back(this); }
void BoxCollider::OnDisable() { std::erase(all_.Value(), this); }

namespace {
bool IsOwnPart(const SceneObject& mover, const SceneObject& other) {
    for (const SceneObject* o = &other; o; o = o->Parent())
        if (o == &mover) return true;
    return false;
}

bool Overlaps(glm::vec3 aMin, glm::vec3 aMax, const BoxCollider& b) {
    glm::vec3 bMin = b.WorldMin(), bMax = b.WorldMax();
    // Strict comparisons let boxes touch: a body whose side is at x = 2 does not overlap a box
    // starting at 2.
    return aMin.x < bMax.x && aMax.x > bMin.x && aMin.y < bMax.y && aMax.y > bMin.y &&
           aMin.z < bMax.z && aMax.z > bMin.z;
}
}  // namespace

glm::vec3 CharacterMover::Move(glm::vec3 d) {
    glm::vec3 pos = Object().Position();
    glm::vec3 start = pos;
    glm::vec3 half(radius, height * 0.5f, radius);
    // The object's position is the middle of the body's base, so the box is raised by half its
    // height.
    glm::vec3 centre(0.0f, height * 0.5f, 0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0.0f) continue;
        glm::vec3 next = pos;
        next[axis] += d[axis];
        bool blocked = false;
        for (BoxCollider* c : BoxCollider::All()) {
            if (&c->GetScene() != &GetScene() || IsOwnPart(Object(), c->Object())) continue;
            if (Overlaps(next + centre - half, next + centre + half, *c)) {
                blocked = true;
                break;
            }
        }
        // A blocked axis adds nothing, while the others still count: (1, 0, 1) against a wall in x
        // becomes (0, 0, 1).
        if (!blocked) pos = next;
    }
    Object().SetPosition(pos);
    return pos - start;
}

}  // namespace gw
