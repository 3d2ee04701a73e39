/*
 * Reads a level number out of the cell's object name and compares it with the best level reached
 * to choose the locked or the open look. Creation finds the child nodes and the button that later
 * refreshes rely on; each enable then works out number, lock and stars afresh. A tap tests the
 * lock again, makes the level current, sets the game mode and has the UI manager start the game.
 */
#include "game/levels/LevelSelect.h"

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/platform/PrefStore.h"
#include "game/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/UIManager.h"

// For "Level (7)" the parentheses are at 6 and 8, leaving the one character "7". Without a closing
// one the piece runs to the end of the name, so "Level (7" also gives 7.
int LevelSelect::LevelIndexFromName(const std::string& name) {
    const size_t open = name.find_first_of("()");
    if (open == std::string::npos) return 1;
    // The piece between the first and the second parenthesis, blanks allowed around it.
    const size_t close = name.find_first_of("()", open + 1);
    std::string_view piece(name);
    piece = piece.substr(open + 1,
                         close == std::string::npos ? std::string_view::npos : close - open - 1);
    // The cast is needed because isspace is undefined for negative char values. Blanks must go
    // first, as from_chars does not skip them.
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front())))
        piece.remove_prefix(1);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back())))
        piece.remove_suffix(1);
    int value = 0;
    // Checking the end as well as the error demands that the whole piece is a number: "7a" stops
    // before the "a" and falls back to 1.
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // A name whose number does not read counts as the first level.
    if (error != std::errc() || end != piece.data() + piece.size()) return 1;
    return value;
}

void LevelSelect::GetLevelIndex() {
    levelIndex = LevelIndexFromName(Object().Name());
}

void LevelSelect::OnCreate() {
    gw::SceneObject& cell = Object();
    star = cell.FindChild("Star");
    levelNum = cell.FindChild("LevelNum_Text");
    levelImage = cell.Get<gw::Image>();
    levelButton = cell.Get<gw::Button>();
    if (gw::Button* button = levelButton.Get()) {
        button->RemoveAllListeners();
        button->AddListener(this, "OnClick", [this] { OnClick(); });
    }
}

void LevelSelect::OnEnable() {
    UpdateLevelsData();
}

void LevelSelect::UpdateLevelsData() {
    GetLevelIndex();
    const int best = LevelManager::BestLevelNum();
    auto show = [](const Node& o, bool shown) {
        if (gw::SceneObject* p = o.Get()) p->SetActive(shown);
    };
    // With a best level of 5, cell 5 is open and cell 6 locked. The early return also keeps a
    // locked level from being marked in the preferences below.
    if (best < levelIndex) {
        if (gw::Image* image = levelImage.Get()) image->sprite = lockSprite;
        show(levelNum, false);
        show(star, false);
        return;
    }
    if (gw::Image* image = levelImage.Get()) image->sprite = unlockSprite;
    show(levelNum, true);
    show(star, true);
    const std::string index = std::to_string(levelIndex);
    gw::Prefs().SetInt(Constants::levelUpdated + index, 1);
    const int earned = gw::Prefs().GetInt(Constants::bestStar + index, 0);
    if (earned == 0) {
        for (const Node& s : stars) show(s, false);
    } else if (earned >= 1 && earned <= 3) {
        // The first ones light; the others keep what they showed.
        for (int i = 0; i < earned && i < static_cast<int>(stars.size()); ++i)
            show(stars[static_cast<size_t>(i)], true);
    }
}

void LevelSelect::OnClick() {
    // The button listens on locked cells too, so the tap itself has to turn them down.
    if (LevelManager::BestLevelNum() < levelIndex) return;
    if (gw::SceneObject* panel = levelPanel.Get()) panel->SetActive(false);
    UIManager* ui = UIManager::instance.Get();
    if (ui) ui->DoVibrate(1);
    LevelManager::curLevelNum = levelIndex;
    if (ui)
        if (gw::SceneObject* pass = ui->gamePassPanel.Get()) pass->SetActive(false);
    // A choice level only switches the mode here, while an ordinary one is also instantiated
    // before the UI manager starts the game.
    if (LevelManager::IsChoiceLevelNum(levelIndex)) {
        GameManager::gameMode = GameMode::Special;
    } else {
        GameManager::gameMode = GameMode::Normal;
        if (LevelManager* levels = LevelManager::instance.Get())
            levels->InstantiateNewLevel(levelIndex);
    }
    if (ui) {
        ui->StartGame();
        ui->RestartGame();
    }
}
