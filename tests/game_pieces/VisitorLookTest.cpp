/*
 * Visitors are built from look descriptions and checked in two ways: what BuildVisitor puts
 * together, and how the animator then moves. The Visitors fixture sets up a scene with a filled
 * face manager and a queue, and Moves adds one plain visitor that has already been stepped once.
 * The animator tests set bools and triggers, advance the scene by frames or seconds, and read back
 * the name of the current state. Verdicts and Dances run the same steps once per parameter, using
 * the parameter to form both the trigger and the expected state name.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "game/content/VisitorFaces.h"
#include "game/content/VisitorLook.h"
#include "game/core/FaceManager.h"
#include "game/core/PlayerController.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

struct Visitors : PiecesTest {
    gw::Scene scene;
    gw::SceneObject* queue = nullptr;

    // The face manager is filled before a visitor is made or the scene is stepped, so faces are
    // there to choose from. The game state belongs to the class and outlives a test, so it is set
    // again here for each one.
    Visitors() {
        FillFaceManager(*scene.CreateObject("FaceManager")->Add<FaceManager>());
        queue = scene.CreateObject("Queue");
        GameManager::gameState = GameState::Play;
    }
    PlayerController* Make(int index, const VisitorLook& look) {
        gw::SceneObject* v = BuildVisitor(*queue, index, look);
        return v->Get<PlayerController>();
    }
    // Three indices make a triangle, so a submesh of 6 indices gives 2. A slot past the end of the
    // mesh counts as 0, which makes the expectation fail instead of reading out of range.
    static size_t Triangles(const gw::MeshRenderer& r, size_t slot) {
        return slot < r.mesh->submeshes.size() ? r.mesh->submeshes[slot].size() / 3 : 0;
    }
};

struct LookCase {
    const char* name;
    VisitorLook look;
};

VisitorLook With(Species s, Outfit o, Headwear h = Headwear::None) {
    VisitorLook l;
    l.species = s;
    l.outfit = o;
    l.headwear = h;
    return l;
}

class EveryLook : public Visitors, public ::testing::WithParamInterface<LookCase> {};

TEST_P(EveryLook, MakesANamedVisitorWithItsBodySlotsControllerAndLimbs) {
    PlayerController* pc = Make(3, GetParam().look);
    ASSERT_NE(pc, nullptr);
    gw::SceneObject& v = pc->Object();
    EXPECT_EQ(v.Name(), "Visitor (3)");
    EXPECT_EQ(v.LocalPosition(), queue_layout::Spot(3));
    EXPECT_FLOAT_EQ(pc->step, queue_layout::kStep);
    ASSERT_TRUE(pc->smr);
    const gw::MeshRenderer& body = *pc->smr;
    ASSERT_GE(body.SlotCount(), 4u);
    // Slots 0 to 3 must hold geometry even for a look without an accessory. Other tests here read
    // slot 2 as the face and slot 3 as the accessory.
    for (size_t slot : {0u, 1u, 2u, 3u}) EXPECT_GT(Triangles(body, slot), 0u) << "slot " << slot;
    EXPECT_EQ(Triangles(body, 2), 2u);  // the face is one picture
    std::vector<gw::MeshRenderer*> parts;
    v.GetAllInChildren(parts);
    // The count is the same for the looks with headwear and for those without, so a hat must be
    // part of one of these five meshes and not bring a renderer of its own.
    EXPECT_EQ(parts.size(), 5u);  // body, two arms, two legs
    for (const char* limb : {"Model/ArmL", "Model/ArmR", "Model/LegL", "Model/LegR"})
        EXPECT_NE(v.FindChild(limb), nullptr) << limb;
    // The index is read after a step, while the name, the position and the queue step are already
    // right when BuildVisitor returns.
    scene.Step();
    EXPECT_EQ(pc->playerIndex, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, EveryLook,
    ::testing::Values(LookCase{"human", With(Species::Human, Outfit::Casual, Headwear::Cap)},
                      LookCase{"dog", With(Species::Dog, Outfit::Sporty)},
                      LookCase{"cat", With(Species::Cat, Outfit::Dress, Headwear::Beret)},
                      LookCase{"bear", With(Species::Bear, Outfit::Formal, Headwear::TopHat)},
                      LookCase{"rabbit", With(Species::Rabbit, Outfit::Casual, Headwear::Beanie)},
                      LookCase{"pig", With(Species::Pig, Outfit::Suit, Headwear::Cowboy)},
                      LookCase{"alien", With(Species::Alien, Outfit::Police, Headwear::PoliceCap)},
                      LookCase{"frog", With(Species::Frog, Outfit::Casual)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Visitors, AccessoriesThatComeWithTheLookFillTheAccessorySlot) {
    VisitorLook masked, hearted, plain;
    masked.mask = true;
    hearted.heart = true;
    PlayerController* a = Make(0, masked);
    PlayerController* b = Make(1, hearted);
    PlayerController* c = Make(2, plain);
    EXPECT_EQ(a->smr->Slot(3), MaskMaterial());
    EXPECT_EQ(b->smr->Slot(3), HeartMaterial());
    // The unequal comparisons matter as much as the equal ones: they show that material equality
    // can tell two materials apart, so the matches are not empty.
    EXPECT_FALSE(c->smr->Slot(3) == MaskMaterial());
    c->smr->Slot(3).CopyPropertiesFrom(MaskMaterial());  // the mask button's doing
    EXPECT_EQ(c->smr->Slot(3), MaskMaterial());
    EXPECT_FALSE(a->smr->Slot(3) == c->smr->Slot(0));
}

TEST_F(Visitors, SameLooksShareTheirMeshesButNotTheirMaterials) {
    VisitorLook look = With(Species::Pig, Outfit::Casual);
    PlayerController* a = Make(0, look);
    PlayerController* b = Make(1, look);
    EXPECT_EQ(a->smr->mesh, b->smr->mesh);
    // Visitor a turns half transparent while b must stay at full white with alpha 1. If the two
    // shared a material, fading one visitor would fade its double as well.
    a->smr->Slot(0).SetMainColor({1, 1, 1, 0.5f});
    EXPECT_EQ(b->smr->Slot(0).MainColor(), glm::vec4(1.0f));
    // One changed trait is enough to need another mesh, so whatever decides on sharing has to take
    // the bow tie into account.
    look.bowTie = true;
    EXPECT_NE(Make(2, look)->smr->mesh, a->smr->mesh);
}

TEST_F(Visitors, StartWithAnEverydayFaceAndReactWithTheirOwn) {
    PlayerController* pc = Make(0, VisitorLook{});
    scene.Step();
    const FaceManager& faces = *FaceManager::instance;
    ASSERT_GE(faces.faceMaterials.size(), 2u);
    ASSERT_GE(faces.faceChangeMaterials.size(), faces.faceMaterials.size() - 1);
    bool everyday = false;
    // The bound i + 1 leaves out the last face, which does not count as an everyday one. With four
    // faces, indices 0, 1 and 2 are tried; the check for at least two faces above keeps one
    // candidate.
    for (size_t i = 0; i + 1 < faces.faceMaterials.size(); ++i)
        everyday = everyday || pc->smr->Slot(2) == faces.faceMaterials[i];
    EXPECT_TRUE(everyday);
    EXPECT_TRUE(pc->smr->Slot(2).MainTexture());
    EXPECT_EQ(pc->acceptMaterial, AcceptFaceMaterial());
    EXPECT_EQ(pc->rejectMaterial, RejectFaceMaterial());
    EXPECT_FALSE(pc->acceptMaterial == pc->rejectMaterial);
}

struct Moves : Visitors {
    PlayerController* pc = nullptr;
    gw::Animator* anim = nullptr;
    Moves() {
        pc = Make(0, VisitorLook{});
        // The controller already holds its animator when Make returns. The step that follows
        // brings the animator to idle, where the tests start.
        anim = pc->anim.Get();
        scene.Step();
    }
    std::string State() const { return anim->CurrentStateName(); }
};

TEST_F(Moves, WalkingInTheQueueSwingsTheLegsAndStopsWithTheWalk) {
    EXPECT_EQ(State(), "idle");
    anim->SetBool("walk", true);
    Steps(scene, 2);
    EXPECT_EQ(State(), "walk");
    gw::SceneObject* leg = pc->Object().FindChild("Model/LegL");
    const glm::quat before = leg->LocalRotation();
    // The leg's rotation was sampled once the walk had begun, so nine more frames must carry it to
    // a different pose.
    Steps(scene, 9);
    EXPECT_NE(leg->LocalRotation(), before);
    anim->SetBool("walk", false);
    Steps(scene, 2);
    EXPECT_EQ(State(), "idle");
    Steps(scene, 2);
    EXPECT_EQ(leg->LocalRotation(), glm::quat(1, 0, 0, 0));  // back at rest, not frozen mid-step
}

class Verdicts : public Moves, public ::testing::WithParamInterface<const char*> {};

TEST_P(Verdicts, PlayTheReactionThenLeaveWalking) {
    const std::string verdict = GetParam();
    // Both triggers are set in the same frame. The reaction has to play first while "out" stays
    // pending, and a second later both must be used up.
    anim->SetTrigger(verdict);
    anim->SetTrigger("out");
    Steps(scene, 2);
    EXPECT_EQ(State(), verdict);
    Seconds(scene, 1.0);
    EXPECT_EQ(State(), "out");
    EXPECT_FALSE(anim->IsTriggerSet(verdict));
    EXPECT_FALSE(anim->IsTriggerSet("out"));
}

INSTANTIATE_TEST_SUITE_P(Both, Verdicts, ::testing::Values("accept", "reject"));

class Dances : public Moves, public ::testing::WithParamInterface<int> {};

TEST_P(Dances, ADanceTriggerLeadsToItsDanceAndAVerdictEndsIt) {
    const std::string move = "dance" + std::to_string(GetParam());
    anim->SetTrigger("dance");
    anim->SetTrigger(move);
    // Two triggers are needed, one to start dancing and one to pick the dance. Three frames are
    // enough to reach the chosen state.
    Steps(scene, 3);
    EXPECT_EQ(State(), move);
    EXPECT_FALSE(anim->IsTriggerSet("dance"));
    // Let in while dancing: the reaction wins and no dance trigger lingers.
    anim->SetTrigger("accept");
    anim->SetTrigger("out");
    Steps(scene, 2);
    EXPECT_EQ(State(), "accept");
    Seconds(scene, 1.0);
    EXPECT_EQ(State(), "out");
}

INSTANTIATE_TEST_SUITE_P(AllFour, Dances, ::testing::Values(1, 2, 3, 4));

TEST_F(Moves, AStaleDanceTriggerDoesNotReplayOnTheWayOut) {
    anim->SetTrigger("dance2");  // left over: the visitor never got the "dance" trigger
    anim->SetTrigger("accept");
    anim->SetTrigger("out");
    // The time covers the whole reaction and the start of leaving. The unused dance trigger must
    // be gone by then, or it could start a dance later.
    Seconds(scene, 1.2);
    EXPECT_EQ(State(), "out");
    EXPECT_FALSE(anim->IsTriggerSet("dance2"));
}

}  // namespace
}  // namespace pieces
