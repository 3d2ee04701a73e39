// The one character builder: pictures on the face quad keep each feature on the
// character's own side, and part meshes are shared by whoever wears them.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/ShapePicture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/VisitorFaces.h"
#include "game/content/VisitorLook.h"
#include "game/content/choice/ChoiceCast.h"
#include "game/core/FaceManager.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

uint32_t Alpha(const gw::Sprite& s, float u, float v) {
    const int x = std::min(static_cast<int>(u * static_cast<float>(s.width)), s.width - 1);
    const int y = std::min(static_cast<int>(v * static_cast<float>(s.height)), s.height - 1);
    return s.pixels[static_cast<size_t>(y * s.width + x)] >> 24;
}

// A visitor faces +z, so its own left is at -x: a dot painted on its left, as it wears
// it, shows there on the quad, and nowhere on its right.
TEST(CharacterFace, APictureAsWornShowsEachFeatureOnTheWearersOwnSide) {
    const gw::SpriteRef dot = MakeAsWorn(
        gw::sdf::Picture(64).Fill(gw::sdf::Circle({-0.5f, 0.0f}, 0.3f), glm::vec4(1.0f)),
        "left dot");
    gw::EnsurePainted(*dot);
    ASSERT_EQ(dot->pixels.size(), 64u * 64u);
    const gw::Mesh quad = character::PictureQuad({0, 0, 0}, {1, 1});
    float leftU = -1.0f, rightU = -1.0f;
    for (const gw::Vertex& v : quad.vertices) (v.position.x < 0 ? leftU : rightU) = v.uv.x;
    // Halfway between the quad's edge and its middle, on either side, at mid height.
    const float own = (leftU + 0.5f) * 0.5f, other = (rightU + 0.5f) * 0.5f;
    EXPECT_GT(Alpha(*dot, own, 0.5f), 200u);
    EXPECT_EQ(Alpha(*dot, other, 0.5f), 0u);
}

struct SharedParts : PiecesTest {
    gw::Scene scene;
    SharedParts() { FillFaceManager(*scene.CreateObject("FaceManager")->Add<FaceManager>()); }
    gw::MeshRef PartOf(gw::SceneObject& o, const char* path) {
        return o.FindChild(path)->Get<gw::MeshRenderer>()->mesh;
    }
};

// A part's triangles drawn without a material of the part's own would keep the default
// look whatever the level does to the visitor: the stealth level's fade, for one.
TEST_F(SharedParts, EveryDrawnSlotOfEveryPartHasItsOwnMaterial) {
    VisitorLook sporty;
    sporty.outfit = Outfit::Sporty;  // cuffs on the arms, shoes on the legs
    std::vector<gw::MeshRenderer*> parts;
    BuildVisitor(scene.Root(), 0, sporty)->GetAllInChildren(parts, true);
    ASSERT_EQ(parts.size(), 5u);
    for (const gw::MeshRenderer* part : parts) {
        for (size_t slot = 0; slot < part->mesh->submeshes.size(); ++slot) {
            if (part->mesh->submeshes[slot].empty()) continue;
            EXPECT_LT(slot, part->SlotCount()) << part->Object().Name() << " slot " << slot;
        }
    }
}

TEST_F(SharedParts, LooksThatDifferAboveTheShouldersShareArmsAndLegs) {
    VisitorLook capped, bare;
    capped.headwear = Headwear::Cap;
    gw::SceneObject* a = BuildVisitor(scene.Root(), 0, capped);
    gw::SceneObject* b = BuildVisitor(scene.Root(), 1, bare);
    EXPECT_NE(PartOf(*a, "Model/Body"), PartOf(*b, "Model/Body"));
    EXPECT_EQ(PartOf(*a, "Model/ArmL"), PartOf(*b, "Model/ArmR"));
    EXPECT_EQ(PartOf(*a, "Model/LegL"), PartOf(*b, "Model/LegL"));
    bare.outfit = Outfit::Dress;  // bare legs, short sleeves
    gw::SceneObject* c = BuildVisitor(scene.Root(), 2, bare);
    EXPECT_NE(PartOf(*c, "Model/LegL"), PartOf(*b, "Model/LegL"));
}

// Visitors' parts go with their last wearer (a run meets ever new looks); the cast's few
// stay, so a choice level played again is not built from scratch.
TEST_F(SharedParts, AVisitorsPartGoesWithItsLastWearerTheCastsStays) {
    std::weak_ptr<gw::Mesh> arm, castArm;
    {
        gw::Scene level;
        arm = PartOf(*BuildVisitor(level.Root(), 0, VisitorLook{}), "Model/ArmL");
        castArm = PartOf(*choice_cast::BuildCharacter(level.Root(), "queen",
                                                      choice_cast::Roles().At("queen"), {}, 0.0f),
                         "Body/ArmL");
        EXPECT_FALSE(arm.expired());
        EXPECT_FALSE(castArm.expired());
    }
    EXPECT_TRUE(arm.expired());
    EXPECT_FALSE(castArm.expired());
}

}  // namespace
}  // namespace pieces
