/*
 * Plays the built game scene from tests, mostly through simulated pointer and key input followed
 * by scene steps, so the game reacts as it would to a player. The constructor installs the
 * fixture's own store, ads, links and clock, and Start then builds the scene on top of them; the
 * helpers that step, search or click need that scene to exist. Small actions such as Click and
 * Swipe are combined into Verdict and PlayLevel, and captured log lines gather in one list for
 * counting.
 */
#include "tests/support/GameFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/DailyManager.h"
#include "game/economy/KeyPool.h"

namespace flow {

// The services are members handed over by address, so the destructor has to withdraw them before
// those members die.
GameTest::GameTest() {
    gw::SetPrefs(&prefs);
    gw::SetAds(&ads);
    gw::SetLinks(&links);
    gw::SetLocalClock(&clock);
    gw::SetLogCapture(true);
    gw::SetLogQuiet(true);
}

// The scene goes first, while the store, ads, links and clock are still installed, so anything its
// objects do on teardown still reaches them.
GameTest::~GameTest() {
    scene.reset();
    gw::SetLogCapture(false);
    gw::SetLogQuiet(false);
    gw::SetLinks(nullptr);
    gw::SetLocalClock(nullptr);
    gw::SetAds(nullptr);
    gw::SetPrefs(nullptr);
}

void GameTest::NewSession() {
    session.reset();
    session.emplace();
}

// The day comes from the fixture's clock, so a test that wants another date must set it before
// Start.
void GameTest::PrepareStore() {
    if (signedInToday) prefs.SetString(DailyManager::lastSignDayKey, clock.Now().DateString());
}

void GameTest::Start() {
    PrepareStore();
    scene = std::make_unique<gw::Scene>();
    gw::BuildGameScene(*scene);
    // Switched off before the first step, so the earners get no frame in which to act.
    if (!earnersGrow)
        if (gw::SceneObject* earners = scene->FindAny("IdleEarners")) earners->SetActive(false);
    // The first frame creates the stored level, the second starts it.
    scene->Step();
    scene->Step();
}

// Only ever lengthens: a list of 3 asked for 5 gains two copies of the template, and asked for 2
// it stays at 3. The total is set from the real size either way.
void GameTest::LengthenLevelList(int levels) {
    while (static_cast<int>(Levels().levels.size()) < levels)
        Levels().levels.push_back(Lv1Template());
    LevelManager::levelTotalNum = static_cast<int>(Levels().levels.size());
}

InspectionLevel* GameTest::Level() {
    gw::SceneObject* level = LevelScene();
    return level ? level->Get<InspectionLevel>() : nullptr;
}

// Counts children that are already being destroyed; LiveLevelScenes leaves those out.
int GameTest::LevelScenes() {
    gw::SceneObject* parent = Levels().levelParent.Get();
    return parent ? static_cast<int>(parent->ChildCount()) : 0;
}

int GameTest::LiveLevelScenes() {
    gw::SceneObject* parent = Levels().levelParent.Get();
    int live = 0;
    for (size_t i = 0; parent && i < parent->ChildCount(); ++i)
        live += parent->Child(i)->IsDestroying() ? 0 : 1;
    return live;
}

gw::SceneObject* GameTest::Find(const std::string& name) {
    return scene->FindAny(name);
}

bool GameTest::Shown(const std::string& name) {
    gw::SceneObject* o = Find(name);
    return o && o->ActiveInHierarchy();
}

void GameTest::Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step();
}

void GameTest::Seconds(double seconds) {
    // Sixty frames make a second. Adding 0.5 before the cast rounds to the nearest frame, so 0.85
    // seconds gives 51 even if the product lands just below it.
    Frames(static_cast<int>(seconds * 60.0 + 0.5));
}

bool GameTest::Click(const std::string& name) {
    gw::SceneObject* o = Find(name);
    auto* button = o ? o->Get<gw::Button>() : nullptr;
    auto* rect = o ? o->Get<gw::RectTransform>() : nullptr;
    if (!button || !rect || !o->ActiveInHierarchy()) return false;
    const glm::vec2 at = rect->ScreenRect().Center();
    // The button must be the one found at its own centre, so a button covered by another widget
    // fails the click instead of being pressed through it.
    if (gw::UiOf(*scene).ButtonAt(*scene, at) != button) return false;
    scene->input.PointerDown(at);
    scene->Step();
    scene->input.PointerUp(at);
    scene->Step();
    return true;
}

void GameTest::Swipe(bool right) {
    glm::vec2 from{540.0f, 960.0f};
    // A swipe should start on no widget, so three heights in the middle column are tried in turn;
    // if all are covered it starts at 960.
    for (float y : {960.0f, 1200.0f, 700.0f})
        if (!gw::UiOf(*scene).HitTest(*scene, {540.0f, y})) {
            from = {540.0f, y};
            break;
        }
    scene->input.PointerDown(from);
    scene->Step();
    scene->input.PointerMove(from + glm::vec2(right ? 200.0f : -200.0f, 0.0f));
    scene->Step();
    scene->input.PointerUp(scene->input.PointerPosition());
    scene->Step();
}

void GameTest::Key(gw::Key key) {
    scene->input.KeyPressed(key);
    scene->Step();
}

void GameTest::StartLevel() {
    ASSERT_TRUE(Click("playBtn"));
    Seconds(0.85);
    ASSERT_TRUE(Click("okBtn"));
}

PlayerController* GameTest::VisitorAtDesk() {
    gw::SceneObject* level = LevelScene();
    if (!level) return nullptr;
    std::vector<PlayerController*> visitors;
    level->GetAllInChildren(visitors);
    // The visitor must carry the current index and have all four flags clear, so one still walking
    // or already judged does not count.
    for (PlayerController* v : visitors)
        if (v->playerIndex == PlayerController::index && !v->walk && !v->waitting && !v->accept &&
            !v->reject)
            return v;
    return nullptr;
}

bool GameTest::WaitForDesk(double maxSeconds) {
    for (int frames = 0; frames < maxSeconds * 60; ++frames) {
        // Looked for before stepping, so a visitor already there costs no frame.
        if (VisitorAtDesk()) return true;
        scene->Step();
    }
    return false;
}

void GameTest::Verdict(bool right) {
    ASSERT_TRUE(WaitForDesk()) << "no visitor came to the desk";
    // An offer in the way is declined; the offers' own tests take them.
    for (const char* decline : {"danceNoThanksBtn", "bribeNoThanksBtn"})
        if (Shown(decline)) {
            ASSERT_TRUE(Click(decline));
        }
    InspectionLevel* level = Level();
    ASSERT_NE(level, nullptr);
    // A right swipe admits. A correct verdict on a visitor to be refused compares false with true
    // and swipes left; a wrong one compares false with false and swipes right.
    Swipe(level->Admits(level->changeIndex) == right);
}

void GameTest::PlayLevel(const std::vector<bool>& verdicts) {
    StartLevel();
    for (bool right : verdicts) Verdict(right);
    Seconds(2.6);
}

// Appends newly captured lines to those taken earlier, so counts cover the whole test however
// often they are asked for.
std::vector<std::string>& GameTest::Log() {
    for (auto& line : gw::TakeCapturedLog()) log.push_back(std::move(line));
    return log;
}

// Counts lines and not occurrences: a line holding the fragment twice adds one. LogLines wants the
// entire line to match.
int GameTest::LogCount(const std::string& fragment) {
    int count = 0;
    for (const auto& line : Log()) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

int GameTest::LogLines(const std::string& wanted) {
    int count = 0;
    for (const auto& line : Log()) count += line == wanted ? 1 : 0;
    return count;
}

int GameTest::Exceptions() {
    return LogCount("exception in");
}

}  // namespace flow
