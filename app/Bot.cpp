// The bot plays through the screen like a player: it presses the buttons it sees and
// swipes the visitor at the desk once that visitor has stopped walking. It knows the
// day's rule (it reads the level's admit rule) and is right with the given accuracy.
// With --shop it visits the upgrade screen after each pass and buys what it can afford,
// cheapest first, and then the town's decorations.
#include "app/Bot.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Touches.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/content/Album.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataBase.h"
#include "game/economy/KeyPool.h"
#include "game/economy/LockUpgradeUI.h"
#include "game/economy/TownDecorations.h"
#include "game/economy/UpgradeBtnUI.h"
#include "game/levels/ChoiceLevel.h"
#include "game/levels/InspectionLevel.h"

namespace gw {

namespace {

// A player who stands still this long has got stuck somewhere.
constexpr int kStuckFrames = 60 * 90;
// Coins take at most a second to fly into the wallet.
constexpr int kLandingFrames = 60 * 3;

bool Flying() {
    KeyPool* pool = KeyPool::Instance.Get();
    return pool && pool->Flying();
}

class Bot {
public:
    Bot(GameRun& run, const Options& options)
        : run_(run),
          scene_(run.GetScene()),
          rng_(options.seed),
          accuracy_(options.accuracy),
          shop_(options.shop) {
        // The panels of the sign-in and the offline reward open over the menu by themselves, and
        // the round-complete panel over the pass panel.
        for (const char* name : {"signInBtn", "offlineCollect3Btn", "roundCompleteBtn"})
            if (SceneObject* o = scene_.FindAny(name))
                if (auto* b = o->Get<Button>()) rewardsOfTime_.emplace_back(b);
    }

    int Run(int passesWanted) {
        Step();  // the scene starts and creates the stored level
        int idle = 0;
        while (passes_ < passesWanted || shopDue_) {
            if (Act())
                idle = 0;
            else if (++idle > kStuckFrames)
                return Stuck();
            Step();
        }
        // The last reward is still in the air: let it land in the wallet.
        for (int i = 0; i < kLandingFrames && Flying(); ++i) Step();
        SayEconomy();
        return 0;
    }

private:
    void Step() {
        run_.Step();
        ++frames_;
    }

    // Where the coins came from and went: what the rest of the balance's growth is (the
    // earners, the sign-in, the offline reward) follows from the others.
    void SayEconomy() {
        const BigInt balance = CoinManager::coin();
        const auto big = [](int64_t n) { return *BigInt::Parse(std::to_string(n)); };
        const int64_t album = Album::paidThisRun - albumAtStart_;
        const BigInt other = balance - startBalance_ - big(levelCoins_) - big(townBonusCoins_) -
                             big(album) + big(spent_);
        Log("bot: economy after " + std::to_string(passes_) + " levels in " +
            std::to_string(frames_ / 60) + " s: levels " + std::to_string(levelCoins_) +
            ", town bonus " + std::to_string(townBonusCoins_) + ", album " + std::to_string(album) +
            ", earners and the rest " + other.ToString() + ", spent " + std::to_string(spent_) +
            ", balance " + balance.ToString());
    }

    static bool Shown(const Ref<SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    static bool Usable(const Button* b) {
        return b && b->interactable && b->IsActiveAndEnabled() && b->Object().ActiveInHierarchy();
    }
    static bool Usable(const Ref<Button>& b) { return Usable(b.Get()); }

    // One decision per frame; true when the bot did something.
    bool Act() {
        UIManager* ui = UIManager::instance.Get();
        if (!ui) return false;
        for (const Ref<Button>& take : rewardsOfTime_)
            if (Usable(take)) return Click(*take);
        if (Shown(ui->gamePassPanel)) return TakeReward(*ui);
        if (shopDue_) return Shop(*ui);
        if (Shown(ui->dancePanel) || Shown(ui->bribePanel)) return DeclineOffer();
        if (GameManager::gameMode == GameMode::Special) return PlayChoice(*ui);
        if (Usable(ui->playBtn) && Shown(ui->gameMenuPanel)) {
            levelPlayed_ = LevelManager::curLevelNum;
            return Click(*ui->playBtn);
        }
        if (Usable(ui->okBtn)) return Click(*ui->okBtn);
        if (GameManager::gameState == GameState::Play && !ui->gamePass) return Judge();
        return false;
    }

    bool TakeReward(UIManager& ui) {
        if (!Usable(ui.nextBtn)) return false;
        int stars = 0;
        for (const auto& star : ui.passStars) stars += Shown(star) ? 1 : 0;
        const int coins = ui.passCoinNum;
        const int townBonus = ui.passTownBonus;
        if (!Click(*ui.nextBtn)) return false;
        levelCoins_ += coins;
        townBonusCoins_ += townBonus;
        std::printf("level %d: %d stars, +%d coins\n", levelPlayed_, stars, coins);
        std::fflush(stdout);
        ++passes_;
        shopDue_ = shop_;
        return true;
    }

    // Back on the menu once the reward has landed: the upgrade screen, the cheapest
    // upgrade the balance buys until none is left, and back.
    bool Shop(UIManager& ui) {
        if (Flying()) return false;
        if (!Shown(ui.upgradePanel)) {
            if (Shown(ui.gameMenuPanel) && Usable(ui.upgradeEntryBtn))
                return Click(*ui.upgradeEntryBtn);
            shopDue_ = false;  // no way to the upgrades from here
            return false;
        }
        Button* cheapest = nullptr;
        const DataBase* bought = nullptr;
        ForEachUpgrade(*ui.upgradePanel, [&](Button* button, const DataBase* data) {
            // A price below 1 is a doctored record's: no purchase to make.
            if (data && Usable(button) && data->NextPrice() >= 1 &&
                (!bought || data->NextPrice() < bought->NextPrice())) {
                cheapest = button;
                bought = data;
            }
        });
        if (cheapest) {
            const int price = bought->NextPrice();
            if (!Click(*cheapest)) return false;
            spent_ += price;
            Log("bot: bought " + std::string(DataTypeName(bought->type)) + " level " +
                std::to_string(bought->level + 1) + " for " + std::to_string(price) + " coins");
            return true;
        }
        // Then the town's next decoration, once nothing of the upgrades can be bought.
        if (SceneObject* o = scene_.FindAny("decorBtn"))
            if (auto* decor = o->Get<Button>(); Usable(decor)) {
                const int next = TownDecorations::Next();
                const int price = TownDecorations::NextPrice();
                if (!Click(*decor)) return false;
                spent_ += price;
                Log("bot: bought decoration " + std::to_string(next) + " (" +
                    TownDecorations::All()[static_cast<size_t>(next)].name + ") after level " +
                    std::to_string(passes_) + " for " + std::to_string(price) + " coins");
                return true;
            }
        shopDue_ = false;
        return Usable(ui.upgradeBackBtn) && Click(*ui.upgradeBackBtn);
    }

    template <class F>
    static void ForEachUpgrade(SceneObject& panel, F&& visit) {
        std::vector<UpgradeBtnUI*> rows;
        panel.GetAllInChildren(rows);
        for (UpgradeBtnUI* row : rows) visit(row->button.Get(), row->data);
        std::vector<LockUpgradeUI*> locked;
        panel.GetAllInChildren(locked);
        for (LockUpgradeUI* row : locked) visit(row->upgradeBtn.Get(), row->data);
    }

    bool DeclineOffer() {
        for (const char* name : {"danceNoThanksBtn", "bribeNoThanksBtn"})
            if (SceneObject* o = scene_.Find(name))
                if (auto* b = o->Get<Button>(); b && b->IsActiveAndEnabled()) return Click(*b);
        return false;
    }

    // A choice level: confirm, then answer; the passing answer with the bot's accuracy,
    // else a wrong one it has not tried yet (so every choice level ends passed).
    bool PlayChoice(UIManager& ui) {
        if (Usable(ui.playBtn) && Shown(ui.gameMenuPanel)) {
            if (levelPlayed_ != LevelManager::curLevelNum) wrongTried_.clear();
            levelPlayed_ = LevelManager::curLevelNum;
            return Click(*ui.playBtn);
        }
        if (Usable(ui.retryBtn)) return Click(*ui.retryBtn);
        if (Usable(ui.lvC1_OkBtn)) {
            answer_ = 0;
            return Click(*ui.lvC1_OkBtn);
        }
        ChoiceLevel* level = ChoiceLevel::Playing();
        if (!level) return false;
        if (answer_ == 0) answer_ = ChooseAnswer(*level);
        const Ref<Button>* answers[] = {&ui.levelC_Btn1, &ui.levelC_Btn2, &ui.levelC_Btn3};
        const Ref<Button>& answer = *answers[answer_ - 1];
        if (!Usable(answer) || !Click(*answer)) return false;
        if (answer_ != level->PassingAnswer()) wrongTried_.push_back(answer_);
        return true;
    }

    int ChooseAnswer(ChoiceLevel& level) {
        const int passing = level.PassingAnswer();
        std::vector<int> wrong;
        for (int a = 1; a <= 3; ++a)
            if (a != passing &&
                std::find(wrongTried_.begin(), wrongTried_.end(), a) == wrongTried_.end())
                wrong.push_back(a);
        if (passing == 0) return 1;
        if (wrong.empty() || std::bernoulli_distribution(accuracy_)(rng_)) return passing;
        return wrong[std::uniform_int_distribution<size_t>(0, wrong.size() - 1)(rng_)];
    }

    // The visitor at the desk, when it stands there waiting for a verdict.
    PlayerController* VisitorAtDesk() {
        LevelManager* levels = LevelManager::instance.Get();
        SceneObject* level = levels ? levels->lastClonedLevel.Get() : nullptr;
        if (!level) return nullptr;
        // The visitors live as long as their level scene: collect them once per scene.
        if (visitorsOf_.Get() != level) {
            visitors_.clear();
            level->GetAllInChildren(visitors_, true);
            visitorsOf_ = level;
        }
        for (PlayerController* v : visitors_)
            if (v->playerIndex == PlayerController::index && !v->walk && !v->waitting &&
                !v->accept && !v->reject)
                return v;
        return nullptr;
    }

    bool Judge() {
        LevelManager* levels = LevelManager::instance.Get();
        SceneObject* level = levels ? levels->lastClonedLevel.Get() : nullptr;
        auto* rule = level ? level->Get<InspectionLevel>() : nullptr;
        if (!rule || !VisitorAtDesk()) return false;
        // With a tool in hand, the visitor who lacks the mask (the heart, the invisibility)
        // gets it first, and is then let in.
        if (UIManager* ui = UIManager::instance.Get())
            for (const Ref<Button>* tool : {&ui->respiratorBtn, &ui->invisibleBtn, &ui->heartBtn})
                if (Usable(*tool) && !rule->Admits(rule->changeIndex)) return Click(**tool);
        const bool right = std::bernoulli_distribution(accuracy_)(rng_);
        const bool letIn = rule->Admits(rule->changeIndex) == right;
        return Swipe(letIn ? 200.0f : -200.0f);
    }

    // A touch where no widget takes it, moved sideways on the next frame, then lifted.
    bool Swipe(float dx) {
        const auto from = touches_.FreePoint();
        if (!from) return false;
        touches_.Swipe(*from, dx, 1);
        return true;
    }

    bool Click(Button& button) {
        const auto at = touches_.PressPoint(button);  // none when something covers it
        if (!at) return false;
        touches_.Tap(*at);
        return true;
    }

    int Stuck() {
        Log("bot: nothing to do for " + std::to_string(kStuckFrames / 60) + " s in level " +
            std::to_string(LevelManager::curLevelNum) + " (state " +
            GameStateName(GameManager::gameState) + "); giving up");
        return 1;
    }

    GameRun& run_;
    Scene& scene_;
    Touches touches_{scene_, [this](int frames) {
                         for (int i = 0; i < frames; ++i) Step();
                     }};
    std::mt19937_64 rng_;
    double accuracy_;
    bool shop_;
    bool shopDue_ = false;  // a pass is done and the upgrade screen not yet visited
    int passes_ = 0;
    int levelPlayed_ = 0;
    int64_t frames_ = 0;
    BigInt startBalance_ = CoinManager::coin();
    int64_t albumAtStart_ = Album::paidThisRun;
    int64_t levelCoins_ = 0;       // the levels' own rewards
    int64_t townBonusCoins_ = 0;   // the three-star passes' town bonuses
    int64_t spent_ = 0;            // on upgrades and decorations
    int answer_ = 0;               // the answer chosen for this try of a choice level
    std::vector<int> wrongTried_;  // the wrong answers tried in this choice level
    std::vector<PlayerController*> visitors_;
    Ref<SceneObject> visitorsOf_;
    std::vector<Ref<Button>> rewardsOfTime_;  // signs in, collects three times
};

}  // namespace

int RunBot(GameRun& run, const Options& options) {
    const Session::Use in(run.GetSession());  // what the bot reads between steps is the run's
    const int passes = options.levels.value_or(LevelManager::levelTotalNum);
    if (passes <= 0) {
        Log("bot: the game has no levels to play");
        return 1;
    }
    return Bot(run, options).Run(passes);
}

}  // namespace gw
