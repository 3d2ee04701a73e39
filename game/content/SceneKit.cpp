/*
 * Turns positions, angles and meshes into scene objects for the builders of the 3D scene.
 * MakeObject is the base on which props and world canvases are made, and MakeProp fills in plain
 * materials where none are given. The contact shadows share one unit disc: AddShadowPatch bakes it
 * into a mesh under construction, while MakeShadow hangs it under an object as a prop of its own.
 */
#include "game/content/SceneKit.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace scenekit {

gw::SceneObject* MakeObject(gw::SceneObject& parent, const std::string& name, glm::vec3 position,
                            glm::vec3 euler) {
    gw::SceneObject* object = parent.AddChild(name);
    object->SetLocalPosition(position);
    object->SetLocalEuler(euler);
    return object;
}

gw::MeshRenderer* MakeProp(gw::SceneObject& parent, const std::string& name, gw::MeshRef mesh,
                           glm::vec3 position, glm::vec3 euler,
                           std::vector<gw::Material> materials) {
    gw::SceneObject* object = MakeObject(parent, name, position, euler);
    auto* renderer = object->Add<gw::MeshRenderer>();
    // Without given materials a prop gets one per sub-mesh, named after it and numbered: a
    // "Square" with a single sub-mesh gets "Square 0". With no mesh either, the list stays empty.
    if (materials.empty() && mesh)
        for (size_t i = 0; i < mesh->submeshes.size(); ++i)
            materials.push_back(PlainMaterial(name + " " + std::to_string(i)));
    renderer->materials = std::move(materials);
    // The mesh is moved away last, because the sub-mesh count above still reads it.
    renderer->mesh = std::move(mesh);
    return renderer;
}

gw::SceneObject* MakeWorldCanvas(gw::SceneObject& parent, const std::string& name, glm::vec2 pixels,
                                 float metresPerPixel, glm::vec3 position, glm::vec3 euler) {
    gw::SceneObject* object = MakeObject(parent, name, position, euler);
    // The rectangle is sized in pixels and the scale brings it to metres: 1000 pixels at 0.001
    // stand one metre wide.
    object->SetLocalScale(glm::vec3(metresPerPixel));
    object->Add<gw::RectTransform>()->sizeDelta = pixels;
    object->Add<gw::Canvas>()->mode = gw::Canvas::Mode::World;
    return object;
}

glm::vec3 LookEuler(glm::vec3 eye, glm::vec3 target) {
    // The two points must differ, since a zero vector has no direction to normalise. A target
    // straight above or below leaves the up vector unable to settle the roll.
    glm::vec3 direction = glm::normalize(target - eye);
    glm::quat rotation = glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::degrees(glm::eulerAngles(rotation));
}

gw::PartStyle PartAt(glm::vec4 color, glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
    return {.color = color, .transform = gw::Pose(position, euler, scale)};
}

gw::Material PlainMaterial(const std::string& name, glm::vec4 color) {
    return gw::Material(name, color);
}

namespace {

constexpr int kShadowSegments = 14;
constexpr float kShadowLift = 0.015f;  // over the ground, clear of its depth
constexpr float kShadowDarkness = 0.32f;

// The unit patch: a middle, an inner ring at most of the darkness and a clear rim, so that
// the fade is soft without a texture.
const gw::Mesh& UnitShadowPatch() {
    // Built on first use and kept, so callers may hold the reference.
    static const gw::Mesh patch = [] {
        gw::Mesh m;
        m.submeshes.resize(1);
        // Black at full alpha; the material's 0.32 then scales the fade, giving 0.32 in the
        // middle, 0.8 * 0.32 = 0.256 at the inner ring and nothing at the rim.
        m.vertices.push_back({{0.0f, 0.0f, 0.0f}, {0, 1, 0}, {}, {0, 0, 0, 1.0f}});
        const struct {
            float radius, alpha;
        } rings[] = {{0.55f, 0.8f}, {1.0f, 0.0f}};
        for (const auto& ring : rings)
            for (int i = 0; i < kShadowSegments; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / kShadowSegments;
                m.vertices.push_back({{ring.radius * std::cos(a), 0.0f, ring.radius * std::sin(a)},
                                      {0, 1, 0}, {}, {0, 0, 0, ring.alpha}});
            }
        auto& t = m.submeshes[0];
        // Vertex 0 is the middle, 1 to 14 the inner ring and 15 to 28 the outer. The remainder
        // closes the circle: inner(14) is vertex 1 again.
        const auto inner = [](int i) { return static_cast<uint32_t>(1 + i % kShadowSegments); };
        const auto outer = [](int i) {
            return static_cast<uint32_t>(1 + kShadowSegments + i % kShadowSegments);
        };
        // Wound to face up in the game's left-handed world.
        for (int i = 0; i < kShadowSegments; ++i) {
            // Each segment is one triangle from the middle to the inner ring and two that fill the
            // band out to the rim.
            t.insert(t.end(), {0u, inner(i + 1), inner(i)});
            t.insert(t.end(), {inner(i), inner(i + 1), outer(i + 1)});
            t.insert(t.end(), {inner(i), outer(i + 1), outer(i)});
        }
        return m;
    }();
    return patch;
}

}  // namespace

void AddShadowPatch(gw::MeshBuilder& b, glm::vec3 centre, glm::vec2 halfSize, float yawDegrees) {
    b.Add(0, UnitShadowPatch(),
          gw::Pose(centre + glm::vec3(0.0f, kShadowLift, 0.0f), {0.0f, yawDegrees, 0.0f},
                   {halfSize.x, 1.0f, halfSize.y}));
}

gw::Material BlendedMaterial(const char* name, float alpha) {
    gw::Material m(name, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
    m.SetInt("_SrcBlend", 5);   // source alpha
    m.SetInt("_DstBlend", 10);  // one minus source alpha
    // Depth is tested but not written, so a see-through surface does not block what is drawn after
    // it.
    m.SetInt("_ZWrite", 0);
    m.EnableKeyword("_ALPHABLEND_ON");
    m.renderQueue = 3000;
    return m;
}

gw::Material ShadowMaterial() { return BlendedMaterial("Shadow", kShadowDarkness); }

gw::MeshRenderer* MakeShadow(gw::SceneObject& parent, glm::vec2 halfSize, glm::vec3 centre) {
    // One mesh serves all these shadows; the size comes from the object's scale below. Height
    // keeps a scale of 1, so the lift over the ground stays the same for any size.
    static const gw::MeshRef unit = [] {
        gw::MeshBuilder b;
        AddShadowPatch(b, glm::vec3(0.0f), glm::vec2(1.0f));
        return b.BuildShared();
    }();
    gw::MeshRenderer* shadow = MakeProp(parent, "Shadow", unit, centre, {}, {ShadowMaterial()});
    shadow->Object().SetLocalScale({halfSize.x, 1.0f, halfSize.y});
    return shadow;
}

}  // namespace scenekit
