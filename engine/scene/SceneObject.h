// A node of the scene: name, tag, active flag, transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace gw {

class Scene;

class SceneObject : public RefTarget {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Scene& GetScene() const { return *scene_; }

    // Activation: active in the hierarchy means this object and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t i) const { return children_[i].get(); }
    SceneObject* AddChild(std::string name);
    // The first direct child of that name, or a path of names separated by '/'.
    SceneObject* FindChild(std::string_view path) const;
    // Moves this object under another parent (nullptr: the scene root), keeping its local
    // transform.
    void SetParent(SceneObject* parent);
    // Index among its parent's children.
    size_t SiblingIndex() const;

    // Transform. Rotation is a quaternion; euler helpers take degrees.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Moved();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = r;
        Moved();
    }
    void SetLocalEuler(const glm::vec3& degrees);
    glm::vec3 LocalEuler() const;
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Moved();
    }
    glm::mat4 LocalMatrix() const;
    const glm::mat4& WorldMatrix() const;
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    glm::vec3 Forward() const;  // +z of the object in world axes

    // Components. Add<T> runs the created and enabled hooks at once when the object is
    // active in a live scene; otherwise they run when it first becomes active.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Depth first, in scene order, starting with this object.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = Get<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->GetAllInChildren(out, includeInactive);
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return components_[i].get(); }

    // Destruction is deferred to the end of the frame; asking twice is harmless.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void CollectChanged(bool now, std::vector<SceneObject*>& out);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    // The world transform is cached; moving an object (or re-parenting it) marks it and
    // everything under it stale. A stale object's children are always stale too, so the
    // marking stops at the first one that already is.
    void Moved() {
        if (!worldStale_) MarkStale();
    }
    void MarkStale();
    void RefreshWorld() const;

    Scene* scene_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool isRoot_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable bool worldStale_ = true;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace gw
