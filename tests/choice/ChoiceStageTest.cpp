// The choice levels' stages as the player sees them: every character and standing prop
// stays whole on the screen through every outcome, on a phone and in a wide window, and no two
// levels share a stage.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/core/LevelTable.h"
#include "game/levels/ChoiceLevel.h"

namespace {

struct WindowShape {
    const char* name;
    int width, height;
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};
const WindowShape kWindowShapes[] = {
    {"1080x1920", 1080, 1920}, {"720x1280", 720, 1280}, {"1920x1080", 1920, 1080}};

// The corners of every shown mesh under a character, in the world.
std::vector<glm::vec3> Corners(gw::SceneObject& character) {
    std::vector<gw::MeshRenderer*> renderers;
    character.GetAllInChildren(renderers);
    std::vector<glm::vec3> corners;
    for (const gw::MeshRenderer* r : renderers) {
        if (!r->mesh || !r->Object().ActiveInHierarchy()) continue;
        const gw::Bounds bounds = gw::MeshBounds(*r->mesh);
        for (int i = 0; i < 8; ++i)
            corners.push_back(r->Object().WorldMatrix() * glm::vec4(bounds.Corner(i), 1.0f));
    }
    return corners;
}

// A choice level alone in a scene with the game's main camera, watched from its stage in
// a window of one shape.
struct WatchedStage {
    gw::Scene scene;
    gw::Camera* camera = nullptr;
    ChoiceLevel* level = nullptr;
    WindowShape window;

    WatchedStage(int number, WindowShape shape) : window(shape) {
        gw::SceneObject* eye = scene.Root().AddChild("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->Add<gw::Camera>();
        gw::UiOf(scene).SetScreenArea(scene, gw::DrawableInCanvas(window.width, window.height));
        level = scene.Instantiate(MakeChoiceLevel(number))->Get<ChoiceLevel>();
        ChoiceLevel::Show(level->stageView);
        scene.Step();
    }

    // The characters on stage and the props that stand on it (not those that fly across
    // or are held) whose box leaves the window.
    std::vector<std::string> OffScreen() {
        const float aspect = window.Aspect();
        const gw::CameraView view =
            gw::MakeCameraView(*camera, aspect, gw::SceneFieldOfView(camera->fieldOfView, aspect));
        std::vector<std::string> names;
        const ChoiceScript& script = level->playback->script;
        for (const ChoiceMember& member : script.cast) names.push_back(member.name);
        for (const ChoiceProp& prop : script.props)
            if (prop.on.empty() && prop.travelTime == 0.0f) names.push_back(prop.name);
        std::vector<std::string> off;
        for (const std::string& name : names) {
            gw::SceneObject* thing = level->Find(name);
            if (!thing || !thing->ActiveInHierarchy()) continue;
            for (const glm::vec3& corner : Corners(*thing)) {
                const glm::vec4 clip = view.ViewProjection() * glm::vec4(corner, 1.0f);
                const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                if (clip.w <= 0.0f || std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f) {
                    off.push_back(name);
                    break;
                }
            }
        }
        return off;
    }
};

bool WatchingTheStage(WatchedStage& stage) {
    for (const ChoiceView& view : stage.level->playback->script.views)
        if (gw::SceneObject* o = stage.level->Find(view.name); o && o->ActiveInHierarchy())
            return false;
    return true;
}

// Every answer is played from its click to its end, the cast looked at twice a second:
// a character that runs, falls or faints stays inside the window too.
TEST(ChoiceStageFraming, EveryCharacterStaysWholeOnScreenThroughEveryOutcome) {
    std::vector<int> numbers;
    for (const LevelRecord& record : LevelTable::Game().Levels())
        if (record.IsChoice()) numbers.push_back(std::stoi(record.className.substr(3)));
    ASSERT_FALSE(numbers.empty());
    for (int number : numbers) {
        for (const WindowShape& window : kWindowShapes) {
            const ChoiceScript script = WatchedStage(number, window).level->playback->script;
            for (size_t answer = 0; answer < script.answers.size(); ++answer) {
                SCOPED_TRACE("LvC" + std::to_string(number) + " answer " +
                             std::to_string(answer + 1) + " at " + window.name);
                WatchedStage stage(number, window);
                EXPECT_EQ(stage.OffScreen(), std::vector<std::string>{}) << "before the answer";
                const std::vector<ChoiceCue>& cues = script.answers[answer].cues;
                size_t next = 0;
                const int frames = static_cast<int>(script.answers[answer].endAt * 60.0f);
                for (int frame = 0; frame <= frames; ++frame) {
                    const float now = static_cast<float>(frame) / 60.0f;
                    for (; next < cues.size() && cues[next].at <= now; ++next)
                        stage.level->RunCue(cues[next]);
                    stage.scene.Step();
                    // A close-up of the record's own (the cannon's) leaves the rest out.
                    if (frame % 30 != 29 || !WatchingTheStage(stage)) continue;
                    EXPECT_EQ(stage.OffScreen(), std::vector<std::string>{})
                        << "at " << now << " s";
                }
            }
        }
    }
}

TEST(ChoiceStages, NoTwoChoiceLevelsShareAStageSetOrASky) {
    std::set<std::string> sets;
    std::set<std::array<StageColour, 2>> skies;
    size_t levels = 0;
    for (const LevelRecord& record : LevelTable::Game().Levels()) {
        if (!record.IsChoice()) continue;
        ++levels;
        const ChoiceStage& stage = record.choice.stage;
        EXPECT_TRUE(sets.insert(stage.set).second) << record.className << " " << stage.set;
        ASSERT_TRUE(stage.sky) << record.className;
        EXPECT_TRUE(skies.insert(*stage.sky).second) << record.className;
    }
    EXPECT_GT(levels, 0u);
}

}  // namespace
