// Procedural low-poly meshes, built on the CPU (headless too): primitive parts and a
// builder that merges parts into one mesh with one sub-mesh per material slot.
//
//   MeshBuilder body;
//   body.Add(0, shapes::Capsule(0.35f, 1.2f, {.color = skin}));
//   body.Add(1, shapes::Box({0.8f, 0.5f, 0.5f},
//                           {.color = shirt, .transform = Pose({0, 0.9f, 0})}));
//   renderer->mesh = body.BuildShared();  // sub-mesh 0: the skin slot, 1: the clothes slot
//
// Every part is centred on its origin with Y up unless its comment says otherwise; its
// style moves it into place. Parts are flat-shaded by default (one normal per facet),
// which is the game's look; Shading::Smooth keeps shared normals on curved surfaces.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace gw {

enum class Shading { Flat, Smooth };

// Where a part sits in its mesh, and the colour its vertices carry.
struct PartStyle {
    glm::vec4 color{1.0f};
    glm::mat4 transform{1.0f};
    Shading shading = Shading::Flat;
};

// A placement: translate * rotate (euler degrees, the same order as SceneObject) * scale.
glm::mat4 Pose(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f),
               glm::vec3 scale = glm::vec3(1.0f));

// Axis-aligned bounds of a mesh's vertices (all zero for an empty mesh).
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    // Corner i of 0..7: bit 0 picks max.x, bit 1 max.y, bit 2 max.z.
    glm::vec3 Corner(int i) const {
        return {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    }
};
Bounds MeshBounds(const Mesh& mesh);

// Primitive parts. Each returns a mesh with a single sub-mesh.
namespace shapes {

Mesh Box(glm::vec3 size, const PartStyle& style = {});
// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side),
// `segments` facets per quarter circle.
Mesh RoundedBox(glm::vec3 size, float radius, const PartStyle& style = {}, int segments = 2);
Mesh Sphere(float radius, const PartStyle& style = {}, int segments = 12, int rings = 8);
// Height is the whole length along Y, caps included (at least 2 * radius).
Mesh Capsule(float radius, float height, const PartStyle& style = {}, int segments = 12,
             int capRings = 3);
// Along Y with both caps.
Mesh Cylinder(float radius, float height, const PartStyle& style = {}, int segments = 12);
// A cylinder whose top is narrower or wider than its bottom (a lamp shade, a bucket).
Mesh TaperedCylinder(float bottomRadius, float topRadius, float height, const PartStyle& style = {},
                     int segments = 12);
// Base circle at y = -height/2, tip at y = +height/2.
Mesh Cone(float radius, float height, const PartStyle& style = {}, int segments = 12);
// A ring lying in the XZ plane around the Y axis.
Mesh Torus(float ringRadius, float tubeRadius, const PartStyle& style = {}, int segments = 16,
           int sides = 8);
// Lies in the XZ plane, facing +Y; `width` along X, `depth` along Z.
Mesh Plane(float width, float depth, const PartStyle& style = {});
// A flat prism: `outline` is a simple polygon in the XY plane (either winding, concave is
// fine), pushed `depth` along Z (from -depth/2 to +depth/2), with both caps.
Mesh Extrude(const std::vector<glm::vec2>& outline, float depth, const PartStyle& style = {});

}  // namespace shapes

// Triangulates a simple polygon (ear clipping); indices into `outline`, counter-clockwise.
// Returns nothing for fewer than three points or a polygon with no area.
std::vector<uint32_t> TriangulateOutline(const std::vector<glm::vec2>& outline);

// Merges parts into one mesh; sub-mesh i collects everything added to slot i.
class MeshBuilder {
public:
    // Adds every triangle of `part` (whatever its own sub-meshes) to `slot`, moved by `transform`.
    MeshBuilder& Add(size_t slot, const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));
    // Adds a mesh keeping its sub-meshes: its sub-mesh i goes to slot firstSlot + i.
    MeshBuilder& Merge(const Mesh& mesh, size_t firstSlot = 0,
                       const glm::mat4& transform = glm::mat4(1.0f));
    // Makes sure the mesh has at least `count` sub-meshes (empty ones draw nothing).
    MeshBuilder& ReserveSlots(size_t count);

    size_t SlotCount() const { return mesh_.submeshes.size(); }
    size_t VertexCount() const { return mesh_.vertices.size(); }
    const Mesh& Peek() const { return mesh_; }

    Mesh Build() const { return mesh_; }
    MeshRef BuildShared() const { return std::make_shared<Mesh>(mesh_); }

private:
    void AppendTriangles(size_t slot, const Mesh& part, const std::vector<uint32_t>& indices,
                         const glm::mat4& transform);
    Mesh mesh_;
};

}  // namespace gw
