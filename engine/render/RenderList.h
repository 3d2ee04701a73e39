// What the renderer draws in 3D, decided on the CPU: the camera, and every visible
// sub-mesh with its material's pipeline state, in drawing order. Headless-usable, so the
// rules (opaque first front to back, the rest back to front with their blending) are
// tested without a GPU.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"  // Bounds

namespace gw {

class Scene;
class SceneObject;
class StaticBatch;

// Blend factors as materials store them.
enum class BlendFactor : int {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// How the fragment's alpha is used, from the material's keywords.
enum class AlphaMode {
    Opaque,       // no keyword: alpha is 1
    Cutout,       // "_ALPHATEST_ON": fragments below "_Cutoff" are dropped, the rest opaque
    Blend,        // "_ALPHABLEND_ON": the colour's alpha goes to blending
    Premultiply,  // "_ALPHAPREMULTIPLY_ON": colour times alpha, then blending
};

struct PipelineState {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::Zero;
    bool depthWrite = true;
    AlphaMode alpha = AlphaMode::Opaque;
    float cutoff = 0.5f;
    int queue = Material::kShaderQueue;

    bool Blends() const { return !(src == BlendFactor::One && dst == BlendFactor::Zero); }
    // Queues from 2500 on are drawn after the opaque ones, back to front.
    bool Transparent() const { return queue >= kTransparentQueue; }
    static constexpr int kTransparentQueue = 2500;
};

// Reads "_SrcBlend", "_DstBlend", "_ZWrite", "_Cutoff", the alpha keywords and the queue;
// a material without them is opaque (src 1, dst 0, zwrite 1).
PipelineState ResolvePipeline(const Material& material);

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    uint32_t submesh = 0;
    glm::mat4 model{1.0f};
    PipelineState state;
    // Distance from the camera to the part's nearest point (opaque) or its centre (the
    // rest, drawn back to front).
    float depth = 0.0f;
    uint32_t order = 0;  // scene order, which breaks ties
    bool ground = false;  // of a Ground's mesh
};

// The camera that shows the scene: the first active "MainCamera"-tagged object with an
// enabled Camera, else the first enabled Camera in scene order, else null.
Camera* FindMainCamera(Scene& scene);

// The camera's matrices for a viewport aspect (width / height). The world is left-handed:
// a camera looks along its +z with its +x to the right of the picture and +y up.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::mat4 ViewProjection() const { return projection * view; }
};
CameraView MakeCameraView(const Camera& camera, float aspect);
// The same with another vertical field of view (a window of another shape than the canvas).
CameraView MakeCameraView(const Camera& camera, float aspect, float fieldOfView);
// Where a world point shows on an overlay canvas as the camera sees it, in reference
// pixels from the canvas's centre (the game is drawn letterboxed to the reference canvas,
// so its shape is the aspect); false when the point lies behind the camera.
bool CanvasPoint(const Camera& camera, glm::vec3 world, glm::vec2& out);
// Looking from `eye` to `target` (portraits).
CameraView MakeLookAtView(glm::vec3 eye, glm::vec3 target, glm::vec3 up, float fieldOfView,
                          float aspect, float nearPlane, float farPlane);

// Marks its object's mesh as a flat, opaque ground, seen from above: the rectangle from
// `min` to `max` (x and z of the object's own axes) at `height` is wholly covered by the
// mesh. Where it fills the bottom of the picture, the sky is not drawn.
class Ground : public Component {
public:
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float height = 0.0f;
};

// Boxes (in the object's own axes) wholly inside its mesh's solid parts, such as a wall or
// a counter: where they hide the whole width of the picture, a ground behind them is
// not drawn.
class Occluder : public Component {
public:
    std::vector<Bounds> boxes;
};

// The rectangle's four corners, in order round it, in world space.
using GroundQuad = std::array<glm::vec3, 4>;
// A ground as a frame sees it: its rectangle, and the height of its mesh's highest point.
struct GroundArea {
    GroundQuad quad;
    float top;
};

// How far up from the bottom of the picture (as normalised y, -1 the bottom row, 1 the top)
// this ground quad covers every pixel across the whole width, seen through this camera
// matrix; -1 when it does not cover the bottom row.
float GroundCoversBelow(const GroundQuad& quad, const glm::mat4& viewProjection);

// The rows of the picture (normalised y, from `low` up to `high`) that something covers
// across the whole width; none when low > high.
struct ScreenBand {
    float low, high;
};

// A solid box's eight corners in world space.
using OccluderBox = std::array<glm::vec3, 8>;
// The rows this box hides across the whole picture, seen through this camera matrix
// (none unless it lies wholly in front of the near plane).
ScreenBand BoxCovers(const OccluderBox& box, const glm::mat4& viewProjection);
// How far up from the bottom of the picture the bands together cover every row (-1: not
// the bottom row). Sorts the bands.
float BandsCoverBelow(std::vector<ScreenBand>& bands);

class RenderList {
public:
    // Collects the visible sub-meshes under `root` (active objects, enabled and visible
    // renderers; static batches for the scenery they merge) and sorts them; reuses its storage, so
    // a steady scene allocates nothing.
    void Build(SceneObject& root, glm::vec3 cameraPosition);
    // The same, leaving out the meshes that lie wholly outside the view of this camera
    // matrix: a software rasteriser pays for every vertex it is handed, seen or not.
    void Build(SceneObject& root, glm::vec3 cameraPosition, const glm::mat4& viewProjection);
    const std::vector<DrawItem>& Items() const { return items_; }
    // The grounds among the drawn meshes (see Ground).
    const std::vector<GroundArea>& Grounds() const { return grounds_; }
    // The solid boxes of the drawn, opaque meshes that have them (see Occluder).
    const std::vector<OccluderBox>& Occluders() const { return occluders_; }

private:
    // Below a StaticBatch, the renderers under a Static mark go to the batch, which is
    // drawn in their stead.
    void Collect(SceneObject& object, glm::vec3 cameraPosition, StaticBatch* batch,
                 bool isStatic);
    void Add(const MeshRenderer& renderer, const glm::mat4& model, glm::vec3 cameraPosition);
    void AddGround(const Ground& ground, const Mesh& mesh);
    void AddOccluder(SceneObject& object, const Occluder& occluder);
    struct CachedBounds {
        uint64_t version;
        size_t vertexCount;
        Bounds box;
    };
    const CachedBounds& BoundsOf(const Mesh& mesh);
    bool OutOfView(const CachedBounds& bounds, const glm::mat4& model) const;
    std::vector<DrawItem> items_;
    std::vector<GroundArea> grounds_;
    std::vector<OccluderBox> occluders_;
    std::unordered_map<const Mesh*, CachedBounds> bounds_;  // meshes rarely change
    bool culling_ = false;
    glm::mat4 viewProjection_{1.0f};
};

// The material a sub-mesh without a slot of its own is drawn with: plain white, opaque.
const Material& DefaultMaterial();

}  // namespace gw
