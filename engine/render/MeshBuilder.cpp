/*
 * Builds meshes from primitive shapes and merges them into one. A shape lays out vertices and
 * triangles around its own origin, round ones by revolving a profile, and hands them to Finish,
 * which applies the style's transform, colour and shading. The builder then copies finished parts
 * into its own mesh, renumbering their vertices and moving them by a second transform. Triangles
 * run counter-clockwise as seen from outside: flat normals are computed from that order, so a new
 * shape must keep it, and both steps swap two corners when a transform mirrors.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/PaintedSprite.h"

namespace gw {
namespace {

// Compared with the squared cross product, not the area itself: legs of 0.01 at a right angle give
// 1e-8 and are kept.
constexpr float kDegenerateArea = 1e-12f;

struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // in the (radius, y) plane
};

// White is a stand-by colour; Finish overwrites it with the style's. The returned index is what
// the triangles refer to.
uint32_t AddVertex(Mesh& m, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    m.vertices.push_back(Vertex{position, normal, uv, glm::vec4(1.0f)});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Needs sub-mesh 0 to exist, which EmptyPart sees to.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    m.submeshes[0].insert(m.submeshes[0].end(), {a, b, c});
}

// Corners counter-clockwise as seen from the front.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

Mesh EmptyPart() {
    Mesh m;
    m.submeshes.resize(1);
    return m;
}

// The squared length of the cross product, four times the squared area; enough for a threshold,
// without a square root.
float TriangleArea2(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    return glm::dot(n, n);
}

// Moves the part into place, colours it and gives it its shading. Degenerate triangles
// (the poles of a sphere, the tip of a cone) are dropped; a mirroring transform keeps
// the faces turned outwards.
Mesh Finish(Mesh m, const PartStyle& style) {
    // The inverse transpose keeps normals perpendicular under uneven scale. With x doubled, the
    // slope (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0) becomes (0.5, 1, 0): their dot
    // product is still 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(style.transform)));
    const bool mirrored = glm::determinant(glm::mat3(style.transform)) < 0.0f;
    for (Vertex& v : m.vertices) {
        v.position = glm::vec3(style.transform * glm::vec4(v.position, 1.0f));
        glm::vec3 n = normalMatrix * v.normal;
        float len = glm::length(n);
        // A normal of no length cannot be normalized, so it becomes straight up.
        v.normal = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
        v.color = style.color;
    }
    Mesh out = EmptyPart();
    const std::vector<uint32_t>& tris = m.submeshes[0];
    // Smooth parts keep the vertex list whole so the old indices stay valid, even if dropped
    // triangles leave some vertices unused.
    if (style.shading == Shading::Smooth)
        out.vertices = m.vertices;
    else
        out.vertices.reserve(tris.size());  // flat: three corners of its own per triangle
    out.submeshes[0].reserve(tris.size());
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
        // Must come before the facet normal is computed, or a mirrored part would get normals
        // pointing inwards.
        if (mirrored) std::swap(b, c);
        const Vertex &va = m.vertices[a], &vb = m.vertices[b], &vc = m.vertices[c];
        // Measured after the transform, so a part scaled down far enough loses triangles too. It
        // also keeps zero-length vectors out of the normalize below.
        if (TriangleArea2(va.position, vb.position, vc.position) < kDegenerateArea) continue;
        if (style.shading == Shading::Smooth) {
            AddTriangle(out, a, b, c);
            continue;
        }
        // Flat shading takes its normal from the corner order and ignores the one the shape
        // supplied.
        glm::vec3 facet =
            glm::normalize(glm::cross(vb.position - va.position, vc.position - va.position));
        uint32_t base = static_cast<uint32_t>(out.vertices.size());
        for (const Vertex* v : {&va, &vb, &vc})
            out.vertices.push_back(Vertex{v->position, facet, v->uv, v->color});
        AddTriangle(out, base, base + 1, base + 2);
    }
    return out;
}

// Revolves a profile (bottom to top, outside on the +radius side) around the Y axis.
void Revolve(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    // Existing vertices are kept and indices start after them. The profile needs at least two
    // points, since v is divided by their number less one.
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    const uint32_t rowLength = static_cast<uint32_t>(segments + 1);  // the seam is doubled for UVs
    for (size_t j = 0; j < profile.size(); ++j) {
        const ProfilePoint& p = profile[j];
        for (int i = 0; i <= segments; ++i) {
            // Angle 0 points along +Z and grows towards +X, which is to the right for someone
            // looking at the front from outside.
            float angle =
                glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            float s = std::sin(angle), c = std::cos(angle);
            AddVertex(m, {p.radius * s, p.y, p.radius * c},
                      {p.normal.x * s, p.normal.y, p.normal.x * c},
                      {static_cast<float>(i) / static_cast<float>(segments),
                       static_cast<float>(j) / static_cast<float>(profile.size() - 1)});
        }
    }
    for (uint32_t j = 0; j + 1 < profile.size(); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
            // With 12 segments a row holds 13 vertices, so j = 1, i = 2 from first = 0 gives a =
            // 15 and b = 28: the quad is 15, 16, 29, 28, counter-clockwise from outside because
            // the profile climbs.
            uint32_t a = first + j * rowLength + i;
            uint32_t b = first + (j + 1) * rowLength + i;
            AddQuad(m, a, a + 1, b + 1, b);
        }
    }
}

// A flat disc at height y facing up or down.
void Cap(Mesh& m, float radius, float y, bool facingUp, int segments) {
    // The disc has vertices of its own instead of sharing the side's rim, so the edge stays sharp
    // under smooth shading.
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    uint32_t center = AddVertex(m, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    uint32_t ring = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        float s = std::sin(angle), c = std::cos(angle);
        AddVertex(m, {radius * s, y, radius * c}, normal, {0.5f + 0.5f * s, 0.5f + 0.5f * c});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        // Going from +Z to +X around the centre is counter-clockwise from above; the lower cap is
        // seen from below and needs the reverse.
        if (facingUp)
            AddTriangle(m, center, ring + i, ring + i + 1);
        else
            AddTriangle(m, center, ring + i + 1, ring + i);
    }
}

// The quarter-circle arc of a profile, from angle `from` to `to` (radians, 0 = outwards).
void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centerY, float from,
               float to, int steps, bool skipFirst) {
    // Both ends are included: -90 to 0 degrees in 3 steps gives -90, -60, -30 and 0. Skipping the
    // first avoids a doubled point where one arc continues another. `steps` must be at least 1.
    for (int k = skipFirst ? 1 : 0; k <= steps; ++k) {
        float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        profile.push_back(
            {radius * std::cos(a), centerY + radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
}

// The six faces of a box: normal, then the face's right and up axes (right x up = normal).
struct BoxFace {
    glm::vec3 normal, right, up;
};
constexpr BoxFace kBoxFaces[] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

// For a unit axis this picks the matching half size, whatever the axis's sign: (0, 0, -1) with
// half (1, 2, 3) gives 3.
float Along(glm::vec3 axis, glm::vec3 half) {
    return glm::dot(glm::abs(axis), half);
}

// Grid coordinates across one face axis of a rounded box: flat in the middle, then
// `segments` steps over each rounded edge, spaced so that the facets span equal angles.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
    // Runs from -half to +half, each face covering 45 degrees of an edge and its neighbour the
    // rest. A sideways offset of radius * tan(angle) is seen from the edge's centre line at
    // exactly that angle. Half 1, radius 0.25 and 2 segments give -1, -0.854, -0.75, 0.75, 0.854,
    // 1.
    std::vector<float> coords;
    const float inner = half - radius;
    for (int k = segments; k >= 1; --k)
        coords.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * k / segments));
    coords.push_back(-inner);
    coords.push_back(inner);
    for (int k = 1; k <= segments; ++k)
        coords.push_back(inner + radius * std::tan(glm::quarter_pi<float>() * k / segments));
    return coords;
}

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The
// square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0, halved to 1.
float SignedArea(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const glm::vec2 &a = outline[i], &b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Positive when the path a, b, c turns left, negative when it turns right, zero when it is
// straight.
float Cross2(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so an outline point
// touching a candidate ear blocks it.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

}  // namespace

// Read right to left: scale acts first, along the part's own axes, then rotation, then
// translation, so the position is not scaled or turned.
glm::mat4 Pose(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position) *
                  glm::mat4_cast(glm::quat(glm::radians(eulerDegrees)));
    return glm::scale(m, scale);
}

Bounds MeshBounds(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starts inside out so that the first vertex sets both corners. lowest() is needed because a
    // float's min() is a tiny positive number, which would be wrong for all-negative coordinates.
    Bounds b{glm::vec3(std::numeric_limits<float>::max()),
             glm::vec3(std::numeric_limits<float>::lowest())};
    for (const Vertex& v : mesh.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

// Cuts off one convex corner at a time until a triangle is left, so n points give n - 2 triangles.
std::vector<uint32_t> TriangulateOutline(const std::vector<glm::vec2>& outline) {
    std::vector<uint32_t> result;
    const float area = SignedArea(outline);
    if (outline.size() < 3 || std::abs(area) < 1e-9f) return result;
    std::vector<uint32_t> ring(outline.size());
    // A clockwise outline is walked backwards (four points: 3, 2, 1, 0), so that a convex corner
    // always has a positive cross product. The entries remain indices into the caller's outline.
    for (uint32_t i = 0; i < ring.size(); ++i)
        ring[i] = area > 0.0f ? i : static_cast<uint32_t>(ring.size() - 1 - i);
    while (ring.size() > 3) {
        const size_t n = ring.size();
        // n stands for "none found yet" and also ends the search at the first ear.
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            glm::vec2 a = outline[ring[(i + n - 1) % n]], b = outline[ring[i]],
                      c = outline[ring[(i + 1) % n]];
            if (Cross2(a, b, c) <= 0.0f) continue;  // a reflex or straight corner
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                // The ear's own corners lie on its edges and would count as inside.
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                empty = !InsideTriangle(outline[ring[k]], a, b, c);
            }
            if (empty) ear = i;
        }
        // A self-touching outline may have no clean ear left: cut any corner rather than stall.
        if (ear == n) ear = 0;
        // Previous, corner, next keeps the triangle counter-clockwise; it has to be read before
        // the corner is erased.
        result.insert(result.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    result.insert(result.end(), {ring[0], ring[1], ring[2]});
    return result;
}

namespace shapes {

Mesh Box(glm::vec3 size, const PartStyle& style) {
    Mesh m = EmptyPart();
    const glm::vec3 half = size * 0.5f;
    // Each face gets four vertices of its own, 24 in all, so that it has a single normal and the
    // full 0..1 UV range.
    for (const BoxFace& f : kBoxFaces) {
        glm::vec3 center = f.normal * Along(f.normal, half);
        glm::vec3 r = f.right * Along(f.right, half), u = f.up * Along(f.up, half);
        uint32_t a = AddVertex(m, center - r - u, f.normal, {0, 0});
        uint32_t b = AddVertex(m, center + r - u, f.normal, {1, 0});
        uint32_t c = AddVertex(m, center + r + u, f.normal, {1, 1});
        uint32_t d = AddVertex(m, center - r + u, f.normal, {0, 1});
        AddQuad(m, a, b, c, d);
    }
    return Finish(std::move(m), style);
}

Mesh RoundedBox(glm::vec3 size, float radius, const PartStyle& style, int segments) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    // A box of 2 x 1 x 0.5 allows at most 0.25; beyond that the inner box would turn inside out.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    // Without rounding, the point and its core below would coincide and leave no direction to
    // normalize.
    if (radius <= 0.0f) return Box(size, style);
    Mesh m = EmptyPart();
    const glm::vec3 inner = half - glm::vec3(radius);
    for (const BoxFace& f : kBoxFaces) {
        const float hr = Along(f.right, half), hu = Along(f.up, half);
        const std::vector<float> across = RoundedAxis(hr, radius, segments);
        const std::vector<float> upward = RoundedAxis(hu, radius, segments);
        const uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (float y : upward) {
            for (float x : across) {
                // A point on the plain box, pulled onto the rounded one.
                glm::vec3 p = f.normal * Along(f.normal, half) + f.right * x + f.up * y;
                // The nearest point of the inner box; the surface lies `radius` away from it. With
                // half 1 and radius 0.25, (1, 0.854, 0) has core (0.75, 0.75, 0) and a direction
                // 22.5 degrees off the face, and lands at about (0.981, 0.846, 0). In the flat
                // middle the point comes back unchanged.
                glm::vec3 core = glm::clamp(p, -inner, inner);
                glm::vec3 n = glm::normalize(p - core);
                AddVertex(m, core + n * radius, n, {(x + hr) / (2 * hr), (y + hu) / (2 * hu)});
            }
        }
        const uint32_t row = static_cast<uint32_t>(across.size());
        for (uint32_t j = 0; j + 1 < upward.size(); ++j) {
            for (uint32_t i = 0; i + 1 < row; ++i) {
                uint32_t a = first + j * row + i;
                AddQuad(m, a, a + 1, a + row + 1, a + row);
            }
        }
    }
    return Finish(std::move(m), style);
}

// Revolves a half circle from the bottom pole to the top. Fewer than 2 rings or 3 segments would
// enclose no volume, so lower counts are raised.
Mesh Sphere(float radius, const PartStyle& style, int segments, int rings) {
    Mesh m = EmptyPart();
    std::vector<ProfilePoint> profile;
    AppendArc(profile, radius, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(),
              std::max(rings, 2), false);
    Revolve(m, profile, std::max(segments, 3));
    return Finish(std::move(m), style);
}

Mesh Capsule(float radius, float height, const PartStyle& style, int segments, int capRings) {
    Mesh m = EmptyPart();
    // Half the straight part: radius 0.35 and height 1.2 give 0.25, so the arcs are centred at y =
    // -0.25 and 0.25. A height below twice the radius gives a plain sphere.
    const float body = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    capRings = std::max(capRings, 1);
    std::vector<ProfilePoint> profile;
    AppendArc(profile, radius, -body, -glm::half_pi<float>(), 0.0f, capRings, false);
    // With a straight part, both arcs keep their equator point and the band between them is the
    // side. Without one the two points coincide, so one is skipped.
    AppendArc(profile, radius, body, 0.0f, glm::half_pi<float>(), capRings, body <= 0.0f);
    Revolve(m, profile, std::max(segments, 3));
    return Finish(std::move(m), style);
}

Mesh TaperedCylinder(float bottomRadius, float topRadius, float height, const PartStyle& style,
                     int segments) {
    Mesh m = EmptyPart();
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Perpendicular to the side line (top - bottom, height) in the (radius, y) plane. Equal radii
    // give (1, 0), straight out; bottom 1, top 0 and height 1 tilt it up by 45 degrees.
    const glm::vec2 side = glm::normalize(glm::vec2(height, bottomRadius - topRadius));
    Revolve(m, {{bottomRadius, -h, side}, {topRadius, h, side}}, segments);
    // An end that narrows to a point has no disc to close.
    if (bottomRadius > 0.0f) Cap(m, bottomRadius, -h, false, segments);
    if (topRadius > 0.0f) Cap(m, topRadius, h, true, segments);
    return Finish(std::move(m), style);
}

Mesh Cylinder(float radius, float height, const PartStyle& style, int segments) {
    return TaperedCylinder(radius, radius, height, style, segments);
}

// With a top radius of 0, one triangle of each side quad collapses at the tip and Finish drops it.
Mesh Cone(float radius, float height, const PartStyle& style, int segments) {
    return TaperedCylinder(radius, 0.0f, height, style, segments);
}

Mesh Torus(float ringRadius, float tubeRadius, const PartStyle& style, int segments, int sides) {
    Mesh m = EmptyPart();
    sides = std::max(sides, 3);
    std::vector<ProfilePoint> profile;
    // The circle's first point is repeated at k = sides, which closes the tube while v runs on to
    // 1.
    for (int k = 0; k <= sides; ++k) {
        // Starts on the inside bottom so the seam hides under the ring.
        float a = -glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(k) / sides;
        profile.push_back({ringRadius + tubeRadius * std::cos(a),
                           tubeRadius * std::sin(a),
                           {std::cos(a), std::sin(a)}});
    }
    Revolve(m, profile, std::max(segments, 3));
    return Finish(std::move(m), style);
}

Mesh Plane(float width, float depth, const PartStyle& style) {
    Mesh m = EmptyPart();
    const glm::vec3 n(0, 1, 0);
    const float w = width * 0.5f, d = depth * 0.5f;
    // Starting at the +Z edge makes the corners counter-clockwise from above; there are no
    // triangles for the underside.
    uint32_t a = AddVertex(m, {-w, 0, d}, n, {0, 0});
    uint32_t b = AddVertex(m, {w, 0, d}, n, {1, 0});
    uint32_t c = AddVertex(m, {w, 0, -d}, n, {1, 1});
    uint32_t e = AddVertex(m, {-w, 0, -d}, n, {0, 1});
    AddQuad(m, a, b, c, e);
    return Finish(std::move(m), style);
}

Mesh Extrude(const std::vector<glm::vec2>& outline, float depth, const PartStyle& style) {
    Mesh m = EmptyPart();
    std::vector<glm::vec2> ring = outline;
    // The cap order and the outward side normals both rely on a counter-clockwise ring.
    if (SignedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    const std::vector<uint32_t> capTris = TriangulateOutline(ring);  // indices into `ring`
    // An outline that cannot be triangulated yields a part with its one sub-mesh and no vertices.
    if (capTris.empty()) return m;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (glm::vec2 p : ring) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
    const float h = depth * 0.5f;

    for (float z : {h, -h}) {
        const glm::vec3 n(0, 0, z > 0 ? 1.0f : -1.0f);
        const uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (glm::vec2 p : ring) AddVertex(m, {p.x, p.y, z}, n, (p - lo) / span);
        // Both caps share one triangulation; the back one swaps two corners because it is seen
        // from behind.
        for (size_t t = 0; t + 2 < capTris.size(); t += 3) {
            if (z > 0)
                AddTriangle(m, first + capTris[t], first + capTris[t + 1], first + capTris[t + 2]);
            else
                AddTriangle(m, first + capTris[t], first + capTris[t + 2], first + capTris[t + 1]);
        }
    }
    // Needed beforehand, so that u can run from 0 to 1 around the whole outline: on a unit square
    // the second edge covers 0.25 to 0.5.
    float perimeter = 0.0f;
    for (size_t i = 0; i < ring.size(); ++i)
        perimeter += glm::length(ring[(i + 1) % ring.size()] - ring[i]);
    float walked = 0.0f;
    for (size_t i = 0; i < ring.size(); ++i) {
        glm::vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        glm::vec2 e = b - a;
        float len = glm::length(e);
        // A repeated point makes an edge with no direction, and its normal would divide by zero.
        if (len <= 0.0f) continue;
        // The right-hand side of an edge is outside on a counter-clockwise ring: a bottom edge
        // along +X gets (0, -1).
        const glm::vec3 n(e.y / len, -e.x / len, 0.0f);
        float u0 = walked / perimeter, u1 = (walked + len) / perimeter;
        walked += len;
        uint32_t p0 = AddVertex(m, {a.x, a.y, -h}, n, {u0, 0});
        uint32_t p1 = AddVertex(m, {b.x, b.y, -h}, n, {u1, 0});
        uint32_t p2 = AddVertex(m, {b.x, b.y, h}, n, {u1, 1});
        uint32_t p3 = AddVertex(m, {a.x, a.y, h}, n, {u0, 1});
        AddQuad(m, p0, p1, p2, p3);
    }
    // Sides stay faceted even when smooth: an outline's corners are meant to be seen.
    return Finish(std::move(m), style);
}

}  // namespace shapes

// Only ever grows the list; a smaller count leaves existing slots alone.
MeshBuilder& MeshBuilder::ReserveSlots(size_t count) {
    if (mesh_.submeshes.size() < count) mesh_.submeshes.resize(count);
    return *this;
}

void MeshBuilder::AppendTriangles(size_t slot, const Mesh& part,
                                  const std::vector<uint32_t>& indices,
                                  const glm::mat4& transform) {
    // Has to come before the reference to the slot's index list is taken, since resizing can move
    // the lists.
    ReserveSlots(slot + 1);
    // A run that draws nothing keeps a mesh's slots, which materials are matched to, and
    // not its triangles: the scene is the same to everything that reads it.
    if (NothingDraws()) return;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    // Only the vertices this index list uses are copied, each once.
    std::vector<uint32_t> remap(part.vertices.size(), std::numeric_limits<uint32_t>::max());
    std::vector<uint32_t>& out = mesh_.submeshes[slot];
    out.reserve(out.size() + indices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint32_t tri[3] = {indices[t], indices[t + 1], indices[t + 2]};
        // A triangle with an index past the part's vertices is dropped whole, before that index is
        // used for a lookup.
        if (std::max({tri[0], tri[1], tri[2]}) >= part.vertices.size()) continue;
        if (mirrored) std::swap(tri[1], tri[2]);
        for (uint32_t index : tri) {
            // The largest index value marks a vertex not copied yet. With 100 vertices already in
            // the mesh, triangles 5, 7, 9 and 5, 9, 11 become 100, 101, 102 and 100, 102, 103.
            if (remap[index] == std::numeric_limits<uint32_t>::max()) {
                Vertex v = part.vertices[index];
                v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
                glm::vec3 n = normalMatrix * v.normal;
                // A normal the transform reduces to nothing stays as it was.
                if (glm::dot(n, n) > 0.0f) v.normal = glm::normalize(n);
                remap[index] = static_cast<uint32_t>(mesh_.vertices.size());
                mesh_.vertices.push_back(v);
            }
            out.push_back(remap[index]);
        }
    }
    mesh_.version++;
}

MeshBuilder& MeshBuilder::Add(size_t slot, const Mesh& part, const glm::mat4& transform) {
    for (const std::vector<uint32_t>& sub : part.submeshes)
        AppendTriangles(slot, part, sub, transform);
    // Covers a part without sub-meshes, for which the loop reserves nothing.
    ReserveSlots(slot + 1);
    return *this;
}

// Empty sub-meshes claim their slot too, so the numbering holds: three sub-meshes from firstSlot 2
// take slots 2, 3 and 4.
MeshBuilder& MeshBuilder::Merge(const Mesh& mesh, size_t firstSlot, const glm::mat4& transform) {
    for (size_t i = 0; i < mesh.submeshes.size(); ++i)
        AppendTriangles(firstSlot + i, mesh, mesh.submeshes[i], transform);
    return *this;
}

}  // namespace gw
