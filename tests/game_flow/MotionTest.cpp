// The motion on top of the game's screens: every panel that pops in reaches its full size
// and stops within its time, is gone at once when hidden while popping, and a wrong
// verdict flashes and shakes and then settles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Feedback.h"
#include "engine/ui/PopMotion.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using Motion = GameTest;

// Shows the object and everything above it; gives back what it had to show.
std::vector<gw::SceneObject*> ShowWithParents(gw::SceneObject& o) {
    std::vector<gw::SceneObject*> shown;
    for (gw::SceneObject* at = &o; at; at = at->Parent())
        if (!at->ActiveSelf()) {
            at->SetActive(true);
            shown.push_back(at);
        }
    return shown;
}

gw::SceneObject& Grown(gw::PopMotion& m) {
    return m.scaled ? *m.scaled : m.Object();
}

TEST_F(Motion, EveryPanelPopsToItsFullSizeWithinItsTimeAndHidesAtOnce) {
    Start();
    Seconds(1.0);  // the menu's own pop at launch
    std::vector<gw::PopMotion*> motions;
    S().Root().GetAllInChildren(motions, true);
    ASSERT_GE(motions.size(), 10u);
    for (gw::PopMotion* m : motions) {
        gw::SceneObject& o = m->Object();
        SCOPED_TRACE(o.Name());
        const glm::vec3 rest = Grown(*m).LocalScale();
        auto* rect = o.Get<gw::RectTransform>();
        ASSERT_NE(rect, nullptr);
        o.SetActive(false);
        std::vector<gw::SceneObject*> opened = ShowWithParents(o);
        EXPECT_TRUE(o.ActiveInHierarchy());
        EXPECT_TRUE(m->Animating());
        Seconds(m->style.delay + m->style.duration + 0.05);
        EXPECT_FALSE(m->Animating());
        EXPECT_EQ(Grown(*m).LocalScale(), rest);
        EXPECT_FLOAT_EQ(rect->alpha, 1.0f);

        // Hidden while it pops: hidden there and then, back at rest for the next time.
        o.SetActive(false);
        o.SetActive(true);
        Frames(3);
        o.SetActive(false);
        EXPECT_FALSE(o.ActiveInHierarchy());
        EXPECT_FALSE(rect->lingering);
        EXPECT_FALSE(m->Animating());
        EXPECT_EQ(Grown(*m).LocalScale(), rest);
        EXPECT_FLOAT_EQ(rect->alpha, 1.0f);
        for (gw::SceneObject* p : opened) p->SetActive(false);
        if (std::find(opened.begin(), opened.end(), &o) == opened.end()) o.SetActive(true);
        Seconds(0.3);
    }
}

TEST_F(Motion, AWrongVerdictFlashesAndShakesThenSettles) {
    Start();
    StartLevel();
    gw::SceneObject& bar = Ui().barShake->Object();
    gw::SceneObject& praise = Ui().rewardText->Object();
    const glm::vec3 barHome = bar.LocalPosition(), praiseHome = praise.LocalPosition();
    gw::Image* flash = Ui().wrongFlash->Object().Get<gw::Image>();
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->color.a, 0.0f);

    Ui().GetPoint(0, 8);
    Frames(4);
    EXPECT_FLOAT_EQ(flash->color.a, 0.0f) << "a right verdict does not flash";
    EXPECT_EQ(bar.LocalPosition(), barHome);

    Ui().LosePoint(1, 8);
    Frames(4);
    EXPECT_GT(flash->color.a, 0.5f);
    EXPECT_NE(bar.LocalPosition(), barHome);
    EXPECT_NE(praise.LocalPosition(), praiseHome);
    // A right verdict right after takes the praise over; the shake still settles it home.
    Ui().GetPoint(1, 8);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(flash->color.a, 0.0f);
    EXPECT_EQ(bar.LocalPosition(), barHome);
    EXPECT_EQ(praise.LocalPosition(), praiseHome);
}

TEST_F(Motion, TheVisitorsFaceTellsARightVerdictFromAWrongOne) {
    Start();
    StartLevel();
    InspectionLevel* level = Level();
    ASSERT_NE(level, nullptr);
    struct Case {
        bool right;
        const char* face;
    };
    for (Case c : {Case{true, "right"}, Case{false, "wrong"}, Case{false, "wrong again"}}) {
        SCOPED_TRACE(c.face);
        ASSERT_TRUE(WaitForDesk());
        PlayerController* visitor = VisitorAtDesk();
        ASSERT_NE(visitor, nullptr);
        const bool letIn = level->Admits(level->changeIndex) == c.right;
        Verdict(c.right);
        const gw::Material& expected =
            c.right ? (letIn ? visitor->acceptMaterial : visitor->rejectMaterial)
                    : (letIn ? visitor->sneakyMaterial : visitor->wrongedMaterial);
        ASSERT_NE(expected.MainTexture(), nullptr);
        ASSERT_NE(visitor->sneakyMaterial.MainTexture(), visitor->acceptMaterial.MainTexture());
        ASSERT_TRUE(visitor->smr);
        gw::Material& face = visitor->smr->Slot(PlayerController::kFaceSlot);
        EXPECT_EQ(face.MainTexture(), expected.MainTexture());
    }
}

}  // namespace
}  // namespace flow
