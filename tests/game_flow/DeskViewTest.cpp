// What the guard sees at the desk, on a phone's 9:16 screen: for every inspection level, the
// rule board's sentence and sign, the ID card with its small photo and the visitor from head
// to waist are on screen and clear of the play screen's buttons and labels, and the visitor
// at the desk stands clear of the one behind. Everything is projected through the main
// camera as it rests at the desk, headless.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <glm/glm.hpp>

#include "engine/platform/Clipboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/content/Booth.h"
#include "game/core/LevelTable.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

// A rectangle on the reference canvas, in pixels, origin bottom left.
struct Box {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Inside(const Box& o) const {
        return min.x >= o.min.x && min.y >= o.min.y && max.x <= o.max.x && max.y <= o.max.y;
    }
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.min.x << ", " << b.min.y << " .. " << b.max.x << ", " << b.max.y << "]";
}

const Box kScreen{{0.0f, 0.0f}, {1080.0f, 1920.0f}};

// The windows the game is looked at in: two phones and a desktop monitor.
struct WindowShape {
    const char* name;
    int width, height;
};
const WindowShape kPhone{"1080x1920", 1080, 1920};
const WindowShape kWindowShapes[] = {kPhone, {"720x1280", 720, 1280}, {"1920x1080", 1920, 1080}};

class DeskViewTest : public GameTest {
protected:
    // Plays the level at this number up to the desk and lets the camera settle there.
    void AtTheDesk(int levelNumber, bool firstPlay = false, WindowShape window = kPhone) {
        prefs.SetInt("savedLevelNum", levelNumber);
        prefs.SetInt("isFirst", firstPlay ? 1 : 0);
        Start();
        InWindow(window);
        StartLevel();
        Seconds(1.0);
        ASSERT_NE(VisitorAtDesk(), nullptr);
        gw::Camera* camera = gw::FindMainCamera(S());
        ASSERT_NE(camera, nullptr);
        const float aspect = static_cast<float>(window.width) / static_cast<float>(window.height);
        view_ =
            gw::MakeCameraView(*camera, aspect, gw::SceneFieldOfView(camera->fieldOfView, aspect));
    }

    // The canvases laid out for a window of this shape, as a window's renderer lays them out.
    void InWindow(WindowShape window) {
        window_ = gw::DrawableInCanvas(window.width, window.height);
        gw::UiOf(S()).SetScreenArea(S(), window_);
    }

    glm::vec2 OnScreen(glm::vec3 world) const {
        const glm::vec4 clip = view_.ViewProjection() * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / std::max(clip.w, 1e-4f);
        return window_.min + (ndc * 0.5f + 0.5f) * window_.Size();
    }

    // A widget of a world canvas, by name.
    Box Widget(const std::string& name) {
        gw::SceneObject* o = Find(name);
        Box box;
        if (!o || !o->ActiveInHierarchy()) return box;
        const gw::Rect r = o->Get<gw::RectTransform>()->LocalRect();
        for (glm::vec2 corner :
             {r.min, r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)})
            box.Add(OnScreen(glm::vec3(o->WorldMatrix() * glm::vec4(corner, 0.0f, 1.0f))));
        return box;
    }

    // What a visitor's body covers on screen above this height over its feet (in metres of a
    // visitor of height 1): every vertex of its parts, as they stand.
    Box Body(PlayerController& visitor, float above = 0.0f) {
        Box box;
        ForEachPoint(visitor, above, [&box](glm::vec2 p) { box.Add(p); });
        return box;
    }
    // The rule board's wooden face, frame and all, on screen.
    Box RuleBoard() {
        Box box;
        gw::SceneObject* board = Find("kanban")->FindChild("Board");
        const glm::mat4& world = board->WorldMatrix();
        for (const gw::Vertex& v : board->Get<gw::MeshRenderer>()->mesh->vertices)
            box.Add(OnScreen(glm::vec3(world * glm::vec4(v.position, 1.0f))));
        return box;
    }
    // Whether any point of the visitor's body above this height falls in the box.
    bool Reaches(PlayerController& visitor, float above, const Box& box) {
        bool in = false;
        ForEachPoint(visitor, above, [&](glm::vec2 p) { in = in || Box{p, p}.Inside(box); });
        return in;
    }
    template <class Visit>
    void ForEachPoint(PlayerController& visitor, float above, const Visit& visit) {
        std::vector<gw::MeshRenderer*> parts;
        visitor.Object().GetAllInChildren(parts);
        const float cut = visitor.Object().Position().y + above * visitor.Object().LocalScale().y;
        for (gw::MeshRenderer* part : parts) {
            if (!part->mesh) continue;
            const glm::mat4& world = part->Object().WorldMatrix();
            for (const gw::Vertex& v : part->mesh->vertices) {
                const glm::vec3 w(world * glm::vec4(v.position, 1.0f));
                if (w.y >= cut) visit(OnScreen(w));
            }
        }
    }

    // What the play screen draws over the scene: every shown picture and label.
    std::vector<std::pair<std::string, Box>> Hud() {
        std::vector<std::pair<std::string, Box>> hud;
        gw::UiOf(S()).ForEachWidget(
            S(), [&](gw::SceneObject& o, gw::RectTransform& rect, const gw::WidgetPass& pass) {
                if (pass.lingering || pass.alpha <= 0.0f) return;
                const auto* image = o.Get<gw::Image>();
                const auto* text = o.Get<gw::Text>();
                const bool draws = (image && image->Enabled() && image->color.a > 0.0f) ||
                                   (text && text->Enabled() && !text->text.empty());
                const gw::Rect r = rect.ScreenRect();
                const bool fill = r.Size().x >= 1080.0f && r.Size().y >= 1920.0f;  // veils
                const bool nothing = r.Size().x <= 0.0f || r.Size().y <= 0.0f;  // scaled to nothing
                if (draws && !fill && !nothing) hud.push_back({o.Name(), Box{r.min, r.max}});
            });
        return hud;
    }

    // The first HUD element over the box, or "".
    std::string Covering(const Box& box) {
        for (const auto& [name, b] : Hud())
            if (b.Overlaps(box)) return name;
        return "";
    }

    // The ID card on screen once the camera has come close to it.
    Box CardInItsCloseLook(int level, WindowShape window) {
        AtTheDesk(level, false, window);
        EXPECT_TRUE(Click("idBtn"));
        Seconds(0.8);
        gw::Camera* camera = gw::FindMainCamera(S());
        const float aspect = static_cast<float>(window.width) / static_cast<float>(window.height);
        view_ =
            gw::MakeCameraView(*camera, aspect, gw::SceneFieldOfView(camera->fieldOfView, aspect));
        return Widget("IdCard");
    }
    PlayerController* Visitor(int queueIndex) {
        std::vector<PlayerController*> visitors;
        LevelScene()->GetAllInChildren(visitors);
        for (PlayerController* v : visitors)
            if (v->playerIndex == queueIndex) return v;
        return nullptr;
    }

    gw::CameraView view_;
    gw::Rect window_{glm::vec2(0.0f), gw::kReferenceCanvas};
};

// In sight: on the screen and clear of every button and label of the play screen.
#define EXPECT_IN_SIGHT(box, what)                                                 \
    do {                                                                           \
        const Box b_ = (box);                                                      \
        EXPECT_TRUE(b_.Inside(kScreen)) << what << " runs off the screen: " << b_; \
        const std::string over_ = Covering(b_);                                    \
        EXPECT_EQ(over_, "") << what << " " << b_ << " is under " << over_;        \
    } while (0)

class EveryInspectionLevel : public DeskViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryInspectionLevel, TheRuleTheCardAndTheVisitorAreInSightAtTheDesk) {
    AtTheDesk(GetParam());
    const bool allowed = Shown("checkImgOK");
    EXPECT_IN_SIGHT(Widget(allowed ? "checkImgOK" : "checkImgNo"), "the rule's sign");
    EXPECT_IN_SIGHT(Widget("conditionImg"), "the rule's icon");
    EXPECT_IN_SIGHT(Widget("levelCondiText"), "the rule sentence");
    EXPECT_IN_SIGHT(Widget("IdCard"), "the ID card");
    EXPECT_IN_SIGHT(Widget("avatar"), "the card's small photo");
    EXPECT_IN_SIGHT(Widget("photo"), "the card's photo");
    EXPECT_IN_SIGHT(Widget("name"), "the card's name");
    PlayerController* atDesk = VisitorAtDesk();
    EXPECT_IN_SIGHT(Body(*atDesk, 0.78f), "the visitor from head to waist");
}

TEST_P(EveryInspectionLevel, EachVisitorAtTheDeskStandsClearOfTheNextOneAndOfTheRule) {
    AtTheDesk(GetParam());
    // Each visitor in turn, once the queue has stepped up.
    for (int turn = 0; turn < 7; ++turn) {
        SCOPED_TRACE("visitor " + std::to_string(turn));
        ASSERT_TRUE(WaitForDesk());
        PlayerController* atDesk = VisitorAtDesk();
        PlayerController* next = Visitor(turn + 1);
        ASSERT_NE(atDesk, nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(atDesk->playerIndex, turn);
        const Box desk = Body(*atDesk), behind = Body(*next);
        EXPECT_FALSE(desk.Overlaps(behind)) << desk << " and the next one " << behind;
        // Nor does a tall hat or a pair of ears come up in front of the rule board.
        for (const char* rule : {"levelCondiText", "conditionImg", "checkImgOK", "checkImgNo"})
            EXPECT_FALSE(Reaches(*atDesk, 1.4f, Widget(rule))) << "the head before " << rule;
        EXPECT_FALSE(Reaches(*atDesk, 1.4f, RuleBoard())) << "the head before the board's frame";
        Verdict(true);
    }
}

// The convex outline of the points, counter-clockwise (the monotone chain).
std::vector<glm::vec2> Outline(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    const auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// The ground each visitor stands on: the outline, seen from above (x, z), of the points of
// its parts. Two such outlines are apart when some side of either one has the other wholly
// beyond it.
std::vector<glm::vec2> Footprint(PlayerController& visitor) {
    std::vector<glm::vec2> points;
    std::vector<gw::MeshRenderer*> parts;
    visitor.Object().GetAllInChildren(parts);
    for (gw::MeshRenderer* part : parts) {
        if (!part->mesh) continue;
        const glm::mat4& world = part->Object().WorldMatrix();
        for (const gw::Vertex& v : part->mesh->vertices) {
            const glm::vec3 w(world * glm::vec4(v.position, 1.0f));
            points.push_back({w.x, w.z});
        }
    }
    return Outline(std::move(points));
}

bool Apart(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    for (const auto* outline : {&a, &b})
        for (size_t i = 0; i < outline->size(); ++i) {
            const glm::vec2 side = (*outline)[(i + 1) % outline->size()] - (*outline)[i];
            const glm::vec2 axis{-side.y, side.x};
            float aMin = 1e30f, aMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
            for (glm::vec2 p : a)
                aMin = std::min(aMin, glm::dot(p, axis)), aMax = std::max(aMax, glm::dot(p, axis));
            for (glm::vec2 p : b)
                bMin = std::min(bMin, glm::dot(p, axis)), bMax = std::max(bMax, glm::dot(p, axis));
            if (aMax < bMin || bMax < aMin) return true;
        }
    return false;
}

// The queue as it waits, as it steps up and while the judged visitor walks off through the
// gate or back the way it came: no visitor passes through another.
TEST_P(EveryInspectionLevel, NoTwoVisitorsOfTheQueueStandInsideEachOther) {
    AtTheDesk(GetParam());
    const auto expectApart = [&](const std::string& when) {
        std::vector<PlayerController*> shown;
        LevelScene()->GetAllInChildren(shown);
        std::vector<std::vector<glm::vec2>> footprints;
        for (PlayerController* visitor : shown) footprints.push_back(Footprint(*visitor));
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t k = i + 1; k < shown.size(); ++k) {
                EXPECT_TRUE(Apart(footprints[i], footprints[k]))
                    << when << ": visitors " << shown[i]->playerIndex << " and "
                    << shown[k]->playerIndex << " stand inside each other";
            }
    };
    for (int turn = 0; turn < 7; ++turn) {
        ASSERT_TRUE(WaitForDesk());
        expectApart("waiting before verdict " + std::to_string(turn));
        Swipe(turn % 2 == 0);  // let in and turned away in turn
        for (int frame = 0; frame < 150; frame += 10) {
            Frames(10);
            expectApart("after verdict " + std::to_string(turn) + ", frame " +
                        std::to_string(frame));
        }
    }
}

// The visitor stepping up to the desk turns to the guard as it walks: over the half of the
// way that the guard sees it faces the desk within 30 degrees, it arrives facing the desk,
// and it does not turn on the spot once there. Its way stays the straight line it was.
TEST_F(DeskViewTest, TheNextVisitorComesUpFacingTheDesk) {
    AtTheDesk(1);
    for (bool letIn : {true, false}) {
        ASSERT_TRUE(WaitForDesk());
        PlayerController* next = Visitor(VisitorAtDesk()->playerIndex + 1);
        ASSERT_NE(next, nullptr);
        gw::SceneObject& body = next->Object();
        const glm::vec3 from = body.Position(), to = VisitorAtDesk()->Object().Position();
        const auto offDesk = [&body] {
            const glm::vec3 toGuard = booth::kDeskEye - body.Position();
            const glm::vec3 f = body.Forward();
            const float turn = std::atan2(f.x, f.z) - std::atan2(toGuard.x, toGuard.z);
            return std::abs(glm::degrees(std::remainder(turn, 2.0f * glm::pi<float>())));
        };
        Swipe(letIn);
        float lastYaw = 0.0f;
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1);
            const glm::vec3 at = body.Position();
            const float along = glm::dot(at - from, to - from) / glm::dot(to - from, to - from);
            const glm::vec3 onLine = from + (to - from) * along;
            EXPECT_LT(glm::distance(at, onLine), 0.01f) << "off the way at frame " << frame;
            if (along > 0.5f && next->walk) {
                EXPECT_LT(offDesk(), 30.0f) << "frame " << frame;
            }
            if (!next->walk && frame > 10) {
                EXPECT_LT(offDesk(), 1.0f) << "arrived turned away, frame " << frame;
                EXPECT_NEAR(body.LocalEuler().y, lastYaw, 0.01f) << "turns on the spot";
            }
            lastYaw = body.LocalEuler().y;
        }
    }
}

// The first play's hint: its sentence, IN and OUT stay clear of the card, the rule board
// and the lamps, the swiping hand never passes over the sentence, and the hint stands
// aside while the camera looks closely at the card or the board.
TEST_F(DeskViewTest, TheFirstPlaysHintLeavesTheDeskInSight) {
    AtTheDesk(1, true);
    ASSERT_TRUE(Shown("tips"));
    const Box board = Widget("levelCondiText"), card = Widget("IdCard");
    std::vector<Box> lamps;
    for (const char* lamp : {"GreenLight", "RedLight"}) {
        gw::SceneObject* o = Find(lamp);
        ASSERT_NE(o, nullptr);
        Box b;
        for (float dx : {-0.09f, 0.09f})
            for (float dy : {-0.09f, 0.09f})
                b.Add(OnScreen(o->Position() + glm::vec3(dx, dy, 0.0f)));
        EXPECT_TRUE(b.Inside(kScreen)) << lamp << " " << b;
        lamps.push_back(b);
    }
    const auto onCanvas = [&](const std::string& name) {
        const gw::Rect r = Find(name)->Get<gw::RectTransform>()->ScreenRect();
        return Box{r.min, r.max};
    };
    const Box sentence = onCanvas("Back");
    for (const char* part : {"Back", "In", "Out"}) {
        const Box b = onCanvas(part);
        EXPECT_TRUE(b.Inside(kScreen)) << part << " " << b;
        EXPECT_FALSE(b.Overlaps(board)) << part << " over the rule board";
        EXPECT_FALSE(b.Overlaps(card)) << part << " over the ID card";
        for (const Box& lamp : lamps) EXPECT_FALSE(b.Overlaps(lamp)) << part << " over a lamp";
    }
    for (int frame = 0; frame < 150; frame += 10) {
        EXPECT_FALSE(onCanvas("Hand").Overlaps(sentence)) << "the hand over the sentence";
        Frames(10);
    }
    // The close looks at the card and at the board are the card's and the board's alone.
    for (const char* look : {"idBtn", "boardBtn"}) {
        SCOPED_TRACE(look);
        ASSERT_TRUE(Click(look));
        Seconds(0.5);
        for (const char* part : {"Back", "In", "Out", "Hand"}) EXPECT_FALSE(Shown(part)) << part;
        Seconds(2.2);
        for (const char* part : {"Back", "In", "Out", "Hand"}) EXPECT_TRUE(Shown(part)) << part;
    }
}

// What the player must read to decide: the rule board, the ID card and the visitor at the
// desk from head to waist.
struct MustRead {
    const char* what;
    Box box;
};

class PanelsOverTheDesk : public DeskViewTest, public ::testing::WithParamInterface<WindowShape> {
protected:
    std::vector<MustRead> WhatMustBeRead() {
        std::vector<MustRead> read;
        for (const char* part :
             {"levelCondiText", "conditionImg", "checkImgOK", "checkImgNo", "IdCard"})
            if (Shown(part)) read.push_back({part, Widget(part)});
        read.push_back({"the visitor at the desk", Body(*VisitorAtDesk(), 0.78f)});
        if (Shown("ruleAside"))
            read.push_back({"the rule's card beside the booth", OnCanvas("ruleAside")});
        return read;
    }
    Box OnCanvas(const std::string& name) {
        const gw::Rect r = Find(name)->Get<gw::RectTransform>()->ScreenRect();
        return Box{r.min, r.max};
    }
    void ExpectLeavesInSight(const std::string& panel) {
        const Box over = OnCanvas(panel);
        EXPECT_TRUE(over.Inside(Box{window_.min, window_.max})) << panel << " " << over;
        for (const MustRead& read : WhatMustBeRead())
            EXPECT_FALSE(over.Overlaps(read.box))
                << panel << " " << over << " covers " << read.what << " " << read.box;
    }
};

// The offers come while the player decides about the visitor at the desk: they sit beside
// what the decision needs.
TEST_P(PanelsOverTheDesk, TheOffersLeaveTheRuleTheCardAndTheVisitorInSight) {
    const struct {
        int level;
        const char* panel;
    } offers[] = {{2, "dancePanel"}, {3, "bribePanel"}};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.panel);
        AtTheDesk(offer.level, false, GetParam());
        for (int turn = 0; turn < 3; ++turn) Verdict(true);
        for (int frame = 0; frame < 180 && !Shown(offer.panel); ++frame) Frames(1);
        ASSERT_TRUE(Shown(offer.panel));
        Seconds(0.5);  // popped in
        ExpectLeavesInSight(offer.panel);
    }
}

// In a window with room beside the booth the rule also stands on a card there, whole and
// clear of the phone's column; a phone keeps only the board.
TEST_P(PanelsOverTheDesk, AWideWindowShowsTheRuleBesideTheBooth) {
    AtTheDesk(2, false, GetParam());
    const bool room = window_.Size().x >= 1.5f * window_.Size().y;
    ASSERT_EQ(Shown("ruleAside"), room);
    if (!room) return;
    EXPECT_EQ(Find("ruleAsideText")->Get<gw::Text>()->text,
              Find("levelCondiText")->Get<gw::Text>()->text);
    EXPECT_EQ(Find("ruleAsideSign")->Get<gw::Image>()->sprite,
              Find("checkImgNo")->Get<gw::Image>()->sprite);
    const Box card = OnCanvas("ruleAside");
    EXPECT_TRUE(card.Inside(Box{window_.min, window_.max})) << card;
    EXPECT_FALSE(card.Overlaps(kScreen)) << "the card reaches into the phone's column";
    for (const auto& [name, box] : Hud()) {
        if (name.starts_with("ruleAside")) continue;
        EXPECT_FALSE(box.Overlaps(card)) << name << " covers it";
    }
}

// The save notice stays up for as long as saving fails: it covers nothing the player must
// read, at the desk nor on the day's sign-in.
TEST_P(PanelsOverTheDesk, TheSaveNoticeCoversNeitherTheDeskNorTheSignIn) {
    AtTheDesk(1, false, GetParam());
    Find("saveNotice")->SetActive(true);
    Seconds(0.5);
    ExpectLeavesInSight("saveNotice");

    gw::SceneObject* signIn = Find("dailyPanel");
    ASSERT_NE(signIn, nullptr);
    signIn->SetActive(true);
    Seconds(0.5);
    const Box notice = OnCanvas("saveNotice");
    for (const char* part : {"Panel/Ribbon", "Panel/signInBtn", "Panel/day0", "Panel/day6"}) {
        gw::SceneObject* o = signIn->FindChild(part);
        ASSERT_NE(o, nullptr) << part;
        const gw::Rect r = o->Get<gw::RectTransform>()->ScreenRect();
        EXPECT_FALSE(notice.Overlaps(Box{r.min, r.max}))
            << "the notice covers the sign-in's " << part;
    }
}

// The HUD keeps to the window's corners and edges, whatever its shape: each button lies
// inside the window, near the corner or edge it belongs to.
TEST_P(PanelsOverTheDesk, TheHudLiesWithinItsCorners) {
    AtTheDesk(3, false, GetParam());  // a tool day: the tool's button at the foot too
    const glm::vec2 top{0.0f, 1.0f}, bottom{0.0f, -1.0f}, left{-1.0f, 0.0f}, right{1.0f, 0.0f};
    const struct {
        const char* name;
        glm::vec2 side;  // the edges it keeps to: {-1 left, 1 right, 0 neither} x {the same}
    } hud[] = {{"restartBtn", top + left}, {"playHomeBtn", top + left},  {"CoinBar", top + right},
               {"idBtn", bottom + left},   {"boardBtn", bottom + right}, {"levelText", top},
               {"ProgressBar", top},       {"respiratorBtn", bottom}};
    const float near = 420.0f;  // how far from its edges a corner's widget may reach
    for (const auto& widget : hud) {
        SCOPED_TRACE(widget.name);
        ASSERT_TRUE(Shown(widget.name));
        const Box b = OnCanvas(widget.name);
        EXPECT_TRUE(b.Inside(Box{window_.min, window_.max})) << b;
        // How far it reaches from each edge it keeps to (0 for an edge it does not).
        const float across = widget.side.x < 0   ? b.max.x - window_.min.x
                             : widget.side.x > 0 ? window_.max.x - b.min.x
                                                 : 0.0f;
        const float up = widget.side.y < 0   ? b.max.y - window_.min.y
                         : widget.side.y > 0 ? window_.max.y - b.min.y
                                             : 0.0f;
        EXPECT_LT(across, near) << b;
        EXPECT_LT(up, near) << b;
    }
}

// The menu's panels own their area: none cuts through the menu's top corners.
TEST_P(PanelsOverTheDesk, TheMenusPanelsLeaveItsCornersWhole) {
    Start();
    InWindow(GetParam());
    Frames(1);
    for (const char* name : {"levelPanel", "dailyPanel"}) {
        SCOPED_TRACE(name);
        gw::SceneObject* screen = Find(name);
        if (!screen) screen = S().FindAny(name);
        ASSERT_NE(screen, nullptr);
        screen->SetActive(true);
        Seconds(0.5);
        const gw::Rect r = screen->FindChild("Panel")->Get<gw::RectTransform>()->ScreenRect();
        const Box panel{r.min, r.max};
        for (const char* corner : {"settingBtn", "rateBtn", "PlayerLevel"}) {
            ASSERT_TRUE(Shown(corner)) << corner;
            EXPECT_FALSE(panel.Overlaps(OnCanvas(corner))) << "the panel cuts through " << corner;
        }
        screen->SetActive(false);
    }
}

// A panel fits the window it shows in; in a window wider than the phone's column it grows
// to read well there instead of standing phone-sized in the middle.
TEST_P(PanelsOverTheDesk, PanelsFitTheWindowAndGrowInAWideOne) {
    Start();
    InWindow(GetParam());
    Frames(1);
    const bool wide = window_.Size().x > gw::kReferenceCanvas.x;
    for (const char* name : {"gamePassPanel", "gameFailPanel", "levelPanel", "dailyPanel",
                             "offlinePanel", "levelUpRewardPanel", "pausePanel"}) {
        SCOPED_TRACE(name);
        gw::SceneObject* screen = S().FindAny(name);
        ASSERT_NE(screen, nullptr);
        screen->SetActive(true);
        Seconds(0.5);
        gw::SceneObject* panel = screen->FindChild("Panel");
        ASSERT_NE(panel, nullptr);
        const gw::Rect r = panel->Get<gw::RectTransform>()->ScreenRect();
        const Box onScreen{r.min, r.max};
        EXPECT_TRUE(onScreen.Inside(Box{window_.min, window_.max})) << onScreen;
        const float phoneHeight = panel->Get<gw::RectTransform>()->sizeDelta.y;
        if (wide)
            EXPECT_GE(r.Size().y, 1.15f * phoneHeight) << "phone-sized in a wide window";
        else
            EXPECT_FLOAT_EQ(r.Size().y, phoneHeight) << "a phone's panel changed its size";
        screen->SetActive(false);
    }
}

// The level grid's foot: Back, "Play a code" and the sentence a code gives stand apart,
// inside the card and below the cells.
TEST_P(PanelsOverTheDesk, TheGridsFootStandsApart) {
    Start();
    InWindow(GetParam());
    Frames(1);
    ASSERT_TRUE(Click("levelBtn"));
    Seconds(0.6);
    gw::TheClipboard().SetText("");  // the stand-in clipboard keeps what earlier tests copied
    ASSERT_TRUE(Click("playCodeBtn"));  // with nothing on the clipboard: its sentence
    ASSERT_NE(Find("playCodeText")->Get<gw::Text>()->text, "");
    gw::SceneObject* card = Find("levelPanel")->FindChild("Panel");
    const auto boxOf = [](gw::SceneObject& o) {
        const gw::Rect r = o.Get<gw::RectTransform>()->ScreenRect();
        return Box{r.min, r.max};
    };
    const Box cardBox = boxOf(*card);
    const Box cells = boxOf(*card->FindChild("Grid"));
    const char* foot[] = {"levelBackBtn", "playCodeBtn", "playCodeText"};
    for (const char* part : foot) {
        const Box box = OnCanvas(part);
        EXPECT_TRUE(box.Inside(cardBox)) << part << " " << box << " leaves the card " << cardBox;
        EXPECT_FALSE(box.Overlaps(cells)) << part << " " << box << " over the cells " << cells;
        for (const char* other : foot) {
            if (other == part) continue;
            EXPECT_FALSE(box.Overlaps(OnCanvas(other))) << part << " over " << other;
        }
    }
}

// The upgrade screen shows the town its rows build: in a wide window its sheet stands at
// the right, whole, leaving the middle (the town) in sight.
TEST_P(PanelsOverTheDesk, TheUpgradeSheetLeavesTheTownInSight) {
    Start();
    InWindow(GetParam());
    ASSERT_TRUE(Click("upgradeEntryBtn"));
    Seconds(0.5);
    const gw::Rect r =
        Find("upgradePanel")->FindChild("Panel")->Get<gw::RectTransform>()->ScreenRect();
    EXPECT_TRUE((Box{r.min, r.max}.Inside(Box{window_.min, window_.max})));
    if (window_.Size().x > 2.0f * gw::kReferenceCanvas.x) {
        EXPECT_GT(r.min.x, window_.Center().x) << "the sheet covers the town";
    }
}

// The menu shows the day's rule whole: the title and the line under it stay below the board.
TEST_P(PanelsOverTheDesk, TheMenusTitleLeavesTheRuleBoardWhole) {
    prefs.SetInt("savedLevelNum", 2);
    Start();
    InWindow(GetParam());
    Seconds(1.0);
    gw::Camera* camera = gw::FindMainCamera(S());
    ASSERT_NE(camera, nullptr);
    const WindowShape window = GetParam();
    const float aspect = static_cast<float>(window.width) / static_cast<float>(window.height);
    view_ = gw::MakeCameraView(*camera, aspect, gw::SceneFieldOfView(camera->fieldOfView, aspect));
    for (const char* title : {"TitleBanner", "playLevelText", "albumBtn", "settingBtn", "rateBtn"})
        for (const char* rule : {"levelCondiText", "conditionImg", "checkImgNo"})
            EXPECT_FALSE(OnCanvas(title).Overlaps(Widget(rule))) << title << " covers " << rule;
}

// The close look at the ID card frames the whole card, in the middle and large (in a wide
// window filling half its height).
TEST_P(PanelsOverTheDesk, TheCardViewFramesTheWholeCard) {
    const Box card = CardInItsCloseLook(1, GetParam());
    const Box margin{{window_.min.x + 40.0f, window_.min.y + 40.0f},
                     {window_.max.x - 40.0f, window_.max.y - 40.0f}};
    EXPECT_TRUE(card.Inside(margin)) << "the card " << card << " is cut or at the edge";
    EXPECT_GT(card.max.x - card.min.x, 0.7f * kScreen.max.x) << "the card is small: " << card;
    if (window_.Size().x > 1.25f * window_.Size().y) {
        EXPECT_GT(card.max.y - card.min.y, 0.45f * window_.Size().y) << "small: " << card;
    }
    const glm::vec2 middle = (card.min + card.max) * 0.5f;
    EXPECT_NEAR(middle.x, 540.0f, 40.0f);
    EXPECT_NEAR(middle.y, 960.0f, 250.0f);
}

// On a mask day the tool hint's line stays up during the close look: in a wide window, where
// the card comes closer, it stays off the card. (A phone's look keeps its framing.)
TEST_F(DeskViewTest, InAWideWindowTheToolHintStaysOffTheCardInItsCloseLook) {
    const Box card = CardInItsCloseLook(3, kWindowShapes[2]);
    ASSERT_TRUE(Shown("toolHint"));
    const gw::Rect r = Find("toolHint")->FindChild("Back")->Get<gw::RectTransform>()->ScreenRect();
    EXPECT_FALSE(card.Overlaps(Box{r.min, r.max})) << "the tool hint covers the card " << card;
}

INSTANTIATE_TEST_SUITE_P(DeskView, PanelsOverTheDesk, ::testing::ValuesIn(kWindowShapes),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                             std::string name = std::string("Window") + info.param.name;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

// A tool used on the visitor at the desk answers with a puff of sparkles over it, gone again
// half a second later.
TEST_F(DeskViewTest, AToolGivesAPuffOverTheVisitor) {
    AtTheDesk(3);  // a mask day: the mask is the tool
    const auto largest = [&] {
        float most = 0.0f;
        for (int i = 0; i < 8; ++i)
            most = std::max(
                most, Find("toolPuff")->FindChild("Piece " + std::to_string(i))->LocalScale().x);
        return most;
    };
    EXPECT_EQ(largest(), 0.0f);
    ASSERT_TRUE(Click("respiratorBtn"));
    Seconds(0.15);
    EXPECT_GT(largest(), 0.5f);
    Seconds(0.8);
    EXPECT_EQ(largest(), 0.0f);
}

std::vector<int> InspectionLevelNumbers() {
    std::vector<int> numbers;
    for (const LevelRecord& level : LevelTable::Game().Levels())
        if (!level.IsChoice()) numbers.push_back(level.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(DeskView, EveryInspectionLevel,
                         ::testing::ValuesIn(InspectionLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace flow
