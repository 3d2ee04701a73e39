#include "game/content/VisitorFaces.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/content/SpritePaint.h"
#include "game/content/VisitorMaterials.h"
#include "game/core/FaceManager.h"

namespace {

using paint::Layer;
constexpr float kPi = 3.14159265f;
constexpr glm::vec4 kInk{0.12f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kShine{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kBlush{1.0f, 0.45f, 0.5f, 0.45f};
constexpr glm::vec4 kMouth{0.55f, 0.1f, 0.14f, 1.0f};
constexpr glm::vec4 kTongue{0.98f, 0.45f, 0.5f, 1.0f};
constexpr glm::vec2 kLeftEye{-0.4f, 0.2f};
constexpr glm::vec2 kRightEye{0.4f, 0.2f};

enum class Eyes { Open, Closed, Happy, Wink, Cross };
enum class Mouth { Smile, Flat, Grin, Tongue, Frown, Open };

void AddEye(std::vector<Layer>& l, glm::vec2 at, bool open) {
    if (open) {
        l.push_back({[at](glm::vec2 p) { return paint::Ellipse(p, at, {0.15f, 0.2f}); }, kInk});
        const glm::vec2 shine = at + glm::vec2(0.05f, 0.07f);
        l.push_back({[shine](glm::vec2 p) { return paint::Circle(p, shine, 0.055f); }, kShine});
    } else {  // a lid line, curved down
        l.push_back({[at](glm::vec2 p) {
                         return paint::Arc(p, at + glm::vec2(0, 0.1f), 0.16f, -kPi / 2, 0.9f,
                                           0.04f);
                     },
                     kInk});
    }
}

void AddEyes(std::vector<Layer>& l, Eyes eyes) {
    switch (eyes) {
        case Eyes::Open:
            AddEye(l, kLeftEye, true);
            AddEye(l, kRightEye, true);
            break;
        case Eyes::Closed:
            AddEye(l, kLeftEye, false);
            AddEye(l, kRightEye, false);
            break;
        case Eyes::Wink:
            AddEye(l, kLeftEye, true);
            AddEye(l, kRightEye, false);
            break;
        case Eyes::Happy:  // "^ ^"
            for (glm::vec2 at : {kLeftEye, kRightEye})
                l.push_back({[at](glm::vec2 p) {
                                 return paint::Arc(p, at - glm::vec2(0, 0.06f), 0.13f, kPi / 2,
                                                   1.0f, 0.035f);
                             },
                             kInk});
            break;
        case Eyes::Cross:  // cross brows over open eyes
            AddEye(l, kLeftEye, true);
            AddEye(l, kRightEye, true);
            l.push_back({[](glm::vec2 p) {
                             return paint::Segment(p, {-0.52f, 0.46f}, {-0.2f, 0.36f}, 0.035f);
                         },
                         kInk});
            l.push_back({[](glm::vec2 p) {
                             return paint::Segment(p, {0.52f, 0.46f}, {0.2f, 0.36f}, 0.035f);
                         },
                         kInk});
            break;
    }
}

void AddMouth(std::vector<Layer>& l, Mouth mouth) {
    switch (mouth) {
        case Mouth::Smile:
            l.push_back({[](glm::vec2 p) {
                             return paint::Arc(p, {0.0f, -0.18f}, 0.26f, -kPi / 2, 0.85f, 0.035f);
                         },
                         kInk});
            break;
        case Mouth::Flat:
            l.push_back({[](glm::vec2 p) {
                             return paint::Segment(p, {-0.15f, -0.42f}, {0.15f, -0.42f}, 0.035f);
                         },
                         kInk});
            break;
        case Mouth::Grin:
        case Mouth::Tongue: {
            // A half disc opening downwards.
            auto open = [](glm::vec2 p) {
                return std::max(paint::Circle(p, {0.0f, -0.3f}, 0.26f), p.y + 0.3f);
            };
            l.push_back({[open](glm::vec2 p) { return open(p) - 0.035f; }, kInk});
            l.push_back({open, kMouth});
            l.push_back({[open](glm::vec2 p) {
                             return std::max(open(p), paint::Circle(p, {0.0f, -0.56f}, 0.16f));
                         },
                         kTongue});
            if (mouth == Mouth::Tongue)
                l.push_back({[](glm::vec2 p) {
                                 return paint::Ellipse(p, {0.1f, -0.6f}, {0.12f, 0.14f});
                             },
                             kTongue});
            break;
        }
        case Mouth::Frown:
            l.push_back({[](glm::vec2 p) {
                             return paint::Arc(p, {0.0f, -0.72f}, 0.26f, kPi / 2, 0.8f, 0.035f);
                         },
                         kInk});
            break;
        case Mouth::Open:
            l.push_back({[](glm::vec2 p) {
                             return paint::Ellipse(p, {0.0f, -0.42f}, {0.1f, 0.13f});
                         },
                         kInk});
            break;
    }
}

gw::SpriteRef DrawFace(const std::string& name, Eyes eyes, Mouth mouth, bool blush) {
    std::vector<Layer> layers;
    if (blush)
        for (float x : {-0.58f, 0.58f})
            layers.push_back({[x](glm::vec2 p) {
                                  return paint::Circle(p, {x, -0.12f}, 0.13f);
                              },
                              kBlush});
    AddEyes(layers, eyes);
    AddMouth(layers, mouth);
    return paint::Paint(name, 128, 128, layers);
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

void FillFaceManager(FaceManager& faces) {
    // Drawn once per run: every game scene (and every test's) shares the pictures.
    static const auto drawn = [] {
        std::pair<std::vector<gw::Material>, std::vector<gw::Material>> sets;
        for (const FaceKind& kind : FaceKinds()) {
            const std::string name = std::string("face_") + kind.name;
            const Eyes open = kind.mouth == Mouth::Tongue ? Eyes::Wink : Eyes::Open;
            sets.first.push_back(
                CutoutMaterial(name, DrawFace(name, open, kind.mouth, kind.blush)));
            sets.second.push_back(CutoutMaterial(
                name + "_blink", DrawFace(name + "_blink", Eyes::Closed, kind.mouth, kind.blush)));
        }
        return sets;
    }();
    faces.faceMaterials = drawn.first;
    faces.faceChangeMaterials = drawn.second;
}

gw::Material AcceptFaceMaterial() {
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
