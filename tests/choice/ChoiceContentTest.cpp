// What the choice levels' scenes are made of: every trigger moves the cast, face changes
// stay on their character, blackening spares the face, and the answer pictures differ.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/content/choice/ChoiceCast.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/core/LevelTable.h"
#include "game/levels/ChoiceLevel.h"

namespace {

using choice_cast::Role;

// How far the posed parts of a character stand from where they stood at rest.
float PoseDistance(gw::SceneObject& character, const std::vector<glm::vec3>& rest) {
    // The rest list is read three entries per part found, in the order Posed writes them:
    // position, angles, scale. Both functions must keep the same paths and order, and both
    // characters must have the same parts, or i would pair a part with another's values.
    float distance = 0.0f;
    size_t i = 0;
    for (const char* path : {"Body", "Body/ArmL", "Body/ArmR"}) {
        gw::SceneObject* part = character.FindChild(path);
        if (!part) continue;
        // Positions and scales are multiplied by 100 to weigh about as much as angles: a shift of
        // 0.03 adds 3, as much as a turn of 3 degrees.
        distance += glm::length(part->LocalPosition() - rest[i++]) * 100.0f;  // cm count as degrees
        distance += glm::length(part->LocalEuler() - rest[i++]);
        distance += glm::length(part->LocalScale() - rest[i++]) * 100.0f;
    }
    return distance;
}

// A part the character lacks is left out, not filled with zeros, which matches the skip in
// PoseDistance.
std::vector<glm::vec3> Posed(gw::SceneObject& character) {
    std::vector<glm::vec3> pose;
    for (const char* path : {"Body", "Body/ArmL", "Body/ArmR"})
        if (gw::SceneObject* part = character.FindChild(path))
            pose.insert(pose.end(),
                        {part->LocalPosition(), part->LocalEuler(), part->LocalScale()});
    return pose;
}

// A triggered character is compared with an idle twin of the same age, not with its own starting
// pose, so the idle's own movement does not pass for the trigger's move.
TEST(ChoiceCast, EveryTriggerPlaysAVisibleMoveForEveryCharacter) {
    for (const Role& role : choice_cast::Roles().Rows()) {
        for (const std::string& trigger : choice_cast::Clips().Words()) {
            if (trigger == "idle") continue;
            if (role.name == "cow" && trigger != "run") continue;  // it only runs
            SCOPED_TRACE("role " + std::string(role.name) + ", trigger " + trigger);
            gw::Scene scene;
            gw::SceneObject* c = choice_cast::BuildCharacter(scene.Root(), "c", role, {}, 0.0f);
            scene.Step();
            // The idle pose at 0.5 s, then the trigger's pose 0.5 s after it is set.
            gw::Scene idleScene;
            gw::SceneObject* idle =
                choice_cast::BuildCharacter(idleScene.Root(), "c", role, {}, 0.0f);
            // 31 steps match the triggered character's 1 before the trigger and 30 after it, so
            // both are posed at the same moment.
            for (int i = 0; i < 31; ++i) idleScene.Step();
            c->Get<gw::Animator>()->SetTrigger(trigger);
            for (int i = 0; i < 30; ++i) scene.Step();
            // The state must still be the trigger's after those 30 steps; a clip that had already
            // fallen back to idle would fail here.
            EXPECT_EQ(c->Get<gw::Animator>()->CurrentStateName(), trigger);
            EXPECT_GT(PoseDistance(*c, Posed(*idle)), 5.0f);
        }
    }
}

// Both characters are built from the same role, so a change written into something they share,
// instead of into one character's own slots, would show on b.
TEST(ChoiceCast, AFaceChangeStaysOnItsCharacterAndBlackeningSparesTheFace) {
    gw::Scene scene;
    const Role& police = choice_cast::Roles().At("police");
    gw::Ref<gw::SceneObject> a = choice_cast::BuildCharacter(scene.Root(), "a", police, {}, 0.0f);
    gw::Ref<gw::SceneObject> b = choice_cast::BuildCharacter(scene.Root(), "b", police, {}, 0.0f);
    scene.Step();
    const gw::Material shock = choice_art::FaceMaterial(choice_art::Faces().At("shock"));
    ChoiceLevel::SetFace(a, shock);
    gw::MeshRenderer* bodyA = a->GetInChildren<gw::MeshRenderer>();
    gw::MeshRenderer* bodyB = b->GetInChildren<gw::MeshRenderer>();
    EXPECT_EQ(bodyA->Slot(2), shock);
    // b must still wear the neutral face it was built with.
    EXPECT_EQ(bodyB->Slot(2), choice_art::FaceMaterial(choice_art::NeutralFace()));

    const gw::Material black = choice_art::BlackMaterial();
    ChoiceLevel::SetBlackMat(a, black);
    std::vector<gw::MeshRenderer*> meshes;
    a->GetAllInChildren(meshes);
    // With a single mesh the loop would not show that blackening reaches beyond the body.
    ASSERT_GT(meshes.size(), 1u);
    for (gw::MeshRenderer* mesh : meshes) {
        EXPECT_EQ(mesh->Slot(0), black);
        EXPECT_EQ(mesh->Slot(1), black);
    }
    // Slot 2 holds the face and must keep the shock set before the blackening; slot 3 of the body
    // is spared too, while slots 0 and 1 turn black on each mesh.
    EXPECT_EQ(bodyA->Slot(2), shock);
    EXPECT_NE(bodyA->Slot(3), black);
    EXPECT_NE(bodyB->Slot(0), black);
}

TEST(ChoiceArt, EveryAnswerPictureLooksDifferent) {
    // Holds the pixels themselves, so two pictures drawn alike under different names collapse into
    // one entry and the count at the end falls short of the table's.
    std::set<std::vector<uint32_t>> all;
    for (const std::string& name : choice_art::AnswerPictures().Words()) {
        SCOPED_TRACE("answer picture " + name);
        gw::SpriteRef picture = choice_art::AnswerPicture(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(picture->width * picture->height));
        all.insert(picture->pixels);
    }
    EXPECT_EQ(all.size(), choice_art::AnswerPictures().Rows().size());
    // Compares the references, not the pixels: a second request must hand back the same sprite.
    EXPECT_EQ(choice_art::AnswerPicture("beef"), choice_art::AnswerPicture("beef"));  // drawn once
    EXPECT_EQ(choice_art::AnswerPicture("no such picture"), nullptr);
}

TEST(ChoiceArt, EveryChoiceLevelOffersThreeDifferentPictures) {
    for (const LevelRecord& record : LevelTable::Game().Levels()) {
        if (!record.IsChoice()) continue;
        SCOPED_TRACE(record.className);
        const std::vector<std::string>& pictures = record.choice.pictures;
        // The count is checked on its own because the set below drops duplicates: only 3 entries
        // that also make a set of 3 are three different pictures.
        ASSERT_EQ(pictures.size(), 3u);
        EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()).size(), 3u);
        for (const std::string& picture : pictures)
            EXPECT_TRUE(choice_art::AnswerPictures().Has(picture)) << picture;
    }
}

}  // namespace

namespace {

// With 10 inspection levels the list has 13 entries: LvC1, LvC2 and LvC3 take numbers 4, 8 and 12,
// and Lv10 ends up at 13. With 3, LvC1 closes the list at 4; with 2, number 4 is never reached and
// no choice level is added.
TEST(ChoiceLevelList, ChoiceLevelsStandAtEveryFourthNumberOnceTheNumbersBeforeThemExist) {
    struct Case {
        int inspectionLevels;
        int listLength;
    };
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 4}, Case{10, 13}, Case{24, 30}, Case{25, 31}}) {
        SCOPED_TRACE(std::to_string(c.inspectionLevels) + " inspection levels");
        std::vector<gw::Template> inspection;
        for (int i = 1; i <= c.inspectionLevels; ++i)
            inspection.push_back(gw::Template{"Lv" + std::to_string(i), nullptr, true});
        const std::vector<gw::Template> list = WithChoiceLevels(inspection);
        ASSERT_EQ(static_cast<int>(list.size()), c.listLength);
        int inspectionSeen = 0;
        for (int number = 1; number <= c.listLength; ++number) {
            const std::string& name = list[static_cast<size_t>(number - 1)].name;
            // Choice levels stop at number 24, the sixth of them. Past that, multiples of 4 are
            // ordinary again: number 28 is Lv22, since six choice levels stand before it.
            if (number % 4 == 0 && number <= 24)
                EXPECT_EQ(name, "LvC" + std::to_string(number / 4));
            else
                EXPECT_EQ(name, "Lv" + std::to_string(++inspectionSeen));
        }
    }
}

}  // namespace

namespace {

// What a choice level made for its scene (its stage set's mesh, its first answer picture):
// shared by its copies, kept after it ends until another choice level is built, then gone,
// so a session holds no more than one choice level's worth.
TEST(ChoiceLevelMakings, StayWithTheLastChoiceLevelBuiltAndGoWhenAnotherIsBuilt) {
    gw::Scene scene;
    const gw::Template first = MakeChoiceLevel(1), other = MakeChoiceLevel(2);
    const auto stageMesh = [](gw::SceneObject& copy) {
        return copy.FindChild("stage/stageSet")->Get<gw::MeshRenderer>()->mesh;
    };
    const auto picture = [](gw::SceneObject& copy) { return copy.Get<ChoiceLevel>()->btnSprite1; };
    // Destroy alone leaves the removal for later, so the deferred destroys are run at once;
    // otherwise the copy could still hold its mesh and sprite when the test looks at them.
    const auto finish = [&scene](gw::SceneObject* copy) {
        copy->Destroy();
        scene.RunDeferredDestroys();
    };

    gw::SceneObject* a = scene.Instantiate(first);
    gw::SceneObject* b = scene.Instantiate(first);
    // Weak pointers watch the mesh and the sprite without keeping them alive; a shared pointer
    // held here would stop them from ever expiring.
    const std::weak_ptr<gw::Mesh> stage = stageMesh(*a);
    const std::weak_ptr<gw::Sprite> answer = picture(*a);
    ASSERT_FALSE(stage.expired());
    ASSERT_FALSE(answer.expired());
    EXPECT_EQ(stageMesh(*b), stage.lock());
    EXPECT_EQ(picture(*b), answer.lock());
    finish(a);
    finish(b);
    // Both copies are gone, so what keeps these two alive is not a copy in the scene.
    EXPECT_FALSE(stage.expired());
    EXPECT_FALSE(answer.expired());

    // A replay after the last copy ended must find the same objects, not build equal ones: the
    // pointers are compared.
    gw::SceneObject* replay = scene.Instantiate(first);
    EXPECT_EQ(stageMesh(*replay), stage.lock());
    EXPECT_EQ(picture(*replay), answer.lock());
    finish(replay);

    gw::SceneObject* next = scene.Instantiate(other);
    EXPECT_NE(stageMesh(*next), stage.lock());
    finish(next);
    // The template "first" is still in scope here, so this also shows that a template does not
    // keep alive what its level made.
    EXPECT_TRUE(stage.expired());
    EXPECT_TRUE(answer.expired());
}

}  // namespace
