/*
 * Drives a queue of visitors with pointer input and game events and checks who is judged, who
 * moves and when. The fixture builds a level whose visitors stand one unit apart and feeds it
 * presses, moves and releases a frame at a time, while a listener records the verdicts that are
 * broadcast. The tests read back those verdicts, the walking flags, the static index of the
 * visitor at the desk, animator triggers and face materials. Timings are counted in sixtieths of a
 * second from the frame of the verdict, so an extra step in a helper would shift them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/platform/AdsBridge.h"
#include "engine/render/Mesh.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/scene/CharacterMover.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventCenter.h"
#include "game/core/FaceManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

// Stands in for the level script: writes down every verdict it hears.
class Judge : public gw::Component {
public:
    // The pair as broadcast: accept tells which way the visitor was sent, and uncheck is true when
    // it was let in without being judged, as after a dance or a bribe.
    struct Verdict {
        bool accept;
        bool uncheck;
        bool operator==(const Verdict&) const = default;
    };
    std::vector<Verdict> verdicts;
    void Check(bool accept, bool uncheck) { verdicts.push_back({accept, uncheck}); }

protected:
    void OnCreate() override {
        EventCenter::AddListener(EventCenterType::Check, CallBack<bool, bool>(this, &Judge::Check));
    }
    // The callback is built anew and names the same object and method as the one added. It carries
    // this, so it must be off the list before the component is gone.
    void OnDestroy() override {
        EventCenter::RemoveListener(EventCenterType::Check,
                                    CallBack<bool, bool>(this, &Judge::Check));
    }
};

// Tests compare a visitor's face with a fresh material of the same name, so the name is what tells
// two materials apart here.
gw::Material Face(const char* name) {
    return gw::Material(name);
}

struct Queue : PiecesTest {
    gw::Scene scene;
    gw::SceneObject* level = nullptr;
    std::vector<PlayerController*> visitors;
    Judge* judge = nullptr;
    UIManager* ui = nullptr;
    FaceManager* faces = nullptr;
    // The distance a judged visitor covers in one frame along each axis; ten frames give 0.2.
    static constexpr float kStep = 0.02f;
    const glm::vec2 center{540.0f, 900.0f};

    explicit Queue(int count = 3, int faceCount = 3) {
        gw::SceneObject* store = scene.CreateObject("FaceManager");
        // Both lists are filled before the store is switched on, and they run in parallel: face i
        // has its blink at the same index.
        store->SetActive(false);
        faces = store->Add<FaceManager>();
        for (int i = 0; i < faceCount; ++i) {
            faces->faceMaterials.push_back(Face(("face" + std::to_string(i)).c_str()));
            faces->faceChangeMaterials.push_back(Face(("blink" + std::to_string(i)).c_str()));
        }
        store->SetActive(true);
        BuildLevel(count);
        // On this first build the frame that runs the starts has already passed when play begins.
        GameManager::gameState = GameState::Play;
    }

    // Makes a level and keeps plain pointers to its parts. A second call overwrites judge and
    // visitors, so a test destroys the old level first and must not use pointers it saved from it.
    void BuildLevel(int count) {
        level = scene.CreateObject("Level");
        level->SetActive(false);
        judge = level->Add<Judge>();
        visitors.clear();
        for (int i = 0; i < count; ++i) {
            // The number in the name is the place in the queue, as QueuePositionFromName reads it,
            // and it agrees with the place along z: visitor 2 stands at -2.
            gw::SceneObject* v = level->AddChild("Visitor (" + std::to_string(i) + ")");
            v->SetLocalPosition({0.0f, 0.0f, -1.0f * static_cast<float>(i)});
            gw::SceneObject* body = v->AddChild("Body");
            // The body needs material slots for the face to go into; FaceOf reads the one at
            // kFaceSlot.
            body->Add<gw::MeshRenderer>()->materials.resize(4);
            v->Add<gw::Animator>();
            v->Add<gw::CharacterMover>();
            auto* pc = v->Add<PlayerController>();
            pc->step = kStep;
            pc->acceptMaterial = Face("happy");
            pc->rejectMaterial = Face("sad");
            visitors.push_back(pc);
        }
        level->SetActive(true);
        scene.Step();  // the starts
    }

    // The UI manager's widgets a touch cares about: the ID and board buttons, the offers.
    void AddUi() {
        gw::SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->Add<gw::Canvas>();
        auto* rect = canvas->Add<gw::RectTransform>();
        rect->pivot = glm::vec2(0.0f);
        rect->sizeDelta = gw::kReferenceCanvas;
        gw::SceneObject* manager = canvas->AddChild("UIManager");
        // Kept inactive until its pointers are set, so the manager wakes with its widgets known.
        manager->SetActive(false);
        ui = manager->Add<UIManager>();
        auto button = [&](const char* name, glm::vec2 at) {
            gw::SceneObject* o = canvas->AddChild(name);
            // The touch points of BlockedCase repeat the positions used here, so moving a widget
            // means changing both.
            o->Add<gw::RectTransform>()->Set({0, 0}, {0.5f, 0.5f}, {200, 200}, at);
            return o->Add<gw::Button>();
        };
        ui->idBtn = button("idBtn", {150, 1700});
        ui->boardBtn = button("boardBtn", {930, 1700});
        ui->respiratorBtn = button("respiratorBtn", {540, 200});
        ui->bribePanel = canvas->AddChild("bribePanel");
        ui->dancePanel = canvas->AddChild("dancePanel");
        ui->bribePanel->SetActive(false);
        ui->dancePanel->SetActive(false);
        // Any other widget that takes presses: a panel's picture, a button with one.
        gw::SceneObject* panel = canvas->AddChild("somePanel");
        panel->Add<gw::RectTransform>()->Set({0, 0}, {0.5f, 0.5f}, {400, 200}, {540, 500});
        panel->Add<gw::Image>();
        button("someBtn", {540, 1300})->Object().Add<gw::Image>();
        manager->SetActive(true);
    }

    // Each pointer helper runs one frame, so the press is seen in a frame of its own before a move
    // is measured against it.
    void Down(glm::vec2 at) {
        scene.input.PointerDown(at);
        scene.Step();
    }
    void MoveTo(glm::vec2 at) {
        scene.input.PointerMove(at);
        scene.Step();
    }
    // Lets go where the pointer last was, so the release adds no distance of its own.
    void Up() {
        scene.input.PointerUp(scene.input.PointerPosition());
        scene.Step();
    }
    // Takes three frames. A swipe that is long enough gives its verdict in the second, so one
    // frame has already passed since the verdict when this returns.
    void Swipe(float dx, float dy = 0.0f, glm::vec2 from = {540.0f, 900.0f}) {
        Down(from);
        MoveTo(from + glm::vec2(dx, dy));
        Up();
    }
    // Counts flags, not motion: a hidden visitor whose flag is set is counted too.
    int Walking() const {
        int n = 0;
        for (auto* v : visitors) n += v->walk;
        return n;
    }
    gw::Animator& Anim(int i) { return *visitors[static_cast<size_t>(i)]->anim; }
    const gw::Material& FaceOf(int i) {
        return visitors[static_cast<size_t>(i)]->smr->Slot(PlayerController::kFaceSlot);
    }
};

struct SwipeCase {
    const char* name;
    float dx, dy;
    int verdicts;
    // Compared only when a verdict is expected; in the other rows it is a filler.
    bool accept;
};

class SwipeThresholds : public Queue, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeThresholds, OnlyADeliberateSidewaysSwipeJudges) {
    const SwipeCase c = GetParam();
    Swipe(c.dx, c.dy);
    ASSERT_EQ(static_cast<int>(judge->verdicts.size()), c.verdicts);
    // Returning here keeps verdicts[0] from being read on an empty list.
    if (c.verdicts == 0) {
        EXPECT_EQ(Walking(), 0) << "the queue moved without a verdict";
        return;
    }
    EXPECT_EQ(judge->verdicts[0], (Judge::Verdict{c.accept, false}));
    EXPECT_EQ(Walking(), 2);  // the two behind step forward
}

constexpr float kSwipe = PlayerController::kSwipeDistance;  // 8 % of the canvas width

// The limit is tried from both sides and in both directions: one unit short gives nothing, half a
// unit beyond gives a verdict. Height does not count towards it, so 400 straight along y judges
// nobody, while 200 across with -150 along y is a plain swipe to the right.
INSTANTIATE_TEST_SUITE_P(
    Moves, SwipeThresholds,
    ::testing::Values(SwipeCase{"driftRight", 2.0f, 0.0f, 0, false},
                      SwipeCase{"driftLeft", -2.0f, 0.0f, 0, false},
                      SwipeCase{"justShortRight", kSwipe - 1.0f, 0.0f, 0, false},
                      SwipeCase{"justShortLeft", 1.0f - kSwipe, 0.0f, 0, false},
                      SwipeCase{"right", kSwipe + 0.5f, 0.0f, 1, true},
                      SwipeCase{"left", -kSwipe - 0.5f, 0.0f, 1, false},
                      SwipeCase{"vertical", 0.0f, 400.0f, 0, false},
                      SwipeCase{"diagonalRight", 200.0f, -150.0f, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queue, TheSwipeIsMeasuredFromWhereThePressBegan) {
    // Many small moves of a held button add up; a drift that comes back gives nothing.
    Down(center);
    // Goes out to half the limit and comes back. The path adds up to one full limit, but the
    // distance from the start ends at zero.
    for (int i = 1; i <= 10; ++i) MoveTo(center + glm::vec2(i * kSwipe / 20.0f, 0));
    MoveTo(center);
    EXPECT_TRUE(judge->verdicts.empty());
    // Runs left to 1.25 times the limit and crosses it around the twentieth move; the moves beyond
    // it must not add a second verdict.
    for (int i = 1; i <= 25; ++i) MoveTo(center - glm::vec2(i * kSwipe / 20.0f, 0));
    ASSERT_EQ(judge->verdicts.size(), 1u);
    EXPECT_FALSE(judge->verdicts[0].accept);
    Up();
}

// The window's pixels become canvas pixels before any threshold: the same swipe of the
// canvas, whatever the window's size, by mouse or by finger.
struct WindowSwipeCase {
    const char* name;
    glm::ivec2 window;
    bool touch;
};

class WindowSwipes : public Queue, public ::testing::WithParamInterface<WindowSwipeCase> {
protected:
    // A press at the window's middle, moved `dx` window pixels sideways, and let go.
    void SwipeInWindow(float dx) {
        const WindowSwipeCase c = GetParam();
        const glm::vec2 size(c.window);
        const glm::vec2 from = size * 0.5f;
        SDL_Event e{};
        auto send = [&](Uint32 mouseType, Uint32 fingerType, glm::vec2 at) {
            // SDL_Event is a union, so it is cleared before the fields of the next kind are
            // written.
            e = SDL_Event{};
            if (c.touch) {
                e.type = fingerType;
                // The same id in press, move and release makes them one finger.
                e.tfinger.fingerId = 7;
                // SDL gives finger positions as fractions of the window and mouse positions as
                // whole pixels, so the mouse branches cut off the fraction and this one does not.
                e.tfinger.x = at.x / size.x;
                e.tfinger.y = at.y / size.y;
            } else {
                e.type = mouseType;
                if (mouseType == SDL_MOUSEMOTION) {
                    e.motion.x = static_cast<int>(at.x);
                    e.motion.y = static_cast<int>(at.y);
                } else {
                    e.button.button = SDL_BUTTON_LEFT;
                    e.button.x = static_cast<int>(at.x);
                    e.button.y = static_cast<int>(at.y);
                }
            }
            sdl.Handle(e, scene.input, c.window, c.window);
            scene.Step();
        };
        send(SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, from);
        send(SDL_MOUSEMOTION, SDL_FINGERMOTION, from + glm::vec2(dx, 0));
        send(SDL_MOUSEBUTTONUP, SDL_FINGERUP, from + glm::vec2(dx, 0));
    }
    gw::SdlInput sdl;
};

TEST_P(WindowSwipes, ADriftOfAFewPixelsIsNoVerdictAndEightPercentOfTheWidthIs) {
    const float width = static_cast<float>(GetParam().window.x);
    SwipeInWindow(2.0f);
    // 7 % and 9 % stand on either side of the 8 % limit. In a window 540 wide they are 37.8 and
    // 48.6 pixels against 43.2; whole mouse pixels make them 38 and 48, still on their own sides.
    SwipeInWindow(-0.07f * width);
    EXPECT_TRUE(judge->verdicts.empty());
    SwipeInWindow(0.09f * width);
    ASSERT_EQ(judge->verdicts.size(), 1u);
    EXPECT_TRUE(judge->verdicts[0].accept);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSwipes,
                         ::testing::Values(WindowSwipeCase{"mouse540x960", {540, 960}, false},
                                           WindowSwipeCase{"touch540x960", {540, 960}, true},
                                           WindowSwipeCase{"mouse1080x1920", {1080, 1920}, false},
                                           WindowSwipeCase{"touch1080x1920", {1080, 1920}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queue, AVerdictLightsTellsVibratesAndSendsTheVisitorOnItsWay) {
    Swipe(200.0f);
    PlayerController& desk = *visitors[0];
    EXPECT_EQ(LogCount("step: accept________"), 1);
    EXPECT_TRUE(desk.accept);
    EXPECT_TRUE(desk.waitting);
    EXPECT_TRUE(Anim(0).IsTriggerSet("accept"));
    EXPECT_TRUE(Anim(0).IsTriggerSet("out"));
    EXPECT_EQ(FaceOf(0), Face("happy"));
    const glm::vec3 start = desk.Object().Position();
    // Ten frames at kStep are 0.2 along each axis, to lower x and higher z. The rejected visitor
    // further down leaves to higher x instead.
    Steps(scene, 10);
    const glm::vec3 moved = desk.Object().Position() - start;
    EXPECT_NEAR(moved.x, -10 * kStep, 1e-4f);  // towards the gate
    EXPECT_NEAR(moved.z, 10 * kStep, 1e-4f);

    Swipe(-0.0f);  // nothing
    // The next visitor has to reach the desk and stop walking before it can be judged, which takes
    // about 2.5 s from the verdict.
    Seconds(scene, 2.5);
    Swipe(-300.0f);
    EXPECT_EQ(LogCount("step: reject________"), 1);
    EXPECT_TRUE(visitors[1]->reject);
    EXPECT_EQ(FaceOf(1), Face("sad"));
    EXPECT_TRUE(Anim(1).IsTriggerSet("reject"));
    const glm::vec3 at = visitors[1]->Object().Position();
    Steps(scene, 10);
    EXPECT_GT(visitors[1]->Object().Position().x, at.x);  // the way back
}

TEST_F(Queue, TheTimelineOfOneVerdict) {
    Swipe(100.0f);  // the verdict falls in the second of these three frames
    const int afterSwipe = 1;
    // Counts from the verdict: 2.35 s is 141 frames, less the one that Swipe ran after it, so 140
    // are stepped. It knows nothing of frames stepped since, so it fits just the first wait, and
    // the later waits are relative.
    auto at = [&](double seconds) { Steps(scene, static_cast<int>(seconds * 60) - afterSwipe); };
    at(2.35);
    EXPECT_EQ(PlayerController::index, 0);
    Steps(scene, 6);  // 2.45 s
    EXPECT_EQ(PlayerController::index, 1);
    EXPECT_FALSE(visitors[0]->waitting);
    EXPECT_TRUE(visitors[1]->walk && visitors[2]->walk);
    // The index moves on between 2.35 and 2.45 s, the walk ends between 2.45 and 2.55 s. For a
    // moment the visitor at the desk is therefore still walking.
    Steps(scene, 6);  // 2.55 s
    EXPECT_FALSE(visitors[1]->walk || visitors[2]->walk);
    EXPECT_FALSE(Anim(1).GetBool("walk"));
    // The judged visitor is hidden between 4.85 and 5.05 s after its verdict, well after the queue
    // has moved on.
    Seconds(scene, 2.3);  // 4.85 s
    EXPECT_TRUE(visitors[0]->Object().ActiveSelf());
    Seconds(scene, 0.2);  // 5.05 s
    EXPECT_FALSE(visitors[0]->Object().ActiveSelf());
}

TEST_F(Queue, StepsForwardCarryTheNextVisitorBySpacingOverStep) {
    const glm::vec3 start = visitors[1]->Object().Position();
    Swipe(100.0f);
    Seconds(scene, 3.0);
    const float carried = visitors[1]->Object().Position().z - start.z;
    // The walk lasts about 2.5 s, or 150 frames, at 0.3 of the step: 150 x 0.3 x 0.02 = 0.9, a
    // little less than the one unit between visitors. The slack of 0.02 covers about three frames
    // of walking.
    EXPECT_NEAR(carried, 150 * 0.3f * kStep, kStep);
}

TEST_F(Queue, LiftingTheFingerGivesOneVerdictPerTouch) {
    Down(center);
    MoveTo(center + glm::vec2(100, 0));
    // The press is held past its verdict but let go before visitor 1 stops walking, so no swipe is
    // waiting for it at the desk.
    Seconds(scene, 1.0);
    Up();
    Seconds(scene, 3.0);
    EXPECT_EQ(judge->verdicts.size(), 1u);
}

TEST_F(Queue, HoldingTheSwipeLetsTheNextVisitorInWhenItStopsWalking) {
    Down(center);
    MoveTo(center + glm::vec2(100, 0));
    ASSERT_EQ(judge->verdicts.size(), 1u);
    // 147 frames after the verdict visitor 1 is still walking, and six more see it stop. The held
    // pointer is still 100 to the right, so the visitor is accepted without a new move.
    Seconds(scene, 2.45);
    EXPECT_EQ(judge->verdicts.size(), 1u);
    Seconds(scene, 0.1);
    ASSERT_EQ(judge->verdicts.size(), 2u);
    EXPECT_EQ(judge->verdicts[1], (Judge::Verdict{true, false}));
    Up();
}

TEST_F(Queue, ASwipeWhileTheNewVisitorStillWalksWaitsForItToStop) {
    Swipe(100.0f);
    // Swipe has run one frame since the verdict, so a sixtieth is taken off to arrive at 2.45 s.
    // The press and the move take two more frames, which still end before the walk does.
    Seconds(scene, 2.45 - 1.0 / 60);
    Down(center);
    MoveTo(center - glm::vec2(100, 0));
    EXPECT_EQ(judge->verdicts.size(), 1u);  // visitor 1 is at the desk but still walking
    // The pointer stays down and does not move, so the second verdict comes from the distance it
    // already holds.
    Seconds(scene, 0.1);
    ASSERT_EQ(judge->verdicts.size(), 2u);
    EXPECT_FALSE(judge->verdicts[1].accept);
    Up();
}

TEST_F(Queue, OutsideOfPlayNothingMovesAndSwipesAreIgnored) {
    Swipe(100.0f);
    Steps(scene, 5);
    // Play stops while visitor 0 is leaving and visitor 1 is walking up, so both have a motion to
    // freeze.
    GameManager::gameState = GameState::Pass;
    const glm::vec3 judged = visitors[0]->Object().Position();
    const glm::vec3 walker = visitors[1]->Object().Position();
    Seconds(scene, 1.0);
    EXPECT_EQ(visitors[0]->Object().Position(), judged);
    EXPECT_EQ(visitors[1]->Object().Position(), walker);
    Seconds(scene, 3.0);
    GameManager::gameState = GameState::Menu;
    Swipe(100.0f);
    EXPECT_EQ(judge->verdicts.size(), 1u);
}

struct BlockedCase {
    const char* name;
    glm::vec2 start;
    const char* shownPanel;  // or null
};

class BlockedTouches : public Queue, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedTouches, GiveNoVerdictAndDoNotMoveTheQueue) {
    AddUi();
    const BlockedCase c = GetParam();
    if (c.shownPanel) scene.Find("Canvas")->FindChild(c.shownPanel)->SetActive(true);
    Down(c.start);
    // 400 to the left is far over the limit and leads away from the widget pressed, so for those
    // rows it is the start of the touch that blocks it. The 3 s hold would bring out a verdict
    // that was merely late.
    MoveTo(c.start + glm::vec2(-400, 0));
    Seconds(scene, 3.0);
    Up();
    EXPECT_TRUE(judge->verdicts.empty());
    EXPECT_EQ(Walking(), 0);
    // Once the panel is gone, a touch judges again.
    if (c.shownPanel) scene.Find("Canvas")->FindChild(c.shownPanel)->SetActive(false);
    Swipe(-100.0f);
    EXPECT_EQ(judge->verdicts.size(), 1u);
}

// Rows without a panel press on a widget itself. The two offers are tried from the middle of the
// canvas, where a swipe judges in other tests, so the open offer alone makes the difference.
INSTANTIATE_TEST_SUITE_P(
    Where, BlockedTouches,
    ::testing::Values(BlockedCase{"onIdButton", {150, 1700}, nullptr},
                      BlockedCase{"onBoardButton", {930, 1700}, nullptr},
                      BlockedCase{"duringBribeOffer", {540, 900}, "bribePanel"},
                      BlockedCase{"duringDanceOffer", {540, 900}, "dancePanel"},
                      BlockedCase{"onAnyPanel", {540, 500}, nullptr},
                      BlockedCase{"onAnyButton", {540, 1300}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queue, OnlyTheVisitorAtTheDeskDances) {
    Swipe(100.0f);
    Seconds(scene, 2.6);  // visitor 1 is at the desk now
    EventCenter::Broadcast(EventCenterType::Dance);
    EXPECT_EQ(LogCount("正在跳舞==================="), 1);
    int danceMoves = 0;
    // The move may be any of the four, so the triggers are counted rather than one of them named.
    for (int r = 1; r <= 4; ++r) danceMoves += Anim(1).IsTriggerSet("dance" + std::to_string(r));
    EXPECT_EQ(danceMoves, 1);
    EXPECT_TRUE(Anim(1).IsTriggerSet("dance"));
    for (int other : {0, 2}) EXPECT_FALSE(Anim(other).IsTriggerSet("dance"));
}

TEST_F(Queue, TheDanceOrBribeLetsTheDeskVisitorInUnjudgedAndMovesEveryOtherOne) {
    visitors[2]->waitting = true;  // steps forward whatever it was doing
    // Visitor 0 is let in with uncheck set, and the others step forward at once, visitor 2 in
    // spite of the flag just given to it.
    EventCenter::Broadcast(EventCenterType::DanceBribeOver);
    ASSERT_EQ(judge->verdicts.size(), 1u);
    EXPECT_EQ(judge->verdicts[0], (Judge::Verdict{true, true}));
    EXPECT_TRUE(visitors[0]->accept);
    EXPECT_TRUE(visitors[0]->waitting);
    EXPECT_TRUE(visitors[1]->walk);
    EXPECT_TRUE(visitors[2]->walk);
    Seconds(scene, 2.6);
    EXPECT_EQ(PlayerController::index, 1);
    EXPECT_EQ(Walking(), 0);
}

TEST_F(Queue, FacesAreDrawnFromAllButTheLastAndBlinkOnTheirOwnRhythm) {
    for (int i = 0; i < 3; ++i) {
        // Three faces are loaded and the draw leaves out the last, so face2 must not turn up.
        const gw::Material& face = FaceOf(i);
        EXPECT_TRUE(face == Face("face0") || face == Face("face1")) << "visitor " << i;
    }
    // Within 6 s every visitor has blinked for a tenth of a second.
    std::vector<bool> blinked(3, false);
    // The face is looked at after each frame, because a blink lasts about six frames and a coarser
    // check could miss it. Either blink material counts, whichever face the visitor wears.
    for (int frame = 0; frame < 6 * 60 + 2; ++frame) {
        scene.Step();
        for (int i = 0; i < 3; ++i)
            blinked[static_cast<size_t>(i)] = blinked[static_cast<size_t>(i)] ||
                                              FaceOf(i) == Face("blink0") ||
                                              FaceOf(i) == Face("blink1");
    }
    EXPECT_EQ(blinked, std::vector<bool>(3, true));
}

// With a single material, leaving out the last would leave nothing to draw from, so this is the
// edge case of the draw.
struct OneFaceQueue : Queue {
    OneFaceQueue() : Queue(4, 1) {}
};

TEST_F(OneFaceQueue, EveryVisitorWearsTheOnlyFace) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FaceOf(i), Face("face0"));
}

TEST_F(Queue, ANewLevelRestartsTheQueueAndAGoneLevelHearsNothing) {
    Swipe(100.0f);
    Seconds(scene, 2.6);
    ASSERT_EQ(PlayerController::index, 1);
    AddUi();
    // Gives the button a handler that the rebuilt level has to remove.
    ui->respiratorBtn->AddListener([] {});
    gw::SceneObject* old = level;
    old->Destroy();
    BuildLevel(3);  // in the same frame as the destruction, as a restart does
    // The index is static and outlives a level, so the new visitors must bring it back from 1.
    EXPECT_EQ(PlayerController::index, 0);
    // Three and not six: the old visitors have given up their subscriptions by the time the new
    // ones are in.
    EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Dance), 3u);
    EXPECT_EQ(ui->respiratorBtn->ListenerCount(), 0u);  // the visitors take the mask's handlers
    EventCenter::Broadcast(EventCenterType::DanceBribeOver);
    // judge now points to the new level's listener, whose list began empty, so one broadcast shows
    // as one verdict.
    EXPECT_EQ(judge->verdicts.size(), 1u);
    Seconds(scene, 6.0);  // the old visitors' timers are gone with them
    EXPECT_EQ(PlayerController::index, 1);
}

TEST_F(Queue, ADeactivatedVisitorStaysSubscribedButCannotDance) {
    Swipe(100.0f);
    // By 5.1 s visitor 0 is hidden, but hiding is not destroying, and all three subscriptions
    // remain.
    Seconds(scene, 5.1);
    ASSERT_FALSE(visitors[0]->Object().ActiveSelf());
    EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::Dance), 3u);
    // The broadcast reaches the hidden visitor too and sets its flag, while the verdict, the
    // second after the swipe's, is for visitor 1.
    EventCenter::Broadcast(EventCenterType::DanceBribeOver);
    EXPECT_EQ(judge->verdicts.size(), 2u);  // visitor 1, at the desk
    EXPECT_TRUE(visitors[0]->walk);         // set, but it runs no frames to move
}

struct NameCase {
    const char* name;
    int position;
};

// No scene or level is needed, as the name is parsed by a static method.
class QueueNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(QueueNames, ThePositionIsTheNumberBetweenTheParentheses) {
    EXPECT_EQ(PlayerController::QueuePositionFromName(GetParam().name), GetParam().position);
}

// Spaces inside the parentheses and a missing one before them are accepted, so ( 7 ) gives 7 and
// Man(12) gives 12. No parentheses, empty ones or a letter give -1, which is no place in the
// queue.
INSTANTIATE_TEST_SUITE_P(Names, QueueNames,
                         ::testing::Values(NameCase{"Visitor (0)", 0}, NameCase{"Visitor (3)", 3},
                                           NameCase{"Man(12)", 12}, NameCase{"Visitor ( 7 )", 7},
                                           NameCase{"Visitor", -1}, NameCase{"Visitor ()", -1},
                                           NameCase{"Visitor (x)", -1}));

}  // namespace
}  // namespace pieces

namespace pieces {
namespace {

// An ad that covers the game for as long as the test says.
class CoveringAds : public gw::AdsBridge {
public:
    // IsShowing answers from this at each call, so a test can end the ad halfway through.
    bool showing = true;
    void StartServices() override {}
    void ShowBanner() override {}
    bool ShowInterstitial() override { return false; }
    void ShowRewardedVideo(Completion) override {}
    bool IsShowing() const override { return showing; }
};

TEST_F(Queue, ATouchWhileAnAdCoversTheGameGivesNoVerdict) {
    CoveringAds ads;
    // The bridge is a local of the test while the fixture's scene outlasts it, so the global
    // pointer is unset before the end. The checks in between are EXPECTs, because an ASSERT could
    // return early and leave the pointer dangling.
    gw::SetAds(&ads);
    Swipe(120.0f);
    EXPECT_TRUE(judge->verdicts.empty());
    ads.showing = false;
    Swipe(120.0f);
    gw::SetAds(nullptr);
    EXPECT_EQ(judge->verdicts.size(), 1u);
}

}  // namespace
}  // namespace pieces
