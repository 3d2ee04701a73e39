// The monkey: random input over every screen and every level, as a tester's fingers would
// give it. Taps on the centre of every shown button (with a jitter), taps anywhere, free
// pointer paths, swipes, keys (the developer keys too in half of the runs) and waits.
// Nothing may escape a handler, the wallet never goes below zero, and one level scene is
// alive between frames. The suite runs about 20,000 events; GW_MONKEY_EVENTS sets more.
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/Constants.h"
#include "tests/reliability/Campaign.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

// Events of one run: long enough to reach the pass panel and the screens behind it.
constexpr long long kEventsPerRun = 600;

class Monkey {
public:
    Monkey(gw::Scene& scene, std::mt19937& rng) : scene_(scene), rng_(rng) {}

    // One random event and the frames it takes; how many frames that was.
    int Event() {
        const int kind = Pick(0, 99);
        if (kind < 30) return TapAButton();
        if (kind < 38) return Tap(AnyPoint());
        if (kind < 55) return Swipe();
        if (kind < 65) return Path();
        if (kind < 73) return PressKey();
        return Wait();
    }

private:
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
    float Between(float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(rng_);
    }
    glm::vec2 AnyPoint() { return {Between(0, 1080), Between(0, 1920)}; }

    int Frames(int n) {
        for (int i = 0; i < n; ++i) scene_.Step();
        return n;
    }

    // The centre of a shown, interactable button, moved by up to 40% of its size.
    int TapAButton() {
        buttons_.clear();
        gw::UiOf(scene_).ForEachWidget(
            scene_, [&](gw::SceneObject& o, gw::RectTransform& r, const gw::WidgetPass& pass) {
                auto* b = o.Get<gw::Button>();
                if (pass.lingering || !b || !b->interactable || !b->IsActiveAndEnabled()) return;
                gw::Rect rect = r.ScreenRect();
                if (pass.clip) {
                    rect.min = glm::max(rect.min, pass.clip->min);
                    rect.max = glm::min(rect.max, pass.clip->max);
                }
                if (rect.max.x > rect.min.x && rect.max.y > rect.min.y) buttons_.push_back(rect);
            });
        if (buttons_.empty()) return Tap(AnyPoint());
        const gw::Rect& r =
            buttons_[static_cast<size_t>(Pick(0, static_cast<int>(buttons_.size()) - 1))];
        const glm::vec2 jitter = r.Size() * glm::vec2(Between(-0.4f, 0.4f), Between(-0.4f, 0.4f));
        return Tap(r.Center() + jitter);
    }

    int Tap(glm::vec2 at) {
        scene_.input.PointerDown(at);
        int frames = Frames(Pick(1, 3));
        scene_.input.PointerUp(at);
        return frames + Frames(1);
    }

    int Swipe() {
        const glm::vec2 from = AnyPoint();
        const float length = Between(60, 500) * (Pick(0, 1) ? 1.0f : -1.0f);
        const int steps = Pick(1, 6);
        scene_.input.PointerDown(from);
        int frames = Frames(1);
        for (int i = 1; i <= steps; ++i) {
            scene_.input.PointerMove(from + glm::vec2(length * i / steps, Between(-30, 30)));
            frames += Frames(1);
        }
        scene_.input.PointerUp(scene_.input.PointerPosition());
        return frames + Frames(1);
    }

    // A finger that wanders, even off the canvas.
    int Path() {
        glm::vec2 at = AnyPoint();
        scene_.input.PointerDown(at);
        int frames = Frames(1);
        for (int i = Pick(2, 8); i > 0; --i) {
            at += glm::vec2(Between(-300, 300), Between(-300, 300));
            scene_.input.PointerMove(at);
            frames += Frames(1);
        }
        scene_.input.PointerUp(at);
        return frames + Frames(1);
    }

    int PressKey() {
        scene_.input.KeyPressed(static_cast<gw::Key>(
            Pick(static_cast<int>(gw::Key::A), static_cast<int>(gw::Key::Count) - 1)));
        return Frames(1);
    }

    // Mostly a moment; now and then long enough for a timer, a flight or a countdown.
    int Wait() { return Frames(Pick(0, 9) == 0 ? Pick(60, 180) : Pick(1, 20)); }

    gw::Scene& scene_;
    std::mt19937& rng_;
    std::vector<gw::Rect> buttons_;
};

class MonkeyRun : public GameTest {
protected:
    // A run starts at the given level with a best level, a balance and a day of its own.
    void Prepare(int level, std::mt19937& rng) {
        const int bests[] = {level, level + 3, 30, 99, 0, -5};
        prefs.SetInt(Constants::savedLevelNum, level);
        prefs.SetInt(Constants::bestLevelNum, bests[rng() % 6]);
        const char* balances[] = {"0", "1000", "123456789012345678901234567890"};
        prefs.SetString("coinKey", balances[rng() % 3]);
        signedInToday = rng() % 2 == 0;
        GameManager::developerKeys = rng() % 2 == 0;
    }

    void Check(const std::string& where) {
        for (const std::string& line : gw::TakeCapturedLog())
            ASSERT_EQ(line.find("exception in"), std::string::npos) << where << ": " << line;
        ASSERT_FALSE(CoinManager::coin().IsNegative()) << where;
        ASSERT_EQ(LiveLevelScenes(), 1) << where;
    }

    void NoteScreens() {
        gw::SceneObject* canvas = S().Find("Canvas");
        for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
            if (canvas->Child(i)->ActiveInHierarchy()) screens.insert(canvas->Child(i)->Name());
        levels.insert(LevelManager::curLevelNum);
    }

    std::set<std::string> screens;
    std::set<int> levels;
};

TEST_F(MonkeyRun, RandomInputOverEveryScreenAndLevelBreaksNothing) {
    const long long events = gw::test::CampaignLength("GW_MONKEY_EVENTS", 20000);
    std::mt19937 rng(static_cast<unsigned>(gw::test::CampaignLength("GW_MONKEY_SEED", 13)));
    long long done = 0, frames = 0;
    int runs = 0, levelCount = 0;
    while (done < events) {
        scene.reset();
        NewSession();
        Prepare(levelCount > 0 ? runs % levelCount + 1 : 1, rng);
        Start();
        levelCount = LevelManager::levelTotalNum;
        ASSERT_GT(levelCount, 0);
        Check("run " + std::to_string(runs) + " start");
        Monkey monkey(S(), rng);
        for (long long i = 0; i < kEventsPerRun && done < events; ++i, ++done) {
            frames += monkey.Event();
            NoteScreens();
            Check("run " + std::to_string(runs) + " event " + std::to_string(i));
            if (HasFatalFailure()) return;
        }
        ++runs;
    }
    // Every level was the start of a run, and was played from there.
    for (int level = 1; events >= kEventsPerRun * levelCount && level <= levelCount; ++level)
        EXPECT_TRUE(levels.count(level)) << "level " << level << " was never shown";
    std::string shown;
    for (const std::string& s : screens) shown += " " + s;
    std::printf("monkey: %lld events, %lld frames, %d runs, %zu levels, %zu screens:%s\n", done,
                frames, runs, levels.size(), screens.size(), shown.c_str());
}

}  // namespace
}  // namespace flow
