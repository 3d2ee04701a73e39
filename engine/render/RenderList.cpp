#include "engine/render/RenderList.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace gw {
namespace {

// A number the enum does not name, such as 11 or -1, becomes the fallback instead of an invalid
// factor.
BlendFactor ToFactor(int value, BlendFactor fallback) {
    return value >= 0 && value <= 10 ? static_cast<BlendFactor>(value) : fallback;
}

// Searches depth first, an object before its own children, and starts below `at`, whose own
// components are not looked at.
Camera* FirstCamera(SceneObject& at, bool taggedOnly) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        SceneObject& child = *at.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (!taggedOnly || child.Tag() == "MainCamera")
            if (Camera* c = child.Get<Camera>(); c && c->Enabled()) return c;
        // Goes down even when the child has the wrong tag, so a tagged camera under an untagged
        // parent is found.
        if (Camera* c = FirstCamera(child, taggedOnly)) return c;
    }
    return nullptr;
}

}  // namespace

// Draw items hold this material by address, so it is a static that outlives the lists.
const Material& DefaultMaterial() {
    static const Material white("Default", glm::vec4(1.0f));
    return white;
}

PipelineState ResolvePipeline(const Material& m) {
    // Made once: the frame must not build key strings on the heap.
    static const std::string kSrc = "_SrcBlend", kDst = "_DstBlend", kZWrite = "_ZWrite",
                             kCutoff = "_Cutoff", kAlphaTest = "_ALPHATEST_ON",
                             kPremultiply = "_ALPHAPREMULTIPLY_ON", kAlphaBlend = "_ALPHABLEND_ON";
    PipelineState s;
    s.src = ToFactor(m.GetInt(kSrc, 1), BlendFactor::One);
    s.dst = ToFactor(m.GetInt(kDst, 0), BlendFactor::Zero);
    s.depthWrite = m.GetInt(kZWrite, 1) != 0;
    s.cutoff = m.GetFloat(kCutoff, 0.5f);
    // The first enabled keyword wins: a material with both the test and the blend keyword is a
    // cutout. With none of them the mode stays opaque.
    if (m.IsKeywordEnabled(kAlphaTest))
        s.alpha = AlphaMode::Cutout;
    else if (m.IsKeywordEnabled(kPremultiply))
        s.alpha = AlphaMode::Premultiply;
    else if (m.IsKeywordEnabled(kAlphaBlend))
        s.alpha = AlphaMode::Blend;
    s.queue = m.RenderQueue();
    return s;
}

Camera* FindMainCamera(Scene& scene) {
    if (Camera* tagged = FirstCamera(scene.Root(), true)) return tagged;
    return FirstCamera(scene.Root(), false);
}

CameraView MakeCameraView(const Camera& camera, float aspect) {
    return MakeCameraView(camera, aspect, camera.fieldOfView);
}

CameraView MakeCameraView(const Camera& camera, float aspect, float fieldOfView) {
    const SceneObject& o = camera.Object();
    glm::mat4 world = o.WorldMatrix();
    // The camera looks along its +z, as every object faces its Forward().
    glm::vec3 eye(world[3]);
    // The matrix columns carry the object's scale; normalising leaves only the direction.
    glm::vec3 forward = glm::normalize(glm::vec3(world[2]));
    glm::vec3 up = glm::normalize(glm::vec3(world[1]));
    return MakeLookAtView(eye, eye + forward, up, fieldOfView, aspect, camera.nearPlane,
                          camera.farPlane);
}

bool CanvasPoint(const Camera& camera, glm::vec3 world, glm::vec2& out) {
    const float aspect = kReferenceCanvas.x / kReferenceCanvas.y;
    const glm::vec4 clip = MakeCameraView(camera, aspect).ViewProjection() * glm::vec4(world, 1.0f);
    // Here w is the distance along the camera's view. At zero the division below would fail, and
    // behind the camera it would mirror the point into the picture.
    if (clip.w <= 0.0f) return false;
    // Dividing by w gives -1 to 1 across the canvas, so on one 1000 wide an x of 0.5 lands 250
    // pixels right of the centre.
    out = glm::vec2(clip) / clip.w * 0.5f * kReferenceCanvas;
    return true;
}

CameraView MakeLookAtView(glm::vec3 eye, glm::vec3 target, glm::vec3 up, float fieldOfView,
                          float aspect, float nearPlane, float farPlane) {
    CameraView v;
    v.position = eye;
    // Left-handed, like the scenes are laid out: x right, y up, z into the screen.
    v.view = glm::lookAtLH(eye, target, up);
    // This projection puts depth between -w and w, the range OutOfView tests.
    v.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    return v;
}

namespace {

// The rows (normalised y, low to high) over which a convex polygon on screen, its corners
// in order, holds the picture's whole width; low > high when there are none.
ScreenBand WidthBand(const glm::vec2* corners, size_t count) {
    // Where the picture's left and right edges cross the polygon.
    float low[2] = {1e9f, 1e9f}, high[2] = {-1e9f, -1e9f};
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % count];
        for (int edge = 0; edge < 2; ++edge) {
            const float x = edge == 0 ? -1.0f : 1.0f;
            if ((a.x - x) * (b.x - x) > 0.0f || a.x == b.x) continue;
            const float y = a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
            low[edge] = std::min(low[edge], y);
            high[edge] = std::max(high[edge], y);
        }
    }
    // A convex polygon holding the four corners of a rectangle holds all of it.
    return {std::max(low[0], low[1]), std::min(high[0], high[1])};
}

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

float GroundCoversBelow(const GroundQuad& quad, const glm::mat4& viewProjection) {
    // The quad in clip space, cut to what lies between the near and the far plane
    // (beyond either, the ground is not drawn).
    std::array<glm::vec4, 8> polygon{}, cut{};
    size_t count = 0;
    for (const glm::vec3& corner : quad)
        polygon[count++] = viewProjection * glm::vec4(corner, 1.0f);
    for (const float side : {1.0f, -1.0f}) {
        // Inside: z >= -w (near) or z <= w (far), as side * z + w >= 0.
        const auto inside = [side](const glm::vec4& p) { return side * p.z + p.w; };
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            const glm::vec4 &a = polygon[i], &b = polygon[(i + 1) % count];
            const float da = inside(a), db = inside(b);
            if (da >= 0.0f) cut[kept++] = a;
            if ((da >= 0.0f) != (db >= 0.0f)) cut[kept++] = a + (b - a) * (da / (da - db));
        }
        polygon = cut;
        count = kept;
    }
    if (count < 3) return -1.0f;
    std::array<glm::vec2, 8> onScreen{};
    for (size_t i = 0; i < count; ++i) onScreen[i] = glm::vec2(polygon[i]) / polygon[i].w;
    const ScreenBand band = WidthBand(onScreen.data(), count);
    if (band.low > -1.0f || band.high < band.low) return -1.0f;
    return std::clamp(band.high, -1.0f, 1.0f);
}

ScreenBand BoxCovers(const OccluderBox& box, const glm::mat4& viewProjection) {
    // Only a box wholly in front of the near plane is looked at: its picture is then the
    // hull of its corners' pictures.
    std::array<glm::vec2, 8> points{};
    for (size_t i = 0; i < box.size(); ++i) {
        const glm::vec4 c = viewProjection * glm::vec4(box[i], 1.0f);
        if (c.w <= 0.0f || c.z < -c.w) return {1.0f, -1.0f};
        points[i] = glm::vec2(c) / c.w;
    }
    // The hull, counter-clockwise (Andrew's monotone chain).
    std::sort(points.begin(), points.end(), [](glm::vec2 a, glm::vec2 b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    std::array<glm::vec2, 16> hull{};
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    if (k < 4) return {1.0f, -1.0f};  // flat on screen
    return WidthBand(hull.data(), k - 1);
}

float BandsCoverBelow(std::vector<ScreenBand>& bands) {
    std::sort(bands.begin(), bands.end(),
              [](const ScreenBand& a, const ScreenBand& b) { return a.low < b.low; });
    float covered = -1.0f;
    for (const ScreenBand& band : bands)
        if (band.low <= band.high && band.low <= covered) covered = std::max(covered, band.high);
    return std::min(covered, 1.0f);
}

const RenderList::CachedBounds& RenderList::BoundsOf(const Mesh& mesh) {
    // A mesh seen for the first time gets a zeroed entry, and version 0 forces the measuring
    // below. A mesh whose own version is 0 is therefore measured at each call.
    CachedBounds& c = bounds_[&mesh];
    if (c.version != mesh.version || c.vertexCount != mesh.vertices.size() || c.version == 0) {
        c = {mesh.version, mesh.vertices.size(), MeshBounds(mesh)};
    }
    return c;
}

// True when every corner of the box lies beyond one and the same side of the view.
bool RenderList::OutOfView(const CachedBounds& b, const glm::mat4& model) const {
    const glm::mat4 toClip = viewProjection_ * model;
    // Counts, for each of the six sides, the corners beyond it. Comparing with w instead of
    // dividing by it keeps the test valid for corners behind the camera.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 c = toClip * glm::vec4(b.box.Corner(corner), 1.0f);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    // Four corners off the left and four off the right give no count of 8, so a box that spans the
    // view is kept.
    return std::find(std::begin(outside), std::end(outside), 8) != std::end(outside);
}

void RenderList::Add(const MeshRenderer& r, const glm::mat4& model, glm::vec3 cameraPosition) {
    const Mesh& mesh = *r.mesh;
    const CachedBounds& bounds = BoundsOf(mesh);
    if (culling_ && OutOfView(bounds, model)) return;
    const glm::vec3 center(model * glm::vec4(bounds.box.Center(), 1.0f));
    const float toCentre = glm::length(center - cameraPosition);
    // Opaque meshes go by their nearest point: a big one that hides much (the booth in a
    // batch of scenery that reaches round the camera) is drawn before what stands behind
    // it, so the depth test throws that away unshaded.
    glm::vec3 low(1e30f), high(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 c(model * glm::vec4(bounds.box.Corner(corner), 1.0f));
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    const float toNearest = glm::distance(glm::clamp(cameraPosition, low, high), cameraPosition);
    for (uint32_t s = 0; s < mesh.submeshes.size(); ++s) {
        if (mesh.submeshes[s].empty()) continue;
        const Material& material = s < r.materials.size() ? r.materials[s] : DefaultMaterial();
        const PipelineState state = ResolvePipeline(material);
        items_.push_back({&r, &mesh, &material, s, model, state,
                          state.Transparent() ? toCentre : toNearest});
    }
}

void RenderList::AddGround(const Ground& g, const Mesh& mesh) {
    const glm::mat4& world = g.Object().WorldMatrix();
    const auto at = [&](float x, float z) {
        return glm::vec3(world * glm::vec4(x, g.height, z, 1.0f));
    };
    float top = -1e9f;
    const Bounds& box = BoundsOf(mesh).box;
    for (int i = 0; i < 8; ++i) top = std::max(top, (world * glm::vec4(box.Corner(i), 1.0f)).y);
    grounds_.push_back({{at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y),
                         at(g.min.x, g.max.y)},
                        top});
}

void RenderList::AddOccluder(SceneObject& object, const Occluder& occluder) {
    // Only what is drawn, and drawn opaque, hides anything.
    const auto* r = object.Get<MeshRenderer>();
    if (!r || !r->Enabled() || !r->visible || !r->mesh) return;
    for (const Material& m : r->materials) {
        const PipelineState s = ResolvePipeline(m);
        if (s.Transparent() || s.alpha != AlphaMode::Opaque) return;
    }
    const glm::mat4& world = object.WorldMatrix();
    for (const Bounds& box : occluder.boxes) {
        OccluderBox& corners = occluders_.emplace_back();
        for (int i = 0; i < 8; ++i) corners[i] = glm::vec3(world * glm::vec4(box.Corner(i), 1.0f));
    }
}

void RenderList::Collect(SceneObject& object, glm::vec3 cameraPosition, StaticBatch* batch,
                         bool isStatic) {
    if (!object.ActiveInHierarchy()) return;
    StaticBatch* own = object.Get<StaticBatch>();
    if (own && own->Enabled()) {
        own->Begin(object.WorldMatrix());
        batch = own;
    } else {
        own = nullptr;
    }
    isStatic = batch && (isStatic || object.Get<Static>() != nullptr);
    if (const Occluder* o = object.Get<Occluder>(); o && o->Enabled()) AddOccluder(object, *o);
    for (size_t c = 0; c < object.ComponentCount(); ++c) {
        auto* r = dynamic_cast<MeshRenderer*>(object.ComponentAt(c));
        if (!r || !r->Enabled() || !r->visible || !r->mesh) continue;
        if (isStatic && batch->Offer(*r, object.WorldMatrix())) continue;
        const size_t first = items_.size();
        Add(*r, object.WorldMatrix(), cameraPosition);
        if (const Ground* g = object.Get<Ground>(); g && g->Enabled() && items_.size() > first) {
            AddGround(*g, *r->mesh);
            for (size_t i = first; i < items_.size(); ++i) items_[i].ground = true;
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Collect(*object.Child(i), cameraPosition, batch, isStatic);
    if (own) {
        own->End();
        for (const auto& part : own->Parts()) Add(*part, object.WorldMatrix(), cameraPosition);
    }
}

void RenderList::Build(SceneObject& root, glm::vec3 cameraPosition,
                       const glm::mat4& viewProjection) {
    culling_ = true;
    viewProjection_ = viewProjection;
    Build(root, cameraPosition);
}

void RenderList::Build(SceneObject& root, glm::vec3 cameraPosition) {
    items_.clear();
    grounds_.clear();
    occluders_.clear();
    Collect(root, cameraPosition, nullptr, false);
    for (size_t i = 0; i < items_.size(); ++i) items_[i].order = static_cast<uint32_t>(i);
    // std::sort with scene order as the last key: as stable as stable_sort, without its
    // temporary buffer on the heap each frame.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool at = a.state.Transparent(), bt = b.state.Transparent();
        if (at != bt) return bt;
        if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
        // Opaque front to back (the depth test saves work); the rest back to front.
        if (a.depth != b.depth) return at ? a.depth > b.depth : a.depth < b.depth;
        return a.order < b.order;
    });
    culling_ = false;
}

}  // namespace gw
