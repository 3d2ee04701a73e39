#include "engine/render/StaticBatch.h"

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

const size_t kBox = shapes::Box(glm::vec3(1.0f)).vertices.size();

Material Faded() {
    Material m("fade", glm::vec4(1, 1, 1, 0.5f));
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.EnableKeyword("_ALPHABLEND_ON");
    m.renderQueue = 3000;
    return m;
}

// A root with a batch, and scenery under it: two walls and a tree share the plain
// material, a sign has its own, a window blends, and a cart is not marked.
struct Scenery {
    Scene scene;
    SceneObject* root = scene.CreateObject("World");
    StaticBatch* batch = root->Add<StaticBatch>();
    RenderList list;

    SceneObject* Prop(SceneObject& parent, const std::string& name, glm::vec3 at, Material m,
                      bool mark = true) {
        SceneObject* o = parent.AddChild(name);
        o->SetLocalPosition(at);
        auto* r = o->Add<MeshRenderer>();
        r->mesh = std::make_shared<Mesh>(shapes::Box(glm::vec3(1.0f)));
        r->materials = {std::move(m)};
        if (mark) o->Add<Static>();
        return o;
    }

    Scenery() {
        Prop(*root, "wall L", {-2, 0, 5}, Material("plain"));
        SceneObject* wallR = Prop(*root, "wall R", {2, 0, 5}, Material("plain"));
        Prop(*wallR, "tree", {0, 2, 0}, Material("plain"), false);  // under a mark
        Prop(*root, "sign", {0, 3, 5}, Material("sign", glm::vec4(1, 0, 0, 1)));
        Prop(*root, "window", {0, 1, 4}, Faded());
        Prop(*root, "cart", {0, 0, 8}, Material("plain"), false);
    }

    // Items drawn with a mesh that no scene object holds: the batch's parts.
    size_t Merged() {
        list.Build(scene.Root(), glm::vec3(0.0f));
        size_t merged = 0;
        for (const DrawItem& item : list.Items())
            for (const auto& part : batch->Parts()) merged += item.renderer == part.get();
        return merged;
    }
    size_t Items() const { return list.Items().size(); }
};

TEST(StaticBatch, MergesMarkedOpaqueSceneryByMaterialAndLeavesTheRestAlone) {
    Scenery s;
    EXPECT_EQ(s.Merged(), 2u);  // plain (walls and tree) and sign
    EXPECT_EQ(s.Items(), 4u);   // the two parts, the window and the cart
    ASSERT_EQ(s.batch->Parts().size(), 2u);
    EXPECT_EQ(s.batch->Parts()[0]->mesh->vertices.size(), 3 * kBox);
    // The merged walls stand where the walls stand.
    const Bounds bounds = MeshBounds(*s.batch->Parts()[0]->mesh);
    EXPECT_FLOAT_EQ(bounds.min.x, -2.5f);
    EXPECT_FLOAT_EQ(bounds.max.y, 2.5f);
    // The objects keep their names and renderers.
    EXPECT_NE(s.scene.FindAny("wall L")->Get<MeshRenderer>(), nullptr);
    EXPECT_EQ(s.batch->Merges(), 1);
    s.Merged();
    EXPECT_EQ(s.batch->Merges(), 1);  // nothing changed: nothing merged again
}

TEST(StaticBatch, MergesAgainWhenMarkedSceneryChanges) {
    struct Change {
        const char* name;
        void (*apply)(Scenery&);
        size_t plainVertices;
    };
    const Change changes[] = {
        {"hidden", [](Scenery& s) { s.scene.FindAny("wall L")->SetActive(false); }, 2 * kBox},
        {"moved", [](Scenery& s) { s.scene.FindAny("wall L")->SetLocalPosition({-3, 0, 5}); }, 3 * kBox},
        {"recoloured",
         [](Scenery& s) { s.scene.FindAny("tree")->Get<MeshRenderer>()->Slot(0).SetMainColor({0, 1, 0, 1}); },
         2 * kBox},
        {"turned faded", [](Scenery& s) { s.scene.FindAny("tree")->Get<MeshRenderer>()->Slot(0) = Faded(); },
         2 * kBox},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Scenery s;
        s.Merged();
        c.apply(s);
        s.Merged();
        EXPECT_EQ(s.batch->Merges(), 2);
        EXPECT_EQ(s.batch->Parts()[0]->mesh->vertices.size(), c.plainVertices);
    }
}

TEST(StaticBatch, ADisabledBatchDrawsEveryRendererOnItsOwn) {
    Scenery s;
    s.batch->SetEnabled(false);
    EXPECT_EQ(s.Merged(), 0u);
    EXPECT_EQ(s.Items(), 6u);
}

}  // namespace
}  // namespace gw
