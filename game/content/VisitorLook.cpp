#include "game/content/VisitorLook.h"

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ShapePicture.h"
#include "engine/scene/CharacterMover.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/QueueFacing.h"
#include "game/content/VisitorAnimations.h"
#include "game/content/VisitorFaces.h"
#include "game/content/VisitorMaterials.h"
#include "game/content/levels/VisitorTraits.h"
#include "game/core/PlayerController.h"

namespace {

using gw::MeshBuilder;
using gw::Pose;
namespace shapes = gw::shapes;

// Material slots of the body. Colours ride on the vertices, so one white material serves
// every opaque slot and the invisible visitors of the stealth level keep their colours.
constexpr size_t kSkin = 0, kClothes = 1, kFaceSlot = 2, kAccessory = 3, kDetails = 4;
constexpr size_t kBodySlots = 5;

// Where things sit on a visitor of height 1 (metres, y up, facing +z).
constexpr float kHipY = 0.78f;
constexpr float kTorsoBottom = 0.74f, kTorsoTop = 1.36f;
constexpr float kTorsoWidth = 0.58f, kTorsoDepth = 0.34f;
constexpr float kHeadY = 1.66f;
constexpr glm::vec3 kHeadSize{0.6f, 0.54f, 0.52f};
constexpr float kFaceZ = kHeadSize.z * 0.5f + 0.004f;
constexpr glm::vec2 kFaceSize{0.46f, 0.42f};
constexpr float kShoulderX = 0.37f, kShoulderY = 1.30f;
constexpr float kHipX = 0.14f;

glm::vec4 Shade(glm::vec4 c, float by) {
    return glm::vec4(glm::vec3(c) * by, c.a);
}
gw::PartStyle Style(glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f)) {
    return gw::PartStyle{color, at, gw::Shading::Flat};
}
gw::PartStyle Smooth(glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f)) {
    return gw::PartStyle{color, at, gw::Shading::Smooth};
}

// A picture quad facing +z. Meshes sample pictures with v = 0 at the picture's last row,
// so the top edge takes the far end of `uv` (u0, v0, u1, v1 over the picture, v0 at its top).
gw::Mesh Quad(glm::vec3 centre, glm::vec2 size, glm::vec4 uv = {0, 0, 1, 1}) {
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0.0f, 0.0f, 1.0f);
    const float top = 1.0f - uv.y, bottom = 1.0f - uv.w;
    gw::Mesh m;
    m.vertices = {
        {centre + glm::vec3(-h.x, -h.y, 0), n, {uv.x, bottom}, glm::vec4(1.0f)},
        {centre + glm::vec3(h.x, -h.y, 0), n, {uv.z, bottom}, glm::vec4(1.0f)},
        {centre + glm::vec3(h.x, h.y, 0), n, {uv.z, top}, glm::vec4(1.0f)},
        {centre + glm::vec3(-h.x, h.y, 0), n, {uv.x, top}, glm::vec4(1.0f)},
    };
    m.submeshes = {{0, 1, 2, 0, 2, 3}};
    return m;
}

// --- Accessory pictures: the left half covers the mouth, the right half the chest. ------

gw::SpriteRef ClearAccessory() {
    static const gw::SpriteRef sprite = gw::sdf::Picture(8, 4).Make("accessory_none");
    return sprite;
}

gw::SpriteRef MaskPicture() {
    using namespace gw::sdf;
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 cloth{0.72f, 0.88f, 0.98f, 1.0f}, seam{0.45f, 0.62f, 0.8f, 1.0f};
        // The mouth half spans x from -1 to 0; its centre is at x = -0.5.
        Picture mask(128, 64);
        mask.Fill(Segment({-0.98f, 0.35f}, {-0.85f, 0.2f}, 0.04f), seam)
            .Fill(Segment({-0.02f, 0.35f}, {-0.15f, 0.2f}, 0.04f), seam)
            .Inked(Box({-0.5f, -0.05f}, {0.4f, 0.6f}, 0.25f), cloth, 0.05f, seam);
        for (float y : {0.25f, -0.05f, -0.35f})
            mask.Fill(Segment({-0.8f, y}, {-0.2f, y}, 0.025f), seam);
        return mask.Make("accessory_mask");
    }();
    return sprite;
}

gw::SpriteRef HeartPicture() {
    using namespace gw::sdf;
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 red{0.92f, 0.14f, 0.25f, 1.0f}, ink{0.35f, 0.02f, 0.08f, 1.0f};
        const glm::vec4 shine{1.0f, 0.75f, 0.8f, 1.0f};
        // The chest half spans x from 0 to 1; the picture is twice as wide as high, so the
        // heart is drawn in the half squeezed to a square, and its edge moves up to twice as
        // far as its distance says.
        const Shape square = Heart({0.0f, 0.05f}, 0.7f);
        const Shape heart{
            [square](glm::vec2 p) { return square(glm::vec2((p.x - 0.5f) * 2.0f, p.y)) * 0.5f; },
            {square.min.x * 0.5f + 0.5f, square.min.y},
            {square.max.x * 0.5f + 0.5f, square.max.y},
            2.0f};
        return Picture(128, 64)
            .Inked(heart, red, 0.035f, ink)
            .Fill(Circle({0.35f, 0.35f}, 0.07f), shine)
            .Make("accessory_heart");
    }();
    return sprite;
}

// --- Meshes ------------------------------------------------------------------------------

glm::vec3 EyeAt(float side) {
    return {side * 0.092f, kHeadY + 0.042f, kFaceZ + 0.01f};
}

void AddHead(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 skin = look.skin;
    const glm::vec4 dark = Shade(skin, 0.75f);
    const glm::vec4 light = glm::mix(skin, glm::vec4(1.0f), 0.35f);
    glm::vec3 head = kHeadSize;
    if (look.species == Species::Frog) head = {0.72f, 0.44f, 0.54f};
    if (look.species == Species::Alien) head = {0.56f, 0.62f, 0.5f};
    b.Add(kSkin, shapes::RoundedBox(head, 0.16f, Smooth(skin, Pose({0, kHeadY, 0})), 3));
    b.Add(kSkin, shapes::Cylinder(0.1f, 0.12f, Style(skin, Pose({0, kTorsoTop + 0.03f, 0}))));
    const float top = kHeadY + head.y * 0.5f;
    const float side = head.x * 0.5f;
    switch (look.species) {
        case Species::Human:
            for (float s : {-1.0f, 1.0f})
                b.Add(kSkin, shapes::Sphere(0.07f, Style(skin, Pose({s * side, kHeadY, 0}, {},
                                                                    {0.6f, 1, 1}))));
            b.Add(kSkin,
                  shapes::Sphere(0.045f, Smooth(dark, Pose({0, kHeadY - 0.02f, kFaceZ + 0.02f}))));
            break;
        case Species::Dog:
            for (float s : {-1.0f, 1.0f})
                b.Add(kDetails,
                      shapes::RoundedBox({0.1f, 0.3f, 0.18f}, 0.05f,
                                         Style(dark, Pose({s * (side + 0.03f), kHeadY + 0.02f, 0},
                                                          {0, 0, s * 12.0f}))));
            b.Add(kSkin,
                  shapes::RoundedBox({0.26f, 0.16f, 0.16f}, 0.06f,
                                     Style(light, Pose({0, kHeadY - 0.1f, kFaceZ + 0.05f}))));
            b.Add(kDetails,
                  shapes::Sphere(0.045f, Smooth(glm::vec4(0.1f, 0.1f, 0.1f, 1),
                                                Pose({0, kHeadY - 0.05f, kFaceZ + 0.13f}))));
            break;
        case Species::Cat:
            for (float s : {-1.0f, 1.0f}) {
                b.Add(kSkin, shapes::Cone(0.11f, 0.2f,
                                          Style(skin, Pose({s * (side - 0.1f), top + 0.06f, 0},
                                                           {0, 0, -s * 15.0f})),
                                          4));
                for (float dy : {-0.015f, 0.025f})
                    b.Add(kDetails,
                          shapes::Box({0.16f, 0.012f, 0.012f},
                                      Style(Shade(skin, 0.4f),
                                            Pose({s * 0.2f, kHeadY - 0.08f + dy, kFaceZ + 0.02f},
                                                 {0, 0, s * dy * 300.0f}))));
            }
            b.Add(kDetails,
                  shapes::Sphere(
                      0.035f, Smooth(palette::FurPink, Pose({0, kHeadY - 0.05f, kFaceZ + 0.02f}))));
            break;
        case Species::Bear:
            for (float s : {-1.0f, 1.0f})
                b.Add(kSkin, shapes::Sphere(0.1f, Smooth(skin, Pose({s * (side - 0.08f), top, 0},
                                                                    {}, {1, 1, 0.6f}))));
            b.Add(kSkin, shapes::Sphere(0.12f, Smooth(light, Pose({0, kHeadY - 0.1f, kFaceZ}, {},
                                                                  {1.2f, 0.8f, 0.6f}))));
            b.Add(kDetails,
                  shapes::Sphere(0.04f, Smooth(glm::vec4(0.1f, 0.1f, 0.1f, 1),
                                               Pose({0, kHeadY - 0.06f, kFaceZ + 0.07f}))));
            break;
        case Species::Rabbit:
            for (float s : {-1.0f, 1.0f}) {
                b.Add(kSkin, shapes::Capsule(0.07f, 0.46f,
                                             Smooth(skin, Pose({s * 0.12f, top + 0.2f, 0},
                                                               {0, 0, -s * 8.0f}, {1, 1, 0.5f}))));
                b.Add(kDetails, shapes::Capsule(0.04f, 0.34f,
                                                Smooth(palette::FurPink,
                                                       Pose({s * 0.12f, top + 0.2f, 0.03f},
                                                            {0, 0, -s * 8.0f}, {1, 1, 0.3f}))));
            }
            b.Add(kDetails,
                  shapes::Sphere(
                      0.03f, Smooth(palette::FurPink, Pose({0, kHeadY - 0.06f, kFaceZ + 0.02f}))));
            break;
        case Species::Pig:
            for (float s : {-1.0f, 1.0f})
                b.Add(kSkin, shapes::Cone(0.09f, 0.14f,
                                          Style(skin, Pose({s * (side - 0.08f), top + 0.03f, 0.04f},
                                                           {20, 0, -s * 30.0f})),
                                          4));
            b.Add(kSkin,
                  shapes::Cylinder(0.1f, 0.08f,
                                   Style(Shade(skin, 0.9f),
                                         Pose({0, kHeadY - 0.08f, kFaceZ + 0.04f}, {90, 0, 0}))));
            for (float s : {-1.0f, 1.0f})
                b.Add(kDetails,
                      shapes::Sphere(0.022f,
                                     Smooth(Shade(skin, 0.45f),
                                            Pose({s * 0.035f, kHeadY - 0.08f, kFaceZ + 0.08f}))));
            break;
        case Species::Alien:
            // Tentacles: two feelers on top and a fringe hanging from the chin.
            for (float s : {-1.0f, 1.0f}) {
                b.Add(kSkin, shapes::Capsule(0.045f, 0.3f,
                                             Smooth(dark, Pose({s * 0.13f, top + 0.1f, 0},
                                                               {0, 0, -s * 20.0f}))));
                b.Add(kSkin, shapes::Capsule(0.04f, 0.22f,
                                             Smooth(dark, Pose({s * 0.24f, top + 0.3f, 0},
                                                               {0, 0, -s * 65.0f}))));
                b.Add(kDetails, shapes::Sphere(0.06f, Smooth(palette::Yellow,
                                                             Pose({s * 0.32f, top + 0.36f, 0}))));
            }
            for (int i = 0; i < 5; ++i) {
                const float x = (static_cast<float>(i) - 2.0f) * 0.085f;
                const float tilt = (static_cast<float>(i) - 2.0f) * 9.0f;
                const float length = 0.26f + 0.05f * static_cast<float>(i % 2);
                b.Add(kSkin,
                      shapes::Capsule(
                          0.04f, length,
                          Smooth(dark, Pose({x, kHeadY - 0.3f - length * 0.3f, kFaceZ - 0.04f},
                                            {12, 0, tilt}))));
                b.Add(
                    kSkin,
                    shapes::Sphere(
                        0.045f,
                        Smooth(dark, Pose({x * 1.25f, kHeadY - 0.32f - length * 0.75f, kFaceZ}))));
            }
            break;
        case Species::Frog:
            for (float s : {-1.0f, 1.0f})
                b.Add(kSkin, shapes::Sphere(0.13f, Smooth(skin, Pose({s * 0.19f, top, 0.08f}))));
            b.Add(kSkin, shapes::RoundedBox({0.66f, 0.1f, 0.5f}, 0.05f,
                                            Style(light, Pose({0, kHeadY - 0.19f, 0.01f}))));
            break;
    }
}

// Hair stays inside the head's outline and breaks it with tufts at the hairline, so it is
// never taken for a hat; only the bowl cut keeps the old rimmed bowl (a hat look-alike).
void AddHair(MeshBuilder& b, const VisitorLook& look) {
    if (look.species != Species::Human || look.hair == Hair::None) return;
    const glm::vec4 c = look.hairColor;
    const float top = kHeadY + kHeadSize.y * 0.5f;
    if (look.hair == Hair::Bowl) {
        b.Add(kDetails, shapes::RoundedBox({0.64f, 0.14f, 0.56f}, 0.07f,
                                           Style(c, Pose({0, top - 0.03f, -0.01f}))));
        b.Add(kDetails, shapes::RoundedBox({0.64f, 0.34f, 0.14f}, 0.06f,
                                           Style(c, Pose({0, kHeadY + 0.08f, -0.23f}))));
        return;
    }
    // A crown that hugs the head, the back of the head, and tufts along the hairline.
    b.Add(kDetails, shapes::RoundedBox({0.56f, 0.12f, 0.48f}, 0.06f,
                                       Smooth(c, Pose({0, top - 0.02f, -0.02f}))));
    b.Add(kDetails, shapes::RoundedBox({0.58f, 0.3f, 0.12f}, 0.06f,
                                       Smooth(c, Pose({0, kHeadY + 0.1f, -0.22f}))));
    const float tufts[][3] = {{-0.2f, 0.06f, 0.0f}, {-0.07f, 0.075f, 0.02f},
                              {0.07f, 0.065f, -0.01f}, {0.2f, 0.055f, 0.01f}};
    for (const auto& t : tufts)
        b.Add(kDetails, shapes::Sphere(t[1], Smooth(c, Pose({t[0], top - 0.05f + t[2], 0.19f},
                                                            {}, {1.0f, 0.8f, 0.8f}))));
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails, shapes::RoundedBox({0.04f, 0.16f, 0.1f}, 0.02f,
                                           Style(c, Pose({s * 0.29f, kHeadY + 0.07f, 0.06f}))));
    switch (look.hair) {
        case Hair::Long:
            b.Add(kDetails, shapes::RoundedBox({0.62f, 0.5f, 0.18f}, 0.08f,
                                               Smooth(c, Pose({0, kHeadY - 0.14f, -0.2f}))));
            for (float s : {-1.0f, 1.0f})
                b.Add(kDetails,
                      shapes::RoundedBox({0.1f, 0.44f, 0.3f}, 0.05f,
                                         Smooth(c, Pose({s * 0.31f, kHeadY - 0.05f, -0.06f}))));
            break;
        case Hair::Bun:
            // At the back of the head, low: never a bobble on top.
            b.Add(kDetails, shapes::Sphere(0.12f, Smooth(c, Pose({0, kHeadY + 0.12f, -0.33f}))));
            break;
        case Hair::Mohawk:
            b.Add(kDetails, shapes::RoundedBox({0.08f, 0.2f, 0.5f}, 0.03f,
                                               Style(c, Pose({0, top + 0.06f, -0.02f}))));
            break;
        default:
            break;
    }
}

void AddHeadwear(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hat;
    const float top = kHeadY + kHeadSize.y * 0.5f;
    switch (look.headwear) {
        case Headwear::None:
            break;
        case Headwear::Cap:
            b.Add(kDetails,
                  shapes::RoundedBox({0.64f, 0.18f, 0.56f}, 0.08f, Style(c, Pose({0, top, 0}))));
            b.Add(kDetails, shapes::Box({0.5f, 0.03f, 0.24f},
                                        Style(Shade(c, 0.8f), Pose({0, top - 0.06f, 0.34f}))));
            b.Add(kDetails,
                  shapes::Sphere(0.035f, Smooth(Shade(c, 0.7f), Pose({0, top + 0.1f, 0}))));
            break;
        case Headwear::TopHat:
            b.Add(kDetails,
                  shapes::Cylinder(0.42f, 0.03f, Style(c, Pose({0, top - 0.02f, 0})), 20));
            b.Add(kDetails, shapes::Cylinder(0.24f, 0.42f, Style(c, Pose({0, top + 0.2f, 0})), 20));
            b.Add(kDetails, shapes::Cylinder(0.245f, 0.07f,
                                             Style(palette::Red, Pose({0, top + 0.04f, 0})), 20));
            break;
        case Headwear::Beanie:
            b.Add(kDetails,
                  shapes::Sphere(
                      0.33f, Smooth(c, Pose({0, top - 0.06f, 0}, {}, {1.0f, 0.65f, 0.9f})), 14, 8));
            b.Add(kDetails, shapes::Cylinder(0.32f, 0.1f,
                                             Style(Shade(c, 0.8f), Pose({0, top - 0.08f, 0})), 16));
            b.Add(kDetails,
                  shapes::Sphere(0.08f, Smooth(palette::White, Pose({0, top + 0.17f, 0}))));
            break;
        case Headwear::Cowboy:
            b.Add(kDetails,
                  shapes::Cylinder(0.55f, 0.03f,
                                   Style(c, Pose({0, top - 0.01f, 0}, {}, {1, 1, 0.85f})), 20));
            b.Add(kDetails, shapes::RoundedBox({0.46f, 0.24f, 0.4f}, 0.1f,
                                               Style(c, Pose({0, top + 0.11f, 0}))));
            b.Add(kDetails, shapes::Box({0.47f, 0.05f, 0.41f},
                                        Style(Shade(c, 0.5f), Pose({0, top + 0.03f, 0}))));
            break;
        case Headwear::PoliceCap:
            b.Add(kDetails, shapes::Cylinder(0.34f, 0.16f,
                                             Style(palette::Navy, Pose({0, top + 0.04f, 0})), 18));
            b.Add(kDetails, shapes::Cylinder(0.36f, 0.04f,
                                             Style(palette::Navy, Pose({0, top + 0.13f, 0})), 18));
            b.Add(kDetails,
                  shapes::Box({0.44f, 0.03f, 0.2f},
                              Style(palette::Black, Pose({0, top - 0.03f, 0.3f}, {-10, 0, 0}))));
            b.Add(kDetails,
                  shapes::Sphere(0.05f, Smooth(palette::Yellow,
                                               Pose({0, top + 0.06f, 0.34f}, {}, {1, 1, 0.4f}))));
            break;
        case Headwear::Beret:
            b.Add(kDetails,
                  shapes::Sphere(0.34f,
                                 Smooth(c, Pose({0.05f, top, 0}, {0, 0, -12}, {1.0f, 0.3f, 0.95f})),
                                 14, 6));
            break;
    }
}

void AddFaceDetails(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 black{0.08f, 0.08f, 0.1f, 1.0f};
    if (look.glasses) {
        for (float s : {-1.0f, 1.0f})
            b.Add(kDetails,
                  shapes::Torus(0.075f, 0.013f,
                                Smooth(black, Pose(EyeAt(s) + glm::vec3(0, 0, 0.01f), {90, 0, 0})),
                                16, 6));
        b.Add(kDetails, shapes::Box({0.06f, 0.018f, 0.018f},
                                    Style(black, Pose({0, kHeadY + 0.05f, kFaceZ + 0.02f}))));
        for (float s : {-1.0f, 1.0f})
            b.Add(kDetails, shapes::Box({0.02f, 0.02f, 0.3f},
                                        Style(black, Pose({s * 0.3f, kHeadY + 0.05f, 0.12f}))));
    }
    if (look.eyePatch) {
        b.Add(kDetails,
              shapes::Cylinder(
                  0.075f, 0.02f,
                  Style(black, Pose(EyeAt(1.0f) + glm::vec3(0, 0, 0.012f), {90, 0, 0})), 14));
        b.Add(kDetails, shapes::Box({0.64f, 0.025f, 0.56f},
                                    Style(black, Pose({0, kHeadY + 0.06f, 0}, {0, 0, -18}))));
    }
    if (look.blindfold)
        b.Add(kDetails, shapes::RoundedBox({0.64f, 0.11f, 0.56f}, 0.04f,
                                           Style(palette::Black, Pose({0, kHeadY + 0.04f, 0.0f}))));
    if (look.mustache) {
        const glm::vec4 c =
            look.species == Species::Human ? look.hairColor : Shade(look.skin, 0.4f);
        for (float s : {-1.0f, 1.0f})
            b.Add(kDetails,
                  shapes::Capsule(0.028f, 0.14f,
                                  Smooth(c, Pose({s * 0.055f, kHeadY - 0.07f, kFaceZ + 0.025f},
                                                 {0, 0, s * 70.0f}))));
    }
}

void AddTorso(MeshBuilder& b, const VisitorLook& look) {
    const float height = kTorsoTop - kTorsoBottom;
    const float mid = (kTorsoTop + kTorsoBottom) * 0.5f;
    const float front = kTorsoDepth * 0.5f;
    b.Add(kClothes, shapes::RoundedBox({kTorsoWidth, height, kTorsoDepth}, 0.12f,
                                       Style(look.top, Pose({0, mid, 0})), 3));
    const glm::vec4 white = palette::White;
    switch (look.outfit) {
        case Outfit::Formal:
        case Outfit::Suit: {
            // A white shirt front in the opening of the jacket.
            std::vector<glm::vec2> vee = {{-0.11f, 0.0f}, {0.11f, 0.0f}, {0.0f, -0.3f}};
            b.Add(kDetails,
                  shapes::Extrude(vee, 0.02f, Style(white, Pose({0, kTorsoTop - 0.02f, front}))));
            for (float s : {-1.0f, 1.0f}) {
                std::vector<glm::vec2> lapel = {
                    {0.0f, 0.0f}, {s * 0.07f, 0.0f}, {s * 0.01f, -0.3f}};
                b.Add(kDetails,
                      shapes::Extrude(lapel, 0.02f,
                                      Style(Shade(look.top, 0.7f),
                                            Pose({s * 0.11f, kTorsoTop - 0.02f, front + 0.006f}))));
            }
            if (look.outfit == Outfit::Suit && !look.bowTie)
                b.Add(
                    kDetails,
                    shapes::Extrude(
                        {{-0.03f, 0.0f},
                         {0.03f, 0.0f},
                         {0.04f, -0.22f},
                         {0.0f, -0.27f},
                         {-0.04f, -0.22f}},
                        0.02f, Style(palette::Red, Pose({0, kTorsoTop - 0.04f, front + 0.012f}))));
            for (float y : {0.9f, 1.0f})
                b.Add(kDetails,
                      shapes::Sphere(0.018f, Smooth(palette::Black, Pose({0, y, front + 0.005f}))));
            break;
        }
        case Outfit::Police:
            b.Add(kDetails,
                  shapes::Extrude({{0, 0.07f},
                                   {0.02f, 0.02f},
                                   {0.07f, 0.02f},
                                   {0.03f, -0.015f},
                                   {0.045f, -0.065f},
                                   {0, -0.035f},
                                   {-0.045f, -0.065f},
                                   {-0.03f, -0.015f},
                                   {-0.07f, 0.02f},
                                   {-0.02f, 0.02f}},
                                  0.02f,
                                  Style(palette::Yellow, Pose({-0.14f, 1.2f, front + 0.005f}))));
            b.Add(kDetails, shapes::Box({kTorsoWidth + 0.02f, 0.06f, kTorsoDepth + 0.02f},
                                        Style(palette::Black, Pose({0, kTorsoBottom + 0.05f, 0}))));
            b.Add(kDetails, shapes::Box({0.06f, 0.05f, 0.02f},
                                        Style(palette::Yellow,
                                              Pose({0, kTorsoBottom + 0.05f, front + 0.015f}))));
            for (float s : {-1.0f, 1.0f})
                b.Add(kDetails, shapes::Box({0.14f, 0.1f, 0.02f},
                                            Style(Shade(look.top, 0.8f),
                                                  Pose({s * 0.14f, 1.2f, front + 0.003f}))));
            break;
        case Outfit::Dress:
            b.Add(kClothes,
                  shapes::TaperedCylinder(0.42f, 0.27f, 0.42f,
                                          Style(look.top, Pose({0, kTorsoBottom - 0.12f, 0})), 16));
            b.Add(kDetails,
                  shapes::Box({kTorsoWidth + 0.01f, 0.05f, kTorsoDepth + 0.01f},
                              Style(Shade(look.top, 0.7f), Pose({0, kTorsoBottom + 0.12f, 0}))));
            break;
        case Outfit::Sporty:
            b.Add(kClothes, shapes::RoundedBox({0.48f, 0.2f, 0.2f}, 0.08f,
                                               Style(Shade(look.top, 0.85f),
                                                     Pose({0, kTorsoTop + 0.02f, -0.17f}))));
            b.Add(kDetails, shapes::Box({0.03f, height * 0.9f, 0.02f},
                                        Style(white, Pose({0, mid, front + 0.004f}))));
            break;
        case Outfit::Casual:
            b.Add(kDetails,
                  shapes::Torus(0.1f, 0.02f,
                                Style(Shade(look.top, 0.75f), Pose({0, kTorsoTop - 0.01f, 0.02f})),
                                14, 4));
            break;
    }
    if (look.bowTie) {
        const glm::vec4 bow = look.outfit == Outfit::Formal || look.outfit == Outfit::Suit
                                  ? palette::Red
                                  : palette::Black;
        for (float s : {-1.0f, 1.0f})
            b.Add(kDetails,
                  shapes::Extrude({{0, 0}, {s * 0.11f, 0.055f}, {s * 0.11f, -0.055f}}, 0.03f,
                                  Style(bow, Pose({0, kTorsoTop - 0.05f, front + 0.02f}))));
        b.Add(kDetails, shapes::RoundedBox(
                            {0.04f, 0.05f, 0.04f}, 0.01f,
                            Style(Shade(bow, 0.7f), Pose({0, kTorsoTop - 0.05f, front + 0.03f}))));
    }
}

void AddAccessorySlot(MeshBuilder& b) {
    b.Add(kAccessory,
          Quad({0, kHeadY - 0.1f, kFaceZ + 0.012f}, {0.42f, 0.22f}, {0.0f, 0.0f, 0.5f, 1.0f}));
    // Low on the chest, clear of bow ties, badges and hanging tentacles.
    b.Add(kAccessory, Quad({0.13f, 1.02f, kTorsoDepth * 0.5f + 0.012f}, {0.22f, 0.22f},
                           {0.5f, 0.0f, 1.0f, 1.0f}));
}

gw::MeshRef BuildBody(const VisitorLook& look) {
    MeshBuilder b;
    b.ReserveSlots(kBodySlots);
    AddTorso(b, look);
    AddHead(b, look);
    AddHair(b, look);
    AddHeadwear(b, look);
    AddFaceDetails(b, look);
    const float faceY = look.species == Species::Frog ? kHeadY - 0.02f : kHeadY;
    const float faceZ = look.species == Species::Frog ? 0.274f : kFaceZ;
    b.Add(kFaceSlot, Quad({0, faceY, faceZ}, kFaceSize));
    AddAccessorySlot(b);
    return b.BuildShared();
}

bool LongSleeves(const VisitorLook& look) {
    return look.outfit != Outfit::Casual && look.outfit != Outfit::Dress;
}

// An arm hangs from its shoulder (the object's origin) along -y.
gw::MeshRef BuildArm(const VisitorLook& look) {
    MeshBuilder b;
    b.ReserveSlots(3);
    const float sleeve = LongSleeves(look) ? 0.46f : 0.2f;
    b.Add(kSkin, shapes::Capsule(0.07f, 0.5f, Smooth(look.skin, Pose({0, -0.25f, 0}))));
    b.Add(kClothes,
          shapes::Capsule(0.085f, sleeve, Smooth(look.top, Pose({0, -sleeve * 0.5f + 0.04f, 0}))));
    b.Add(kSkin, shapes::Sphere(0.08f, Smooth(look.skin, Pose({0, -0.54f, 0}))));
    if (look.outfit == Outfit::Sporty)
        b.Add(kDetails,
              shapes::Cylinder(0.088f, 0.03f, Style(palette::White, Pose({0, -0.38f, 0}))));
    return b.BuildShared();
}

// A leg hangs from its hip (the object's origin) down to the ground.
gw::MeshRef BuildLeg(const VisitorLook& look) {
    MeshBuilder b;
    b.ReserveSlots(3);
    const bool bareLegs = look.outfit == Outfit::Dress;
    b.Add(bareLegs ? kSkin : kClothes,
          shapes::Capsule(0.11f, 0.72f,
                          Smooth(bareLegs ? look.skin : look.bottom, Pose({0, -0.34f, 0}))));
    const glm::vec4 shoe = look.outfit == Outfit::Formal || look.outfit == Outfit::Suit ||
                                   look.outfit == Outfit::Police
                               ? palette::Black
                               : Shade(look.bottom, 0.55f);
    b.Add(kDetails, shapes::RoundedBox({0.17f, 0.09f, 0.28f}, 0.04f,
                                       Style(shoe, Pose({0, -kHipY + 0.045f, 0.05f}))));
    return b.BuildShared();
}

struct VisitorMeshes {
    gw::MeshRef body, arm, leg;
};

// Looks repeat within a level and from one play of it to the next: their meshes are made
// once and shared while any visitor wears them, then go with their last wearer.
std::string LookKey(const VisitorLook& l) {
    std::ostringstream key;
    auto colour = [&key](glm::vec4 c) { key << c.r << ',' << c.g << ',' << c.b << ';'; };
    key << static_cast<int>(l.species) << ' ' << static_cast<int>(l.outfit) << ' '
        << static_cast<int>(l.headwear) << ' ' << static_cast<int>(l.hair) << ' ' << l.bowTie
        << l.glasses << l.mustache << l.eyePatch << l.blindfold << ' ';
    colour(l.skin);
    colour(l.top);
    colour(l.bottom);
    colour(l.hat);
    colour(l.hairColor);
    return key.str();
}

// A run that draws nothing gives every visitor the same meshes with the slots and no
// triangles.
const VisitorMeshes& UndrawnMeshes() {
    static const VisitorMeshes meshes = [] {
        auto slots = [](size_t count) { return MeshBuilder().ReserveSlots(count).BuildShared(); };
        return VisitorMeshes{slots(kBodySlots), slots(3), slots(3)};
    }();
    return meshes;
}

VisitorMeshes MeshesFor(const VisitorLook& look) {
    if (gw::NothingDraws()) return UndrawnMeshes();
    struct Shared {
        std::weak_ptr<gw::Mesh> body, arm, leg;
    };
    static std::map<std::string, Shared> cache;
    const std::string key = LookKey(look);
    Shared& shared = cache[key];
    VisitorMeshes meshes{shared.body.lock(), shared.arm.lock(), shared.leg.lock()};
    if (meshes.body && meshes.arm && meshes.leg) return meshes;
    meshes = {BuildBody(look), BuildArm(look), BuildLeg(look)};
    shared = {meshes.body, meshes.arm, meshes.leg};
    std::erase_if(cache, [](const auto& entry) { return entry.second.body.expired(); });
    return meshes;
}

gw::MeshRenderer* AddRenderer(gw::SceneObject& o, gw::MeshRef mesh, size_t slots) {
    auto* r = o.Add<gw::MeshRenderer>();
    r->mesh = std::move(mesh);
    for (size_t i = 0; i < slots; ++i) r->materials.push_back(OpaqueMaterial("visitor"));
    return r;
}

gw::Material AccessoryMaterial(const VisitorLook& look) {
    if (look.heart) return HeartMaterial();
    if (look.mask) return MaskMaterial();
    return CutoutMaterial("accessory_none", ClearAccessory());
}

}  // namespace

namespace queue_layout {

glm::vec3 Spot(int queueIndex) {
    if (queueIndex <= 0) return glm::vec3(0.0f);
    if (queueIndex == 1) return kTurn;
    // The lane starts one step behind the turn.
    const float across = kLaneX - kTurn.x;
    const float laneStart = kTurn.z - std::sqrt(kSpacing * kSpacing - across * across);
    return {kLaneX, 0.0f, laneStart - kSpacing * static_cast<float>(queueIndex - 2)};
}

float FacingYaw(int queueIndex) {
    if (queueIndex <= 0) return 0.0f;
    const glm::vec3 way = Spot(queueIndex - 1) - Spot(queueIndex);
    return glm::degrees(std::atan2(way.x, way.z));
}

}  // namespace queue_layout

gw::Material MaskMaterial() {
    return CutoutMaterial("mask", MaskPicture());
}

gw::Material HeartMaterial() {
    return CutoutMaterial("heart", HeartPicture());
}

gw::SceneObject* BuildVisitor(gw::SceneObject& parent, int queueIndex, const VisitorLook& look) {
    gw::SceneObject* visitor = parent.AddChild("Visitor (" + std::to_string(queueIndex) + ")");
    // Its controller comes alive only once every part is there.
    visitor->SetActive(false);
    visitor->SetLocalPosition(queue_layout::Spot(queueIndex));
    visitor->SetLocalScale(glm::vec3(look.height));

    const VisitorMeshes meshes = MeshesFor(look);
    gw::SceneObject* model = visitor->AddChild("Model");
    gw::MeshRenderer* body = AddRenderer(*model->AddChild("Body"), meshes.body, kBodySlots);
    body->Slot(kFaceSlot) = CutoutMaterial("face", ClearAccessory());  // until its face is drawn
    body->Slot(kAccessory) = AccessoryMaterial(look);
    for (float side : {-1.0f, 1.0f}) {
        const char* suffix = side < 0 ? "L" : "R";
        gw::SceneObject* arm = model->AddChild(std::string("Arm") + suffix);
        arm->SetLocalPosition({side * kShoulderX, kShoulderY, 0.0f});
        AddRenderer(*arm, meshes.arm, 3);
        gw::SceneObject* leg = model->AddChild(std::string("Leg") + suffix);
        leg->SetLocalPosition({side * kHipX, kHipY, 0.0f});
        AddRenderer(*leg, meshes.leg, 3);
    }

    auto* mover = visitor->Add<gw::CharacterMover>();
    mover->radius = 0.3f;
    mover->height = 1.7f * look.height;
    visitor->Add<gw::Animator>()->controller = VisitorAnimations();
    visitor->Add<VisitorTraits>()->look = look;
    visitor->Add<QueueFacing>()->place = queueIndex;  // before the controller: it steers its steps
    visitor->SetLocalEuler({0.0f, queue_layout::FacingYaw(queueIndex), 0.0f});
    auto* controller = visitor->Add<PlayerController>();
    controller->step = queue_layout::kStep;
    controller->acceptMaterial = AcceptFaceMaterial();
    controller->rejectMaterial = RejectFaceMaterial();
    controller->sneakyMaterial = SneakyFaceMaterial();
    controller->wrongedMaterial = WrongedFaceMaterial();
    visitor->SetActive(true);
    return visitor;
}
