// The renderer's insides, shared by the files that each draw a part of the frame:
// GlRenderer.cpp makes the programs and runs the frame, GlMeshDraw.cpp draws the meshes,
// the sky and the ground, GlUiDraw.cpp the canvases, GlPortraitDraw.cpp the portraits.
// Only those files include this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Portraits.h"
#include "engine/render/RenderList.h"
#include "engine/render/UiMesh.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlSpriteTextures.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/MultisampleTarget.h"
#include "engine/render/gl/PortraitAtlas.h"
#include "engine/scene/Ref.h"

namespace gw {

class Scene;
class Camera;

struct GlRenderer::Impl : public PortraitStudio, public WaitingPictures {
    // Programs are made when something is first drawn with them: a frame seldom needs
    // every variant, and each one made costs compile time and driver memory before the
    // first frame can show.
    MeshProgram meshPrograms[kMeshVariantCount];
    MeshFrame meshFrame;
    GLuint skyProgram = 0;
    bool skyRefused = false;
    GLint skyTop = -1, skyBottom = -1, skyFrom = -1;
    // The UI programs: pictures and glyphs in one, panel shapes in the other.
    struct UiProgram {
        GLuint id = 0;
        bool refused = false;
        GLint projection = -1, picture = -1, glyphs = -1;
    };
    UiProgram uiPrograms[2];
    glm::mat4 uiProjection{1.0f};
    std::vector<std::pair<uint32_t, UiKind>> uiRuns;  // first index of each run of one kind
    std::vector<ScreenBand> occluderBands;            // a frame's, kept for their storage
    int groundFromRow = 0;  // below this row of the frame, the ground is hidden
    GLuint emptyVao = 0, uiVao = 0, uiVbo = 0, uiIbo = 0;
    size_t uiVboCapacity = 0, uiIboCapacity = 0;
    GLuint glyphTexture = 0, whiteTexture = 0;
    uint64_t glyphVersion = ~0ull;
    GlSpriteTextures sprites;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    RenderList list;
    UiMesh worldUi, overlayUi;
    PixelRect viewport;  // the whole drawable: the scene fills it
    Rect uiArea;         // the same in canvas pixels: the UI's column and what lies beside it
    Stats stats;
    LeftOut leftOut;
    int64_t frames = 0;
    // GPU memory let go since the heap last gave its free pages back.
    static constexpr size_t kGiveBackAfter = 4 << 20;
    size_t releasedSinceGiveBack = 0;
    int multisamples = GlRenderer::kDefaultMultisamples;
    MultisampleTarget multisampled;

    struct PendingPortrait {
        Ref<SceneObject> subject;
        PortraitShot shot;
        SpriteRef sprite;
    };
    struct PortraitTarget {
        std::weak_ptr<Sprite> sprite;
        PortraitAtlas::Slot slot;
    };
    struct FrozenPortrait {
        std::weak_ptr<Sprite> sprite;
        PortraitShot shot;
        Lighting light;
        glm::vec3 eye{0.0f};
        glm::mat4 viewProjection{1.0f};
        std::vector<std::unique_ptr<MeshRenderer>> parts;  // the subject's renderers, copied
        std::vector<DrawItem> items;                       // drawing them
    };
    std::vector<PendingPortrait> pendingPortraits;
    std::vector<FrozenPortrait> waitingPortraits;
    std::vector<PortraitTarget> portraitTargets;
    PortraitAtlas portraitAtlas;
    RenderList portraitList;

    ~Impl() override;

    static void Release(GpuMesh& m);

    bool Init(std::string& error);

    // --- programs -------------------------------------------------------------

    bool MakeMeshProgram(size_t variant, std::string& error);

    // The program of a mesh variant, made now if this is its first draw; null (said once)
    // when the driver refuses it.
    const MeshProgram* MeshProgramFor(size_t variant);

    void ApplyMeshFrame(const MeshProgram& p);

    // Made at the first sky drawn; 0 when the driver refuses it (said once).
    GLuint SkyProgram();

    // The program of quads of this kind, made at the first one drawn and left in use,
    // told which texture unit the kind reads; null when the driver refuses it (said once).
    const UiProgram* UiProgramFor(UiKind kind);

    // --- meshes ---------------------------------------------------------------

    GpuMesh* Upload(const MeshRenderer& renderer);

    // Frees the buffers of meshes nobody holds any more; returns their bytes.
    size_t SweepMeshes();

    // What the scene let go of since the last frame leaves the GPU at once (a level's
    // meshes and pictures, when it ends), so the driver's copies never pile up across
    // levels. Once a few levels' worth has gone, the freed heap pages go back to the
    // system (every fourth level or so, a few milliseconds each time).
    void LetGoOfUnheld();

    static Lighting LightingOf(Scene& scene);

    void SetLighting(Scene& scene, const Camera* camera, glm::vec3 cameraPos);

    void SetLighting(const Lighting& light, const Camera* camera, glm::vec3 cameraPos);

    // A gradient at the far plane, behind everything drawn so far, over the rows from
    // `from` (normalised y) up.
    void DrawSky(const Camera& camera, float from = -1.0f);

    // The lowest row (normalised y) the sky can show in: above what the grounds cover
    // across the whole picture, less two rows against rounding at the ground's far edge.
    float SkyFrom(const glm::mat4& viewProjection) const;

    // The lowest row of the drawable a ground can show in, seen from this eye: below it,
    // solid boxes standing wholly above every ground hide the whole width, and a ray from
    // an eye above the ground meets such a box before it comes down to the ground. Two
    // rows are kept against rounding at the boxes' edges.
    int GroundFromRow(const glm::mat4& viewProjection, glm::vec3 eye);

    // The render list puts the opaque items first.
    static size_t OpaqueEnd(const std::vector<DrawItem>& items);

    // Everything a sub-mesh's draw sets: two draws that agree on it look the same.
    struct DrawLook {
        size_t variant = 0;
        glm::vec4 color{1.0f};
        uint32_t texture = 0;  // 0: untextured
        glm::vec4 uvRect{0, 0, 1, 1};
        BlendFactor src = BlendFactor::One, dst = BlendFactor::Zero;
        bool depthWrite = true;
        AlphaMode alpha = AlphaMode::Opaque;
        float cutoff = 0.5f;
        bool clear = false;  // a cutout whose every texel is dropped: nothing to draw
        bool operator==(const DrawLook&) const = default;
    };

    DrawLook LookOf(const DrawItem& item, const GpuMesh& g);

    // The textured variant's picture (a white texel for a mesh without one) and cutoff.
    void BindPicture(const MeshProgram& p, const DrawLook& look, float cutoff);

    void DrawMeshes(const std::vector<DrawItem>& items, size_t begin, size_t end,
                    const glm::mat4& viewProj);

    // A faded body reads as one see-through surface: its nearest faces go into the depth
    // buffer first, so its inner and far faces fail the depth test when it is drawn.
    // Fully clear texels (the blank parts of a face picture) leave no depth behind.
    void DrawFadedDepth(const std::vector<DrawItem>& items, size_t begin, size_t end,
                        const glm::mat4& viewProj);

    // --- UI -------------------------------------------------------------------

    void UploadGlyphs();

    // Cuts a batch into runs of triangles of one kind (a kind is the same all over a quad).
    void KindRuns(const UiMesh& mesh, const UiBatch& b);

    void DrawUi(const UiMesh& mesh, const glm::mat4& projection, bool inWorld);

    // --- portraits ------------------------------------------------------------

    SpriteRef Take(SceneObject& subject, const PortraitShot& shot) override;

    // A portrait is frozen in the first frame after it is asked for (the subject's build,
    // pose and materials of that moment, as copies) and drawn when a frame first shows it,
    // or in a later frame that has nothing else to draw, so none of them delays the first
    // frames. The picture is the same whenever it is drawn.
    void FreezePortraits(Scene& scene);

    FrozenPortrait Freeze(SceneObject& subject, const PortraitShot& shot, const SpriteRef& out,
                          const Lighting& light);

    // Draws the waiting portrait of this sprite now, if there is one.
    void DrawIfWaiting(const Sprite& sprite) override;

    void DrawFrozen(const FrozenPortrait& f);

    void DrawOneWaitingPortrait();

    void ResolveTexture(const Material& m);

    // --- the frame ------------------------------------------------------------

    // Everything that uploads (sprites, waiting portraits) happens before the first draw
    // call into the window, so the GPU never waits for a picture in the middle of a frame.
    void Draw(Scene& scene, int width, int height);
};

}  // namespace gw
