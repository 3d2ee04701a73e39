/*
 * Builds the characters of the choice levels entirely in code, from a row of the role vocabulary
 * to a posed and animated object. A role's look and its extras become a body mesh and an arm mesh,
 * which are shared by every character of that role, while the face goes in as a material. The
 * clips are written as lists of whole poses, and one animator controller, shared by the entire
 * cast, holds a state for each. Clips reach the parts by path, so the names Body, ArmL and ArmR
 * have to agree between the rest pose, the clips and the figure.
 */
#include "game/content/choice/ChoiceCast.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContactShadow.h"

namespace choice_cast {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
namespace shapes = gw::shapes;

using character::kAccessory;
using character::kClothes;
using character::kFace;
using character::kSkin;
// An arm has just the first two slots, skin and clothes, in the order that Materials lists them.
constexpr size_t kBodySlots = character::kSlots, kArmSlots = 2;

// --- Animations -----------------------------------------------------------------------

struct Pose {
    // The defaults are the rest pose. Angles are in degrees and characters face +z: a positive x
    // turn leans the body forward, a negative x turn swings an arm forward. The left arm is at +x,
    // so a positive z turn lifts it outwards and the right arm needs the opposite sign; 90 is
    // straight out and 150 is raised.
    vec3 position{0.0f};
    vec3 euler{0.0f};
    vec3 scale{1.0f};
    vec3 armL{0.0f, 0.0f, 8.0f};
    vec3 armR{0.0f, 0.0f, -8.0f};
};

// Works on its own copy and returns it, so calls can be nested around At or a fresh Pose.
Pose Arms(Pose p, vec3 left, vec3 right) {
    p.armL = left;
    p.armR = right;
    return p;
}

// The cast's parts at rest: the body (which carries the arms) and the arms hanging a
// little outwards.
const std::vector<character::Rest> kRest = {
    {"Body", character::Channel::Position, vec3(0.0f)},
    {"Body", character::Channel::Euler, vec3(0.0f)},
    {"Body", character::Channel::Scale, vec3(1.0f)},
    {"Body/ArmL", character::Channel::Euler, Pose().armL},
    {"Body/ArmR", character::Channel::Euler, Pose().armR},
};

// A clip through whole poses, each keying every part it can move.
gw::AnimClip MakeClip(float length, bool loop, const std::vector<std::pair<float, Pose>>& keys) {
    // Turns the poses on their side: one move for each part and channel, holding that field from
    // every pose. Three poses thus give five moves of three keys each.
    std::vector<character::Move> moves;
    // The pointer to a member picks which field of Pose feeds the move.
    auto move = [&](const char* part, character::Channel channel, vec3 Pose::*field) {
        character::Move m{part, channel, {}};
        for (const auto& [time, pose] : keys) m.keys.push_back({time, pose.*field});
        moves.push_back(std::move(m));
    };
    // These five pairs are the same as in kRest. A new field in Pose needs a line here and a row
    // there. Since each clip keys all five, none of them leaves a part as the previous clip had
    // it.
    move("Body", character::Channel::Position, &Pose::position);
    move("Body", character::Channel::Euler, &Pose::euler);
    move("Body", character::Channel::Scale, &Pose::scale);
    move("Body/ArmL", character::Channel::Euler, &Pose::armL);
    move("Body/ArmR", character::Channel::Euler, &Pose::armR);
    return character::Clip(kRest, length, loop, moves);
}

Pose At(vec3 position, vec3 euler = vec3(0.0f)) {
    Pose p;
    p.position = position;
    p.euler = euler;
    return p;
}

gw::AnimClip RunClip() {
    std::vector<std::pair<float, Pose>> keys;
    constexpr int kSteps = 12;
    constexpr float kLength = 2.4f, kDistance = 3.0f;
    for (int i = 0; i <= kSteps; ++i) {
        // Thirteen keys, 0.2 seconds apart. Odd ones lift the body by 0.15 and swap the arms; for
        // i = 3 the time is 0.6, the swing -40 and the distance 0.75.
        float t = kLength * static_cast<float>(i) / kSteps;
        float swing = (i % 2 == 0) ? 40.0f : -40.0f;
        // The clip itself carries the body 3 units forward while the root stays behind. The other
        // clips key the body close to the root, so starting one of them after the run takes the
        // character back there.
        Pose p = At({0.0f, (i % 2) * 0.15f, kDistance * t / kLength}, {10.0f, 0.0f, 0.0f});
        keys.push_back({t, Arms(p, {swing, 0.0f, 10.0f}, {-swing, 0.0f, -10.0f})});
    }
    return MakeClip(kLength, false, keys);
}

gw::AnimClip IdleClip() {
    // First and last pose are the same, so the loop closes without a jump. The other looping clips
    // do this too.
    return MakeClip(2.0f, true,
                    {{0.0f, Pose{}},
                     {1.0f, Arms(At({0.0f, 0.03f, 0.0f}), {0, 0, 12}, {0, 0, -12})},
                     {2.0f, Pose{}}});
}

gw::AnimClip DieClip() {
    // Tips back a little first, then falls flat on its back with the arms spread. The body ends
    // 0.05 above the ground.
    return MakeClip(
        0.8f, false,
        {{0.0f, Pose{}},
         {0.3f, At({0.0f, 0.1f, 0.0f}, {-20.0f, 0.0f, 0.0f})},
         {0.8f, Arms(At({0.0f, 0.05f, -0.2f}, {-90.0f, 0.0f, 0.0f}), {0, 0, 90}, {0, 0, -90})}});
}

gw::AnimClip ShockClip() {
    // Stretched tall and thin at the top of the jump, squashed wide on landing, then leaning back
    // at normal size. The hold pose gets its scale of 1 from Pose's defaults.
    Pose up = Arms(At({0.0f, 0.35f, 0.0f}), {0, 0, 150}, {0, 0, -150});
    up.scale = {0.9f, 1.15f, 0.9f};
    Pose land = Arms(At({0.0f, 0.0f, -0.1f}), {0, 0, 140}, {0, 0, -140});
    land.scale = {1.1f, 0.9f, 1.1f};
    Pose hold = Arms(At({0.0f, 0.0f, -0.15f}, {-8.0f, 0.0f, 0.0f}), {0, 0, 140}, {0, 0, -140});
    return MakeClip(0.6f, false, {{0.0f, Pose{}}, {0.15f, up}, {0.35f, land}, {0.6f, hold}});
}

gw::AnimClip AngryClip() {
    // Both arms are held out in front and shaken between 100 and 60 degrees while the body rocks
    // from side to side.
    Pose a = Arms(At({0.0f, 0.0f, 0.0f}, {0, 0, -4}), {-100, 0, 20}, {-100, 0, -20});
    Pose b = Arms(At({0.0f, 0.06f, 0.0f}, {0, 0, 4}), {-60, 0, 20}, {-60, 0, -20});
    return MakeClip(0.4f, true, {{0.0f, a}, {0.2f, b}, {0.4f, a}});
}

gw::AnimClip LaughClip() {
    // Leans back throughout, between 12 and 20 degrees, and bounces with the arms.
    Pose a = Arms(At({0.0f, 0.0f, 0.0f}, {-12, 0, 0}), {0, 0, 30}, {0, 0, -30});
    Pose b = Arms(At({0.0f, 0.08f, 0.0f}, {-20, 0, 0}), {0, 0, 50}, {0, 0, -50});
    return MakeClip(0.5f, true, {{0.0f, a}, {0.25f, b}, {0.5f, a}});
}

gw::AnimClip HappyClip() {
    Pose a = Arms(Pose{}, {0, 0, 150}, {0, 0, -150});
    Pose b = Arms(At({0.0f, 0.35f, 0.0f}), {0, 0, 170}, {0, 0, -170});
    // Stretched only at the top of the hop; the other key has the default scale, so the body is
    // back in shape when it lands.
    b.scale = {0.95f, 1.05f, 0.95f};
    return MakeClip(0.6f, true, {{0.0f, a}, {0.3f, b}, {0.6f, a}});
}

gw::AnimClip AttackClip() {
    // The right arm starts raised and strikes down past the hip while the body lunges 0.4 forward.
    // The blow takes 0.25 seconds and the return 0.45, which gives it its snap.
    Pose a = Arms(Pose{}, {0, 0, 20}, {-160, 0, -10});
    Pose b = Arms(At({0.0f, 0.0f, 0.4f}, {12, 0, 0}), {-20, 0, 20}, {30, 0, -10});
    return MakeClip(0.7f, true, {{0.0f, a}, {0.25f, b}, {0.7f, a}});
}

gw::AnimClip UpsetClip() {
    // Leaning forward by 18 degrees would carry the arms along with the body, so they are turned
    // by -15 and sink a little ahead of it.
    Pose slump = Arms(At({0.0f, -0.05f, 0.0f}, {18, 0, 0}), {-15, 0, 3}, {-15, 0, -3});
    slump.scale = {1.0f, 0.95f, 1.0f};
    return MakeClip(1.0f, false, {{0.0f, Pose{}}, {1.0f, slump}});
}

gw::AnimClip FaintClip() {
    // Sways 10 degrees to one side and then goes over to the same side, ending at 90 with the body
    // raised by 0.1.
    return MakeClip(1.2f, false,
                    {{0.0f, Pose{}},
                     {0.4f, At({0.0f, 0.0f, 0.0f}, {-5, 0, 10})},
                     {1.2f, Arms(At({0.1f, 0.1f, 0.0f}, {0, 0, 90}), {0, 0, 60}, {0, 0, -60})}});
}

// Looking down on someone, arms crossed.
gw::AnimClip AomanClip() {
    return MakeClip(
        0.5f, false,
        {{0.0f, Pose{}},
         {0.5f, Arms(At({0.0f, 0.0f, 0.0f}, {-12, 25, 0}), {-70, 0, -45}, {-70, 0, 45})}});
}

gw::AnimClip NoClip() {
    // Turns the whole body between -20 and 20 degrees, as the head is part of the body mesh and
    // cannot shake by itself.
    Pose a = Arms(At({0.0f, 0.0f, 0.0f}, {0, -20, 0}), {0, 0, 30}, {0, 0, -30});
    Pose b = Arms(At({0.0f, 0.0f, 0.0f}, {0, 20, 0}), {0, 0, 30}, {0, 0, -30});
    return MakeClip(0.5f, true, {{0.0f, a}, {0.25f, b}, {0.5f, a}});
}

gw::AnimClip VictoryClip() {
    // Like the happy clip, but with a lower hop, 0.25 instead of 0.35, and no stretching.
    Pose a = Arms(Pose{}, {0, 0, 160}, {0, 0, -160});
    Pose b = Arms(At({0.0f, 0.25f, 0.0f}), {0, 0, 175}, {0, 0, -175});
    return MakeClip(0.6f, true, {{0.0f, a}, {0.3f, b}, {0.6f, a}});
}

// A nod with both hands up: the bomb carrier gives himself up this way.
gw::AnimClip YesClip() {
    Pose a = Arms(Pose{}, {0, 0, 170}, {0, 0, -170});
    Pose b = Arms(At({0.0f, 0.0f, 0.0f}, {15, 0, 0}), {0, 0, 165}, {0, 0, -165});
    return MakeClip(0.6f, true, {{0.0f, a}, {0.3f, b}, {0.6f, a}});
}

// Dizzy: a wobble on the spot.
gw::AnimClip YunClip() {
    auto wobble = [](vec3 euler, float y) {
        return Arms(At({0.0f, y, 0.0f}, euler), {0, 0, 40}, {0, 0, -40});
    };
    // Rocks from one corner to the opposite one and back, passing upright at 0.3 and 0.9 seconds,
    // where it also dips by 0.05. The last key repeats the first to close the loop.
    return MakeClip(1.2f, true,
                    {{0.0f, wobble({6, 0, -8}, 0.0f)},
                     {0.3f, wobble({0, 0, 0}, -0.05f)},
                     {0.6f, wobble({-6, 0, 8}, 0.0f)},
                     {0.9f, wobble({0, 0, 0}, -0.05f)},
                     {1.2f, wobble({6, 0, -8}, 0.0f)}});
}

gw::AnimClip IdCardClip() {
    // The right arm goes up to point straight ahead, at -90 degrees, as if holding something out,
    // and stays there at the end.
    return MakeClip(
        0.5f, false,
        {{0.0f, Pose{}}, {0.5f, Arms(At({0.0f, 0.0f, 0.0f}, {5, 0, 0}), {0, 0, 8}, {-90, 0, -5})}});
}

// Every clip is a state that its own trigger starts from any other; the first is the rest.
std::shared_ptr<gw::AnimatorController> MakeController() {
    auto c = std::make_shared<gw::AnimatorController>();
    for (const Clip& clip : Clips().Rows()) {
        // The one name serves as the state and as its trigger, so a clip is started by setting the
        // trigger with its name from the vocabulary.
        const std::string name(clip.name);
        int state = c->AddState(name, clip.make());
        c->triggers.push_back(name);
        c->OnTrigger(gw::AnimTransition::kAnyState, state, name);
    }
    // Relies on the idle clip being the first row of Clips(), and so the first state added.
    c->defaultState = 0;
    return c;
}

// --- Looks ----------------------------------------------------------------------------

gw::PartStyle Style(vec4 color, vec3 position, vec3 euler = vec3(0.0f), vec3 scale = vec3(1.0f)) {
    // gw::Pose is the engine's placement of a shape and has nothing to do with the Pose of the
    // animations above.
    return character::Flat(color, gw::Pose(position, euler, scale));
}

// Heights before the role's scale is applied: for a role of height 1.25 the head sits at 1.45 *
// 1.25 = 1.81. Hats and hair are placed relative to kHeadY, so they move with it, but they do not
// follow a role's head radius by themselves.
constexpr float kShoulderY = 1.05f;
constexpr float kHeadY = 1.45f;

// Legs, torso, head and face of a standing character, into the body's builder.
void StandingBody(gw::MeshBuilder& b, const Look& look) {
    // The legs are added for a dress as well.
    for (float x : {-0.13f, 0.13f})
        character::AddLeg(b, character::LegShape{}, look.bottom, {0.2f, 0.15f, 0.12f, 1.0f},
                          gw::Pose({x, 0.0f, 0.0f}));
    if (look.dress)
        b.Add(kClothes,
              shapes::TaperedCylinder(0.5f, 0.24f, 0.85f, Style(look.top, {0, 0.62f, 0})));
    else
        character::AddTorso(b, {{0.58f, 0.6f, 0.36f}, 0.1f, 0.82f}, look.top);
    // Fills out the shoulders, from 0.85 to 1.15, where the dress has narrowed and the arms join
    // at 1.05.
    if (look.dress)
        b.Add(kClothes,
              shapes::RoundedBox({0.46f, 0.3f, 0.3f}, 0.08f, Style(look.top, {0, 1.0f, 0})));
    // A round head is 2r in each direction; a boxy one is wider than high or deep, 2.1r against
    // 1.8r.
    const float r = look.headRadius;
    const vec3 head = look.boxyHead ? vec3(r * 2.1f, r * 1.8f, r * 1.8f) : vec3(r * 2.0f);
    character::AddHead(b, {head, 0.06f, kHeadY, !look.boxyHead}, look.skin);
    // Out in front of the low-poly head, so the whole face shows.
    character::AddFace(b, {0.0f, kHeadY, look.boxyHead ? r * 0.92f : r * 1.01f}, vec2(r * 1.8f));
}

gw::Mesh Arm(const Look& look, vec4 sleeve) {
    gw::MeshBuilder b;
    // Reserves both slots up front, to match the two materials CastFigure hands to each arm.
    b.ReserveSlots(kArmSlots);
    character::AddArm(b, character::ArmShape{}, look.skin, sleeve);
    return b.Build();
}

void Crown(gw::MeshBuilder& b, float y, float radius) {
    const vec4 gold{1.0f, 0.8f, 0.18f, 1.0f};
    b.Add(kAccessory, shapes::Cylinder(radius, 0.14f, Style(gold, {0, y, 0})));
    // Five points, 72 degrees apart, set slightly inside the band's edge. The first one is at the
    // front, since sine is 0 and cosine 1 there, right above the jewel.
    for (int i = 0; i < 5; ++i) {
        float a = glm::radians(72.0f * static_cast<float>(i));
        b.Add(kAccessory, shapes::Cone(0.06f, 0.16f,
                                       Style(gold, {radius * 0.85f * std::sin(a), y + 0.14f,
                                                    radius * 0.85f * std::cos(a)})));
    }
    b.Add(kAccessory, shapes::Sphere(0.05f, Style({0.9f, 0.1f, 0.2f, 1.0f}, {0, y, radius})));
}

void PoliceCap(gw::MeshBuilder& b, vec4 color) {
    // A band, a wider top and a peak pushed to the front, with the badge in front of the band.
    b.Add(kAccessory, shapes::Cylinder(0.31f, 0.16f, Style(color, {0, kHeadY + 0.27f, 0})));
    b.Add(kAccessory, shapes::Cylinder(0.34f, 0.04f, Style(color, {0, kHeadY + 0.36f, 0})));
    b.Add(kAccessory, shapes::Box({0.36f, 0.03f, 0.16f},
                                  Style({0.1f, 0.1f, 0.12f, 1.0f}, {0, kHeadY + 0.2f, 0.3f})));
    b.Add(kAccessory,
          shapes::Sphere(0.05f, Style({1.0f, 0.82f, 0.2f, 1.0f}, {0, kHeadY + 0.3f, 0.31f})));
}

// --- What makes each role itself, beyond colours --------------------------------------

constexpr vec4 kBlack{0.12f, 0.12f, 0.14f, 1.0f};

void DinoKingExtras(gw::MeshBuilder& b, const Look& look) {
    // The cone is tipped back by 70 degrees, so the tail points behind the body.
    b.Add(kSkin,
          shapes::Cone(0.25f, 1.0f, Style(look.skin, {0, 0.45f, -0.55f}, {-70, 0, 0})));
    // The spikes run down the back from y 1.75 to 0.85, each moved slightly further back and
    // tipped 15 degrees more than the one above, from -20 to -65.
    for (int i = 0; i < 4; ++i)
        b.Add(kSkin, shapes::Cone(0.08f, 0.2f,
                                  Style({0.3f, 0.55f, 0.25f, 1.0f},
                                        {0, 1.75f - 0.3f * i, -0.3f - 0.02f * i},
                                        {-20.0f - 15.0f * i, 0, 0})));
    b.Add(kSkin, shapes::RoundedBox({0.4f, 0.22f, 0.3f}, 0.08f,
                                    Style(look.skin, {0, kHeadY - 0.2f, 0.28f})));
    // The offset equals this role's head radius of 0.36, which puts the crown on top of the head.
    // Change one with the other.
    Crown(b, kHeadY + 0.36f, 0.24f);
    // The cape hangs behind the torso, whose back is at z -0.18. Its 8 degree tilt swings the
    // lower edge away from the legs.
    b.Add(kClothes,
          shapes::Box({0.7f, 0.9f, 0.05f}, Style(look.top, {0, 0.7f, -0.22f}, {8, 0, 0})));
}

// The look goes unused but stays in the signature, because the extras of all roles are called
// through the same kind of pointer.
void PoliceExtras(gw::MeshBuilder& b, const Look&) {
    PoliceCap(b, {0.12f, 0.2f, 0.45f, 1.0f});
    // The torso is 0.36 deep, so its front is at z 0.18. Badges, ties and straps sit at about 0.19
    // to lie on it without sinking in.
    b.Add(kAccessory, shapes::Box({0.1f, 0.12f, 0.03f}, Style({1.0f, 0.82f, 0.2f, 1.0f},
                                                              {-0.15f, 0.95f, 0.19f})));
}

void SoldierExtras(gw::MeshBuilder& b, const Look&) {
    // A sphere flattened to 70 percent and raised by 0.1, so the helmet leaves the face free.
    b.Add(kAccessory,
          shapes::Sphere(0.34f, Style({0.3f, 0.38f, 0.2f, 1.0f}, {0, kHeadY + 0.1f, -0.02f},
                                      {0, 0, 0}, {1.0f, 0.7f, 1.0f})));
    b.Add(kAccessory,
          shapes::Box({0.5f, 0.08f, 0.04f},
                      Style({0.5f, 0.35f, 0.2f, 1.0f}, {0, 0.8f, 0.19f}, {0, 0, 40})));
}

void PirateExtras(gw::MeshBuilder& b, const Look&) {
    b.Add(kAccessory, shapes::Cylinder(0.46f, 0.06f, Style(kBlack, {0, kHeadY + 0.25f, 0})));
    b.Add(kAccessory,
          shapes::TaperedCylinder(0.3f, 0.22f, 0.3f, Style(kBlack, {0, kHeadY + 0.4f, 0})));
    b.Add(kAccessory, shapes::Sphere(0.06f, Style(vec4(1.0f), {0, kHeadY + 0.42f, 0.24f})));
    // The eye patch is a flat cylinder turned by 90 degrees so that its round side faces forward.
    b.Add(kAccessory,
          shapes::Cylinder(0.09f, 0.03f,
                           Style(kBlack, {0.11f, kHeadY + 0.06f, 0.29f}, {90, 0, 0})));
    // The strap is a thin tilted plate pushed right through the head; the part that sticks out
    // reads as a band around it.
    b.Add(kAccessory, shapes::Box({0.62f, 0.03f, 0.62f},
                                  Style(kBlack, {0, kHeadY + 0.1f, 0}, {0, 0, -18})));
    b.Add(kAccessory,
          shapes::Sphere(0.2f, Style({0.35f, 0.2f, 0.1f, 1.0f}, {0, kHeadY - 0.27f, 0.12f},
                                     {0, 0, 0}, {1.2f, 0.8f, 0.8f})));
}

void AlienExtras(gw::MeshBuilder& b, const Look& look) {
    for (float x : {-0.18f, 0.18f}) {
        // Each antenna leans 20 degrees outwards, hence the sign that depends on x. Half its
        // length of 0.35 moves the tip from x 0.18 to about 0.24 and up to 0.66, and the ball at
        // 0.252 and 0.68 sits on it.
        b.Add(kAccessory, shapes::Cylinder(0.025f, 0.35f,
                                           Style(look.skin, {x, kHeadY + 0.5f, 0},
                                                 {0, 0, x > 0 ? -20.0f : 20.0f})));
        b.Add(kAccessory, shapes::Sphere(0.07f, Style({1.0f, 0.4f, 0.6f, 1.0f},
                                                      {x * 1.4f, kHeadY + 0.68f, 0})));
    }
}

void NormalManExtras(gw::MeshBuilder& b, const Look&) {
    // The hair is a sphere raised by 0.08 and moved back by 0.04, which keeps it off the face.
    b.Add(kAccessory, shapes::Sphere(0.31f, Style({0.4f, 0.26f, 0.15f, 1.0f},
                                                  {0, kHeadY + 0.08f, -0.04f}, {0, 0, 0},
                                                  {1.02f, 0.8f, 1.0f})));
    b.Add(kAccessory, shapes::Box({0.08f, 0.3f, 0.03f},
                                  Style({0.85f, 0.2f, 0.2f, 1.0f}, {0, 0.9f, 0.19f})));
}

void BombManExtras(gw::MeshBuilder& b, const Look&) {
    b.Add(kAccessory, shapes::Sphere(0.32f, Style(kBlack, {0, kHeadY + 0.08f, 0}, {0, 0, 0},
                                                  {1.0f, 0.85f, 1.0f})));
    // The four sticks are centred on the chest, at x -0.18, -0.06, 0.06 and 0.18. The display
    // above them lies further out, at z 0.23, so it is not hidden by them.
    for (int i = 0; i < 4; ++i)
        b.Add(kAccessory, shapes::Cylinder(0.05f, 0.34f,
                                           Style({0.9f, 0.15f, 0.15f, 1.0f},
                                                 {-0.18f + 0.12f * i, 0.8f, 0.2f})));
    b.Add(kAccessory, shapes::Box({0.2f, 0.1f, 0.04f},
                                  Style({0.2f, 0.9f, 0.3f, 1.0f}, {0, 0.98f, 0.23f})));
}

void RobotExtras(gw::MeshBuilder& b, const Look& look) {
    b.Add(kAccessory,
          shapes::Cylinder(0.03f, 0.3f, Style(look.skin, {0, kHeadY + 0.42f, 0})));
    b.Add(kAccessory,
          shapes::Sphere(0.08f, Style({1.0f, 0.25f, 0.2f, 1.0f}, {0, kHeadY + 0.6f, 0})));
    // Cylinders stand upright by default; a turn of 90 degrees around z lays them sideways as
    // ears.
    for (float x : {-0.34f, 0.34f})
        b.Add(kAccessory,
              shapes::Cylinder(0.08f, 0.08f, Style(look.top, {x, kHeadY, 0}, {0, 0, 90})));
    b.Add(kAccessory, shapes::Box({0.3f, 0.2f, 0.04f},
                                  Style({0.3f, 0.8f, 1.0f, 1.0f}, {0, 0.88f, 0.19f})));
}

void QueenExtras(gw::MeshBuilder& b, const Look&) {
    Crown(b, kHeadY + 0.3f, 0.2f);
    // The hair is moved back by 0.06 so that it frames the face instead of covering it.
    b.Add(kAccessory, shapes::Sphere(0.33f, Style({0.95f, 0.85f, 0.45f, 1.0f},
                                                  {0, kHeadY + 0.05f, -0.06f}, {0, 0, 0},
                                                  {1.05f, 0.95f, 1.0f})));
    b.Add(kAccessory,
          shapes::Torus(0.16f, 0.03f, Style(vec4(1.0f), {0, 1.1f, 0.04f}, {15, 0, 0})));
}

gw::Mesh CowBody(const Look& look) {
    // Stands in for StandingBody, so it has to offer the same slots, including the face, as
    // CastFigure gives every body the full set of materials.
    gw::MeshBuilder b;
    b.ReserveSlots(kBodySlots);
    const vec4 black{0.15f, 0.13f, 0.13f, 1.0f};
    const vec4 pink{1.0f, 0.7f, 0.72f, 1.0f};
    b.Add(kSkin, shapes::RoundedBox({0.8f, 0.7f, 1.5f}, 0.15f, Style(look.skin, {0, 0.9f, 0})));
    // The spots are spheres pressed flat in x. Those at x 0.41 and -0.41 lie on the flanks, which
    // are at 0.4, and bulge out by about 0.06.
    for (vec3 p : {vec3{0.41f, 1.0f, 0.2f}, vec3{-0.41f, 0.85f, -0.3f}, vec3{0.2f, 1.26f, -0.4f}})
        b.Add(kClothes, shapes::Sphere(0.18f, Style(black, p, {0, 0, 0}, {0.3f, 1.0f, 1.2f})));
    // The legs go from the ground to 0.6 and the trunk starts at 0.55, so they sink into it and
    // leave no gap.
    for (float x : {-0.28f, 0.28f})
        for (float z : {-0.55f, 0.55f})
            b.Add(kSkin, shapes::Cylinder(0.1f, 0.6f, Style(look.skin, {x, 0.3f, z})));
    b.Add(kSkin,
          shapes::RoundedBox({0.55f, 0.55f, 0.5f}, 0.12f, Style(look.skin, {0, 1.25f, 0.95f})));
    b.Add(kAccessory,
          shapes::RoundedBox({0.5f, 0.24f, 0.2f}, 0.08f, Style(pink, {0, 1.08f, 1.2f})));
    for (float x : {-0.22f, 0.22f})
        b.Add(kAccessory, shapes::Cone(0.05f, 0.22f,
                                       Style({0.95f, 0.9f, 0.75f, 1.0f}, {x, 1.6f, 0.9f},
                                             {0, 0, x > 0 ? -30.0f : 30.0f})));
    // The front of the head is at 0.95 + 0.25 = 1.2, and the face goes 0.005 before it. The muzzle
    // sticks out further and covers the lower part.
    character::AddFace(b, {0.0f, 1.32f, 1.205f}, vec2(0.42f));
    return b.Build();
}

gw::Mesh Body(const Role& role) {
    // A role with a body of its own is built by that function alone; extras on the same row would
    // not be added.
    if (role.body) return role.body(role.look);
    gw::MeshBuilder b;
    b.ReserveSlots(kBodySlots);
    StandingBody(b, role.look);
    if (role.extras) role.extras(b, role.look);
    return b.Build();
}

std::vector<gw::Material> Materials(size_t slots, const choice_art::Face& face) {
    // The names follow the order of the mesh slots, and slots must not exceed their number. Only
    // the face slot gets a picture; the rest take their colours from the mesh's vertices.
    const char* names[] = {"skin", "clothes", "face", "accessory"};
    std::vector<gw::Material> materials;
    for (size_t i = 0; i < slots; ++i)
        materials.push_back(i == kFace ? choice_art::FaceMaterial(face)
                                       : choice_art::PlainMaterial(names[i]));
    return materials;
}

// A role's parts: its body, which carries the arms (a role with a body of its own has none).
character::Figure CastFigure(const Role& role, const choice_art::Face& face) {
    const Look& look = role.look;
    // The role must be a row of Roles(), as its index goes into the key, for example "cast 0
    // body". A mesh is built once under its key and then reused, so everything that shapes it has
    // to come from the row itself.
    const std::string key = "cast " + std::to_string(Roles().IndexOf(role));
    character::Figure figure;
    figure.pivot = "Body";
    figure.bodyMesh = character::SharedMesh(key + " body", kBodySlots, [&] { return Body(role); },
                                            character::Keep::ForTheRun);
    figure.bodyMaterials = Materials(kBodySlots, face);
    // Leaves before any limb is added, so such a figure has no ArmL and ArmR although the clips
    // still key them.
    if (role.body) return figure;
    // Bare arms are ordinary arms whose sleeve has the colour of the skin.
    const vec4 sleeve = role.bareArms ? look.skin : look.top;
    const gw::MeshRef arm =
        character::SharedMesh(key + " arm", kArmSlots, [&] { return Arm(look, sleeve); },
                              character::Keep::ForTheRun);
    // The left arm is at +x because the character faces +z. Both sides hang from the same mesh, so
    // only the clips make them differ.
    for (auto [name, x] : {std::pair{"ArmL", 0.36f}, std::pair{"ArmR", -0.36f}})
        figure.limbs.push_back({name, {x, kShoulderY, 0.0f}, arm, Materials(kArmSlots, face)});
    return figure;
}

}  // namespace

// Idle has to remain the first row, since MakeController takes state 0 as the default. Further
// rows need only a unique name and a function that makes the clip.
const Vocabulary<Clip>& Clips() {
    static const Vocabulary<Clip> clips{"clip",
                                        {
                                            {"idle", IdleClip},
                                            {"run", RunClip},
                                            {"die", DieClip},
                                            {"shock", ShockClip},
                                            {"angry", AngryClip},
                                            {"laugh", LaughClip},
                                            {"happy", HappyClip},
                                            {"attack", AttackClip},
                                            {"upset", UpsetClip},
                                            {"faint", FaintClip},
                                            {"aoman", AomanClip},
                                            {"no", NoClip},
                                            {"victory", VictoryClip},
                                            {"yes", YesClip},
                                            {"yun", YunClip},
                                            {"idCard", IdCardClip},
                                        }};
    return clips;
}

// Look's fields are given by name, in the order of their declaration, and those left out keep
// their defaults. The values after the look go by position, so the cow passes a null for its
// extras to reach the body.
const Vocabulary<Role>& Roles() {
    static const Vocabulary<Role> roles{
        "role",
        {
            {"dino king",
             {.skin = {0.42f, 0.72f, 0.32f, 1.0f},
              .top = {0.72f, 0.12f, 0.2f, 1.0f},
              .bottom = {0.42f, 0.72f, 0.32f, 1.0f},
              .headRadius = 0.36f,
              .height = 1.25f},
             DinoKingExtras},
            {"police",
             {.top = {0.16f, 0.28f, 0.6f, 1.0f}, .bottom = {0.12f, 0.16f, 0.3f, 1.0f}},
             PoliceExtras},
            {"soldier",
             {.skin = {0.9f, 0.7f, 0.52f, 1.0f},
              .top = {0.33f, 0.42f, 0.22f, 1.0f},
              .bottom = {0.28f, 0.33f, 0.2f, 1.0f}},
             SoldierExtras},
            {"cow",
             {.skin = {0.97f, 0.97f, 0.95f, 1.0f}, .top = {0.15f, 0.13f, 0.13f, 1.0f}},
             nullptr,
             CowBody},
            {"pirate",
             {.skin = {0.88f, 0.66f, 0.5f, 1.0f},
              .top = {0.85f, 0.2f, 0.2f, 1.0f},
              .bottom = {0.2f, 0.18f, 0.16f, 1.0f},
              .height = 1.1f},
             PirateExtras},
            {"alien",
             {.skin = {0.55f, 0.85f, 0.45f, 1.0f},
              .top = {0.6f, 0.4f, 0.85f, 1.0f},
              .bottom = {0.4f, 0.3f, 0.6f, 1.0f},
              .headRadius = 0.4f,
              .height = 0.95f},
             AlienExtras},
            {"normal man",
             {.top = {0.95f, 0.95f, 0.95f, 1.0f}, .bottom = {0.26f, 0.38f, 0.6f, 1.0f}},
             NormalManExtras},
            {"bomb man",
             {.skin = {0.85f, 0.64f, 0.48f, 1.0f},
              .top = {0.18f, 0.18f, 0.2f, 1.0f},
              .bottom = {0.15f, 0.15f, 0.17f, 1.0f}},
             BombManExtras},
            {"robot",
             {.skin = {0.72f, 0.76f, 0.82f, 1.0f},
              .top = {0.95f, 0.6f, 0.15f, 1.0f},
              .bottom = {0.5f, 0.54f, 0.6f, 1.0f},
              .height = 1.1f,
              .boxyHead = true},
             RobotExtras,
             nullptr,
             true},
            {"queen",
             {.top = {0.62f, 0.22f, 0.7f, 1.0f},
              .bottom = {0.62f, 0.22f, 0.7f, 1.0f},
              .dress = true},
             QueenExtras},
        }};
    return roles;
}

std::shared_ptr<const gw::AnimatorController> CastController() {
    // Built on first use and handed out as const, since every animator of the cast points to this
    // same object.
    static const std::shared_ptr<const gw::AnimatorController> controller = MakeController();
    return controller;
}

gw::SceneObject* BuildCharacter(gw::SceneObject& parent, const std::string& name, const Role& role,
                                glm::vec3 position, float yaw, const choice_art::Face& face) {
    gw::SceneObject* root = parent.AddChild(name);
    root->SetLocalPosition(position);
    root->SetLocalEuler({0.0f, yaw, 0.0f});
    // Scales the figure evenly, its animations included: in its parent's units a role of height
    // 1.25 runs 3 * 1.25 = 3.75 far.
    root->SetLocalScale(vec3(role.look.height));
    // The parts are put together before the animator is added, whose clips address them by path.
    character::Assemble(*root, CastFigure(role, face));
    root->Add<ContactShadow>();
    auto* animator = root->Add<gw::Animator>();
    animator->controller = CastController();
    return root;
}

}  // namespace choice_cast
