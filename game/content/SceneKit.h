// Helpers for the builders of the 3D scene: props with a mesh and their materials,
// world canvases, and the rotation that looks from one point at another.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneObject.h"

namespace scenekit {

// An object under parent at a local position and rotation (euler degrees).
gw::SceneObject* MakeObject(gw::SceneObject& parent, const std::string& name,
                            glm::vec3 position = glm::vec3(0.0f),
                            glm::vec3 euler = glm::vec3(0.0f));
// A prop drawn with a shared mesh: one plain material per sub-mesh (the vertex colours
// carry the look), or the given materials.
gw::MeshRenderer* MakeProp(gw::SceneObject& parent, const std::string& name, gw::MeshRef mesh,
                           glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f),
                           std::vector<gw::Material> materials = {});
// A canvas standing in the 3D scene: `pixels` wide and high, `metresPerPixel` in size,
// its centre at the object's position, facing +z.
gw::SceneObject* MakeWorldCanvas(gw::SceneObject& parent, const std::string& name, glm::vec2 pixels,
                                 float metresPerPixel, glm::vec3 position = glm::vec3(0.0f),
                                 glm::vec3 euler = glm::vec3(0.0f));
// The euler angles (degrees) that turn an object at `eye` to face `target` with its +z,
// in the space of its parent.
glm::vec3 LookEuler(glm::vec3 eye, glm::vec3 target);

// A mesh part's style: its colour, and where it sits in the mesh (position, euler degrees,
// scale).
gw::PartStyle PartAt(glm::vec4 color, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f),
                     glm::vec3 scale = glm::vec3(1.0f));

gw::Material PlainMaterial(const std::string& name, glm::vec4 color = glm::vec4(1.0f));

// Contact shadows: soft dark patches on the ground that make what stands there stand on it.
// A patch is a flat disc, darkest in its middle and fading out at its rim through its
// vertices' alpha, drawn blended with the plain mesh program (no texture, no program of its
// own). `halfSize` is its half width along x and z; it lies a hair over y = 0 of its space.
void AddShadowPatch(gw::MeshBuilder& b, glm::vec3 centre, glm::vec2 halfSize,
                    float yawDegrees = 0.0f);
// White, blended by its alpha over what is behind, drawn after the opaque scene.
gw::Material BlendedMaterial(const char* name, float alpha);
gw::Material ShadowMaterial();
// A patch of its own under an object, in the object's space: it shows, moves and grows
// with the object (a building shown on an upgrade, a plant growing).
gw::MeshRenderer* MakeShadow(gw::SceneObject& parent, glm::vec2 halfSize,
                             glm::vec3 centre = glm::vec3(0.0f));

}  // namespace scenekit
