/*
 * Turns a VisitorLook into a visitor in the scene. The word tables pair each species, outfit, hat,
 * hairstyle and accessory with the function that adds its shapes, and BuildBody runs the chosen
 * ones on one MeshBuilder; arms and legs are meshes of their own, so that they can move and be
 * shared. Meshes are shared under text keys, so a trait that changes a part's shape or vertex
 * colours must also be in that part's key. VisitorFigure joins meshes, materials and joints, and
 * BuildVisitor adds the components and switches the visitor on last. The queue_layout functions
 * give the place and heading of a queue index.
 */
#include "game/content/VisitorLook.h"

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ShapePicture.h"
#include "engine/scene/CharacterMover.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContactShadow.h"
#include "game/content/QueueFacing.h"
#include "game/content/VisitorAnimations.h"
#include "game/content/VisitorFaces.h"
#include "game/content/VisitorMaterials.h"
#include "game/content/VisitorParts.h"
#include "game/content/levels/VisitorTraits.h"
#include "game/core/PlayerController.h"

namespace {

using gw::MeshBuilder;
using gw::Pose;
namespace shapes = gw::shapes;

// Material slots of the body. Colours ride on the vertices, so one white material serves
// every opaque slot and the invisible visitors of the stealth level keep their colours.
using character::kAccessory;
using character::kClothes;
using character::kDetails;
using character::kSkin;
constexpr size_t kFaceSlot = character::kFace;
// Meshes reserve this many slots and the material lists are made to the same length, so a slot
// number means the same thing in both.
constexpr size_t kBodySlots = character::kSlots;
// The limbs carry the body's slots: every slot drawn needs a material of the limb's own,
// or the stealth level's fade would miss it.
constexpr size_t kLimbSlots = kBodySlots;

using character::Flat;
using character::Shade;
using character::Smooth;

// Where things sit on a visitor of height 1 (metres, y up, facing +z).
constexpr float kHipY = 0.78f;
// The torso is 1.36 - 0.74 = 0.62 high and its front face lies at z = 0.17; the outfits place
// their details relative to these edges.
constexpr float kTorsoBottom = 0.74f, kTorsoTop = 1.36f;
constexpr float kTorsoWidth = 0.58f, kTorsoDepth = 0.34f;
constexpr float kHeadY = 1.66f;
constexpr glm::vec3 kHeadSize{0.6f, 0.54f, 0.52f};
// The face picture floats 0.004 in front of the head's flat front at z = 0.26. At the same depth
// the two surfaces would flicker.
constexpr float kFaceZ = kHeadSize.z * 0.5f + 0.004f;
constexpr glm::vec2 kFaceSize{0.46f, 0.42f};
// A sleeve of radius 0.085 hung at 0.37 reaches in to x = 0.285, just inside the torso's side at
// 0.29, so no gap opens at the shoulder.
constexpr float kShoulderX = 0.37f, kShoulderY = 1.30f;
constexpr float kHipX = 0.14f;
// Comes to 1.66 + 0.27 = 1.93 and is the base line for hair and hats. It is the top of the
// standard head; the species builders use h.top, which follows their own head size.
constexpr float kHeadTop = kHeadY + kHeadSize.y * 0.5f;

// --- Accessory pictures: the left half covers the mouth, the right half the chest. ------

gw::SpriteRef ClearAccessory() {
    // Nothing is painted on it, so the quads that carry it show nothing. It serves visitors
    // without an accessory picture and stands in for the face until one is set.
    static const gw::SpriteRef sprite = gw::sdf::Picture(8, 4).Make("accessory_none");
    return sprite;
}

gw::SpriteRef MaskPicture() {
    using namespace gw::sdf;
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 cloth{0.72f, 0.88f, 0.98f, 1.0f}, seam{0.45f, 0.62f, 0.8f, 1.0f};
        // The mouth half spans x from -1 to 0; its centre is at x = -0.5.
        Picture mask(128, 64);
        // The cords go first so that the cloth hides their inner ends: they run in to x = -0.85,
        // while the cloth begins at -0.5 - 0.4 = -0.9.
        mask.Fill(Segment({-0.98f, 0.35f}, {-0.85f, 0.2f}, 0.04f), seam)
            .Fill(Segment({-0.02f, 0.35f}, {-0.15f, 0.2f}, 0.04f), seam)
            .Inked(Box({-0.5f, -0.05f}, {0.4f, 0.6f}, 0.25f), cloth, 0.05f, seam);
        // The pleats go on after the cloth, or it would cover them.
        for (float y : {0.25f, -0.05f, -0.35f})
            mask.Fill(Segment({-0.8f, y}, {-0.2f, y}, 0.025f), seam);
        return MakeAsWorn(mask, "accessory_mask");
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
        // The heart is defined in a square and evaluated through a mapping from the picture's
        // right half: x = 0, 0.5 and 1 become -1, 0 and 1. The bounds take the inverse mapping, x
        // * 0.5 + 0.5. Distances are halved because the squeeze along x can bring the edge twice
        // as close as the square's distance says.
        const Shape heart{
            [square](glm::vec2 p) { return square(glm::vec2((p.x - 0.5f) * 2.0f, p.y)) * 0.5f; },
            {square.min.x * 0.5f + 0.5f, square.min.y},
            {square.max.x * 0.5f + 0.5f, square.max.y},
            2.0f};
        return MakeAsWorn(Picture(128, 64)
                              .Inked(heart, red, 0.035f, ink)
                              .Fill(Circle({0.35f, 0.35f}, 0.07f), shine),
                          "accessory_heart");
    }();
    return sprite;
}

// --- Meshes ------------------------------------------------------------------------------

glm::vec3 EyeAt(float side) {
    // Shared by the glasses and the eye patch, so that both line up with the drawn eyes. A side of
    // -1 or 1 gives x = -0.092 or 0.092, at y = 1.702 and 0.01 in front of the face.
    return {side * 0.092f, kHeadY + 0.042f, kFaceZ + 0.01f};
}

// --- Species: what sits on the head, and the head it sits on ----------------------------

void HumanHead(MeshBuilder& b, const HeadFrame& h) {
    // As in the other heads, s mirrors a part across x = 0. The ears are spheres centred on the
    // head's side, so half of each is sunk into it, and they are flattened to 0.6 of their width.
    for (float s : {-1.0f, 1.0f})
        b.Add(kSkin,
              shapes::Sphere(0.07f, Flat(h.skin, Pose({s * h.side, kHeadY, 0}, {}, {0.6f, 1, 1}))));
    b.Add(kSkin, shapes::Sphere(0.045f, Smooth(h.dark, Pose({0, kHeadY - 0.02f, kFaceZ + 0.02f}))));
}

void DogHead(MeshBuilder& b, const HeadFrame& h) {
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails,
              shapes::RoundedBox({0.1f, 0.3f, 0.18f}, 0.05f,
                                 Flat(h.dark, Pose({s * (h.side + 0.03f), kHeadY + 0.02f, 0},
                                                   {0, 0, s * 12.0f}))));
    // The muzzle is 0.16 deep and centred 0.05 in front of the face, so it ends at 0.05 + 0.08 =
    // 0.13, which is exactly where the nose is centred: half of the nose shows.
    b.Add(kSkin, shapes::RoundedBox({0.26f, 0.16f, 0.16f}, 0.06f,
                                    Flat(h.light, Pose({0, kHeadY - 0.1f, kFaceZ + 0.05f}))));
    b.Add(kDetails, shapes::Sphere(0.045f, Smooth(glm::vec4(0.1f, 0.1f, 0.1f, 1),
                                                  Pose({0, kHeadY - 0.05f, kFaceZ + 0.13f}))));
}

void CatHead(MeshBuilder& b, const HeadFrame& h) {
    for (float s : {-1.0f, 1.0f}) {
        // A cone with four sides gives the pointed, flat-sided ear. The tilt takes the sign of -s,
        // so the two ears mirror each other.
        b.Add(kSkin, shapes::Cone(0.11f, 0.2f,
                                  Flat(h.skin, Pose({s * (h.side - 0.1f), h.top + 0.06f, 0},
                                                    {0, 0, -s * 15.0f})),
                                  4));
        // The angle is derived from the offset, so the whiskers fan out: -0.015 * 300 gives -4.5
        // degrees for the lower one and 0.025 * 300 gives 7.5 for the upper, mirrored by s.
        for (float dy : {-0.015f, 0.025f})
            b.Add(kDetails, shapes::Box({0.16f, 0.012f, 0.012f},
                                        Flat(Shade(h.skin, 0.4f),
                                             Pose({s * 0.2f, kHeadY - 0.08f + dy, kFaceZ + 0.02f},
                                                  {0, 0, s * dy * 300.0f}))));
    }
    b.Add(kDetails, shapes::Sphere(0.035f, Smooth(palette::FurPink,
                                                  Pose({0, kHeadY - 0.05f, kFaceZ + 0.02f}))));
}

void BearHead(MeshBuilder& b, const HeadFrame& h) {
    for (float s : {-1.0f, 1.0f})
        b.Add(kSkin, shapes::Sphere(0.1f, Smooth(h.skin, Pose({s * (h.side - 0.08f), h.top, 0}, {},
                                                              {1, 1, 0.6f}))));
    // Flattened to 0.6 in depth, the muzzle reaches 0.12 * 0.6 = 0.072 in front of the face, and
    // the nose at 0.07 sits on its tip.
    b.Add(kSkin, shapes::Sphere(0.12f, Smooth(h.light, Pose({0, kHeadY - 0.1f, kFaceZ}, {},
                                                            {1.2f, 0.8f, 0.6f}))));
    b.Add(kDetails, shapes::Sphere(0.04f, Smooth(glm::vec4(0.1f, 0.1f, 0.1f, 1),
                                                 Pose({0, kHeadY - 0.06f, kFaceZ + 0.07f}))));
}

void RabbitHead(MeshBuilder& b, const HeadFrame& h) {
    for (float s : {-1.0f, 1.0f}) {
        b.Add(kSkin, shapes::Capsule(0.07f, 0.46f,
                                     Smooth(h.skin, Pose({s * 0.12f, h.top + 0.2f, 0},
                                                         {0, 0, -s * 8.0f}, {1, 1, 0.5f}))));
        // The pink inner ear has the pose of the outer one, moved 0.03 forward. The outer ear is
        // 0.07 * 0.5 = 0.035 deep on that side, and the inner reaches 0.03 + 0.04 * 0.3 = 0.042,
        // so it shows by a mere 0.007. Change either depth and the pink may vanish.
        b.Add(kDetails,
              shapes::Capsule(0.04f, 0.34f,
                              Smooth(palette::FurPink, Pose({s * 0.12f, h.top + 0.2f, 0.03f},
                                                            {0, 0, -s * 8.0f}, {1, 1, 0.3f}))));
    }
    b.Add(kDetails, shapes::Sphere(0.03f, Smooth(palette::FurPink,
                                                 Pose({0, kHeadY - 0.06f, kFaceZ + 0.02f}))));
}

void PigHead(MeshBuilder& b, const HeadFrame& h) {
    for (float s : {-1.0f, 1.0f})
        b.Add(kSkin, shapes::Cone(0.09f, 0.14f,
                                  Flat(h.skin, Pose({s * (h.side - 0.08f), h.top + 0.03f, 0.04f},
                                                    {20, 0, -s * 30.0f})),
                                  4));
    // Turned 90 degrees about x so that the flat end faces forward. The snout runs from the face
    // to 0.08 in front of it, where the nostrils below are centred.
    b.Add(kSkin, shapes::Cylinder(0.1f, 0.08f,
                                  Flat(Shade(h.skin, 0.9f),
                                       Pose({0, kHeadY - 0.08f, kFaceZ + 0.04f}, {90, 0, 0}))));
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails,
              shapes::Sphere(0.022f, Smooth(Shade(h.skin, 0.45f),
                                            Pose({s * 0.035f, kHeadY - 0.08f, kFaceZ + 0.08f}))));
}

void AlienHead(MeshBuilder& b, const HeadFrame& h) {
    // Tentacles: two short feelers on h.top (low enough that a tall alien at the desk
    // keeps them under the rule board) and a fringe hanging from the chin.
    for (float s : {-1.0f, 1.0f}) {
        // A feeler is two straight capsules, the first tilted by 20 degrees and the second by 60,
        // which together read as one bent tentacle; the yellow ball closes its end.
        b.Add(kSkin, shapes::Capsule(
                         0.045f, 0.2f,
                         Smooth(h.dark, Pose({s * 0.12f, h.top + 0.05f, 0}, {0, 0, -s * 20.0f}))));
        b.Add(kSkin, shapes::Capsule(
                         0.04f, 0.18f,
                         Smooth(h.dark, Pose({s * 0.21f, h.top + 0.16f, 0}, {0, 0, -s * 60.0f}))));
        b.Add(kDetails,
              shapes::Sphere(0.055f, Smooth(palette::Yellow, Pose({s * 0.29f, h.top + 0.21f, 0}))));
    }
    for (int i = 0; i < 5; ++i) {
        // Centres the five strands: i from 0 to 4 gives x from -0.17 to 0.17 in steps of 0.085,
        // and the tilt runs from -18 to 18 degrees alongside.
        const float x = (static_cast<float>(i) - 2.0f) * 0.085f;
        const float tilt = (static_cast<float>(i) - 2.0f) * 9.0f;
        // Lengths alternate between 0.26 and 0.31, so that the fringe does not end in a straight
        // line.
        const float length = 0.26f + 0.05f * static_cast<float>(i % 2);
        // The centre drops as the length grows, which keeps the upper ends near the chin. The ball
        // below is moved out to x * 1.25 to follow the strand's tilt.
        b.Add(kSkin, shapes::Capsule(
                         0.04f, length,
                         Smooth(h.dark, Pose({x, kHeadY - 0.3f - length * 0.3f, kFaceZ - 0.04f},
                                             {12, 0, tilt}))));
        b.Add(kSkin,
              shapes::Sphere(
                  0.045f,
                  Smooth(h.dark, Pose({x * 1.25f, kHeadY - 0.32f - length * 0.75f, kFaceZ}))));
    }
}

void FrogHead(MeshBuilder& b, const HeadFrame& h) {
    // The eye bumps are centred on the top of the frog's own head, so their upper halves stand out
    // above it.
    for (float s : {-1.0f, 1.0f})
        b.Add(kSkin, shapes::Sphere(0.13f, Smooth(h.skin, Pose({s * 0.19f, h.top, 0.08f}))));
    // The light jaw spans y from 1.42 to 1.52 and so hangs 0.02 below the frog's head, which ends
    // at 1.66 - 0.22 = 1.44.
    b.Add(kSkin, shapes::RoundedBox({0.66f, 0.1f, 0.5f}, 0.05f,
                                    Flat(h.light, Pose({0, kHeadY - 0.19f, 0.01f}))));
}

// --- Hair stays inside the head's outline and breaks it with tufts at the hairline, so it
// is never taken for a hat; only the bowl cut keeps the old rimmed bowl (a hat look-alike).

// A crown that hugs the head, the back of the head, and tufts along the hairline. A
// beanie's round crown comes down over the hairline: the hair's crown and tufts would
// poke out through it, so under one only the back and the sides show.
void AddHairline(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hairColor;
    const float top = kHeadTop;
    const bool underBeanie = look.headwear == Headwear::Beanie;
    // The crown stays narrower than the head, 0.56 against 0.6, and rises 0.04 above it.
    if (!underBeanie)
        b.Add(kDetails, shapes::RoundedBox({0.56f, 0.12f, 0.48f}, 0.06f,
                                           Smooth(c, Pose({0, top - 0.02f, -0.02f}))));
    b.Add(kDetails, shapes::RoundedBox({0.58f, 0.3f, 0.12f}, 0.06f,
                                       Smooth(c, Pose({0, kHeadY + 0.1f, -0.22f}))));
    // The columns are x, radius and an offset in height; the uneven values keep the hairline from
    // looking like a row of beads.
    const float tufts[][3] = {{-0.2f, 0.06f, 0.0f},
                              {-0.07f, 0.075f, 0.02f},
                              {0.07f, 0.065f, -0.01f},
                              {0.2f, 0.055f, 0.01f}};
    for (const auto& t : tufts) {
        if (underBeanie) break;
        b.Add(kDetails, shapes::Sphere(t[1], Smooth(c, Pose({t[0], top - 0.05f + t[2], 0.19f}, {},
                                                            {1.0f, 0.8f, 0.8f}))));
    }
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails, shapes::RoundedBox({0.04f, 0.16f, 0.1f}, 0.02f,
                                           Flat(c, Pose({s * 0.29f, kHeadY + 0.07f, 0.06f}))));
}

void BowlCut(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hairColor;
    // At 0.64 wide the bowl stands out 0.02 beyond each side of the head, which makes its rim.
    // This style brings its own back and does not build on AddHairline.
    b.Add(kDetails, shapes::RoundedBox({0.64f, 0.14f, 0.56f}, 0.07f,
                                       Flat(c, Pose({0, kHeadTop - 0.03f, -0.01f}))));
    b.Add(kDetails, shapes::RoundedBox({0.64f, 0.34f, 0.14f}, 0.06f,
                                       Flat(c, Pose({0, kHeadY + 0.08f, -0.23f}))));
}

void LongHair(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hairColor;
    AddHairline(b, look);
    // The back panel spans y from 1.27 to 1.77 and so falls past the top of the torso at 1.36.
    b.Add(kDetails, shapes::RoundedBox({0.62f, 0.5f, 0.18f}, 0.08f,
                                       Smooth(c, Pose({0, kHeadY - 0.14f, -0.2f}))));
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails, shapes::RoundedBox({0.1f, 0.44f, 0.3f}, 0.05f,
                                           Smooth(c, Pose({s * 0.31f, kHeadY - 0.05f, -0.06f}))));
}

// The bun's centre is at y = 1.78 and its radius is 0.12, so it ends at 1.90, below the head's top
// at 1.93, and cannot be seen above the head from the front.
void BunHair(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hairColor;
    AddHairline(b, look);
    // At the back of the head, low: never a bobble on top.
    b.Add(kDetails, shapes::Sphere(0.12f, Smooth(c, Pose({0, kHeadY + 0.12f, -0.33f}))));
}

void MohawkHair(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hairColor;
    const float top = kHeadTop;
    AddHairline(b, look);
    // The ridge is 0.2 high and centred 0.06 above the head's top, so it starts 0.04 inside the
    // hair and stands 0.16 above the head.
    b.Add(kDetails,
          shapes::RoundedBox({0.08f, 0.2f, 0.5f}, 0.03f, Flat(c, Pose({0, top + 0.06f, -0.02f}))));
}

// --- Hats ----------------------------------------------------------------------------

void Cap(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hat;
    const float top = kHeadTop;
    b.Add(kDetails, shapes::RoundedBox({0.64f, 0.18f, 0.56f}, 0.08f, Flat(c, Pose({0, top, 0}))));
    // The peak covers z from 0.22 to 0.46. The crown ends at 0.28, so the two overlap and no gap
    // shows between them.
    b.Add(kDetails,
          shapes::Box({0.5f, 0.03f, 0.24f}, Flat(Shade(c, 0.8f), Pose({0, top - 0.06f, 0.34f}))));
    b.Add(kDetails, shapes::Sphere(0.035f, Smooth(Shade(c, 0.7f), Pose({0, top + 0.1f, 0}))));
}

void TopHat(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hat;
    const float top = kHeadTop;
    b.Add(kDetails, shapes::Cylinder(0.42f, 0.03f, Flat(c, Pose({0, top - 0.02f, 0})), 20));
    // A crown short enough that a tall visitor's hat stays under the rule board.
    b.Add(kDetails, shapes::Cylinder(0.24f, 0.27f, Flat(c, Pose({0, top + 0.125f, 0})), 20));
    // The band is 0.005 wider in radius than the crown; at the same radius the two surfaces would
    // fight for the same pixels.
    b.Add(kDetails,
          shapes::Cylinder(0.245f, 0.07f, Flat(palette::Red, Pose({0, top + 0.04f, 0})), 20));
}

void Beanie(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hat;
    const float top = kHeadTop;
    // Squashed to 0.65 in height, the dome ends about 0.15 above the head's top, and the bobble
    // centred at 0.17 is partly sunk into it.
    b.Add(kDetails,
          shapes::Sphere(0.33f, Smooth(c, Pose({0, top - 0.06f, 0}, {}, {1.0f, 0.65f, 0.9f})), 14,
                         8));
    b.Add(kDetails,
          shapes::Cylinder(0.32f, 0.1f, Flat(Shade(c, 0.8f), Pose({0, top - 0.08f, 0})), 16));
    b.Add(kDetails, shapes::Sphere(0.08f, Smooth(palette::White, Pose({0, top + 0.17f, 0}))));
}

void CowboyHat(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hat;
    const float top = kHeadTop;
    b.Add(kDetails, shapes::Cylinder(0.55f, 0.03f,
                                     Flat(c, Pose({0, top - 0.01f, 0}, {}, {1, 1, 0.85f})), 20));
    b.Add(kDetails,
          shapes::RoundedBox({0.46f, 0.24f, 0.4f}, 0.1f, Flat(c, Pose({0, top + 0.11f, 0}))));
    // The band is a box 0.01 wider and deeper than the crown, just enough to show around it.
    b.Add(kDetails,
          shapes::Box({0.47f, 0.05f, 0.41f}, Flat(Shade(c, 0.5f), Pose({0, top + 0.03f, 0}))));
}

// The look goes unnamed because this cap has fixed colours; look.hat has no effect on it.
void PoliceCap(MeshBuilder& b, const VisitorLook&) {
    const float top = kHeadTop;
    b.Add(kDetails,
          shapes::Cylinder(0.34f, 0.16f, Flat(palette::Navy, Pose({0, top + 0.04f, 0})), 18));
    b.Add(kDetails,
          shapes::Cylinder(0.36f, 0.04f, Flat(palette::Navy, Pose({0, top + 0.13f, 0})), 18));
    b.Add(kDetails, shapes::Box({0.44f, 0.03f, 0.2f},
                                Flat(palette::Black, Pose({0, top - 0.03f, 0.3f}, {-10, 0, 0}))));
    b.Add(kDetails, shapes::Sphere(0.05f, Smooth(palette::Yellow,
                                                 Pose({0, top + 0.06f, 0.34f}, {}, {1, 1, 0.4f}))));
}

void Beret(MeshBuilder& b, const VisitorLook& look) {
    const glm::vec4 c = look.hat;
    const float top = kHeadTop;
    // A sphere pressed to 0.3 of its height, moved sideways and tilted by 12 degrees, so that it
    // droops to one side.
    b.Add(kDetails,
          shapes::Sphere(0.34f, Smooth(c, Pose({0.05f, top, 0}, {0, 0, -12}, {1.0f, 0.3f, 0.95f})),
                         14, 6));
}

// --- Outfits: what the torso wears over its top ----------------------------------------

void Jacket(MeshBuilder& b, const VisitorLook& look) {
    const float front = kTorsoDepth * 0.5f;
    const glm::vec4 white = palette::White;
    // A white shirt front in the opening of the jacket.
    std::vector<glm::vec2> vee = {{-0.11f, 0.0f}, {0.11f, 0.0f}, {0.0f, -0.3f}};
    // The layers of the chest step forward: the shirt at the torso's front, the lapels 0.006 and
    // the tie 0.012 ahead of it. All are 0.02 thick, so it is these offsets that decide which one
    // shows where they overlap.
    b.Add(kDetails, shapes::Extrude(vee, 0.02f, Flat(white, Pose({0, kTorsoTop - 0.02f, front}))));
    for (float s : {-1.0f, 1.0f}) {
        std::vector<glm::vec2> lapel = {{0.0f, 0.0f}, {s * 0.07f, 0.0f}, {s * 0.01f, -0.3f}};
        b.Add(kDetails,
              shapes::Extrude(lapel, 0.02f,
                              Flat(Shade(look.top, 0.7f),
                                   Pose({s * 0.11f, kTorsoTop - 0.02f, front + 0.006f}))));
    }
    // Suit and Formal share this builder; the long tie is what sets the suit apart. A bow tie
    // takes its place, since both would sit at the collar.
    if (look.outfit == Outfit::Suit && !look.bowTie)
        b.Add(
            kDetails,
            shapes::Extrude(
                {{-0.03f, 0.0f}, {0.03f, 0.0f}, {0.04f, -0.22f}, {0.0f, -0.27f}, {-0.04f, -0.22f}},
                0.02f, Flat(palette::Red, Pose({0, kTorsoTop - 0.04f, front + 0.012f}))));
    for (float y : {0.9f, 1.0f})
        b.Add(kDetails,
              shapes::Sphere(0.018f, Smooth(palette::Black, Pose({0, y, front + 0.005f}))));
}

void PoliceUniform(MeshBuilder& b, const VisitorLook& look) {
    const float front = kTorsoDepth * 0.5f;
    // The badge is a five-pointed star, its outline alternating between tips and notches. It
    // shares its spot with one of the pocket flaps below and lies at 0.005 against their 0.003, so
    // the star shows on top.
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
                          0.02f, Flat(palette::Yellow, Pose({-0.14f, 1.2f, front + 0.005f}))));
    // The belt is 0.02 larger than the torso in width and depth, so it stands out 0.01 all round.
    // The buckle is centred 0.015 in front of the torso to clear it.
    b.Add(kDetails, shapes::Box({kTorsoWidth + 0.02f, 0.06f, kTorsoDepth + 0.02f},
                                Flat(palette::Black, Pose({0, kTorsoBottom + 0.05f, 0}))));
    b.Add(kDetails,
          shapes::Box({0.06f, 0.05f, 0.02f},
                      Flat(palette::Yellow, Pose({0, kTorsoBottom + 0.05f, front + 0.015f}))));
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails,
              shapes::Box({0.14f, 0.1f, 0.02f},
                          Flat(Shade(look.top, 0.8f), Pose({s * 0.14f, 1.2f, front + 0.003f}))));
}

void Dress(MeshBuilder& b, const VisitorLook& look) {
    // The skirt spans y from 0.41 to 0.83: it covers the hip joints at 0.78 and leaves the lower
    // legs in view.
    b.Add(kClothes,
          shapes::TaperedCylinder(0.42f, 0.27f, 0.42f,
                                  Flat(look.top, Pose({0, kTorsoBottom - 0.12f, 0})), 16));
    b.Add(kDetails, shapes::Box({kTorsoWidth + 0.01f, 0.05f, kTorsoDepth + 0.01f},
                                Flat(Shade(look.top, 0.7f), Pose({0, kTorsoBottom + 0.12f, 0}))));
}

void Tracksuit(MeshBuilder& b, const VisitorLook& look) {
    const float height = kTorsoTop - kTorsoBottom;
    const float mid = (kTorsoTop + kTorsoBottom) * 0.5f;
    const float front = kTorsoDepth * 0.5f;
    const glm::vec4 white = palette::White;
    // The rolled-down hood, a darker cushion behind the neck at the torso's back face.
    b.Add(kClothes,
          shapes::RoundedBox({0.48f, 0.2f, 0.2f}, 0.08f,
                             Flat(Shade(look.top, 0.85f), Pose({0, kTorsoTop + 0.02f, -0.17f}))));
    b.Add(kDetails,
          shapes::Box({0.03f, height * 0.9f, 0.02f}, Flat(white, Pose({0, mid, front + 0.004f}))));
}

void Tee(MeshBuilder& b, const VisitorLook& look) {
    // The collar ring has the same radius as the neck, 0.1, so it closes the join between neck and
    // shirt.
    b.Add(kDetails,
          shapes::Torus(0.1f, 0.02f,
                        Flat(Shade(look.top, 0.75f), Pose({0, kTorsoTop - 0.01f, 0.02f})), 14, 4));
}

// --- Accessories on the face ---------------------------------------------------------------

constexpr glm::vec4 kFrameBlack{0.08f, 0.08f, 0.1f, 1.0f};

void Glasses(MeshBuilder& b, const VisitorLook&) {
    // A torus lies flat unless turned, as the tee's collar does; 90 degrees about x stands it up
    // to face forward.
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails,
              shapes::Torus(
                  0.075f, 0.013f,
                  Smooth(kFrameBlack, Pose(EyeAt(s) + glm::vec3(0, 0, 0.01f), {90, 0, 0})), 16, 6));
    b.Add(kDetails, shapes::Box({0.06f, 0.018f, 0.018f},
                                Flat(kFrameBlack, Pose({0, kHeadY + 0.05f, kFaceZ + 0.02f}))));
    // The temples run along the head's sides from z = -0.03 to 0.27, where they meet the rims.
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails, shapes::Box({0.02f, 0.02f, 0.3f},
                                    Flat(kFrameBlack, Pose({s * 0.3f, kHeadY + 0.05f, 0.12f}))));
}

void EyePatch(MeshBuilder& b, const VisitorLook&) {
    b.Add(kDetails,
          shapes::Cylinder(
              0.075f, 0.02f,
              Flat(kFrameBlack, Pose(EyeAt(1.0f) + glm::vec3(0, 0, 0.012f), {90, 0, 0})), 14));
    // The strap is a thin slab right through the head: at 0.64 by 0.56 against the standard 0.6 by
    // 0.52 only its edge shows, as a band. The blindfold uses the same trick.
    b.Add(kDetails, shapes::Box({0.64f, 0.025f, 0.56f},
                                Flat(kFrameBlack, Pose({0, kHeadY + 0.06f, 0}, {0, 0, -18}))));
}

void Blindfold(MeshBuilder& b, const VisitorLook&) {
    b.Add(kDetails, shapes::RoundedBox({0.64f, 0.11f, 0.56f}, 0.04f,
                                       Flat(palette::Black, Pose({0, kHeadY + 0.04f, 0.0f}))));
}

void Mustache(MeshBuilder& b, const VisitorLook& look) {
    // Only people have a hair colour that shows, so the others get a darkened shade of their skin.
    const glm::vec4 c = look.species == Species::Human ? look.hairColor : Shade(look.skin, 0.4f);
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails,
              shapes::Capsule(0.028f, 0.14f,
                              Smooth(c, Pose({s * 0.055f, kHeadY - 0.07f, kFaceZ + 0.025f},
                                             {0, 0, s * 70.0f}))));
}

// Worn at the collar, over whatever the outfit puts there: red with a jacket.
void AddBowTie(MeshBuilder& b, const OutfitPart& outfit) {
    // The loops lie 0.02 and the knot 0.03 in front of the torso, ahead of the jacket's lapels at
    // 0.006, so the bow stays in view over them.
    const float front = kTorsoDepth * 0.5f;
    const glm::vec4 bow = outfit.jacket ? palette::Red : palette::Black;
    for (float s : {-1.0f, 1.0f})
        b.Add(kDetails, shapes::Extrude({{0, 0}, {s * 0.11f, 0.055f}, {s * 0.11f, -0.055f}}, 0.03f,
                                        Flat(bow, Pose({0, kTorsoTop - 0.05f, front + 0.02f}))));
    b.Add(kDetails,
          shapes::RoundedBox({0.04f, 0.05f, 0.04f}, 0.01f,
                             Flat(Shade(bow, 0.7f), Pose({0, kTorsoTop - 0.05f, front + 0.03f}))));
}

}  // namespace

// --- The look's words, each with the part it builds ------------------------------------------

const Vocabulary<SpeciesPart>& SpeciesWords() {
    // A face position is a pair of height and depth, {y, z}, not {x, y}; BuildBody unpacks it that
    // way.
    constexpr glm::vec2 kFace{kHeadY, kFaceZ};
    constexpr glm::vec3 kAlienHead{0.56f, 0.62f, 0.5f};
    // A wide flat head, its face a little lower and further forward.
    constexpr glm::vec3 kFrogHead{0.72f, 0.44f, 0.54f};
    // The frog's head is 0.54 deep, so its front is at 0.27, and 0.274 keeps the gap of 0.004 that
    // kFaceZ has on the standard head.
    constexpr glm::vec2 kFrogFace{kHeadY - 0.02f, 0.274f};
    static const Vocabulary<SpeciesPart> species{
        "species",
        {{"person", Species::Human, "Person", HumanHead, kHeadSize, kFace},
         {"dog", Species::Dog, "Dog", DogHead, kHeadSize, kFace, true},
         {"cat", Species::Cat, "Cat", CatHead, kHeadSize, kFace, true},
         {"bear", Species::Bear, "Bear", BearHead, kHeadSize, kFace, true},
         {"rabbit", Species::Rabbit, "Rabbit", RabbitHead, kHeadSize, kFace, true},
         {"pig", Species::Pig, "Pig", PigHead, kHeadSize, kFace, true},
         {"alien", Species::Alien, "Alien", AlienHead, kAlienHead, kFace},
         {"frog", Species::Frog, "Frog", FrogHead, kFrogHead, kFrogFace}}};
    return species;
}

const Vocabulary<OutfitPart>& Outfits() {
    // name, value, label, builder, long sleeves, bare legs, black shoes, cuffs, jacket
    static const Vocabulary<OutfitPart> outfits{
        "outfit",
        {{"casual", Outfit::Casual, "Casual", Tee, false, false, false, false, false},
         {"formal", Outfit::Formal, "Formal", Jacket, true, false, true, false, true},
         {"police", Outfit::Police, "Police", PoliceUniform, true, false, true, false, false},
         {"suit", Outfit::Suit, "Suit", Jacket, true, false, true, false, true},
         {"dress", Outfit::Dress, "Dress", Dress, false, true, false, false, false},
         {"sporty", Outfit::Sporty, "Sporty", Tracksuit, true, false, false, true, false}}};
    return outfits;
}

// Lists just the hats that have a shape. A headwear value without a row means a bare head to
// AddHeadwear, which also calls the builder unchecked, so a row added here needs one.
const Vocabulary<LookPart<Headwear>>& Hats() {
    static const Vocabulary<LookPart<Headwear>> hats{
        "hat",
        {{"cap", Headwear::Cap, "Cap", Cap},
         {"top hat", Headwear::TopHat, "Top hat", TopHat},
         {"beanie", Headwear::Beanie, "Beanie", Beanie},
         {"cowboy", Headwear::Cowboy, "Cowboy hat", CowboyHat},
         {"police cap", Headwear::PoliceCap, "Police cap", PoliceCap},
         {"beret", Headwear::Beret, "Beret", Beret}}};
    return hats;
}

// "none" has a row without a builder, which AddHair passes over; it is a choice in its own right
// and not a gap in the table.
const Vocabulary<HairPart>& Hairs() {
    static const Vocabulary<HairPart> hairs{"hair",
                                            {{"none", Hair::None},
                                             {"short", Hair::Short, "Short", AddHairline},
                                             {"long", Hair::Long, "Long", LongHair},
                                             {"bun", Hair::Bun, "Bun", BunHair},
                                             {"mohawk", Hair::Mohawk, "Mohawk", MohawkHair},
                                             {"bowl", Hair::Bowl, "Bowl cut", BowlCut, true}}};
    return hairs;
}

// A row's value is a pointer to a bool member of VisitorLook, so one loop can test any mark with
// look.*value. A new mark that builds shapes also needs a place in BodyKey.
const Vocabulary<LookPart<bool VisitorLook::*>>& Marks() {
    // The bow tie is put on with the outfit, the mask and the heart are pictures on the
    // accessory slot, and an invisible visitor fades: they build no part of the mesh here.
    static const Vocabulary<LookPart<bool VisitorLook::*>> marks{
        "accessory",
        {{"bow tie", &VisitorLook::bowTie, "Bow tie"},
         {"glasses", &VisitorLook::glasses, "Glasses", Glasses},
         {"eye patch", &VisitorLook::eyePatch, "Eye patch", EyePatch},
         {"blindfold", &VisitorLook::blindfold, "Blindfold", Blindfold},
         {"mustache", &VisitorLook::mustache, "Mustache", Mustache},
         {"mask", &VisitorLook::mask, "Mask"},
         {"heart", &VisitorLook::heart, "Heart"},
         {"invisible", &VisitorLook::invisible, "Invisible"}}};
    return marks;
}

namespace {

// Every species and outfit has a row; a value added to the enum without one is a fault
// in the game's code, said rather than read past.
template <class Row, class T>
const Row& RowFor(const Vocabulary<Row>& words, T value) {
    // The row is returned by reference, which holds because the tables passed in are function
    // statics and outlive the call.
    if (const Row* row = RowOf(words, value)) return *row;
    throw std::out_of_range("no " + words.What() + " row for value " +
                            std::to_string(static_cast<int>(value)));
}

const SpeciesPart& SpeciesOf(const VisitorLook& look) {
    return RowFor(SpeciesWords(), look.species);
}

const OutfitPart& OutfitOf(const VisitorLook& look) {
    return RowFor(Outfits(), look.outfit);
}

void AddHead(MeshBuilder& b, const VisitorLook& look) {
    const SpeciesPart& species = SpeciesOf(look);
    const glm::vec3 head = species.headSize;
    const glm::vec4 skin = look.skin;
    character::AddHead(b, {head, 0.16f, kHeadY, false, 3, gw::Shading::Smooth}, skin);
    // The neck bridges the torso's top at 1.36 and the head. It spans 1.33 to 1.45, enough to
    // reach even the frog's head, whose underside is at 1.44.
    b.Add(kSkin, shapes::Cylinder(0.1f, 0.12f, Flat(skin, Pose({0, kTorsoTop + 0.03f, 0}))));
    // The frame gives the species builders their measures and shades: skin, a darker and a lighter
    // tone, the head's top and its half width. The standard head yields 1.93 and 0.3, the frog's
    // 1.88 and 0.36.
    const HeadFrame frame{skin, Shade(skin, 0.75f), glm::mix(skin, glm::vec4(1.0f), 0.35f),
                          kHeadY + head.y * 0.5f, head.x * 0.5f};
    species.build(b, frame);
}

// Only people have hair; an animal's fur is its skin.
void AddHair(MeshBuilder& b, const VisitorLook& look) {
    if (look.species != Species::Human) return;
    const auto* hair = RowOf(Hairs(), look.hair);
    // Both checks are needed: a value may have no row, and a row may have no builder.
    if (hair && hair->build) hair->build(b, look);
}

void AddHeadwear(MeshBuilder& b, const VisitorLook& look) {
    if (const auto* hat = RowOf(Hats(), look.headwear)) hat->build(b, look);
}

void AddFaceDetails(MeshBuilder& b, const VisitorLook& look) {
    // Marks are independent flags, so several can apply at once, such as glasses with a mustache.
    for (const auto& mark : Marks().Rows())
        if (mark.build && look.*mark.value) mark.build(b, look);
}

void AddTorso(MeshBuilder& b, const VisitorLook& look) {
    const float height = kTorsoTop - kTorsoBottom;
    const float mid = (kTorsoTop + kTorsoBottom) * 0.5f;
    character::AddTorso(b, {{kTorsoWidth, height, kTorsoDepth}, 0.12f, mid, 3}, look.top);
    const OutfitPart& outfit = OutfitOf(look);
    outfit.build(b, look);
    if (look.bowTie) AddBowTie(b, outfit);
}

// The accessory picture's mouth half (its left, as the visitor wears it) over the mouth,
// its other half on the chest.
void AddAccessorySlot(MeshBuilder& b) {
    // MakeAsWorn turns the picture over, so the half drawn on the left, the mask, lies at u from
    // 0.5 to 1, and the heart's half at 0 to 0.5. The quad's depth, 0.264 + 0.012 = 0.276, keeps
    // it ahead of the frog's face as well, which is at 0.274.
    b.Add(kAccessory, character::PictureQuad({0, kHeadY - 0.1f, kFaceZ + 0.012f}, {0.42f, 0.22f},
                                             {0.5f, 0.0f, 1.0f, 1.0f}));
    // Low on the chest, clear of bow ties, badges and hanging tentacles.
    b.Add(kAccessory, character::PictureQuad({0.13f, 1.02f, kTorsoDepth * 0.5f + 0.012f},
                                             {0.22f, 0.22f}, {0.0f, 0.0f, 0.5f, 1.0f}));
}

gw::Mesh BuildBody(const VisitorLook& look) {
    MeshBuilder b;
    // Reserved up front so that the mesh has the full set of slots whichever parts the look adds,
    // and the slots keep matching the material list.
    b.ReserveSlots(kBodySlots);
    AddTorso(b, look);
    AddHead(b, look);
    AddHair(b, look);
    AddHeadwear(b, look);
    AddFaceDetails(b, look);
    // Here face.x is the height and face.y the depth. The face has a quad of its own, as its
    // picture changes while the body stays the same.
    const glm::vec2 face = SpeciesOf(look).faceAt;
    character::AddFace(b, {0, face.x, face.y}, kFaceSize);
    AddAccessorySlot(b);
    return b.Build();
}

// Asked by both BuildArm and ArmKey, so shape and key cannot disagree. BareLegs and ShoeColor do
// the same for the legs.
bool LongSleeves(const VisitorLook& look) {
    return OutfitOf(look).longSleeves;
}

// An arm: skin under a sleeve, long or short, and a sporty cuff.
gw::Mesh BuildArm(const VisitorLook& look) {
    MeshBuilder b;
    b.ReserveSlots(kLimbSlots);
    character::ArmShape arm;
    arm.bareRadius = 0.07f;
    arm.sleeveRadius = 0.085f;
    arm.sleeveLength = LongSleeves(look) ? 0.46f : 0.2f;
    arm.sleeveTop = 0.04f;
    arm.handRadius = 0.08f;
    arm.handY = -0.54f;
    arm.shading = gw::Shading::Smooth;
    character::AddArm(b, arm, look.skin, look.top);
    // The cuff's radius of 0.088 is just over the sleeve's 0.085, so it shows as a ring around it.
    if (OutfitOf(look).cuffs)
        b.Add(kDetails,
              shapes::Cylinder(0.088f, 0.03f, Flat(palette::White, Pose({0, -0.38f, 0}))));
    return b.Build();
}

bool BareLegs(const VisitorLook& look) {
    return OutfitOf(look).bareLegs;
}

glm::vec4 ShoeColor(const VisitorLook& look) {
    return OutfitOf(look).blackShoes ? palette::Black : Shade(look.bottom, 0.55f);
}

// A leg hangs from its hip (the object's origin) down to the ground.
gw::Mesh BuildLeg(const VisitorLook& look) {
    MeshBuilder b;
    b.ReserveSlots(kLimbSlots);
    character::LegShape leg;
    leg.length = 0.72f;
    leg.centreY = -0.34f;
    leg.shoe = {0.17f, 0.09f, 0.28f};
    leg.shoeRadius = 0.04f;
    // Places the sole on the ground: the shoe's centre is at -0.78 + 0.045 below the hip and half
    // its height of 0.09 is 0.045, so its underside is at -0.78, the hip's own height.
    leg.shoeAt = {-kHipY + 0.045f, 0.05f};
    // A bare leg is drawn in the skin slot and a covered one in the clothes slot; the colour
    // passed below changes along with it.
    leg.legSlot = BareLegs(look) ? kSkin : kClothes;
    leg.shoeSlot = kDetails;
    leg.shading = gw::Shading::Smooth;
    character::AddLeg(b, leg, BareLegs(look) ? look.skin : look.bottom, ShoeColor(look));
    return b.Build();
}

void KeyColor(std::ostringstream& key, glm::vec4 c) {
    // Alpha stays out of the key. The separators keep neighbouring numbers from running together.
    key << c.r << ',' << c.g << ',' << c.b << ';';
}

// Looks repeat within a level and from one play of it to the next, and many looks share
// their arms and legs: each part's mesh is made once and shared by whoever wears it.
std::string BodyKey(const VisitorLook& l) {
    std::ostringstream key;
    // Spaces part the enum values, or 1 and 12 would read the same as 11 and 2; the flags print as
    // one digit each and need none. Mask, heart and invisible are absent because they change
    // materials and not the mesh, so a visitor with a heart shares the body of one without.
    key << "visitor body " << static_cast<int>(l.species) << ' ' << static_cast<int>(l.outfit)
        << ' ' << static_cast<int>(l.headwear) << ' ' << static_cast<int>(l.hair) << ' ' << l.bowTie
        << l.glasses << l.mustache << l.eyePatch << l.blindfold << ' ';
    for (glm::vec4 c : {l.skin, l.top, l.bottom, l.hat, l.hairColor}) KeyColor(key, c);
    return key.str();
}

std::string ArmKey(const VisitorLook& l) {
    std::ostringstream key;
    key << "visitor arm " << LongSleeves(l) << OutfitOf(l).cuffs << ' ';
    KeyColor(key, l.skin);
    KeyColor(key, l.top);
    return key.str();
}

std::string LegKey(const VisitorLook& l) {
    std::ostringstream key;
    // The flag is in the key besides the colour because it also picks the slot: a bare leg and
    // trousers of the very same colour are different meshes.
    key << "visitor leg " << BareLegs(l) << ' ';
    KeyColor(key, BareLegs(l) ? l.skin : l.bottom);
    // The shoes depend on the outfit and on the bottom's colour, so the finished colour goes in.
    // Two visitors in black shoes and equal trousers share a leg whatever else they wear.
    KeyColor(key, ShoeColor(l));
    return key.str();
}

std::vector<gw::Material> Opaque(size_t slots) {
    return std::vector<gw::Material>(slots, OpaqueMaterial("visitor"));
}

gw::Material AccessoryMaterial(const VisitorLook& look) {
    // There is one accessory slot, so one picture at a time: the heart wins if a look has both.
    if (look.heart) return HeartMaterial();
    if (look.mask) return MaskMaterial();
    return CutoutMaterial("accessory_none", ClearAccessory());
}

// The visitor's parts: a body, and arms and legs hung from its shoulders and hips.
character::Figure VisitorFigure(const VisitorLook& look) {
    character::Figure figure;
    figure.pivot = "Model";
    figure.body = "Body";
    figure.bodyMesh =
        character::SharedMesh(BodyKey(look), kBodySlots, [&] { return BuildBody(look); });
    figure.bodyMaterials = Opaque(kBodySlots);
    // Keeps the face quad see-through at first.
    figure.bodyMaterials[kFaceSlot] =
        CutoutMaterial("face", ClearAccessory());  // until its face is drawn
    figure.bodyMaterials[kAccessory] = AccessoryMaterial(look);
    const gw::MeshRef arm =
        character::SharedMesh(ArmKey(look), kLimbSlots, [&] { return BuildArm(look); });
    const gw::MeshRef leg =
        character::SharedMesh(LegKey(look), kLimbSlots, [&] { return BuildLeg(look); });
    // Both sides use the same arm and leg mesh; only the name and the joint's x differ. The joint
    // is the limb's origin, so turning a limb swings it from the shoulder or hip.
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        figure.limbs.push_back({left ? "ArmL" : "ArmR",
                                {side * kShoulderX, kShoulderY, 0.0f},
                                arm,
                                Opaque(kLimbSlots)});
        figure.limbs.push_back(
            {left ? "LegL" : "LegR", {side * kHipX, kHipY, 0.0f}, leg, Opaque(kLimbSlots)});
    }
    return figure;
}

}  // namespace

namespace queue_layout {

glm::vec3 Spot(int queueIndex) {
    // The head of the queue stands at the origin; a negative index is treated the same.
    if (queueIndex <= 0) return glm::vec3(0.0f);
    if (queueIndex == 1) return kTurn;
    // The lane starts one step behind the turn.
    const float across = kLaneX - kTurn.x;
    // Solves the right triangle for z, so that the step from the lane's start to the turn is
    // kSpacing long on the slant. With a spacing of 1 and 0.6 across, the lane would start 0.8
    // behind the turn. The spacing must be at least the distance across, or the root has no real
    // value.
    const float laneStart = kTurn.z - std::sqrt(kSpacing * kSpacing - across * across);
    // Index 2 lands on the lane's start and each further index one kSpacing behind it.
    return {kLaneX, 0.0f, laneStart - kSpacing * static_cast<float>(queueIndex - 2)};
}

float FacingYaw(int queueIndex) {
    if (queueIndex <= 0) return 0.0f;
    const glm::vec3 way = Spot(queueIndex - 1) - Spot(queueIndex);
    // With x first and z second the angle is measured from +z, the way the figure is built to
    // face: a way along +z gives 0 and one along +x gives 90. Inside the lane, from index 3 on,
    // the way is straight along z and the yaw is 0.
    return glm::degrees(std::atan2(way.x, way.z));
}

}  // namespace queue_layout

gw::Material MaskMaterial() {
    return CutoutMaterial("mask", MaskPicture());
}

gw::Material HeartMaterial() {
    return CutoutMaterial("heart", HeartPicture());
}

gw::SceneObject* BuildVisitorFigure(gw::SceneObject& parent, const std::string& name,
                                    const VisitorLook& look) {
    gw::SceneObject* visitor = parent.AddChild(name);
    // The figure is returned switched off, so the caller can add components first and has to
    // activate it when done.
    visitor->SetActive(false);
    // The parts are modelled for a visitor of height 1, and one uniform scale at the root makes it
    // tall or short. Meshes can be shared between heights for this reason, and the height is not
    // in their keys.
    visitor->SetLocalScale(glm::vec3(look.height));
    character::Assemble(*visitor, VisitorFigure(look));
    return visitor;
}

gw::SceneObject* BuildVisitor(gw::SceneObject& parent, int queueIndex, const VisitorLook& look) {
    // Its controller comes alive only once every part is there.
    gw::SceneObject* visitor =
        BuildVisitorFigure(parent, "Visitor (" + std::to_string(queueIndex) + ")", look);
    visitor->SetLocalPosition(queue_layout::Spot(queueIndex));

    visitor->Add<ContactShadow>();
    auto* mover = visitor->Add<gw::CharacterMover>();
    mover->radius = 0.3f;
    // Grows with the look's height, while the radius stays at 0.3 for short and tall visitors.
    mover->height = 1.7f * look.height;
    visitor->Add<gw::Animator>()->controller = VisitorAnimations();
    visitor->Add<VisitorTraits>()->look = look;
    visitor->Add<QueueFacing>()->place = queueIndex;  // before the controller: it steers its steps
    // Turned towards the place ahead from the start, so a visitor at the bend already faces the
    // desk.
    visitor->SetLocalEuler({0.0f, queue_layout::FacingYaw(queueIndex), 0.0f});
    auto* controller = visitor->Add<PlayerController>();
    controller->step = queue_layout::kStep;
    // The faces for each outcome of a verdict are handed over now, ready for the controller to
    // use.
    controller->acceptMaterial = AcceptFaceMaterial();
    controller->rejectMaterial = RejectFaceMaterial();
    controller->sneakyMaterial = SneakyFaceMaterial();
    controller->wrongedMaterial = WrongedFaceMaterial();
    visitor->SetActive(true);
    return visitor;
}
