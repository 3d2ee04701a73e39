// The game scene as the builder lays it out: every widget the UI manager holds is in the
// scene under the name of its field (scenario scripts find them by it), the ID card
// pieces carry their tags, and the camera's views follow its triggers.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/render/Camera.h"
#include "game/content/Booth.h"
#include "game/content/CameraRig.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using GameScene = GameTest;

// The two ObjectOf overloads let one table hold both kinds of UIManager field, plain object
// handles and refs to components, by reducing each to the scene object behind it.
gw::SceneObject* ObjectOf(const UIManager::Object& o) {
    return o.Get();
}
// An empty ref gives null instead of being dereferenced, so an unset field reaches the ASSERT_NE
// in the loop and is reported by name rather than crashing while the table is built.
template <class T>
gw::SceneObject* ObjectOf(const gw::Ref<T>& widget) {
    return widget ? &widget->Object() : nullptr;
}

// The table is kept by hand: a widget renamed in the UI manager has to change here in both the
// string and the field, and in the scenario scripts that look it up.
TEST_F(GameScene, EveryWidgetOfTheUiManagerCarriesItsFieldName) {
    Start();
    UIManager& ui = Ui();
    // An element of an array field is named by the field followed by its index, so stars[2] is
    // "stars2" and passStars[1] is "passStars1". Arrays are sampled, not listed in full: stars[1],
    // for one, has no row.
    const std::pair<const char*, gw::SceneObject*> widgets[] = {
        {"gameMenuPanel", ObjectOf(ui.gameMenuPanel)},
        {"settingBoard", ObjectOf(ui.settingBoard)},
        {"levelPanel", ObjectOf(ui.levelPanel)},
        {"upgradePanel", ObjectOf(ui.upgradePanel)},
        {"settingBtn", ObjectOf(ui.settingBtn)},
        {"rateBtn", ObjectOf(ui.rateBtn)},
        {"levelBtn", ObjectOf(ui.levelBtn)},
        {"playBtn", ObjectOf(ui.playBtn)},
        {"levelBackBtn", ObjectOf(ui.levelBackBtn)},
        {"upgradeEntryBtn", ObjectOf(ui.upgradeEntryBtn)},
        {"upgradeBackBtn", ObjectOf(ui.upgradeBackBtn)},
        {"gamePlayPanel", ObjectOf(ui.gamePlayPanel)},
        {"stars0", ObjectOf(ui.stars[0])},
        {"stars2", ObjectOf(ui.stars[2])},
        {"restartBtn", ObjectOf(ui.restartBtn)},
        {"idBtn", ObjectOf(ui.idBtn)},
        {"boardBtn", ObjectOf(ui.boardBtn)},
        {"playHomeBtn", ObjectOf(ui.playHomeBtn)},
        {"levelText", ObjectOf(ui.levelText)},
        {"conditionImg", ObjectOf(ui.conditionImg)},
        {"checkImgOK", ObjectOf(ui.checkImgOK)},
        {"checkImgNo", ObjectOf(ui.checkImgNo)},
        {"okBtn", ObjectOf(ui.okBtn)},
        {"coinImage", ObjectOf(ui.coinImage)},
        {"desktopPhoto", ObjectOf(ui.desktopPhoto)},
        {"levelCondiText", ObjectOf(ui.levelCondiText)},
        {"levelTitleText", ObjectOf(ui.levelTitleText)},
        {"starParticles1", ObjectOf(ui.starParticles[1])},
        {"rewardText", ObjectOf(ui.rewardText)},
        {"tips", ObjectOf(ui.tips)},
        {"secondCam", ObjectOf(ui.secondCam)},
        {"dancePanel", ObjectOf(ui.dancePanel)},
        {"danceCoin", ObjectOf(ui.danceCoin)},
        {"danceBtn", ObjectOf(ui.danceBtn)},
        {"bribePanel", ObjectOf(ui.bribePanel)},
        {"bribeBtn", ObjectOf(ui.bribeBtn)},
        {"bribeCoin", ObjectOf(ui.bribeCoin)},
        {"timerText", ObjectOf(ui.timerText)},
        {"gamePassPanel", ObjectOf(ui.gamePassPanel)},
        {"nextBtn", ObjectOf(ui.nextBtn)},
        {"claimx2Btn", ObjectOf(ui.claimx2Btn)},
        {"passStars1", ObjectOf(ui.passStars[1])},
        {"passCoinx2Text", ObjectOf(ui.passCoinx2Text)},
        {"passCoinText", ObjectOf(ui.passCoinText)},
        {"gameFailPanel", ObjectOf(ui.gameFailPanel)},
        {"retryBtn", ObjectOf(ui.retryBtn)},
        {"passParticle", ObjectOf(ui.passParticle)},
        {"levelC_Panel", ObjectOf(ui.levelC_Panel)},
        {"lvC1_OkBtn", ObjectOf(ui.lvC1_OkBtn)},
        {"levelC_Btn1", ObjectOf(ui.levelC_Btn1)},
        {"levelC_Btn3", ObjectOf(ui.levelC_Btn3)},
        {"tempBuildings", ObjectOf(ui.tempBuildings)},
        {"temperatureText", ObjectOf(ui.temperatureText)},
        {"respiratorBtn", ObjectOf(ui.respiratorBtn)},
        {"invisibleBtn", ObjectOf(ui.invisibleBtn)},
        {"heartBtn", ObjectOf(ui.heartBtn)},
        {"kanban", ObjectOf(ui.kanban)},
        {"fakeAvatar", ObjectOf(ui.fakeAvatar)},
    };
    for (const auto& [name, object] : widgets) {
        SCOPED_TRACE(name);
        // Must be an ASSERT, because the next line reads through the pointer. The first unset
        // field therefore ends the test, and the rows after it are not looked at.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Name(), name);
        // The right name on the widget is not enough: if a second object shared it and came
        // earlier in the search, scripts would reach that one. Comparing pointers catches this.
        EXPECT_EQ(Find(name), object) << "another object comes first under this name";
    }
    // The two light animators only have to be set; no name is asked of their objects. The camera
    // is checked by its tag instead of a name.
    EXPECT_NE(ui.greenLightAnim.Get(), nullptr);
    EXPECT_NE(ui.redLightAnim.Get(), nullptr);
    EXPECT_EQ(ui.cameraAnim->Object().Tag(), "MainCamera");
    // These three are looked up by tag, as other tests here do to read the name on the visitor's
    // card.
    for (const char* tag : {"Avatar", "Photo", "Name"})
        EXPECT_NE(S().FindWithTag(tag), nullptr) << tag;
}

// Drives the camera's controller alone, with no booth and no UI. Each row gives the triggers to
// fire and the state expected a given time after the last of them.
TEST_F(GameScene, TheCameraFollowsItsTriggers) {
    struct Case {
        const char* what;
        std::vector<const char*>
            triggers;  // a second apart; the last one `seconds` before the look
        // Turned into steps at 60 a second, so 0.5 is 30 steps and 1.5 is 90. With an empty
        // trigger list it counts from the scene's first step.
        float seconds;
        const char* state;
    };
    // The two "change" rows differ only in when they look: 18 steps after the trigger the camera
    // is still in Change, and 90 steps after it has come back to Desk without another trigger.
    const Case cases[] = {
        {"the menu view at first", {}, 0.5f, "Menu"},
        {"play moves to the desk", {"go"}, 0.5f, "Go"},
        {"OK settles at the desk", {"go", "ok"}, 0.5f, "Desk"},
        {"a verdict follows the visitor and comes back", {"go", "ok", "change"}, 0.3f, "Change"},
        {"the change returns to the desk", {"go", "ok", "change"}, 1.5f, "Desk"},
        {"the ID card look returns to the desk", {"go", "ok", "leftD"}, 2.5f, "Desk"},
        {"the board look", {"go", "ok", "leftA"}, 1.0f, "Board"},
        {"back to the menu from the desk", {"go", "ok", "back"}, 1.0f, "Menu"},
        {"back from a side look", {"go", "ok", "leftD", "back"}, 1.0f, "Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A scene for each case, so that neither a state nor a pending trigger carries over from
        // the row before.
        gw::Scene scene;
        gw::SceneObject* camera = scene.CreateObject("camera");
        auto* anim = camera->Add<gw::Animator>();
        anim->controller = MainCameraController();
        // One step with the controller in place before any trigger is set, so the animator is
        // already running when the first one arrives.
        scene.Step();
        for (size_t t = 0; t < c.triggers.size(); ++t) {
            anim->SetTrigger(c.triggers[t]);
            // The wait is skipped after the last trigger, since c.seconds measures from there. For
            // {"go", "ok", "change"} at 0.3 that makes 60 + 60 + 18 steps.
            if (t + 1 < c.triggers.size())
                for (int i = 0; i < 60; ++i) scene.Step();
        }
        for (int i = 0; i < static_cast<int>(c.seconds * 60); ++i) scene.Step();
        EXPECT_EQ(anim->CurrentStateName(), c.state);
    }
}

// A restart from the desk sends the camera back and off to the desk again at once. Both triggers
// are waiting when the animator next steps, and the pair must not leave it stuck at the menu.
TEST_F(GameScene, ARestartsBackAndGoInOneFrameEndAtTheDesk) {
    gw::Scene scene;
    auto* anim = scene.CreateObject("camera")->Add<gw::Animator>();
    anim->controller = MainCameraController();
    scene.Step();
    // Brings the camera to the desk first, one second for each trigger, since that is where a
    // restart finds it.
    for (const char* trigger : {"go", "ok"}) {
        anim->SetTrigger(trigger);
        for (int i = 0; i < 60; ++i) scene.Step();
    }
    // There must be no Step between these two lines: with a frame in between, the animator would
    // see the triggers one after the other and the case under test would be gone.
    anim->SetTrigger("back");
    anim->SetTrigger("go");
    for (int i = 0; i < 60; ++i) scene.Step();
    // Stands for the OK press that follows a restart. Desk is reached only if the pair above left
    // the camera where "ok" still applies.
    anim->SetTrigger("ok");
    for (int i = 0; i < 60; ++i) scene.Step();
    EXPECT_EQ(anim->CurrentStateName(), "Desk");
}

// Every move of the camera, frame by frame, keeps its near plane out of the booth's walls,
// roof and counter: it goes in and out through the open door and the window.
TEST_F(GameScene, TheCameraKeepsOutOfTheBoothsWalls) {
    // The rows run in order on one camera, each starting where the last one ended: first to the
    // desk, then the looks that return there by themselves, and "back" at the end because it
    // leaves the desk. Null fills the unused places in a row.
    const char* const moves[][3] = {{"go", "ok", nullptr},
                                    {"leftD", nullptr, nullptr},
                                    {"leftA", nullptr, nullptr},
                                    {"change", nullptr, nullptr},
                                    {"back", nullptr, nullptr}};
    gw::Scene scene;
    // Uses the builder's own camera rather than a bare animator, because the check needs the real
    // lens for its near plane and the real positions along each move.
    gw::Animator* anim = BuildMainCamera(*scene.CreateObject("world"));
    gw::Camera* lens = anim->Object().Get<gw::Camera>();
    ASSERT_NE(lens, nullptr);
    // Clear of the near plane's corners, in the widest window the game is played in.
    const float clearance = lens->nearPlane * 2.0f;
    scene.Step();
    for (const auto& move : moves) {
        for (const char* trigger : move) {
            // Null marks the end of a shorter row.
            if (!trigger) break;
            anim->SetTrigger(trigger);
            // 150 steps are 2.5 seconds, the time the ID card look is given in the table of
            // TheCameraFollowsItsTriggers to be back at the desk, so the next row starts from
            // there.
            for (int frame = 0; frame < 150; ++frame) {
                scene.Step();
                const glm::vec3 eye = anim->Object().Position();
                for (const booth::Wall& wall : booth::Walls()) {
                    // Distance from the eye to the box, axis by axis: how far the eye lies below
                    // min or above max, and 0 between them. With a box from 0 to 2 in x and the
                    // eye at 3, x gives max(-3, 1) = 1. Inside the box all three are 0, so the
                    // length is 0 and the check fails.
                    const glm::vec3 outside =
                        glm::max(glm::max(wall.box.min - eye, eye - wall.box.max), 0.0f);
                    // An ASSERT, so the first bad frame ends the test and the message names the
                    // trigger, frame and position where the camera first came too close.
                    ASSERT_GE(glm::length(outside), clearance)
                        << trigger << " frame " << frame << ": the camera at " << eye.x << ", "
                        << eye.y << ", " << eye.z << " is in a wall";
                }
            }
        }
    }
}

}  // namespace
}  // namespace flow
