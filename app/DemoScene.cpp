/*
 * Builds a showcase for the renderer: a small 3D world with primitives, a see-through box, a sign
 * and a head, and over it a canvas with text, fills, a scroll view, an ID card and drifting coins.
 * BuildWorld has to run before BuildUi, because the card's portrait looks up the object named
 * "Head". Spinner and Drifter then keep the scene moving each frame. Places and colours taken from
 * the demo constants are tied to those values, so change them there and not here.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Portraits.h"
#include "engine/render/ShapePicture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace gw {
namespace {

constexpr glm::vec4 kInk{0.16f, 0.18f, 0.24f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

// Turns its object about Y, so the facets catch the light.
class Spinner : public Component {
public:
    float degreesPerSecond = 40.0f;

protected:
    // The step is scaled by deltaTime, so the speed does not depend on the frame rate: 40 degrees
    // per second is about 0.67 degrees per frame at 60 frames a second. The new turn is multiplied
    // on the left, which keeps the axis at the parent's Y even for a tilted object.
    void OnUpdate() override {
        SceneObject& o = Object();
        o.SetLocalRotation(
            glm::angleAxis(glm::radians(degreesPerSecond * GetScene().time.deltaTime),
                           glm::vec3(0, 1, 0)) *
            o.LocalRotation());
    }
};

// Drifts a widget around an ellipse.
class Drifter : public Component {
public:
    // Center and radius are in the parent's local units; phase is in radians and speed in radians
    // per second, so 0.6 takes about 10.5 seconds for one round.
    glm::vec2 center{540.0f}, radius{300.0f, 80.0f};
    float phase = 0.0f, speed = 0.6f;

protected:
    // The position is worked out afresh from the scene time instead of being added up, so no error
    // builds up and any position set elsewhere is overwritten. With the defaults at time 0 it is
    // center plus (300, 0), that is (840, 540).
    void OnUpdate() override {
        float t = static_cast<float>(GetScene().time.time) * speed + phase;
        Object().SetLocalPosition(
            glm::vec3(center + radius * glm::vec2(std::cos(t), std::sin(t)), 0.0f));
    }
};

// This sprite and the two after it are drawn in white, so the colour of the Image that shows them
// decides how they look.
SpriteRef CircleSprite() {
    return sdf::Picture(96).Fill(sdf::Circle({0, 0}, 0.96f), kWhite).Make("circle");
}

SpriteRef FrameSprite() {
    // A rounded frame for nine-slicing: the corners keep their size, the middle stretches.
    const sdf::Shape outer = sdf::Box({0, 0}, glm::vec2(0.95f), 0.5f);
    // Taking the shrunken box out of the outer one leaves just a ring. Borders of 16 on a picture
    // of 48 leave the middle 16 to stretch.
    return sdf::Picture(48)
        .Fill(sdf::Subtract(outer, sdf::Grown(outer, -0.22f)), kWhite)
        .Make("frame", glm::vec4(16.0f));
}

SpriteRef CoinSprite() {
    // A disc with a ring pressed into it.
    return sdf::Picture(64)
        .Fill(sdf::Subtract(sdf::Circle({0, 0}, 0.95f),
                            sdf::Outline(sdf::Circle({0, 0}, 0.65f), 0.14f)),
              kWhite)
        .Make("coin");
}

// --- the 3D part --------------------------------------------------------------

SceneObject* MakeMeshObject(Scene& scene, SceneObject* parent, const std::string& name, Mesh mesh,
                            glm::vec3 position, std::vector<Material> materials) {
    // A null parent puts the object at the top of the scene. The mesh comes in by value and is
    // moved into shared ownership, so callers with a large mesh should move it in.
    SceneObject* o = scene.CreateObject(name, parent);
    o->SetLocalPosition(position);
    auto* r = o->Add<MeshRenderer>();
    r->mesh = std::make_shared<Mesh>(std::move(mesh));
    r->materials = std::move(materials);
    return o;
}

// White leaves the colours given to the shapes themselves unchanged.
Material Plain(const std::string& name) {
    return Material(name, glm::vec4(1.0f));
}

// These settings belong together: the alpha-blend keyword goes on while the two other alpha
// keywords go off, and depth writing stops so that the box does not hide things behind it that are
// drawn later.
void FadeMode(Material& m) {
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.renderQueue = 3000;
}

// Ten points, 36 degrees apart, starting straight up and alternating between the radii: point 0 is
// at 90 degrees on the outer one, giving (0, outer), and point 1 at 126 degrees on the inner one.
std::vector<glm::vec2> StarOutline(float outer, float inner) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        float r = i % 2 ? inner : outer;
        points.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

void BuildWorld(Scene& scene) {
    SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    const glm::vec3 eye(0.0f, 2.2f, -5.5f), target(0.0f, -0.3f, 0.5f);
    camera->SetLocalPosition(eye);
    // The camera looks along its +Z, hence the left-handed variant, which needs a direction of
    // unit length; here that is (0, -2.5, 6) normalized.
    camera->SetLocalRotation(glm::quatLookAtLH(glm::normalize(target - eye), glm::vec3(0, 1, 0)));
    camera->Add<Camera>()->fieldOfView = 60.0f;
    scene.CreateObject("Light")->Add<Light>();

    MakeMeshObject(scene, nullptr, "Ground",
                   shapes::Plane(40.0f, 40.0f, {.color = {0.62f, 0.86f, 0.58f, 1}}),
                   glm::vec3(0.0f), {Plain("Ground")});

    // The primitives in a row behind the fading box, each in a pastel colour.
    struct Part {
        const char* name;
        Mesh mesh;
    };
    // One base size for all the primitives keeps them comparable and narrow enough for the spacing
    // of the row.
    const float s = 0.55f;
    std::vector<Part> parts;
    parts.push_back({"Box", shapes::Box(glm::vec3(s), {.color = {1.0f, 0.72f, 0.62f, 1}})});
    parts.push_back({"RoundedBox",
                     shapes::RoundedBox(glm::vec3(s), 0.12f, {.color = {0.98f, 0.86f, 0.5f, 1}})});
    parts.push_back({"Sphere", shapes::Sphere(s * 0.5f, {.color = {0.62f, 0.8f, 1.0f, 1}})});
    parts.push_back(
        {"Capsule", shapes::Capsule(s * 0.32f, s * 1.1f, {.color = {0.78f, 0.66f, 1.0f, 1}})});
    parts.push_back(
        {"Cylinder", shapes::Cylinder(s * 0.45f, s, {.color = {0.6f, 0.92f, 0.8f, 1}})});
    parts.push_back({"Cone", shapes::Cone(s * 0.5f, s, {.color = {1.0f, 0.64f, 0.78f, 1}})});
    // The 70 degree tilt is built into the mesh and not set on the object, so the object's own
    // rotation is left to Spinner.
    parts.push_back({"Torus", shapes::Torus(s * 0.36f, s * 0.13f,
                                            {.color = {1.0f, 0.82f, 0.42f, 1},
                                             .transform = Pose({}, {70, 0, 0})})});
    parts.push_back({"Star", shapes::Extrude(StarOutline(s * 0.55f, s * 0.24f), s * 0.25f,
                                             {.color = {1.0f, 0.9f, 0.3f, 1}})});
    for (size_t i = 0; i < parts.size(); ++i) {
        // 3.5 is the middle of the indices 0 to 7, so the eight parts run from x = -2.17 to 2.17.
        // Adding or removing a part means changing it, or the row is no longer centred.
        const float x = (static_cast<float>(i) - 3.5f) * 0.62f;
        SceneObject* o = MakeMeshObject(scene, nullptr, parts[i].name, std::move(parts[i].mesh),
                                        {x, 1.9f, 2.5f}, {Plain(parts[i].name)});
        // Speeds rise from 30 to 86 degrees per second, so neighbours do not turn in step.
        o->Add<Spinner>()->degreesPerSecond = 30.0f + 8.0f * static_cast<float>(i);
    }

    // The fading material over an opaque one: a red ball seen through a blue box.
    MakeMeshObject(scene, nullptr, "Ball",
                   shapes::Sphere(0.45f, {.shading = Shading::Smooth}, 20, 14), {0.0f, 1.1f, 0.9f},
                   {Material("Ball", demo::kBallColor)});
    Material fade("Fade", demo::kFadeColor);
    FadeMode(fade);
    // The box is 0.7 deep, so adding half of that puts its near face, the one towards the camera,
    // exactly at the z of kFadeProbe.
    MakeMeshObject(scene, nullptr, "FadeBox", shapes::RoundedBox({1.6f, 1.0f, 0.7f}, 0.08f),
                   {0.0f, 1.1f, demo::kFadeProbe.z + 0.35f}, {fade});

    // A sign with a world-space canvas on it.
    SceneObject* sign = scene.CreateObject("Sign");
    sign->SetLocalPosition({-1.55f, 0.0f, 0.6f});
    MeshBuilder post;
    // The post is 1.2 high and centred at 0.6, so it stands on the ground. The plate reaches down
    // to 1.075 and overlaps its top. Both go in under index 0, which matches the single material
    // set below.
    post.Add(0,
             shapes::Cylinder(0.05f, 1.2f,
                              {.color = {0.62f, 0.45f, 0.3f, 1}, .transform = Pose({0, 0.6f, 0})}));
    post.Add(0, shapes::RoundedBox(
                    {1.3f, 0.55f, 0.08f}, 0.05f,
                    {.color = {0.45f, 0.3f, 0.22f, 1}, .transform = Pose({0, 1.35f, 0.05f})}));
    auto* signMesh = sign->Add<MeshRenderer>();
    signMesh->mesh = post.BuildShared();
    signMesh->materials = {Plain("Wood")};
    SceneObject* board = scene.CreateObject("SignCanvas", sign);
    // The front of the plate is at z = 0.01, so a canvas at 0 floats just before it on the
    // camera's side. Moving it back by more than that would sink the text into the wood.
    board->SetLocalPosition({0.0f, 1.35f, 0.0f});
    // Turns canvas units into world units: 300 by 120 becomes 1.2 by 0.48, which fits on the plate
    // of 1.3 by 0.55.
    board->SetLocalScale(glm::vec3(0.004f));
    board->Add<RectTransform>()->sizeDelta = {300.0f, 120.0f};
    board->Add<Canvas>()->mode = Canvas::Mode::World;
    SceneObject* label = scene.CreateObject("SignText", board);
    label->Add<RectTransform>()->sizeDelta = {300.0f, 120.0f};
    auto* text = label->Add<Text>();
    text->text = "GATE";
    text->fontSize = 80.0f;
    text->color = kWhite;

    // A visitor's head for the portrait.
    SceneObject* head = scene.CreateObject("Head");
    head->SetLocalPosition({1.55f, 0.0f, 0.6f});
    MeshBuilder face;
    face.Add(0,
             shapes::Capsule(0.28f, 1.0f,
                             {.color = {0.4f, 0.6f, 0.95f, 1}, .transform = Pose({0, 0.5f, 0})}));
    face.Add(0, shapes::Sphere(
                    0.3f, {.color = {1.0f, 0.86f, 0.74f, 1}, .transform = Pose({0, 1.25f, 0})}));
    // The cone's base is at 1.48 and the top of the sphere at 1.55, so the hat sits over the head
    // without a gap.
    face.Add(0, shapes::Cone(0.3f, 0.4f,
                             {.color = {0.92f, 0.3f, 0.28f, 1}, .transform = Pose({0, 1.68f, 0})}));
    // The eyes' centres lie about 0.29 from the middle of a sphere of radius 0.3, just under the
    // skin, so roughly half of each shows.
    for (float side : {-0.1f, 0.1f})
        face.Add(0, shapes::Sphere(0.045f, {.color = kInk, .transform = Pose({side, 1.3f, 0.27f})},
                                   8, 4));
    auto* headMesh = head->Add<MeshRenderer>();
    headMesh->mesh = face.BuildShared();
    headMesh->materials = {Plain("Skin")};
    // The face is modelled towards +Z while the main camera stands on the -Z side, so the finished
    // head is turned round to look at it.
    head->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
}

// --- the UI -------------------------------------------------------------------

SceneObject* Widget(Scene& scene, SceneObject* parent, const std::string& name, glm::vec2 center,
                    glm::vec2 size) {
    SceneObject* o = scene.CreateObject(name, parent);
    auto* rect = o->Add<RectTransform>();
    rect->sizeDelta = size;
    // Parent pivots are centres, so a position from the canvas's lower left is offset from it.
    glm::vec2 parentCenter = parent && parent->Get<RectTransform>()
                                 ? parent->Get<RectTransform>()->Size() * 0.5f
                                 : glm::vec2(0.0f);
    // The parent needs its RectTransform and size before its children are made, since the offset
    // is fixed here once. A row centred at (220, 840) in content of 440 by 900 gets the local
    // position (0, 390). Without such a parent, center is used as it is.
    o->SetLocalPosition(glm::vec3(center - parentCenter, 0.0f));
    return o;
}

// Gives the common look of outline and shadow; the Image is returned so that callers can change
// it, as the bar track and the scroll rows do.
Image* Panel(Scene& scene, SceneObject* parent, const std::string& name, glm::vec2 center,
             glm::vec2 size, glm::vec4 color, float radius) {
    auto* image = Widget(scene, parent, name, center, size)->Add<Image>();
    image->type = Image::Type::Sliced;
    image->color = color;
    image->cornerRadius = radius;
    image->outlineWidth = 6.0f;
    image->outlineColor = kInk;
    image->shadowOffset = {0.0f, -10.0f};
    return image;
}

Text* Label(Scene& scene, SceneObject* parent, const std::string& name, const std::string& words,
            glm::vec2 center, glm::vec2 size, float fontSize, glm::vec4 color = kInk) {
    auto* text = Widget(scene, parent, name, center, size)->Add<Text>();
    text->text = words;
    text->fontSize = fontSize;
    text->color = color;
    return text;
}

Button* MakeButton(Scene& scene, SceneObject* parent, const std::string& name,
                   const std::string& words, glm::vec2 center, glm::vec2 size, glm::vec4 color) {
    // Corners and text scale with the height: a button 140 high gets a radius of 63 and a font
    // size of 58.8. Image and Button share one object, and the label is its child.
    Image* face = Panel(scene, parent, name, center, size, color, size.y * 0.45f);
    auto* button = face->Object().Add<Button>();
    Text* label =
        Label(scene, &face->Object(), "Text", words, size * 0.5f, size, size.y * 0.42f, kWhite);
    label->outlineWidth = 5.0f;
    label->outlineColor = kInk;
    return button;
}

void BuildUi(Scene& scene, const DemoSettings& settings) {
    SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->Add<RectTransform>()->sizeDelta = kReferenceCanvas;
    // Widgets are placed from the canvas's lower left corner; moving its centre by half its size
    // brings that corner to the origin.
    canvas->SetLocalPosition(glm::vec3(kReferenceCanvas * 0.5f, 0.0f));
    canvas->Add<Canvas>();

    Text* title =
        Label(scene, canvas, "Title", "Gatewatch renderer", {540, 1840}, {1000, 120}, 78, kWhite);
    title->outlineWidth = 7.0f;
    title->outlineColor = kInk;

    const Rect& t = demo::kTextRect;
    // The panel is 40 wider and 30 higher than the text, a margin of 20 at the sides and 15 above
    // and below.
    Panel(scene, canvas, "TextPanel", t.Center(), t.Size() + glm::vec2(40, 30), demo::kPanelColor,
          36);
    Text* block = Label(scene, canvas, "TextBlock",
                        "Today's reading: 36.6℃ at the gate, 21℃ inside. AVATAR, WAVE, To: kerning "
                        "keeps letters snug, and long lines wrap inside their box. 今天",
                        t.Center(), t.Size(), 44);
    block->alignment = Text::Align::UpperLeft;
    block->bold = false;
    block->color = demo::kTextColor;

    // A progress bar filled to a known amount.
    const Rect& b = demo::kBarRect;
    Image* track =
        Panel(scene, canvas, "BarTrack", b.Center(), b.Size(), {0.3f, 0.32f, 0.4f, 1}, 30);
    track->shadowOffset = {};
    // The fill has the full size of the track and is centred in it; only fillAmount shortens what
    // is seen. Resizing it instead would distort the rounded ends.
    auto* fill = Widget(scene, &track->Object(), "Fill", b.Size() * 0.5f, b.Size())->Add<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = demo::kBarFill;
    fill->cornerRadius = 30;
    fill->color = {0.36f, 0.82f, 0.36f, 1};

    // A radial fill over a circle sprite, and a nine-sliced frame.
    auto* dial = Widget(scene, canvas, "Dial", {975, 1200}, {130, 130})->Add<Image>();
    dial->sprite = CircleSprite();
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 2;
    // 0.7 of a full circle is an arc of 252 degrees.
    dial->fillAmount = 0.7f;
    dial->color = {1.0f, 0.62f, 0.16f, 1};
    auto* frame = Widget(scene, canvas, "Frame", {130, 1200}, {180, 110})->Add<Image>();
    frame->sprite = FrameSprite();
    frame->type = Image::Type::Sliced;
    frame->color = {0.25f, 0.6f, 0.95f, 1};

    // A scroll view whose rows run past its clipped viewport.
    Image* view =
        Panel(scene, canvas, "ScrollView", {290, 480}, {460, 460}, {0.93f, 0.95f, 1.0f, 1}, 30);
    // Mask and scroll view both sit on the panel itself, so its own rectangle is the clipping area
    // and the viewport.
    view->Object().Add<RectMask>();
    auto* scroll = view->Object().Add<ScrollView>();
    // The content is 900 high in a view of 460. A centre at 460 - 450 = 10 puts its top edge level
    // with the top of the view and leaves 440 below to scroll to.
    SceneObject* content = Widget(scene, &view->Object(), "Content", {230, 460 - 450}, {440, 900});
    scroll->viewport = view->Object().Get<RectTransform>();
    scroll->content = content->Get<RectTransform>();
    const glm::vec4 rows[] = {
        {1.0f, 0.72f, 0.62f, 1}, {0.62f, 0.8f, 1.0f, 1}, {0.6f, 0.92f, 0.8f, 1}};
    for (int i = 0; i < 8; ++i) {
        // Rows are 90 high and 110 apart, which leaves gaps of 20. Their centres run from 840 down
        // to 70, so all eight fit in the content's 900; more rows need a taller content.
        Image* row = Panel(scene, content, "Row " + std::to_string(i + 1), {220, 840 - 110.0f * i},
                           {400, 90}, rows[i % 3], 24);
        row->outlineWidth = 4.0f;
        row->shadowOffset = {};
        Label(scene, &row->Object(), "Text", "Row " + std::to_string(i + 1), {200, 45}, {400, 90},
              40);
    }
    scroll->SetNormalizedPosition({0.0f, 1.0f});

    // The portrait of the head, on an ID card.
    Panel(scene, canvas, "Card", {800, 480}, {440, 460}, demo::kPanelColor, 30);
    auto* photo = Widget(scene, canvas, "Photo", {800, 520}, {280, 280})->Add<Image>();
    // If there is no head, the photo simply gets no sprite and the card is still built. Eye and
    // target follow the head as modelled, with its eyes at height 1.3 looking along +Z.
    if (SceneObject* head = scene.Find("Head"))
        photo->sprite = Portraits().Take(*head, {.eye = {0, 1.35f, 1.6f}, .target = {0, 1.3f, 0}});
    Label(scene, canvas, "CardName", "Mr. Cone", {800, 330}, {400, 70}, 48);

    MakeButton(scene, canvas, "PlayButton", "Play", {540, 140}, {520, 140},
               {0.36f, 0.78f, 0.31f, 1});

    // Coins drifting over everything.
    SpriteRef coin = CoinSprite();
    // The coins are made last so that they lie over the other widgets. They share one sprite, and
    // a count of 0 makes none.
    for (int i = 0; i < settings.movingSprites; ++i) {
        // This position is only a start: Drifter replaces it at its first update.
        SceneObject* o = Widget(scene, canvas, "Coin " + std::to_string(i), {540, 960}, {72, 72});
        auto* image = o->Add<Image>();
        image->sprite = coin;
        image->color = {1.0f, 0.82f, 0.2f, 1};
        // Otherwise a passing coin would catch the touches meant for the button or the scroll view
        // under it.
        image->raycastTarget = false;
        auto* d = o->Add<Drifter>();
        // Local positions are offsets from the canvas centre.
        d->center = {0.0f, 480.0f + 40.0f * static_cast<float>(i % 5)};
        // The remainders by 5, 7 and 4 have no common factor, so a mix of height, radius and speed
        // comes back only after 140 coins. The phase, 0.7 radians more per coin, spreads them
        // along the path.
        d->radius = {400.0f, 140.0f + 12.0f * static_cast<float>(i % 7)};
        d->phase = 0.7f * static_cast<float>(i);
        d->speed = 0.4f + 0.05f * static_cast<float>(i % 4);
    }
}

}  // namespace

// Uses the defaults of DemoSettings, including its number of coins.
void BuildDemoScene(Scene& scene) {
    BuildDemoScene(scene, DemoSettings{});
}

void BuildDemoScene(Scene& scene, const DemoSettings& settings) {
    BuildWorld(scene);
    BuildUi(scene, settings);
}

}  // namespace gw
