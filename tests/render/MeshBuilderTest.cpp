/*
 * Checks generated meshes by their geometry instead of against stored vertex lists: which way
 * triangles turn, how long normals are, how far the bounds reach and how much area the surface
 * has. A table of convex shapes goes through the winding check in both shadings, while the torus,
 * the plane and the concave outlines are measured by area, since that check needs a convex shape.
 * The last tests join such shapes in a MeshBuilder and follow their indices and slots through
 * adding, merging and mirroring.
 */
#include "engine/render/MeshBuilder.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

namespace gw {
namespace {

struct ShapeCase {
    std::string name;
    // Takes the style as an argument so that one entry can be built in flat and in smooth shading.
    std::function<Mesh(const PartStyle&)> make;
    glm::vec3 size;  // expected extent of the bounds
};

// Shapes added here must be convex, have their faces in a single submesh and enclose the centre of
// their bounds, or ExpectFacesOutwards does not apply to them.
std::vector<ShapeCase> ConvexShapes() {
    return {
        {"box",
         [](const PartStyle& s) {
             // Three different sides, so that swapped axes would show in the size check.
             return shapes::Box({1, 2, 3}, s);
         },
         {1, 2, 3}},
        {"rounded box",
         [](const PartStyle& s) {
             // The rounding stays inside the given size: the bounds are still 2 x 1 x 1 with a
             // radius of 0.3.
             return shapes::RoundedBox({2, 1, 1}, 0.3f, s, 3);
         },
         {2, 1, 1}},
        {"sphere", [](const PartStyle& s) { return shapes::Sphere(0.5f, s); }, {1, 1, 1}},
        {"capsule",
         [](const PartStyle& s) { return shapes::Capsule(0.25f, 2.0f, s); },
         {0.5f, 2, 0.5f}},
        {"cylinder",
         [](const PartStyle& s) { return shapes::Cylinder(1.0f, 0.5f, s, 16); },
         {2, 0.5f, 2}},
        {"cone", [](const PartStyle& s) { return shapes::Cone(0.5f, 1.0f, s, 16); }, {1, 1, 1}},
        {"tapered",
         [](const PartStyle& s) { return shapes::TaperedCylinder(0.5f, 0.25f, 1.0f, s, 8); },
         {1, 1, 1}},
        {"extruded square",
         [](const PartStyle& s) {
             // This outline runs clockwise, so the faces turn outwards only if Extrude copes with
             // that winding.
             return shapes::Extrude({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.5f, s);
         },
         {1, 1, 0.5f}},
    };
}

// Sums the triangles of all submeshes. The length of a cross product has no sign, so winding does
// not affect the result and overlapping triangles count twice.
float Area(const Mesh& m) {
    float area = 0.0f;
    for (const auto& sub : m.submeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            glm::vec3 a = m.vertices[sub[t]].position, b = m.vertices[sub[t + 1]].position,
                      c = m.vertices[sub[t + 2]].position;
            area += 0.5f * glm::length(glm::cross(b - a, c - a));
        }
    return area;
}

// Every facet of a convex shape must face away from its centre, and every vertex normal
// must agree with its facet: a wrong winding shows as a hole once back faces are culled.
void ExpectFacesOutwards(const Mesh& m, const std::string& name) {
    // One submesh is expected, so a mesh merged into several slots cannot be passed here.
    ASSERT_EQ(m.submeshes.size(), 1u) << name;
    const std::vector<uint32_t>& tris = m.submeshes[0];
    ASSERT_FALSE(tris.empty()) << name;
    ASSERT_EQ(tris.size() % 3, 0u) << name;
    const glm::vec3 center = MeshBounds(m).Center();
    for (size_t t = 0; t < tris.size(); t += 3) {
        // Indices are checked before the references below are formed from them.
        for (int k = 0; k < 3; ++k) ASSERT_LT(tris[t + k], m.vertices.size()) << name;
        const Vertex &a = m.vertices[tris[t]], &b = m.vertices[tris[t + 1]],
                     &c = m.vertices[tris[t + 2]];
        glm::vec3 facet = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction, and the dot products below would be zero
        // whatever its winding.
        ASSERT_GT(glm::length(facet), 0.0f) << name << ": degenerate triangle " << t / 3;
        glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        // The line from the centre to the facet must run the same way as the facet's normal. On a
        // unit box at the origin, a +x triangle has its centroid at x = 0.5, so the product is
        // positive; wound the other way it turns negative.
        EXPECT_GT(glm::dot(facet, centroid - center), 0.0f) << name << ": triangle " << t / 3;
        for (const Vertex* v : {&a, &b, &c}) {
            EXPECT_NEAR(glm::length(v->normal), 1.0f, 1e-4f) << name;
            // Greater than zero, not equal to one: smooth normals lean away from their facet
            // towards the neighbours.
            EXPECT_GT(glm::dot(v->normal, facet), 0.0f) << name << ": triangle " << t / 3;
        }
    }
}

TEST(MeshShapes, FaceOutwardsWithTheirSizeInBothShadings) {
    for (const ShapeCase& shape : ConvexShapes()) {
        for (Shading shading : {Shading::Flat, Shading::Smooth}) {
            Mesh m = shape.make({.shading = shading});
            ExpectFacesOutwards(m, shape.name);
            // Round shapes reach their full width only where a corner lies on the axis. The side
            // counts given in the table, 16 and 8, divide by four, so corners can lie on both x
            // and z; with 6 sides one axis would come out short.
            glm::vec3 size = MeshBounds(m).Size();
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(size[axis], shape.size[axis], 1e-4f) << shape.name << " axis " << axis;
        }
    }
}

TEST(MeshShapes, FlatShadingGivesEachFacetItsOwnNormal) {
    Mesh m = shapes::Sphere(1.0f, {}, 8, 4);
    const auto& tris = m.submeshes[0];
    for (size_t t = 0; t < tris.size(); t += 3) {
        // Exact comparison: the three corners must carry the very same normal, not nearly the
        // same.
        EXPECT_EQ(m.vertices[tris[t]].normal, m.vertices[tris[t + 1]].normal);
        EXPECT_EQ(m.vertices[tris[t]].normal, m.vertices[tris[t + 2]].normal);
    }
    // On a unit sphere about the origin the smooth normal is the direction of the vertex itself,
    // so their dot product is 1.
    Mesh smooth = shapes::Sphere(1.0f, {.shading = Shading::Smooth}, 8, 4);
    for (const Vertex& v : smooth.vertices)
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
}

TEST(MeshShapes, StyleMovesScalesAndColoursThePart) {
    const glm::vec4 pink{1.0f, 0.7f, 0.8f, 1.0f};
    // Mirrored on X: the faces must still turn outwards.
    Mesh m = shapes::Box({1, 1, 1},
                         {.color = pink, .transform = Pose({3, 0, 0}, {0, 90, 0}, {-2, 1, 1})});
    Bounds b = MeshBounds(m);
    // The centre lands on x = 3 because the move comes after the turn; moved first, the box would
    // be swung round onto the z axis.
    EXPECT_NEAR(b.Center().x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.Size().z, 2.0f, 1e-5f);  // X scale turned onto Z by the rotation
    // One negative scale factor reverses the winding of every triangle, so the builder has to turn
    // them back.
    ExpectFacesOutwards(m, "mirrored box");
    for (const Vertex& v : m.vertices) EXPECT_EQ(v.color, pink);
}

TEST(MeshShapes, TorusAndPlaneHaveTheirArea) {
    // Facetted surfaces are a little smaller than the true ones.
    const float torusArea = 4.0f * glm::pi<float>() * glm::pi<float>() * 1.0f * 0.25f;
    Mesh torus = shapes::Torus(1.0f, 0.25f, {}, 48, 24);
    EXPECT_NEAR(Area(torus), torusArea, torusArea * 0.02f);
    // The tube's radius is 0.25, so the ring lying flat is 0.5 high.
    EXPECT_NEAR(MeshBounds(torus).Size().y, 0.5f, 1e-3f);
    Mesh plane = shapes::Plane(2.0f, 3.0f);
    EXPECT_NEAR(Area(plane), 6.0f, 1e-5f);
    for (const Vertex& v : plane.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    const auto& t = plane.submeshes[0];
    // The stored normals do not decide culling, the winding does, so that is checked separately.
    glm::vec3 n = glm::cross(plane.vertices[t[1]].position - plane.vertices[t[0]].position,
                             plane.vertices[t[2]].position - plane.vertices[t[0]].position);
    EXPECT_GT(n.y, 0.0f);
}

TEST(Triangulate, ConcaveOutlinesInEitherWindingKeepTheirArea) {
    struct Case {
        std::string name;
        // Points may run either way round; the triangles must come out counter-clockwise in both
        // cases.
        std::vector<glm::vec2> outline;
        float area;
    };
    const std::vector<Case> cases = {
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f},
        {"L shape clockwise", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 3.0f},
        {"arrow", {{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}}, 1.5f},
        {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
        {"too few points", {{0, 0}, {1, 0}}, 0.0f},
        {"no area", {{0, 0}, {1, 1}, {2, 2}}, 0.0f},
    };
    for (const Case& c : cases) {
        // The result indexes the outline's own points. For outlines with too few points or no
        // area, an empty result passes: the loop does not run and the area stays 0.
        std::vector<uint32_t> tris = TriangulateOutline(c.outline);
        ASSERT_EQ(tris.size() % 3, 0u) << c.name;
        float area = 0.0f;
        for (size_t t = 0; t < tris.size(); t += 3) {
            glm::vec2 a = c.outline[tris[t]], b = c.outline[tris[t + 1]],
                      d = c.outline[tris[t + 2]];
            // Positive when a, b, d run counter-clockwise. The sign catches what the sum cannot: a
            // plain fan from the arrow's first corner gives 2 and -0.5, which add up to the right
            // 1.5 with one triangle turned over.
            float signedArea = 0.5f * ((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
            EXPECT_GE(signedArea, 0.0f) << c.name << ": a triangle turned the wrong way";
            area += signedArea;
        }
        EXPECT_NEAR(area, c.area, 1e-5f) << c.name;
    }
    Mesh star = shapes::Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0f);
    EXPECT_NEAR(Area(star), 2 * 3.0f + 8.0f, 1e-4f);  // two caps and a perimeter of 8
}

TEST(MeshBuilder, MergesPartsIntoSlots) {
    MeshBuilder builder;
    Mesh head = shapes::Sphere(0.5f);
    Mesh hat = shapes::Cone(0.4f, 0.5f);
    builder.Add(0, head, Pose({0, 1.5f, 0}));
    // Slot 1 is skipped on purpose. It still counts, as an empty submesh, so that slot numbers and
    // submesh numbers stay the same.
    builder.Add(2, hat, Pose({0, 2.0f, 0}));
    builder.Add(0, shapes::Box({1, 1, 1}));
    ASSERT_EQ(builder.SlotCount(), 3u);
    Mesh m = builder.Build();
    // The box adds 6 faces x 2 triangles x 3 corners = 36 indices, and as many vertices because
    // flat facets do not share them.
    EXPECT_EQ(m.submeshes[0].size(), head.submeshes[0].size() + 36u);
    EXPECT_TRUE(m.submeshes[1].empty());
    EXPECT_EQ(m.submeshes[2].size(), hat.submeshes[0].size());
    EXPECT_EQ(m.vertices.size(), head.vertices.size() + hat.vertices.size() + 36u);
    for (const auto& sub : m.submeshes)
        for (uint32_t i : sub) ASSERT_LT(i, m.vertices.size());
    // The hat is 0.5 high and centred on y = 2, so its tip is at 2.25, above the head's top at 2.
    EXPECT_NEAR(MeshBounds(m).max.y, 2.25f, 1e-5f);

    // A merged mesh keeps its own slots, shifted.
    MeshBuilder outer;
    // Starting at slot 1, the slots 0, 1 and 2 become 1, 2 and 3, which makes four. The pose
    // lowers the tip from 2.25 to 1.25.
    outer.Merge(m, 1, Pose({0, -1, 0}, {}, {1, 1, -1}));
    ASSERT_EQ(outer.SlotCount(), 4u);
    EXPECT_EQ(outer.Peek().submeshes[3].size(), hat.submeshes[0].size());
    EXPECT_NEAR(MeshBounds(outer.Peek()).max.y, 1.25f, 1e-5f);
    // The hat is mirrored on its own, since the check takes a single convex submesh.
    ExpectFacesOutwards(MeshBuilder().Add(0, hat, Pose({}, {}, {1, 1, -1})).Build(),
                        "mirrored hat");
}

TEST(MeshBuilder, SkipsTrianglesWithBrokenIndices) {
    Mesh broken;
    broken.vertices.resize(3);
    broken.vertices[1].position = {1, 0, 0};
    broken.vertices[2].position = {0, 1, 0};
    // Index 7 points past the three vertices, so the second triangle is dropped whole and the
    // first one is kept.
    broken.submeshes = {{0, 1, 2, 0, 1, 7}};
    Mesh m = MeshBuilder().Add(0, broken).Build();
    EXPECT_EQ(m.submeshes[0], (std::vector<uint32_t>{0, 1, 2}));
}

}  // namespace
}  // namespace gw
