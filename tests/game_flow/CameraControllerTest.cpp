/*
 * Checks when and how far a drag turns the camera rig. The clamp is tested alone on a table of
 * angles; the drag tests then send pointer events through the running scene and read the rig's
 * angle back. What lies under the press decides whether the view turns, so drags start either on a
 * button or at one fixed point, which SetUp proves free of widgets on the menu.
 */
#include "game/core/CameraController.h"

#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

struct YawCase {
    float yaw;
    float kept;
};

class CameraYaw : public ::testing::TestWithParam<YawCase> {};

TEST_P(CameraYaw, StaysWithinEighteenDegreesOfStraightAhead) {
    EXPECT_FLOAT_EQ(CameraController::ClampYaw(GetParam().yaw), GetParam().kept);
}

// Angles wrap into 0 to 360 before the limit applies, so 380 counts as 20 and is kept at 18. The
// far side splits at half a turn: 180 goes to 18, but 181 to 342, which is -18.
INSTANTIATE_TEST_SUITE_P(Yaws, CameraYaw,
                         ::testing::Values(YawCase{25, 18}, YawCase{-30, 342}, YawCase{10, 10},
                                           YawCase{0, 0}, YawCase{18, 18}, YawCase{180, 18},
                                           YawCase{181, 342}, YawCase{342, 342}, YawCase{-5, 355},
                                           YawCase{360, 0}, YawCase{380, 18}));

class CameraDrag : public GameTest {
protected:
    gw::SceneObject& Rig() { return *scene->FindAny("CameraRig"); }
    // The rig's turn, from -180 to 180 degrees.
    float Yaw() {
        float yaw = CameraController::ClampYaw(Rig().LocalEuler().y);
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }
    // A drag across the canvas (y up) by dx, in steps of a few pixels a frame.
    void Drag(glm::vec2 from, float dx) {
        // The press gets a frame of its own before the first move; a dx of 20 then arrives as ten
        // moves of 2 pixels.
        scene->input.PointerDown(from);
        scene->Step();
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            scene->input.PointerMove(from + glm::vec2(dx * i / steps, 0.0f));
            scene->Step();
        }
        scene->input.PointerUp(from + glm::vec2(dx, 0.0f));
        scene->Step();
    }
    glm::vec2 CentreOf(const std::string& name) {
        return Find(name)->Get<gw::RectTransform>()->ScreenRect().Center();
    }
    // On the menu, away from buttons.
    static constexpr glm::vec2 kOpenGround{540.0f, 1000.0f};

    void SetUp() override {
        Start();
        ASSERT_EQ(gw::UiOf(*scene).HitTest(*scene, kOpenGround), nullptr);
    }
};

TEST_F(CameraDrag, OnTheMenuTheRigTurnsHalfADegreePerPixelUpToTheWindow) {
    Drag(kOpenGround, 20.0f);  // two units of five degrees
    EXPECT_NEAR(Yaw(), 10.0f, 0.01f);
    Drag(kOpenGround, 100.0f);
    EXPECT_NEAR(Yaw(), 18.0f, 0.01f);
    // From 18 this would reach -82; the limit holds it at -18.
    Drag(kOpenGround, -200.0f);
    EXPECT_NEAR(Yaw(), -18.0f, 0.01f);
}

TEST_F(CameraDrag, APressOnAButtonOrAPanelDoesNotTurnTheView) {
    Drag(CentreOf("levelBtn"), 30.0f);
    EXPECT_EQ(Yaw(), 0.0f);
    ASSERT_TRUE(Click("levelBtn"));
    Seconds(1.0);
    Drag(kOpenGround, 30.0f);  // on the level panel's veil
    EXPECT_EQ(Yaw(), 0.0f);
}

TEST_F(CameraDrag, DuringPlayASwipeIsAVerdictAndTheViewFacesTheDesk) {
    // Turned 15 degrees first, so that a yaw of 0 after StartLevel proves a return.
    Drag(kOpenGround, 30.0f);
    ASSERT_NEAR(Yaw(), 15.0f, 0.01f);
    StartLevel();
    EXPECT_EQ(GameManager::gameState, GameState::Play);
    EXPECT_NEAR(Yaw(), 0.0f, 0.05f);  // it turned back while the camera flew to the desk
    Drag(kOpenGround, 200.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.05f);
}

}  // namespace
}  // namespace flow
