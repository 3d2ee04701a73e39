/*
 * Draws visitors' faces from simple shapes and wraps them as cutout materials. DrawFace puts one
 * together from a kind of eyes, a kind of mouth and an optional blush, and passes it through
 * MakeAsWorn, which turns it over for the face quad. FillFaceManager makes the everyday set with a
 * blinking twin for each face; the four material functions at the end make the faces shown after a
 * verdict. Sprites are kept in statics, so each is painted once per run.
 */
#include "game/content/VisitorFaces.h"

#include <utility>
#include <vector>

#include "engine/render/ShapePicture.h"
#include "game/content/VisitorMaterials.h"
#include "game/core/FaceManager.h"

namespace {

using namespace gw::sdf;
constexpr glm::vec4 kInk{0.12f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kShine{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kBlush{1.0f, 0.45f, 0.5f, 0.45f};
constexpr glm::vec4 kMouth{0.55f, 0.1f, 0.14f, 1.0f};
constexpr glm::vec4 kTongue{0.98f, 0.45f, 0.5f, 1.0f};
// The eye centres, in the picture's own coordinates from -1 to 1 with y up. EyeAt in
// VisitorLook.cpp places glasses and the eye patch to match, so moving the eyes here means
// changing that function too.
constexpr glm::vec2 kLeftEye{-0.4f, 0.2f};
constexpr glm::vec2 kRightEye{0.4f, 0.2f};
constexpr float kLine = 0.035f;  // lids, brows and lips
constexpr float kDown = -90.0f, kUp = 90.0f;

enum class Eyes { Open, Closed, Happy, Wink, Cross };
enum class Mouth { Smile, Flat, Grin, Tongue, Frown, Open };

// A stroke along a circle, bulging towards `facing` (degrees) by `spread` degrees each way.
Shape Curve(glm::vec2 centre, float radius, float facing, float spread, float thickness) {
    return Arc(centre, radius, facing - spread, facing + spread, thickness);
}

// Everything below the line at height y.
Shape Below(float y) {
    // A half plane given by its signed distance: p.y - y is negative below the line, which counts
    // as inside. The bounds reach 2 to either side, beyond the picture, so they do not crop a
    // shape cut with it.
    return Shape{[y](glm::vec2 p) { return p.y - y; }, glm::vec2(-2.0f), glm::vec2(2.0f, y)};
}

// The closed lid is the bottom of a circle centred 0.1 above the eye with radius 0.16, so its
// lowest point lies 0.06 below the eye's centre. The shine is filled after the dark ellipse, or it
// would be covered.
void AddEye(Picture& face, glm::vec2 at, bool open) {
    if (open)
        face.Fill(Ellipse(at, {0.15f, 0.2f}), kInk)
            .Fill(Circle(at + glm::vec2(0.05f, 0.07f), 0.055f), kShine);
    else  // a lid line, curved down
        face.Fill(Curve(at + glm::vec2(0, 0.1f), 0.16f, kDown, 51.566f, 0.04f), kInk);
}

void AddEyes(Picture& face, Eyes eyes) {
    switch (eyes) {
        case Eyes::Open:
        case Eyes::Closed:
            AddEye(face, kLeftEye, eyes == Eyes::Open);
            AddEye(face, kRightEye, eyes == Eyes::Open);
            break;
        case Eyes::Wink:
            AddEye(face, kLeftEye, true);
            AddEye(face, kRightEye, false);
            break;
        case Eyes::Happy:  // "^ ^"
            for (glm::vec2 at : {kLeftEye, kRightEye})
                face.Fill(Curve(at - glm::vec2(0, 0.06f), 0.13f, kUp, 57.296f, kLine), kInk);
            break;
        case Eyes::Cross:  // cross brows over open eyes
            AddEye(face, kLeftEye, true);
            AddEye(face, kRightEye, true);
            // Each brow runs from y = 0.46 at its outer end to 0.36 near the nose, and this inward
            // slope makes the look angry.
            face.Fill(Segment({-0.52f, 0.46f}, {-0.2f, 0.36f}, kLine), kInk)
                .Fill(Segment({0.52f, 0.46f}, {0.2f, 0.36f}, kLine), kInk);
            break;
    }
}

void AddMouth(Picture& face, Mouth mouth) {
    switch (mouth) {
        case Mouth::Smile:
            // The circle's centre is at -0.18 and its radius 0.26, so the smile's lowest point is
            // at y = -0.44. The frown below uses the same radius facing up from -0.72, with its
            // top at -0.46.
            face.Fill(Curve({0.0f, -0.18f}, 0.26f, kDown, 48.701f, kLine), kInk);
            break;
        case Mouth::Flat:
            face.Fill(Segment({-0.15f, -0.42f}, {0.15f, -0.42f}, kLine), kInk);
            break;
        case Mouth::Grin:
        case Mouth::Tongue: {
            // A half disc opening downwards, the tongue at its bottom.
            const Shape open = Intersect(Circle({0.0f, -0.3f}, 0.26f), Below(-0.3f));
            face.Inked(open, kMouth, kLine, kInk)
                .Fill(Intersect(open, Circle({0.0f, -0.56f}, 0.16f)), kTongue);
            // Unlike the tongue inside the mouth, this one is not cut to the opening. The mouth
            // ends at y = -0.56 and the tongue reaches -0.6 - 0.14 = -0.74, so it hangs out.
            if (mouth == Mouth::Tongue) face.Fill(Ellipse({0.1f, -0.6f}, {0.12f, 0.14f}), kTongue);
            break;
        }
        case Mouth::Frown:
            face.Fill(Curve({0.0f, -0.72f}, 0.26f, kUp, 45.837f, kLine), kInk);
            break;
        case Mouth::Open:
            face.Fill(Ellipse({0.0f, -0.42f}, {0.1f, 0.13f}), kInk);
            break;
    }
}

gw::SpriteRef DrawFace(const std::string& name, Eyes eyes, Mouth mouth, bool blush) {
    Picture face(128);
    // The blush goes down first, so eyes and mouth are painted over the half-transparent cheeks.
    if (blush)
        for (float x : {-0.58f, 0.58f}) face.Fill(Circle({x, -0.12f}, 0.13f), kBlush);
    AddEyes(face, eyes);
    AddMouth(face, mouth);
    return MakeAsWorn(face, name);
}

struct FaceKind {
    const char* name;
    Mouth mouth;
    bool blush;
};

// The everyday faces; the last one (cheeky) is kept for special use and not drawn at random.
const std::vector<FaceKind>& FaceKinds() {
    static const std::vector<FaceKind> kinds = {
        {"smile", Mouth::Smile, true}, {"calm", Mouth::Flat, false},    {"grin", Mouth::Grin, true},
        {"wow", Mouth::Open, false},   {"cheeky", Mouth::Tongue, true},
    };
    return kinds;
}

}  // namespace

gw::SpriteRef MakeAsWorn(const gw::sdf::Picture& picture, const std::string& name) {
    return picture.Flipped().Make(name);
}

void FillFaceManager(FaceManager& faces) {
    // Drawn once per run: every game scene (and every test's) shares the pictures.
    static const auto drawn = [] {
        // The first list holds the open faces, the second the blinking ones. Both grow in the same
        // pass, so the same index means the same face in each.
        std::pair<std::vector<gw::Material>, std::vector<gw::Material>> sets;
        for (const FaceKind& kind : FaceKinds()) {
            const std::string name = std::string("face_") + kind.name;
            // The face with its tongue out winks even when it is not blinking; its twin shuts both
            // eyes like the others.
            const Eyes open = kind.mouth == Mouth::Tongue ? Eyes::Wink : Eyes::Open;
            sets.first.push_back(
                CutoutMaterial(name, DrawFace(name, open, kind.mouth, kind.blush)));
            sets.second.push_back(CutoutMaterial(
                name + "_blink", DrawFace(name + "_blink", Eyes::Closed, kind.mouth, kind.blush)));
        }
        return sets;
    }();
    // The lists are copied, so a scene that changes its own leaves the shared set as it was.
    faces.faceMaterials = drawn.first;
    faces.faceChangeMaterials = drawn.second;
}

gw::Material AcceptFaceMaterial() {
    // Only the sprite is kept; each call builds a new material around it.
    static const gw::SpriteRef sprite = DrawFace("face_accepted", Eyes::Happy, Mouth::Grin, true);
    return CutoutMaterial("face_accepted", sprite);
}

gw::Material RejectFaceMaterial() {
    static const gw::SpriteRef sprite = DrawFace("face_rejected", Eyes::Cross, Mouth::Frown, false);
    return CutoutMaterial("face_rejected", sprite);
}

gw::Material SneakyFaceMaterial() {
    static const gw::SpriteRef sprite = DrawFace("face_sneaky", Eyes::Wink, Mouth::Tongue, false);
    return CutoutMaterial("face_sneaky", sprite);
}

gw::Material WrongedFaceMaterial() {
    static const gw::SpriteRef sprite = DrawFace("face_wronged", Eyes::Open, Mouth::Open, false);
    return CutoutMaterial("face_wronged", sprite);
}
