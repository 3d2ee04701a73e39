#include "game/content/InspectionLevels.h"

#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Portraits.h"
#include "game/content/IdPhotos.h"
#include "game/content/SceneKit.h"
#include "game/content/UiKit.h"
#include "game/content/VisitorLook.h"
#include "game/levels/Lv1.h"
#include "game/levels/Lv2.h"

namespace {

using gw::Pose;
namespace shapes = gw::shapes;
namespace sdf = uikit::sdf;

struct Visitor {
    const char* name;
    VisitorLook look;
};

// Makes the visitors in the order they come, gives the level their names, and has
// their ID photos taken once the level scene is live.
void AddVisitors(gw::SceneObject& root, InspectionLevel& level,
                 const std::vector<Visitor>& visitors) {
    gw::SceneObject* queue = root.AddChild("Queue");
    auto* photos = root.Add<IdPhotos>();
    photos->level = &level;
    for (size_t i = 0; i < visitors.size(); ++i) {
        photos->subjects.push_back(BuildVisitor(*queue, static_cast<int>(i), visitors[i].look));
        level.nameList.push_back(visitors[i].name);
    }
}

VisitorLook Look(Species species, glm::vec4 skin, Outfit outfit, glm::vec4 top) {
    VisitorLook look;
    look.species = species;
    look.skin = skin;
    look.outfit = outfit;
    look.top = top;
    if (species != Species::Human) look.hair = Hair::None;
    return look;
}

// --- Lv1: Formal Dress day ---------------------------------------------------------------

gw::SpriteRef BowTieSprite() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 ink{0.16f, 0.18f, 0.24f, 1.0f}, red{0.85f, 0.15f, 0.2f, 1.0f};
        auto tie = [](glm::vec2 p) {
            float left = sdf::Polygon(
                p, {{-0.9f, 0.55f}, {-0.05f, 0.08f}, {-0.05f, -0.08f}, {-0.9f, -0.55f}});
            float right =
                sdf::Polygon(p, {{0.9f, 0.55f}, {0.05f, 0.08f}, {0.05f, -0.08f}, {0.9f, -0.55f}});
            return std::min({left, right, sdf::Box(p, {0, 0}, {0.2f, 0.22f}, 0.08f)});
        };
        return uikit::Paint("bow tie", 128,
                            {{tie, ink},
                             {[tie](glm::vec2 p) { return tie(p) + 0.08f; }, red},
                             {[](glm::vec2 p) {
                                  return sdf::Box(p, {0, 0}, {0.12f, 0.14f}, 0.05f);
                              },
                              ink}});
    }();
    return sprite;
}

std::vector<Visitor> Lv1Visitors() {
    using namespace palette;
    std::vector<Visitor> v;
    VisitorLook oscar = Look(Species::Human, SkinTan, Outfit::Casual, Green);
    oscar.headwear = Headwear::Cap;
    oscar.hat = Blue;
    v.push_back({"Oscar", oscar});
    VisitorLook winston = Look(Species::Human, SkinPale, Outfit::Formal, Black);
    winston.bowTie = true;
    winston.headwear = Headwear::TopHat;
    winston.hat = Black;
    winston.mustache = true;
    v.push_back({"Winston", winston});
    v.push_back({"Rex", Look(Species::Dog, FurBrown, Outfit::Sporty, Orange)});
    VisitorLook gordon =
        Look(Species::Human, SkinDark, Outfit::Suit, Navy);  // a suit, but no bow tie
    gordon.glasses = true;
    v.push_back({"Gordon", gordon});
    v.push_back({"Mimi", Look(Species::Cat, FurGrey, Outfit::Dress, Purple)});
    VisitorLook bruno = Look(Species::Bear, FurBrown, Outfit::Formal, Navy);
    bruno.bowTie = true;
    bruno.height = 1.12f;
    v.push_back({"Bruno", bruno});
    VisitorLook clara = Look(Species::Human, SkinBrown, Outfit::Formal, Red);  // formal, no bow tie
    clara.hair = Hair::Long;
    clara.hairColor = Black;
    v.push_back({"Clara", clara});
    VisitorLook hoppy = Look(Species::Rabbit, FurWhite, Outfit::Casual, Yellow);
    hoppy.height = 0.9f;
    v.push_back({"Hoppy", hoppy});
    return v;
}

// A red carpet and bunting for the day of formal dress.
void AddFormalDayProps(gw::SceneObject& root) {
    gw::MeshBuilder b;
    b.Add(0, shapes::Plane(
                 1.4f, 12.0f,
                 {.color = {0.75f, 0.1f, 0.15f, 1.0f}, .transform = Pose({0, 0.012f, -5.5f})}));
    for (int i = 0; i < 9; ++i) {
        const glm::vec4 c =
            i % 2 ? glm::vec4(1.0f, 0.85f, 0.2f, 1.0f) : glm::vec4(0.2f, 0.4f, 0.85f, 1.0f);
        std::vector<glm::vec2> flag = {{-0.16f, 0.0f}, {0.16f, 0.0f}, {0.0f, -0.32f}};
        b.Add(0, shapes::Extrude(flag, 0.02f,
                                 {.color = c, .transform = Pose({-1.6f + 0.4f * i, 3.15f, 1.2f})}));
    }
    b.Add(0, shapes::Box({3.6f, 0.03f, 0.03f},
                         {.color = {0.3f, 0.3f, 0.3f, 1.0f}, .transform = Pose({0, 3.16f, 1.2f})}));
    scenekit::MakeProp(root, "FormalDay", b.BuildShared());
}

void BuildLv1(gw::SceneObject& root) {
    auto* level = root.Add<Lv1>();
    level->conditionSprite = BowTieSprite();
    AddVisitors(root, *level, Lv1Visitors());
    AddFormalDayProps(root);
}

// --- Lv2: no tentacles ----------------------------------------------------------------------

gw::SpriteRef TentacleSprite() {
    static const gw::SpriteRef sprite = [] {
        const glm::vec4 ink{0.16f, 0.18f, 0.24f, 1.0f}, purple{0.62f, 0.5f, 0.86f, 1.0f};
        auto octo = [](glm::vec2 p) {
            float head = sdf::Circle(p, {0.0f, 0.3f}, 0.5f);
            float legs = 1.0f;
            for (int i = 0; i < 4; ++i) {
                float x = -0.45f + 0.3f * static_cast<float>(i);
                legs = std::min(legs, sdf::Segment(p, {x * 0.7f, 0.0f}, {x, -0.55f}, 0.1f));
                legs = std::min(legs, sdf::Segment(p, {x, -0.55f},
                                                   {x + (i % 2 ? 0.15f : -0.15f), -0.8f}, 0.08f));
            }
            return std::min(head, legs);
        };
        return uikit::Paint("tentacles", 128,
                            {{octo, ink},
                             {[octo](glm::vec2 p) { return octo(p) + 0.07f; }, purple},
                             {[](glm::vec2 p) {
                                  return sdf::Circle(p, {-0.18f, 0.35f}, 0.09f);
                              },
                              ink},
                             {[](glm::vec2 p) {
                                  return sdf::Circle(p, {0.18f, 0.35f}, 0.09f);
                              },
                              ink}});
    }();
    return sprite;
}

std::vector<Visitor> Lv2Visitors() {
    using namespace palette;
    std::vector<Visitor> v;
    v.push_back({"Zorg", Look(Species::Alien, SkinAlien, Outfit::Suit, Grey)});
    VisitorLook martha = Look(Species::Human, SkinPale, Outfit::Dress, Blue);
    martha.hair = Hair::Bun;
    martha.hairColor = Blond;
    v.push_back({"Martha", martha});
    VisitorLook blip = Look(Species::Alien, SkinGreen, Outfit::Casual, Orange);
    blip.height = 0.88f;
    v.push_back({"Blip", blip});
    v.push_back({"Ribbit",
                 Look(Species::Frog, SkinGreen, Outfit::Casual, Red)});  // green, but no tentacles
    VisitorLook qwix = Look(Species::Alien, SkinAlien, Outfit::Sporty, Yellow);
    qwix.glasses = true;
    v.push_back({"Qwix", qwix});
    VisitorLook nebula = Look(Species::Alien, SkinAlien, Outfit::Dress, Purple);
    nebula.headwear = Headwear::Beret;
    nebula.hat = Red;
    v.push_back({"Nebula", nebula});
    v.push_back({"Porky", Look(Species::Pig, FurPink, Outfit::Casual, Green)});
    VisitorLook dana = Look(Species::Human, SkinTan, Outfit::Sporty, Blue);
    dana.headwear = Headwear::Beanie;
    dana.hat = Orange;
    v.push_back({"Dana", dana});
    return v;
}

// A flying saucer over the road: the visitors with tentacles came in it.
void AddSaucerProps(gw::SceneObject& root) {
    gw::MeshBuilder b;
    b.Add(0, shapes::Sphere(1.0f, {.color = {0.7f, 0.74f, 0.8f, 1.0f},
                                   .transform = Pose({0, 0, 0}, {}, {1.6f, 0.3f, 1.6f})}));
    b.Add(0, shapes::Sphere(0.6f, {.color = {0.6f, 0.9f, 0.8f, 1.0f},
                                   .transform = Pose({0, 0.2f, 0}, {}, {1, 0.8f, 1})}));
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 1.047f;
        b.Add(0, shapes::Sphere(
                     0.1f, {.color = {1.0f, 0.85f, 0.3f, 1.0f},
                            .transform = Pose({1.3f * std::cos(a), -0.05f, 1.3f * std::sin(a)})}));
    }
    scenekit::MakeProp(root, "Saucer", b.BuildShared(), {3.5f, 6.0f, -9.0f}, {8.0f, 0.0f, -12.0f});
}

void BuildLv2(gw::SceneObject& root) {
    auto* level = root.Add<Lv2>();
    level->conditionSprite = TentacleSprite();
    AddVisitors(root, *level, Lv2Visitors());
    AddSaucerProps(root);
}

}  // namespace

gw::Template Lv1Template() {
    return gw::Template{"Lv1", BuildLv1};
}

gw::Template Lv2Template() {
    return gw::Template{"Lv2", BuildLv2};
}

std::vector<gw::Template> LevelTemplates() {
    return {Lv1Template(), Lv2Template()};
}
