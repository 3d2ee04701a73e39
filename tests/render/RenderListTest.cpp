/*
 * Scenes are built in memory here, and what the renderer would draw is checked without a window.
 * Most tests take the same path: scene objects get a MeshRenderer and materials, RenderList::Build
 * gathers and sorts them for an eye position, and the resulting items are compared by name or
 * count. The screen coverage tests instead ask for a covered height and then check it
 * independently by casting rays through sample points of the picture. The static batch tests build
 * the same scene more than once and count how often merging took place. The last argument of Build
 * is optional, and culling happens only when a view matrix is passed there.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Portraits.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/ScreenGrab.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

// The material rendering modes the game switches between, as a level would set them.
struct ModeCase {
    // Labels the failure message, so a broken expectation can be traced to its row.
    std::string name;
    int src, dst, zwrite;
    const char* keyword;  // or null
    // -1 stands for no explicit queue; the opaque row expects it to resolve to 2000.
    int queue;
    PipelineState expected;
};

// The alpha of 0.588 is below 1 in every case, so a see-through colour alone must not turn the
// opaque rows into blended ones.
Material WithMode(const ModeCase& c) {
    Material m("m", glm::vec4(1, 1, 1, 0.588f));
    m.SetInt("_SrcBlend", c.src);
    m.SetInt("_DstBlend", c.dst);
    m.SetInt("_ZWrite", c.zwrite);
    if (c.keyword) m.EnableKeyword(c.keyword);
    m.renderQueue = c.queue;
    return m;
}

TEST(Pipeline, MaterialPropertiesDriveBlendDepthAlphaAndQueue) {
    using B = BlendFactor;
    // Blend factors are given as plain integers: 1 is One, 0 is Zero, 5 is SrcAlpha and 10 is
    // OneMinusSrcAlpha. The last row passes 42 and -3, which match no factor, and expects One and
    // Zero, the same as an opaque material.
    const std::vector<ModeCase> cases = {
        {"opaque", 1, 0, 1, nullptr, -1, {B::One, B::Zero, true, AlphaMode::Opaque, 0.5f, 2000}},
        {"cutout",
         1,
         0,
         1,
         "_ALPHATEST_ON",
         2450,
         {B::One, B::Zero, true, AlphaMode::Cutout, 0.5f, 2450}},
        {"fade",
         5,
         10,
         0,
         "_ALPHABLEND_ON",
         3000,
         {B::SrcAlpha, B::OneMinusSrcAlpha, false, AlphaMode::Blend, 0.5f, 3000}},
        {"transparent",
         1,
         10,
         0,
         "_ALPHAPREMULTIPLY_ON",
         3000,
         {B::One, B::OneMinusSrcAlpha, false, AlphaMode::Premultiply, 0.5f, 3000}},
        // Blending without the keyword keeps the alpha at 1: the object stays solid.
        {"blend factors only",
         5,
         10,
         0,
         nullptr,
         3000,
         {B::SrcAlpha, B::OneMinusSrcAlpha, false, AlphaMode::Opaque, 0.5f, 3000}},
        {"unknown factors fall back",
         42,
         -3,
         1,
         nullptr,
         -1,
         {B::One, B::Zero, true, AlphaMode::Opaque, 0.5f, 2000}},
    };
    for (const ModeCase& c : cases) {
        PipelineState s = ResolvePipeline(WithMode(c));
        EXPECT_EQ(s.src, c.expected.src) << c.name;
        EXPECT_EQ(s.dst, c.expected.dst) << c.name;
        EXPECT_EQ(s.depthWrite, c.expected.depthWrite) << c.name;
        EXPECT_EQ(s.alpha, c.expected.alpha) << c.name;
        EXPECT_EQ(s.queue, c.expected.queue) << c.name;
    }
    // A material with no properties set must resolve as opaque, so the defaults have to hold when
    // _SrcBlend, _DstBlend and _ZWrite are all absent.
    PipelineState plain = ResolvePipeline(Material("plain"));
    EXPECT_FALSE(plain.Blends());
    EXPECT_TRUE(plain.depthWrite);
    EXPECT_FALSE(plain.Transparent());
}

// Adds a unit box centred on the given point, so it reaches half a unit to each side. The scene
// keeps the object; the returned pointer lets a caller hide, scale or reparent it afterwards.
SceneObject* Cube(Scene& scene, const std::string& name, glm::vec3 at, Material material) {
    SceneObject* o = scene.CreateObject(name);
    o->SetLocalPosition(at);
    auto* r = o->Add<MeshRenderer>();
    r->mesh = std::make_shared<Mesh>(shapes::Box(glm::vec3(1.0f)));
    r->materials = {std::move(material)};
    return o;
}

// Uses the same settings as the "fade" row of the pipeline test. Queue 3000 puts it after opaque
// and cutout items, and depth writing is off so that surfaces behind it are not rejected.
Material Faded() {
    Material m("fade", glm::vec4(1, 1, 1, 0.5f));
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.EnableKeyword("_ALPHABLEND_ON");
    m.renderQueue = 3000;
    return m;
}

// Reads names in list order, which is the draw order, so a test can compare the whole sequence at
// once.
std::vector<std::string> Order(const RenderList& list) {
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items()) names.push_back(item.renderer->Object().Name());
    return names;
}

// The queue decides before distance does: the cutout at z = 2 is nearer than both walls, yet draws
// after them because 2450 is above their 2000. The hidden and invisible boxes sit at z = 1, where
// they would be nearest of all if they were not left out.
TEST(RenderList, OpaqueFrontToBackThenTransparentBackToFront) {
    Scene scene;
    Cube(scene, "far glass", {0, 0, 30}, Faded());
    Cube(scene, "far wall", {0, 0, 20}, Material("wall"));
    Cube(scene, "near glass", {0, 0, 5}, Faded());
    Cube(scene, "near wall", {0, 0, 10}, Material("wall"));
    Material cutout("cut");
    cutout.EnableKeyword("_ALPHATEST_ON");
    cutout.renderQueue = 2450;
    Cube(scene, "cutout", {0, 0, 2}, cutout);
    SceneObject* hidden = Cube(scene, "hidden", {0, 0, 1}, Material("x"));
    hidden->SetActive(false);
    Cube(scene, "invisible", {0, 0, 1}, Material("x"))->Get<MeshRenderer>()->visible = false;

    RenderList list;
    list.Build(scene.Root(), glm::vec3(0.0f));
    EXPECT_EQ(Order(list), (std::vector<std::string>{"near wall", "far wall", "cutout", "far glass",
                                                     "near glass"}));
    // Moving the camera behind everything turns the orders round.
    list.Build(scene.Root(), glm::vec3(0, 0, 100));
    // From z = 100 the far wall is 80 away and the near wall 90, so the far wall now leads. The
    // glass at z = 5 is 95 away and the other 70, so the near glass is drawn first.
    EXPECT_EQ(Order(list), (std::vector<std::string>{"far wall", "near wall", "cutout",
                                                     "near glass", "far glass"}));
    // An opaque mesh reaching round the camera (scenery in one batch) comes first, however
    // far its centre: what it hides behind it then fails the depth test unshaded.
    SceneObject* scenery = Cube(scene, "scenery", {0, 0, 40}, Material("wall"));
    // Centred at z = 40 with a depth of 100, it spans z from -10 to 90 and so contains the eye at
    // the origin. Sorting by centre alone would place it after the walls at 10 and 20.
    scenery->SetLocalScale({20, 20, 100});
    list.Build(scene.Root(), glm::vec3(0.0f));
    EXPECT_EQ(Order(list), (std::vector<std::string>{"scenery", "near wall", "far wall", "cutout",
                                                     "far glass", "near glass"}));
}

// Three submeshes share two materials. Submesh 2 has no slot and takes the default material, which
// is opaque, so it is drawn before submesh 1 with its faded one. The submesh numbers therefore
// come out as 0, 2, 1.
TEST(RenderList, EachSubMeshDrawsWithItsSlotAndMissingSlotsDrawPlain) {
    Scene scene;
    SceneObject* o = scene.CreateObject("visitor");
    MeshBuilder b;
    b.Add(0, shapes::Sphere(0.5f)).Add(1, shapes::Box(glm::vec3(1))).Add(2, shapes::Cone(0.5f, 1));
    auto* r = o->Add<MeshRenderer>();
    r->mesh = b.BuildShared();
    r->materials = {Material("skin"), Faded()};
    RenderList list;
    list.Build(scene.Root(), glm::vec3(0, 0, -5));
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].material->name, "skin");
    // Compares addresses, so the item must refer to the one shared default rather than to an equal
    // copy.
    EXPECT_EQ(list.Items()[1].material, &DefaultMaterial());
    EXPECT_EQ(list.Items()[1].submesh, 2u);
    EXPECT_EQ(list.Items()[2].material->name, "fade");
    EXPECT_EQ(list.Items()[2].submesh, 1u);
}

TEST(RenderList, MeshesWhollyOutsideTheViewAreLeftOut) {
    // A camera at the origin looking along +z, 90 degrees wide; unit boxes about it.
    const CameraView view = MakeLookAtView(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0),
                                           90.0f, 1.0f, 0.1f, 50.0f);
    struct Place {
        const char* name;
        glm::vec3 at;
        bool drawn;
    };
    // With a 90 degree view the half width equals the depth. A box centred at z = 5 ends at z =
    // 5.5, where the view reaches 5.5 to each side. The box at -5.4 has its right face at -4.9 and
    // is kept; the one at -6.6 stops at -6.1 and is not.
    const Place places[] = {
        {"ahead", {0, 0, 5}, true},
        {"astride the left edge", {-5.4f, 0, 5}, true},  // its right face is just inside
        {"left of the view", {-6.6f, 0, 5}, false},
        {"above the view", {0, 6.6f, 5}, false},
        {"behind", {0, 0, -3}, false},
        {"round the camera", {0, 0, 0}, true},
        {"beyond the far plane", {0, 0, 60}, false},
    };
    Scene scene;
    for (const Place& p : places) Cube(scene, p.name, p.at, Material("m"));
    RenderList list;
    list.Build(scene.Root(), glm::vec3(0.0f), view.ViewProjection());
    const std::vector<std::string> drawn = Order(list);
    for (const Place& p : places)
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), p.name), p.drawn ? 1 : 0) << p.name;
    // A box turned and stretched by its parent is judged where it stands.
    SceneObject* arm = scene.CreateObject("arm");
    arm->SetLocalPosition({-8, 0, 5});
    arm->SetLocalScale({6, 1, 1});
    Cube(scene, "reaching in", {0.4f, 0, 0}, Material("m"))->SetParent(arm);
    list.Build(scene.Root(), glm::vec3(0.0f), view.ViewProjection());
    // Exactly one more item is expected: the arm has no renderer of its own, and the boxes culled
    // before stay culled.
    EXPECT_EQ(Order(list).size(), drawn.size() + 1);
    // Without a view nothing is left out (portraits frame their subject themselves).
    list.Build(scene.Root(), glm::vec3(0.0f));
    EXPECT_EQ(list.Items().size(), std::size(places) + 1);
}

// Whether the ray through this point of the picture (normalised) meets the quad of the
// ground (y = 0, x and z within `half`) before the far plane.
bool RayMeetsGround(const CameraView& view, glm::vec3 forward, glm::vec2 at, float half,
                    float farPlane) {
    // Undoing the projection at depths -1 and 1 gives the points where the ray crosses the near
    // and far planes. The division by w is needed because the inverse leaves homogeneous
    // coordinates.
    const glm::mat4 back = glm::inverse(view.ViewProjection());
    const glm::vec4 n = back * glm::vec4(at, -1.0f, 1.0f), f = back * glm::vec4(at, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(n) / n.w, b = glm::vec3(f) / f.w;
    // Both ends on the same side of y = 0 means no crossing. This also keeps the divisor below
    // from being zero.
    if ((a.y > 0.0f) == (b.y > 0.0f)) return false;
    // Interpolates to the height zero. With a.y = 2 and b.y = -6 the factor is 2 / 8, a quarter of
    // the way from near to far.
    const glm::vec3 hit = a + (b - a) * (a.y / (a.y - b.y));
    // The far limit is a depth along the viewing direction and not a length along the ray, so
    // `forward` must be a unit vector.
    return std::abs(hit.x) <= half && std::abs(hit.z) <= half &&
           glm::dot(hit - view.position, forward) < farPlane;
}

TEST(RenderList, AGroundCoversThePictureBelowWhereItFillsItsWidth) {
    struct Shot {
        const char* name;
        glm::vec3 eye, target, up;
        float half, farPlane;
        float least, most;  // where the covered part may end
    };
    // Heights are in normalised picture coordinates, where -1 is the bottom edge and 1 the top. In
    // the level shot the ground ends 30 ahead of an eye 2 above it, so its far edge lies at 2 / 30
    // / tan(30°), about 0.115 below the middle, inside the range -0.2 to 0.
    const Shot shots[] = {
        {"level, over a wide ground", {0, 2, 0}, {0, 2, 1}, {0, 1, 0}, 30, 500, -0.2f, 0.0f},
        {"looking down into it", {0, 5, 0}, {0, 0, 0.1f}, {0, 1, 0}, 30, 500, 1.0f, 1.0f},
        {"looking up, away from it", {0, 2, 0}, {0, 3, 1}, {0, 1, 0}, 30, 500, -1.0f, -1.0f},
        {"rolled", {0, 2, 0}, {0, 1.5f, 1}, {0.5f, 1, 0}, 30, 500, 0.3f, 0.7f},
        {"too narrow for the picture", {0, 2, -1}, {0, 0, 2}, {0, 1, 0}, 0.5f, 500, -1.0f, -1.0f},
        {"cut by the far plane", {0, 2, 0}, {0, 1.2f, 1}, {0, 1, 0}, 30, 8, 0.7f, 0.9f},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        const CameraView view =
            MakeLookAtView(s.eye, s.target, s.up, 60.0f, 0.5625f, 0.1f, s.farPlane);
        const GroundQuad quad{glm::vec3(-s.half, 0, -s.half), glm::vec3(s.half, 0, -s.half),
                              glm::vec3(s.half, 0, s.half), glm::vec3(-s.half, 0, s.half)};
        // The answer is the height up to which the ground fills the full width, counted from the
        // bottom edge. A result of -1 means no covered rows, and then the sampling below has
        // nothing to visit and the range alone decides.
        const float covered = GroundCoversBelow(quad, view.ViewProjection());
        EXPECT_GE(covered, s.least);
        EXPECT_LE(covered, s.most);
        // Every point below it sees the ground.
        for (float y = -1.0f; y < covered; y += 0.05f)
            for (float x = -1.0f; x <= 1.0f; x += 0.1f)
                ASSERT_TRUE(RayMeetsGround(view, glm::normalize(s.target - s.eye), {x, y}, s.half,
                                           s.farPlane))
                    << x << ", " << y;
    }
}

// Fills the eight corners in the order Bounds::Corner numbers them.
OccluderBox Corners(glm::vec3 low, glm::vec3 high) {
    OccluderBox c{};
    const Bounds b{low, high};
    for (int i = 0; i < 8; ++i) c[i] = b.Corner(i);
    return c;
}

// Whether the ray through this point of the picture meets one of the boxes.
bool RayMeetsABox(const CameraView& view, glm::vec2 at, const std::vector<Bounds>& boxes) {
    const glm::mat4 back = glm::inverse(view.ViewProjection());
    const glm::vec4 n = back * glm::vec4(at, -1.0f, 1.0f), f = back * glm::vec4(at, 1.0f, 1.0f);
    // Keeping d as the whole step from near to far makes t = 0 the near plane and t = 1 the far
    // plane, so hits outside the visible depth do not count.
    const glm::vec3 a = glm::vec3(n) / n.w, d = glm::vec3(f) / f.w - a;
    for (const Bounds& b : boxes) {
        float t0 = 0.0f, t1 = 1.0f;
        for (int axis = 0; axis < 3 && t0 <= t1; ++axis) {
            // A ray parallel to this pair of faces cannot be divided by its direction. It either
            // lies between them and leaves the interval alone, or misses, and t0 = 2 exceeds any
            // t1 and ends the loop.
            if (d[axis] == 0.0f) {
                if (a[axis] < b.min[axis] || a[axis] > b.max[axis]) t0 = 2.0f;
                continue;
            }
            const float u = (b.min[axis] - a[axis]) / d[axis],
                        v = (b.max[axis] - a[axis]) / d[axis];
            // Each axis narrows the interval in which the ray is inside the box. Taking the
            // smaller and larger of u and v handles rays running in the negative direction. For
            // example, 0.2 to 0.6 met with 0.5 to 0.9 leaves 0.5 to 0.6, a hit; met with 0.7 to
            // 0.9 it leaves 0.7 to 0.6, a miss.
            t0 = std::max(t0, std::min(u, v));
            t1 = std::min(t1, std::max(u, v));
        }
        if (t0 <= t1) return true;
    }
    return false;
}

TEST(RenderList, SolidBoxesCoverThePictureBelowWhereTogetherTheyFillItsWidth) {
    // From a desk-like eye looking down and ahead: a desk top near, a counter beyond it.
    const CameraView view =
        MakeLookAtView({0, 2, 4}, {0, 1.1f, 0}, {0, 1, 0}, 60.0f, 0.5625f, 0.1f, 100.0f);
    const Bounds desk{{-1.2f, 0.9f, 2.0f}, {1.2f, 0.96f, 2.9f}};
    const Bounds counter{{-1.5f, 0.02f, 1.4f}, {1.5f, 0.86f, 1.6f}};
    const Bounds narrow{{-0.2f, 0.02f, 1.4f}, {0.2f, 0.86f, 1.6f}};
    const Bounds behind{{-1.5f, 0.0f, 5.0f}, {1.5f, 1.0f, 6.0f}};
    struct Case {
        const char* name;
        std::vector<Bounds> boxes;
        float least, most;
    };
    // Coverage has to start at the bottom edge, so the counter alone yields -1 although it is in
    // view. The pair is listed with the counter first, so the result must not rely on the desk's
    // band coming first.
    const Case cases[] = {
        {"the desk alone", {desk}, -0.6f, 0.0f},
        {"the desk and the counter beyond it", {counter, desk}, -0.5f, 0.5f},
        {"a counter too narrow for the picture", {desk, narrow}, -0.6f, 0.0f},
        {"the counter alone, clear of the bottom", {counter}, -1.0f, -1.0f},
        {"a box behind the eye", {behind}, -1.0f, -1.0f},
    };
    // Set only by the desk case: it is the one row with a single box and a lower limit above -1.
    // The comparison after the loop depends on that row staying in the table.
    float deskAlone = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each box is reduced to its own band of the picture, and the bands are then joined into
        // one covered height.
        std::vector<ScreenBand> bands;
        for (const Bounds& b : c.boxes)
            bands.push_back(BoxCovers(Corners(b.min, b.max), view.ViewProjection()));
        const float covered = BandsCoverBelow(bands);
        EXPECT_GE(covered, c.least);
        EXPECT_LE(covered, c.most);
        if (c.boxes.size() == 1 && c.least > -1.0f) deskAlone = covered;
        for (float y = -1.0f; y < covered; y += 0.05f)
            for (float x = -1.0f; x <= 1.0f; x += 0.1f)
                ASSERT_TRUE(RayMeetsABox(view, {x, y}, c.boxes)) << x << ", " << y;
    }
    // The counter beyond carries the covered rows on from where the desk leaves off.
    std::vector<ScreenBand> both{
        BoxCovers(Corners(desk.min, desk.max), view.ViewProjection()),
        BoxCovers(Corners(counter.min, counter.max), view.ViewProjection())};
    EXPECT_GT(BandsCoverBelow(both), deskAlone + 0.1f);
}

// The tag takes priority over creation order, but only while its object is active; otherwise the
// untagged camera is used, and an empty scene gives null.
TEST(Camera, TheTaggedCameraWinsAndLooksAlongItsForward) {
    Scene scene;
    EXPECT_EQ(FindMainCamera(scene), nullptr);
    SceneObject* first = scene.CreateObject("first");
    Camera* plain = first->Add<Camera>();
    EXPECT_EQ(FindMainCamera(scene), plain);
    SceneObject* main = scene.CreateObject("main");
    main->SetTag("MainCamera");
    Camera* tagged = main->Add<Camera>();
    EXPECT_EQ(FindMainCamera(scene), tagged);
    main->SetActive(false);
    EXPECT_EQ(FindMainCamera(scene), plain);
    main->SetActive(true);

    // Turned to look along -z from z = 10: the origin is straight ahead, and the
    // camera's own right (+x) is the world's -x.
    main->SetLocalPosition({0, 0, 10});
    main->SetLocalEuler({0, 180, 0});
    CameraView view = MakeCameraView(*tagged, 9.0f / 16.0f);
    glm::vec4 ahead = view.ViewProjection() * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(ahead.x / ahead.w, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead.y / ahead.w, 0.0f, 1e-4f);
    // A point behind the camera could also divide down to the centre of the picture, so the sign
    // of w is what shows that the origin is in front.
    EXPECT_GT(ahead.w, 0.0f);
    glm::vec4 left = view.ViewProjection() * glm::vec4(1, 0, 0, 1);  // world +x
    EXPECT_LT(left.x / left.w, 0.0f);
    glm::vec4 up = view.ViewProjection() * glm::vec4(0, 1, 0, 1);
    EXPECT_GT(up.y / up.w, 0.0f);
}

// Without a GL context the sprite carries only its size: no pixels and texture id 0, yet the
// reference itself is not null, so callers can lay it out as usual.
TEST(Portraits, HeadlessAnswersAPlaceholderOfTheShotsSize) {
    Scene scene;
    SceneObject* head = scene.CreateObject("Head");
    SpriteRef sprite = Portraits().Take(*head, {.width = 200, .height = 120});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 200);
    EXPECT_EQ(sprite->height, 120);
    EXPECT_TRUE(sprite->pixels.empty());
    EXPECT_EQ(sprite->textureId, 0u);
}

TEST(ScreenGrab, HeadlessWritesAPictureOfTheReferenceSize) {
    EXPECT_EQ(Screen().ScreenSize(), glm::ivec2(1080, 1920));
    const std::string path = std::string(GW_TEST_BINARY_DIR) + "/headless-screen.png";
    // Removes the result of an earlier run, which would otherwise let the test pass without
    // anything being written.
    std::remove(path.c_str());
    // The file is read straight after this call, so headless capture must have finished writing by
    // the time it returns.
    Screen().CaptureAtEndOfFrame(path);
    std::ifstream png(path, std::ios::binary);
    // Starts as zeros, so a missing or empty file fails the comparison instead of reading unset
    // bytes. A PNG begins with one non-text byte followed by the letters PNG, hence the offset of
    // 1 and the explicit length of 3.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// Merged meshes are measured in multiples of this, so the tests hold whatever number of vertices a
// box is built from.
const size_t kBox = shapes::Box(glm::vec3(1.0f)).vertices.size();

// A root with a batch, and scenery under it: two walls and a tree share the plain
// material, a sign has its own, a window blends, and a cart is not marked.
struct Scenery {
    // The order of these members matters: root is created from scene and batch from root, and
    // members are initialised in the order they are declared. The list comes last so that it is
    // destroyed before the renderers its items point to.
    Scene scene;
    SceneObject* root = scene.CreateObject("World");
    StaticBatch* batch = root->Add<StaticBatch>();
    RenderList list;

    // The position is relative to the parent. Passing false for `mark` leaves out the Static
    // component, which is what separates scenery to be merged from objects that are drawn alone.
    SceneObject* Prop(SceneObject& parent, const std::string& name, glm::vec3 at, Material m,
                      bool mark = true) {
        SceneObject* o = parent.AddChild(name);
        o->SetLocalPosition(at);
        auto* r = o->Add<MeshRenderer>();
        r->mesh = std::make_shared<Mesh>(shapes::Box(glm::vec3(1.0f)));
        r->materials = {std::move(m)};
        if (mark) o->Add<Static>();
        return o;
    }

    Scenery() {
        Prop(*root, "wall L", {-2, 0, 5}, Material("plain"));
        SceneObject* wallR = Prop(*root, "wall R", {2, 0, 5}, Material("plain"));
        // Its world position is {2, 2, 5}, since it hangs under the right wall. It has no mark
        // itself and is merged because its parent has one.
        Prop(*wallR, "tree", {0, 2, 0}, Material("plain"), false);  // under a mark
        Prop(*root, "sign", {0, 3, 5}, Material("sign", glm::vec4(1, 0, 0, 1)));
        Prop(*root, "window", {0, 1, 4}, Faded());
        Prop(*root, "cart", {0, 0, 8}, Material("plain"), false);
    }

    // Items drawn with a mesh that no scene object holds: the batch's parts.
    size_t Merged() {
        // Rebuilds the list first, so the items and parts compared below belong to the same state
        // of the scene. Items() reports the latest build and must be called after this.
        list.Build(scene.Root(), glm::vec3(0.0f));
        size_t merged = 0;
        for (const DrawItem& item : list.Items())
            for (const auto& part : batch->Parts()) merged += item.renderer == part.get();
        return merged;
    }
    size_t Items() const { return list.Items().size(); }
};

TEST(StaticBatch, MergesMarkedOpaqueSceneryByMaterialAndLeavesTheRestAlone) {
    Scenery s;
    EXPECT_EQ(s.Merged(), 2u);  // plain (walls and tree) and sign
    EXPECT_EQ(s.Items(), 4u);   // the two parts, the window and the cart
    ASSERT_EQ(s.batch->Parts().size(), 2u);
    // Three boxes: both walls and the tree. The sign forms the other part.
    EXPECT_EQ(s.batch->Parts()[0]->mesh->vertices.size(), 3 * kBox);
    // The merged walls stand where the walls stand.
    const Bounds bounds = MeshBounds(*s.batch->Parts()[0]->mesh);
    // The left wall is centred at x = -2 and the tree at y = 2, so with half a unit added the part
    // must reach -2.5 and 2.5. Vertices left in local space would give -0.5 and 0.5.
    EXPECT_FLOAT_EQ(bounds.min.x, -2.5f);
    EXPECT_FLOAT_EQ(bounds.max.y, 2.5f);
    // The objects keep their names and renderers.
    EXPECT_NE(s.scene.FindAny("wall L")->Get<MeshRenderer>(), nullptr);
    EXPECT_EQ(s.batch->Merges(), 1);
    s.Merged();
    EXPECT_EQ(s.batch->Merges(), 1);  // nothing changed: nothing merged again
}

TEST(StaticBatch, MergesAgainWhenMarkedSceneryChanges) {
    // `plainVertices` is the expected size of the first part, the plain one, after the change has
    // been applied and the list built again.
    struct Change {
        const char* name;
        void (*apply)(Scenery&);
        size_t plainVertices;
    };
    // Hiding the wall takes one box out, while moving it keeps all three. The recoloured tree
    // keeps its material name but no longer matches the plain colour, so it leaves that part; the
    // faded tree leaves it because it now blends.
    const Change changes[] = {
        {"hidden", [](Scenery& s) { s.scene.FindAny("wall L")->SetActive(false); }, 2 * kBox},
        {"moved",
         [](Scenery& s) {
             s.scene.FindAny("wall L")->SetLocalPosition({-3, 0, 5});
         },
         3 * kBox},
        {"recoloured",
         [](Scenery& s) {
             // Edits the material in place, without telling the batch, so the next build has to
             // notice the difference by itself.
             s.scene.FindAny("tree")->Get<MeshRenderer>()->Slot(0).SetMainColor({0, 1, 0, 1});
         },
         2 * kBox},
        {"turned faded",
         [](Scenery& s) { s.scene.FindAny("tree")->Get<MeshRenderer>()->Slot(0) = Faded(); },
         2 * kBox},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each change keeps the merge count predictable: one for the first build
        // and one for the build after the change.
        Scenery s;
        s.Merged();
        c.apply(s);
        s.Merged();
        EXPECT_EQ(s.batch->Merges(), 2);
        EXPECT_EQ(s.batch->Parts()[0]->mesh->vertices.size(), c.plainVertices);
    }
}

TEST(StaticBatch, ADisabledBatchDrawsEveryRendererOnItsOwn) {
    Scenery s;
    s.batch->SetEnabled(false);
    EXPECT_EQ(s.Merged(), 0u);
    // All six objects appear: two walls, the tree, the sign, the window and the cart.
    EXPECT_EQ(s.Items(), 6u);
}

}  // namespace
}  // namespace gw
