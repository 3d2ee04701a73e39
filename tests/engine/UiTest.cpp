/*
 * Builds widgets on a canvas and checks their layout, clicks, scrolling and pop animation.
 * Positions are in canvas units, from 0, 0 at the lower left to 1080, 1920 at the upper right,
 * with y growing upwards. Most input goes through Press, which gives the scene a Step after each
 * pointer event so that the UI can react. Other tests call a button or the UiSystem directly,
 * which needs no Step.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopMotion.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/Recorder.h"

namespace gw::test {
namespace {

struct UiFixture : ::testing::Test {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        canvas = scene.CreateObject("Canvas");
        canvas->Add<Canvas>();
        auto* rect = canvas->Add<RectTransform>();
        // A pivot at the corner puts the canvas origin at the lower left, so that widget positions
        // and pointer positions share the same numbers.
        rect->pivot = glm::vec2(0.0f);
        rect->sizeDelta = kReferenceCanvas;
    }

    // The anchor is the parent's lower left corner and the pivot the widget's middle, so center is
    // measured from that corner. In a 400 by 300 panel, 200, 150 is the exact middle. The Image is
    // what a hit test finds.
    SceneObject* Widget(SceneObject* parent, const char* name, glm::vec2 center, glm::vec2 size) {
        SceneObject* o = parent->AddChild(name);
        o->Add<RectTransform>()->Set({0, 0}, {0.5f, 0.5f}, size, center);
        o->Add<Image>();
        return o;
    }
    // The listener keeps a reference to clicks, so the counter must live as long as the button can
    // be clicked. Centred on 540, 960 the button spans 440 to 640 across and 910 to 1010 up.
    Button* MakeButton(const char* name, glm::vec2 center, int& clicks) {
        SceneObject* o = Widget(canvas, name, center, {200, 100});
        auto* b = o->Add<Button>();
        b->AddListener([&clicks] { ++clicks; });
        return b;
    }
    // A 600x600 view in the middle of the canvas over a content three times as tall.
    ScrollView* TallScroll(SceneObject*& view, RectTransform*& contentRect) {
        view = Widget(canvas, "view", {540, 960}, {600, 600});
        auto* scroll = view->Add<ScrollView>();
        SceneObject* content = view->AddChild("content");
        contentRect = content->Add<RectTransform>();
        // Anchor and pivot both sit at the top middle, so the content hangs from the view's upper
        // edge at 1260 and reaches down to 1260 - 1800 = -540. That leaves 1800 - 600 = 1200 units
        // to scroll.
        contentRect->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {600, 1800}, {0, 0});
        scroll->viewport = view->Get<RectTransform>();
        scroll->content = contentRect;
        return scroll;
    }
    // Moves in equal parts and ends on up: from 500 to 700 in three frames the pointer passes
    // about 567 and 633. With moveFrames at 0 the loop, and with it the division, is skipped.
    void Press(glm::vec2 down, glm::vec2 up, int moveFrames = 1) {
        scene.input.PointerDown(down);
        scene.Step();
        for (int i = 1; i <= moveFrames; ++i) {
            scene.input.PointerMove(down + (up - down) * (float(i) / moveFrames));
            scene.Step();
        }
        scene.input.PointerUp(up);
        scene.Step();
    }
};

TEST_F(UiFixture, AnchorsPivotAndScreenRect) {
    SceneObject* panel = canvas->AddChild("panel");
    auto* rect = panel->Add<RectTransform>();
    rect->anchorMin = rect->anchorMax = {1, 1};  // top right corner
    rect->pivot = {1, 1};
    rect->sizeDelta = {300, 200};
    rect->SetAnchoredPosition({-20, -30});
    // The corner lies at 1080 - 20 = 1060 and 1920 - 30 = 1890; taking off the size of 300 by 200
    // gives the minimum.
    Rect r = rect->ScreenRect();
    EXPECT_FLOAT_EQ(r.max.x, 1060);
    EXPECT_FLOAT_EQ(r.max.y, 1890);
    EXPECT_FLOAT_EQ(r.min.x, 760);
    EXPECT_FLOAT_EQ(r.min.y, 1690);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-20, -30));

    SceneObject* fill = panel->AddChild("fill");
    auto* stretched = fill->Add<RectTransform>();
    // Ten units are left free on each side of the panel: 760 + 10 = 770 and 1890 - 10 = 1880.
    stretched->Stretch({10, 10}, {10, 10});
    Rect f = stretched->ScreenRect();
    EXPECT_FLOAT_EQ(f.min.x, 770);
    EXPECT_FLOAT_EQ(f.max.y, 1880);
    panel->SetLocalScale(glm::vec3(0.5f));
    // The new scale counts at once, without a Step: 300 * 0.5 = 150.
    EXPECT_FLOAT_EQ(rect->ScreenRect().Size().x, 150);
}

TEST_F(UiFixture, PressAndReleaseInsideClicks) {
    int clicks = 0;
    MakeButton("playBtn", {540, 960}, clicks);
    // The pointer slides a little between press and release but stays on the button, which still
    // counts as a click.
    Press({540, 960}, {560, 970});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, SwipeOrReleaseOutsideIsNoClick) {
    int clicks = 0;
    MakeButton("playBtn", {540, 960}, clicks);
    // Both presses begin on the button, whose right edge is at 640, and both end outside it.
    Press({500, 960}, {700, 960}, 3);  // a swipe starting on the button
    Press({540, 960}, {900, 300}, 1);  // released far away
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, HiddenOrNotInteractableButtonIsNotClicked) {
    int clicks = 0;
    Button* b = MakeButton("btn", {540, 960}, clicks);
    b->interactable = false;
    Press({540, 960}, {540, 960});
    // Switched back on before hiding, so the second press tests the hiding alone.
    b->interactable = true;
    b->Object().SetActive(false);
    Press({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, FrontMostWidgetTakesThePress) {
    int back = 0, front = 0;
    MakeButton("back", {540, 960}, back);
    MakeButton("front", {600, 960}, front);  // drawn later, overlaps the right half of back
    // front spans 500 to 700 and back 440 to 640, so 620 lies on both and 450 on back alone.
    Press({620, 960}, {620, 960});
    Press({450, 960}, {450, 960});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    // The canvas has no Image of its own, so a point beside the buttons hits nothing.
    EXPECT_EQ(gw::UiOf(scene).HitTest(scene, {100, 100}), nullptr);
    // A panel on top that takes presses hides the buttons behind it.
    Widget(canvas, "panel", {540, 960}, {1080, 1920});
    // The panel has an Image but no Button, and that is enough to take the press: front stays at
    // 1.
    Press({620, 960}, {620, 960});
    EXPECT_EQ(front, 1);
}

TEST_F(UiFixture, HandlersRunInOrderAndAThrowingOneDoesNotStopTheRest) {
    std::vector<std::string> journal;
    SceneObject* o = Widget(canvas, "btn", {540, 960}, {200, 100});
    auto* b = o->Add<Button>();
    b->AddListener([&] { journal.push_back("first"); });
    // Sits between the other two, so "third" can be recorded only if the exception is caught for
    // each handler and not around the whole list.
    b->AddListener([&] { throw std::runtime_error("handler failed"); });
    b->AddListener([&] { journal.push_back("third"); });
    SetLogQuiet(true);
    Press({540, 960}, {540, 960});
    SetLogQuiet(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
}

TEST_F(UiFixture, OwnedHandlersAreRemovedByOwnerAndNeverRunAfterItsDestruction) {
    int calls = 0;
    SceneObject* o = Widget(canvas, "btn", {540, 960}, {200, 100});
    auto* b = o->Add<Button>();
    SceneObject* levelObject = scene.CreateObject("level");
    auto* level = levelObject->Add<Recorder>(j, "level");
    b->AddListener(level, "OnClick", [&] { ++calls; });
    // The same owner and name again: both handlers are kept, and one click counts 2.
    b->AddListener(level, "OnClick", [&] { ++calls; });
    b->Click();
    EXPECT_EQ(calls, 2);
    // The owner is gone when the next Step ends, and its handlers with it; the second Click must
    // add nothing.
    levelObject->Destroy();
    scene.Step();
    b->Click();
    EXPECT_EQ(calls, 2);
    auto* other = scene.CreateObject("other")->Add<Recorder>(j, "other");
    // The amounts 10, 1 and 100 show which handlers ran. 2 + 10 + 100 = 112, while the removed one
    // would make it 113.
    b->AddListener([&] { calls += 10; });
    b->AddListener(other, "OnClick", [&] { ++calls; });
    b->AddListener(other, "OnOther", [&] { calls += 100; });
    b->RemoveListener(other, "OnClick");
    b->RemoveListener(nullptr, "OnOther");  // not the owner's: nothing is taken off
    b->Click();
    EXPECT_EQ(calls, 112);
    b->RemoveListeners(other);
    // What remains is the listener without an owner; those of both owners are off the list.
    EXPECT_EQ(b->ListenerCount(), 1u);
}

TEST_F(UiFixture, ScrollViewDragsClampsAndClips) {
    SceneObject* view = nullptr;
    RectTransform* contentRect = nullptr;
    ScrollView* scroll = TallScroll(view, contentRect);
    SceneObject* content = &contentRect->Object();
    view->Add<RectMask>();
    // Without inertia the content stays where the drag leaves it, so the positions can be worked
    // out.
    scroll->inertia = false;
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4);  // showing the top

    // 600 of the 1200 hidden units is half the way, so the position falls from 1 to 0.5.
    Press({540, 700}, {540, 1300}, 6);  // drag the content up by 600 px
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 0.01f);
    // Asks for 1200 units where 600 are left, so the position has to stop at 0.
    Press({540, 700}, {540, 1900}, 6);  // past the end: clamped at the bottom
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-4);
    scroll->SetNormalizedPosition({0, 1});
    // Back at the top, the content's upper edge meets the view's again: 960 + 300 = 1260.
    EXPECT_NEAR(contentRect->ScreenRect().max.y, 1260, 1e-3);

    // A cell of the content outside the viewport takes no press.
    int clicks = 0;
    SceneObject* cell = content->AddChild("cell");
    // Placed 100 above the content's lower edge, so its middle is at -540 + 100 = -440, far below
    // the view's lower edge at 660.
    cell->Add<RectTransform>()->Set({0.5f, 0}, {0.5f, 0.5f}, {200, 100}, {0, 100});
    cell->Add<Image>();
    cell->Add<Button>()->AddListener([&] { ++clicks; });
    glm::vec2 at = cell->Get<RectTransform>()->ScreenRect().Center();
    EXPECT_LT(at.y, 660);
    Press(at, at);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, ScrollBarThumbShowsTheShareInViewAndFollowsTheScroll) {
    SceneObject* view = nullptr;
    RectTransform* contentRect = nullptr;
    ScrollView* scroll = TallScroll(view, contentRect);
    SceneObject* track = Widget(canvas, "track", {900, 960}, {10, 900});
    SceneObject* thumb = Widget(track, "thumb", {0, 0}, {10, 100});
    auto* thumbRect = thumb->Get<RectTransform>();
    // Moves the anchor to the middle of the track, so the thumb's offset counts from there.
    thumbRect->anchorMin = thumbRect->anchorMax = glm::vec2(0.5f);
    auto* bar = track->Add<ScrollBar>();
    bar->view = scroll;
    bar->thumb = thumbRect;

    struct Case {
        float at;      // normalized position, 1 at the top
        float middle;  // where the thumb's middle is on the screen
    };
    // The track runs from 510 to 1410. A third of the content is in view, so the thumb is 900 / 3
    // = 300 tall and its middle stops 150 short of either end.
    for (Case c : {Case{1.0f, 1410 - 150}, Case{0.5f, 960}, Case{0.0f, 510 + 150}}) {
        scroll->SetNormalizedPosition({0, c.at});
        // The bar catches up with its view during Step, so the thumb is read after one.
        scene.Step();
        EXPECT_NEAR(thumbRect->Size().y, 300.0f, 0.01f) << "a third of the content in view";
        EXPECT_NEAR(thumbRect->ScreenRect().Center().y, c.middle, 0.5f) << c.at;
    }
    contentRect->sizeDelta.y = 500.0f;  // all of it fits: nothing to show
    scene.Step();
    EXPECT_FALSE(thumb->ActiveSelf());
}

// What the UI walk sees of a widget: drawn (with its alpha) and whether it takes presses.
struct Seen {
    bool drawn = false;
    float alpha = 0.0f;
    bool hit = false;
};

// Two separate questions, asked without stepping: the walk tells whether the widget is drawn and
// how strongly, the hit test which graphic is frontmost at the point. A widget the walk leaves out
// keeps alpha 0, and one covered by its own child is drawn but not hit.
Seen Look(Scene& scene, SceneObject& widget, glm::vec2 at) {
    Seen seen;
    gw::UiOf(scene).ForEachWidget(scene,
                                  [&](SceneObject& o, RectTransform&, const WidgetPass& pass) {
                                      if (&o != &widget) return;
                                      seen.drawn = true;
                                      seen.alpha = pass.alpha;
                                  });
    Graphic* g = gw::UiOf(scene).HitTest(scene, at);
    seen.hit = g && &g->Object() == &widget;
    return seen;
}

// Rounds up to whole frames, and float rounding can add one more, so it suits waiting for
// something to settle rather than counting exact frames.
void StepFor(Scene& scene, float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) scene.Step();
}

TEST_F(UiFixture, PopMotionGrowsFadesInAndSettlesWithinItsTime) {
    SceneObject* panel = Widget(canvas, "panel", {540, 960}, {400, 300});
    // Hidden while PopMotion is added, so the pop begins with the SetActive(true) below and no
    // frame has passed when the first checks read it.
    panel->SetActive(false);
    panel->Add<PopMotion>();
    panel->SetActive(true);
    // Shown at once: it takes presses from the first frame, small and clear at first.
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_LT(panel->LocalScale().x, 1.0f);
    EXPECT_TRUE(Look(scene, *panel, {540, 960}).hit);
    EXPECT_FLOAT_EQ(Look(scene, *panel, {540, 960}).alpha, 0.0f);
    float biggest = 0.0f;
    for (int i = 0; i < 18; ++i) {
        scene.Step();
        // The overshoot lasts a few frames at most times unknown to the test, so the largest scale
        // over 18 frames, 0.3 seconds, is kept.
        biggest = std::max(biggest, panel->LocalScale().x);
    }
    EXPECT_GT(biggest, 1.0f) << "a little overshoot";
    StepFor(scene, 0.05f);
    auto* motion = panel->Get<PopMotion>();
    EXPECT_FALSE(motion->Animating());
    // Compared exactly: the motion has to finish on a scale of 1, not merely close to it.
    EXPECT_EQ(panel->LocalScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(Look(scene, *panel, {540, 960}).alpha, 1.0f);
}

TEST_F(UiFixture, PopMotionHiddenMidPopIsGoneAtOnceAndHiddenAfterItLingersUntouchable) {
    SceneObject* panel = Widget(canvas, "panel", {540, 960}, {400, 300});
    SceneObject* button = Widget(panel, "button", {200, 150}, {100, 100});
    int clicks = 0;
    button->Add<Button>()->AddListener([&] { ++clicks; });
    panel->Add<PopMotion>();
    auto* motion = panel->Get<PopMotion>();

    // A tenth of a second is still inside the pop. Hiding now must skip the fade and put the scale
    // back at once.
    StepFor(scene, 0.1f);
    panel->SetActive(false);
    EXPECT_FALSE(Look(scene, *panel, {540, 960}).drawn);
    EXPECT_FALSE(motion->Animating());
    EXPECT_EQ(panel->LocalScale(), glm::vec3(1.0f));

    panel->SetActive(true);
    // Long enough for the pop to end, so that hiding the settled panel plays the exit.
    StepFor(scene, 0.5f);
    panel->SetActive(false);
    // Already hidden for every purpose but the picture, which fades out.
    EXPECT_FALSE(panel->ActiveInHierarchy());
    // Looks at the child: the whole panel goes on being drawn while it fades, but its button can
    // no longer be hit.
    const Seen going = Look(scene, *button, {540, 960});
    EXPECT_TRUE(going.drawn);
    EXPECT_FALSE(going.hit);
    // No move frames, so the press takes just two steps and happens while the picture is still
    // fading.
    Press({540, 960}, {540, 960}, 0);
    EXPECT_EQ(clicks, 0);
    StepFor(scene, 0.3f);  // the exit lasts about as long as the pop
    EXPECT_FALSE(Look(scene, *panel, {540, 960}).drawn);
    EXPECT_FALSE(motion->Animating());
    EXPECT_EQ(panel->LocalScale(), glm::vec3(1.0f));
    // The exit has to give alpha and scale back, or the panel would be faded or small when it is
    // next used.
    EXPECT_FLOAT_EQ(panel->Get<RectTransform>()->alpha, 1.0f);
}

}  // namespace
}  // namespace gw::test
