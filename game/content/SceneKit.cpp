/*
 * Small builders for 3D scenes, layered on MakeObject: props and world canvases are objects it has
 * placed, with their own components added.
 */
#include "game/content/SceneKit.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace scenekit {

gw::SceneObject* MakeObject(gw::SceneObject& parent, const std::string& name, glm::vec3 position,
                            glm::vec3 euler) {
    gw::SceneObject* object = parent.AddChild(name);
    object->SetLocalPosition(position);
    object->SetLocalEuler(euler);
    return object;
}

gw::MeshRenderer* MakeProp(gw::SceneObject& parent, const std::string& name, gw::MeshRef mesh,
                           glm::vec3 position, glm::vec3 euler,
                           std::vector<gw::Material> materials) {
    gw::SceneObject* object = MakeObject(parent, name, position, euler);
    auto* renderer = object->Add<gw::MeshRenderer>();
    // An empty list means one plain material for each sub-mesh, numbered from 0; with a null mesh
    // the list stays empty. This has to run before the mesh is moved into the renderer, because
    // the parameter is empty after that.
    if (materials.empty() && mesh)
        for (size_t i = 0; i < mesh->submeshes.size(); ++i)
            materials.push_back(PlainMaterial(name + " " + std::to_string(i)));
    renderer->materials = std::move(materials);
    renderer->mesh = std::move(mesh);
    return renderer;
}

gw::SceneObject* MakeWorldCanvas(gw::SceneObject& parent, const std::string& name, glm::vec2 pixels,
                                 float metresPerPixel, glm::vec3 position, glm::vec3 euler) {
    gw::SceneObject* object = MakeObject(parent, name, position, euler);
    // Scaling the object lets its children be laid out in pixels: at 0.001 metres per pixel, 1000
    // pixels span one metre.
    object->SetLocalScale(glm::vec3(metresPerPixel));
    object->Add<gw::RectTransform>()->sizeDelta = pixels;
    object->Add<gw::Canvas>()->mode = gw::Canvas::Mode::World;
    return object;
}

glm::vec3 LookEuler(glm::vec3 eye, glm::vec3 target) {
    // Eye and target must differ, as a zero vector has no direction. A target straight above or
    // below is no use either, for it runs parallel to the up vector.
    glm::vec3 direction = glm::normalize(target - eye);
    glm::quat rotation = glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::degrees(glm::eulerAngles(rotation));
}

gw::PartStyle PartAt(glm::vec4 color, glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
    return {.color = color, .transform = gw::Pose(position, euler, scale)};
}

gw::Material PlainMaterial(const std::string& name, glm::vec4 color) {
    return gw::Material(name, color);
}

}  // namespace scenekit
