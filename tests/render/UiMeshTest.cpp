#include "engine/render/UiMesh.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace gw {
namespace {

// Every sprite lives in texture 7 at the full range, except those named "other".
class FakeTextures : public SpriteTextures {
public:
    bool Resolve(const SpriteRef& sprite, uint32_t& texture, glm::vec4& uvRect) override {
        texture = sprite->name == "other" ? 8 : 7;
        uvRect = {0, 0, 1, 1};
        return true;
    }
};

Rect VertexBounds(const UiMesh& mesh, size_t from = 0) {
    Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (size_t i = from; i < mesh.Vertices().size(); ++i) {
        r.min = glm::min(r.min, glm::vec2(mesh.Vertices()[i].position));
        r.max = glm::max(r.max, glm::vec2(mesh.Vertices()[i].position));
    }
    return r;
}

float CoveredArea(const UiMesh& mesh) {
    float area = 0.0f;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        glm::vec2 a(v[idx[t]].position), b(v[idx[t + 1]].position), c(v[idx[t + 2]].position);
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

TEST(UiMesh, FillsCoverTheirAmount) {
    struct Case {
        std::string name;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expectedBounds;  // of a 200 x 100 image at the origin
    };
    const std::vector<Case> cases = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.25f, {{0, 0}, {50, 100}}},
        {"horizontal from the right",
         Image::FillMethod::Horizontal,
         1,
         0.25f,
         {{150, 0}, {200, 100}}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0, 0.5f, {{0, 0}, {200, 50}}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, 0.5f, {{0, 50}, {200, 100}}},
        {"radial, half from the bottom",
         Image::FillMethod::Radial360,
         0,
         0.5f,
         {{0, 0}, {100, 100}}},
        {"radial, a quarter from the top",
         Image::FillMethod::Radial360,
         2,
         0.25f,
         {{100, 50}, {200, 100}}},
    };
    FakeTextures textures;
    for (const Case& c : cases) {
        Image image;
        image.sprite = MakeSprite("icon", 4, 4, {});
        image.type = Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        UiMesh mesh;
        mesh.AddImage(image, glm::mat4(1.0f), {{0, 0}, {200, 100}}, glm::vec4(1.0f), textures);
        Rect b = VertexBounds(mesh);
        EXPECT_NEAR(b.min.x, c.expectedBounds.min.x, 1e-3f) << c.name;
        EXPECT_NEAR(b.min.y, c.expectedBounds.min.y, 1e-3f) << c.name;
        EXPECT_NEAR(b.max.x, c.expectedBounds.max.x, 1e-3f) << c.name;
        EXPECT_NEAR(b.max.y, c.expectedBounds.max.y, 1e-3f) << c.name;
        EXPECT_NEAR(CoveredArea(mesh), 200.0f * 100.0f * c.amount, 1.0f) << c.name;
    }
    // On a square, sweeps in eighths end on an edge's middle or a corner, where the
    // covered area is exactly that share, whichever way round.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                Image image;
                image.sprite = MakeSprite("icon", 4, 4, {});
                image.type = Image::Type::Filled;
                image.fillMethod = Image::FillMethod::Radial360;
                image.fillAmount = amount;
                image.fillOrigin = origin;
                image.fillClockwise = clockwise;
                UiMesh mesh;
                mesh.AddImage(image, glm::mat4(1.0f), {{0, 0}, {100, 100}}, glm::vec4(1.0f),
                              textures);
                EXPECT_NEAR(CoveredArea(mesh), 10000.0f * amount, 1.0f)
                    << amount << " from " << origin << (clockwise ? " clockwise" : "");
            }
        }
    }
    Image empty;
    empty.type = Image::Type::Filled;
    empty.fillAmount = 0.0f;
    UiMesh mesh;
    mesh.AddImage(empty, glm::mat4(1.0f), {{0, 0}, {10, 10}}, glm::vec4(1.0f), textures);
    EXPECT_TRUE(mesh.Indices().empty());
}

TEST(UiMesh, PanelsDrawShadowOutlineAndFaceAsRoundedShapes) {
    Image panel;
    panel.type = Image::Type::Sliced;
    panel.cornerRadius = 30.0f;
    panel.outlineWidth = 6.0f;
    panel.shadowOffset = {0, -10};
    panel.color = {1, 0, 0, 0.5f};
    FakeTextures textures;
    UiMesh mesh;
    mesh.AddImage(panel, glm::mat4(1.0f), {{0, 0}, {300, 100}}, glm::vec4(1.0f), textures);
    // One quad carries the face, its outline and its shadow.
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    const UiVertex& v = mesh.Vertices()[0];
    EXPECT_EQ(static_cast<int>(v.style.x), static_cast<int>(UiKind::Shape));
    EXPECT_FLOAT_EQ(v.style.y, 30.0f);  // the corner radius
    EXPECT_EQ(v.color, panel.color);
    EXPECT_EQ(v.outline, glm::vec4(0, 0, 0, 0.5f));  // fading with the panel
    EXPECT_FLOAT_EQ(v.shadow.a, panel.shadowColor.a * 0.5f);
    EXPECT_EQ(v.effects, glm::vec4(0, -10, 6, UiMesh::kShadowSoftness));
    EXPECT_FLOAT_EQ(v.shape.w, 50.0f);  // half heights for the rounded-box distance
    // The quad reaches out to the blurred shadow.
    Rect b = VertexBounds(mesh);
    EXPECT_LE(b.min.y, -10.0f - UiMesh::kShadowSoftness);
    EXPECT_LE(b.min.x, -UiMesh::kShadowSoftness);
    // Only on its side: above, the quad stops just past the outline's smoothed edge.
    EXPECT_GE(b.max.y, 100.0f + 6.0f + 1.0f);
    EXPECT_LE(b.max.y, 100.0f + 6.0f + 2.0f);
    // A corner radius larger than the panel allows is clamped to a pill.
    Image pill;
    pill.cornerRadius = 500.0f;
    UiMesh round;
    round.AddImage(pill, glm::mat4(1.0f), {{0, 0}, {300, 100}}, glm::vec4(1.0f), textures);
    EXPECT_FLOAT_EQ(round.Vertices()[0].style.y, 50.0f);
}

TEST(UiMesh, NineSliceKeepsCornersAndStretchesTheMiddle) {
    Image frame;
    frame.sprite = MakeSprite("frame", 48, 48, {}, glm::vec4(16.0f));
    frame.type = Image::Type::Sliced;
    FakeTextures textures;
    UiMesh mesh;
    mesh.AddImage(frame, glm::mat4(1.0f), {{0, 0}, {200, 100}}, glm::vec4(1.0f), textures);
    ASSERT_EQ(mesh.Vertices().size(), 36u);
    const UiVertex* lowerLeft = &mesh.Vertices()[0];
    EXPECT_EQ(glm::vec2(lowerLeft[2].position), glm::vec2(16, 16));  // the corner is 16 px
    EXPECT_NEAR(lowerLeft[2].uv.x, 16.0f / 48.0f, 1e-5f);
    // Too small for its borders: the corners shrink together.
    UiMesh small;
    small.AddImage(frame, glm::mat4(1.0f), {{0, 0}, {20, 20}}, glm::vec4(1.0f), textures);
    EXPECT_EQ(glm::vec2(small.Vertices()[2].position), glm::vec2(10, 10));
}

struct UiScene {
    Scene scene;
    SceneObject* canvas;
    UiScene() {
        canvas = scene.CreateObject("Canvas");
        canvas->Add<RectTransform>()->sizeDelta = kReferenceCanvas;
        canvas->SetLocalPosition(glm::vec3(kReferenceCanvas * 0.5f, 0.0f));
        canvas->Add<Canvas>();
    }
    Image* Add(SceneObject* parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->Add<RectTransform>()->sizeDelta = size;
        o->SetLocalPosition(glm::vec3(center, 0.0f));
        auto* image = o->Add<Image>();
        image->sprite = MakeSprite(name, 2, 2, {});
        return image;
    }
};

TEST(UiMesh, DrawsInHitTestOrderWithPressTintsAndClipBatches) {
    UiScene ui;
    Image* back = ui.Add(ui.canvas, "back", {0, 0}, {400, 400});
    Image* button = ui.Add(ui.canvas, "button", {0, 0}, {200, 100});
    button->Object().Add<Button>()->pressedTint = {0.5f, 0.5f, 0.5f, 1};
    Image* view = ui.Add(ui.canvas, "view", {0, -500}, {300, 300});
    view->Object().Add<RectMask>();
    Image* row = ui.Add(&view->Object(), "row", {0, 0}, {280, 80});
    Image* after = ui.Add(ui.canvas, "other", {0, 500}, {100, 100});

    // The front-most widget under a point is the one drawn last there.
    EXPECT_EQ(UiOf(ui.scene).HitTest(ui.scene, {540, 960}), button);

    ui.scene.input.PointerDown({540, 960});
    ui.scene.Step();
    ASSERT_TRUE(button->Object().Get<Button>()->IsPressed());

    FakeTextures textures;
    UiMesh mesh;
    mesh.BuildOverlay(ui.scene, textures);
    ASSERT_EQ(mesh.Vertices().size(), 20u);
    const auto& v = mesh.Vertices();
    EXPECT_EQ(v[0].color, back->color);
    EXPECT_EQ(v[4].color, glm::vec4(0.5f, 0.5f, 0.5f, 1));  // the pressed button
    EXPECT_EQ(glm::vec2(v[4].position), glm::vec2(440, 910));
    // The unmasked images share a batch; the masked row gets its own with the clip; the
    // last image is in another texture.
    ASSERT_EQ(mesh.Batches().size(), 3u);
    EXPECT_FALSE(mesh.Batches()[0].clipped);
    EXPECT_EQ(mesh.Batches()[0].indexCount, 18u);  // back, button and the view itself
    EXPECT_TRUE(mesh.Batches()[1].clipped);
    EXPECT_EQ(mesh.Batches()[1].clip.min, glm::vec2(390, 310));
    EXPECT_EQ(mesh.Batches()[1].indexCount, 6u);
    EXPECT_EQ(mesh.Batches()[2].texture, 8u);
    (void)row;
    (void)after;

    // A swipe from the button is not a press any more.
    ui.scene.input.PointerMove({740, 960});
    ui.scene.Step();
    mesh.Clear();
    mesh.BuildOverlay(ui.scene, textures);
    EXPECT_EQ(mesh.Vertices()[4].color, button->color);
}

}  // namespace
}  // namespace gw
