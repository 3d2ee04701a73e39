/*
 * Turns proportions, colours and names into the meshes, objects and clips of a character. The part
 * functions append shapes to a mesh builder that the caller owns, each under a fixed material
 * slot, so one builder can gather a whole body. The caller wraps that work in a build callback for
 * the mesh cache, puts the shared meshes into a figure, and has it assembled under a root object.
 * Clips reach the parts by name, so their part names must match those given to the figure.
 */
#include "game/content/CharacterBuilder.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PaintedSprite.h"

namespace character {

namespace shapes = gw::shapes;
using gw::Pose;

gw::PartStyle Flat(glm::vec4 color, const glm::mat4& at) {
    return gw::PartStyle{color, at, gw::Shading::Flat};
}

gw::PartStyle Smooth(glm::vec4 color, const glm::mat4& at) {
    return gw::PartStyle{color, at, gw::Shading::Smooth};
}

// Scales red, green and blue and keeps alpha; nothing is clamped, so a factor above 1 can push a
// channel past 1.
glm::vec4 Shade(glm::vec4 color, float by) {
    return glm::vec4(glm::vec3(color) * by, color.a);
}

gw::Mesh PictureQuad(glm::vec3 centre, glm::vec2 size, glm::vec4 uv) {
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0.0f, 0.0f, 1.0f);
    // Turns v from top-down to bottom-up: a uv of (0, 0, 0.5, 0.25) gives top 1 and bottom 0.75,
    // the picture's upper left part.
    const float top = 1.0f - uv.y, bottom = 1.0f - uv.w;
    const float left = uv.x, right = uv.z;  // the picture's left edge at +x
    gw::Mesh m;
    m.vertices = {
        {centre + glm::vec3(h.x, h.y, 0), n, {left, top}, glm::vec4(1.0f)},
        {centre + glm::vec3(-h.x, h.y, 0), n, {right, top}, glm::vec4(1.0f)},
        {centre + glm::vec3(-h.x, -h.y, 0), n, {right, bottom}, glm::vec4(1.0f)},
        {centre + glm::vec3(h.x, -h.y, 0), n, {left, bottom}, glm::vec4(1.0f)},
    };
    m.submeshes = {{0, 1, 2, 0, 2, 3}};
    return m;
}

void AddTorso(gw::MeshBuilder& b, const TorsoShape& shape, glm::vec4 color) {
    b.Add(kClothes,
          shapes::RoundedBox(shape.size, shape.radius,
                             Flat(color, Pose({0.0f, shape.centreY, 0.0f})), shape.segments));
}

void AddHead(gw::MeshBuilder& b, const HeadShape& shape, glm::vec4 skin) {
    const gw::PartStyle style{skin, Pose({0.0f, shape.centreY, 0.0f}), shape.shading};
    // A ball takes its diameter from size.x alone; the other sizes, the edge radius and the
    // segments then have no effect.
    if (shape.ball)
        b.Add(kSkin, shapes::Sphere(shape.size.x * 0.5f, style));
    else
        b.Add(kSkin, shapes::RoundedBox(shape.size, shape.radius, style, shape.segments));
}

void AddArm(gw::MeshBuilder& b, const ArmShape& shape, glm::vec4 skin, glm::vec4 sleeve) {
    const auto style = [&shape](glm::vec4 c, glm::vec3 at) {
        return gw::PartStyle{c, Pose(at), shape.shading};
    };
    if (shape.bareRadius > 0.0f)
        b.Add(kSkin, shapes::Capsule(shape.bareRadius, shape.bareLength,
                                     style(skin, {0.0f, -shape.bareLength * 0.5f, 0.0f})));
    // The centre sits half a length below the sleeve's top: with the defaults, -0.25 + 0.03 puts
    // it at y = -0.22.
    b.Add(kClothes, shapes::Capsule(
                        shape.sleeveRadius, shape.sleeveLength,
                        style(sleeve, {0.0f, -shape.sleeveLength * 0.5f + shape.sleeveTop, 0.0f})));
    b.Add(kSkin, shapes::Sphere(shape.handRadius, style(skin, {0.0f, shape.handY, 0.0f})));
}

// `at` multiplies from the left, so it carries leg and shoe together and their offsets stay
// relative to the hip.
void AddLeg(gw::MeshBuilder& b, const LegShape& shape, glm::vec4 leg, glm::vec4 shoe,
            const glm::mat4& at) {
    b.Add(shape.legSlot, shapes::Capsule(shape.radius, shape.length,
                                         gw::PartStyle{leg, at * Pose({0.0f, shape.centreY, 0.0f}),
                                                       shape.shading}));
    b.Add(shape.shoeSlot,
          shapes::RoundedBox(shape.shoe, shape.shoeRadius,
                             Flat(shoe, at * Pose({0.0f, shape.shoeAt.x, shape.shoeAt.y}))));
}

void AddFace(gw::MeshBuilder& b, glm::vec3 centre, glm::vec2 size) {
    b.Add(kFace, PictureQuad(centre, size));
}

// The key must name everything that `build` bakes in, colours included, because a hit returns the
// stored mesh without calling `build`.
gw::MeshRef SharedMesh(const std::string& key, size_t slots,
                       const std::function<gw::Mesh()>& build, Keep keep) {
    if (gw::NothingDraws()) {
        // Keyed by slot count alone: different parts with equal counts share one empty mesh, and
        // `build` never runs.
        static std::map<size_t, gw::MeshRef> undrawn;
        gw::MeshRef& mesh = undrawn[slots];
        if (!mesh) mesh = gw::MeshBuilder().ReserveSlots(slots).BuildShared();
        return mesh;
    }
    if (keep == Keep::ForTheRun) {
        static std::map<std::string, gw::MeshRef> kept;
        gw::MeshRef& mesh = kept[key];
        if (!mesh) mesh = std::make_shared<gw::Mesh>(build());
        return mesh;
    }
    // Weak pointers leave ownership with the wearers, so a mesh dies with its last one.
    static std::map<std::string, std::weak_ptr<gw::Mesh>> worn;
    if (gw::MeshRef mesh = worn[key].lock()) return mesh;
    gw::MeshRef mesh = std::make_shared<gw::Mesh>(build());
    worn[key] = mesh;
    // Sweeps out dead keys only when a new mesh is made; the new entry survives because `mesh`
    // still holds it.
    std::erase_if(worn, [](const auto& entry) { return entry.second.expired(); });
    return mesh;
}

namespace {

gw::MeshRenderer* AddRenderer(gw::SceneObject& o, gw::MeshRef mesh,
                              std::vector<gw::Material> materials) {
    auto* r = o.Add<gw::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->materials = std::move(materials);
    return r;
}

}  // namespace

gw::MeshRenderer* Assemble(gw::SceneObject& root, Figure figure) {
    gw::SceneObject* pivot = root.AddChild(figure.pivot);
    // With no body name the renderer goes on the pivot itself, so no extra child is made.
    gw::SceneObject* bodyObject = figure.body.empty() ? pivot : pivot->AddChild(figure.body);
    gw::MeshRenderer* body =
        AddRenderer(*bodyObject, std::move(figure.bodyMesh), std::move(figure.bodyMaterials));
    for (Limb& limb : figure.limbs) {
        gw::SceneObject* o = pivot->AddChild(limb.name);
        o->SetLocalPosition(limb.at);
        AddRenderer(*o, std::move(limb.mesh), std::move(limb.materials));
    }
    return body;
}

gw::AnimClip Clip(const std::vector<Rest>& rest, float length, bool loop,
                  const std::vector<Move>& moves) {
    gw::AnimClip clip;
    clip.length = length;
    clip.loop = loop;
    auto moved = [&](const std::string& part, Channel channel) {
        // `part` is a std::string, so names compare by their text, not by pointer.
        for (const Move& m : moves)
            if (part == m.part && m.channel == channel) return true;
        return false;
    };
    for (const Move& m : moves) clip.tracks.push_back({m.part, m.channel, m.keys});
    // A rest channel without a move becomes a single key at time 0.
    for (const Rest& r : rest)
        if (!moved(r.part, r.channel))
            clip.tracks.push_back({r.part, r.channel, {{0.0f, r.value}}});
    return clip;
}

std::vector<Key> Keys(float length, std::initializer_list<glm::vec3> values) {
    std::vector<Key> keys;
    // Three values over 1 second land at 0, 0.5 and 1; a lone value gets step 0, which avoids
    // dividing by zero.
    const float step = values.size() > 1 ? length / static_cast<float>(values.size() - 1) : 0.0f;
    float t = 0.0f;
    for (const glm::vec3& v : values) {
        keys.push_back({t, v});
        t += step;
    }
    return keys;
}

}  // namespace character
