/*
 * Polls the game each frame and moves between two states: no hint, or one hint tied to one level.
 * Without a hint, it looks for a level in normal play whose tool has a lesson not yet stored as
 * taught. With one up, it waits for play to stop, the level to change or enough visitors to pass,
 * then hides the hint and stores the lesson's key.
 */
#include "game/levels/ToolHint.h"

#include <array>

#include "engine/platform/PrefStore.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/levels/InspectionLevel.h"

namespace {

// The first field must match the text TaughtTool returns exactly, or the lesson is never found.
// The last field is true for tools pressed as buttons and false for things merely looked at.
constexpr std::array<ToolHint::Lesson, 6> kLessons{{
    {"mask", "toolHintMask", "Tap the mask to put one on the visitor", true},
    {"invisible", "toolHintInvisible", "Tap the ghost to make the visitor invisible", true},
    {"heart", "toolHintHeart", "Tap the heart to give the visitor one", true},
    {"thermometer", "toolHintThermometer", "Read the temperature before you swipe", false},
    {"age", "toolHintAge", "Read the age before you swipe", false},
    {"swapped photo", "toolHintSwappedPhoto", "Check that the card's photo is the visitor", false},
}};

InspectionLevel* CurrentLevel() {
    LevelManager* levels = LevelManager::instance.Get();
    gw::SceneObject* root = levels ? levels->lastClonedLevel.Get() : nullptr;
    return root ? root->Get<InspectionLevel>() : nullptr;
}

}  // namespace

const ToolHint::Lesson* ToolHint::LessonFor(std::string_view tool) {
    for (const Lesson& lesson : kLessons)
        if (lesson.tool == tool) return &lesson;
    return nullptr;
}

void ToolHint::OnUpdate() {
    const bool playing = GameManager::gameState == GameState::Play;
    if (lesson_) {
        InspectionLevel* level = level_.Get();
        // Comparing with the running level catches a restart as well, since the new level is a
        // different object. Otherwise the hint stays for changeIndex 0 and 1 and goes at 2.
        if (!playing || !level || level != CurrentLevel() ||
            level->changeIndex >= kShownForVisitors)
            Hide();
        // After a hide, the search for another lesson waits until the next update.
        return;
    }
    if (!playing || GameManager::gameMode != GameMode::Normal) return;
    InspectionLevel* level = CurrentLevel();
    const char* tool = level ? level->TaughtTool() : nullptr;
    const Lesson* lesson = tool ? LessonFor(tool) : nullptr;
    // A hint starts only at the first visitor; joining a level later shows none.
    if (lesson && level->changeIndex == 0 && gw::Prefs().GetInt(lesson->key, 0) == 0)
        Show(*lesson, *level);
}

void ToolHint::Show(const Lesson& lesson, InspectionLevel& level) {
    lesson_ = &lesson;
    level_ = &level;
    if (gw::Text* text = line.Get()) text->text = lesson.line;
    if (gw::SceneObject* shown = hint.Get()) shown->SetActive(true);
    if (gw::SceneObject* hand = buttonHand.Get()) hand->SetActive(lesson.atButton);
}

void ToolHint::Hide() {
    // The key must be read before lesson_ is cleared. Leaving a level early also lands here, so
    // the lesson counts as taught even then.
    gw::Prefs().SetInt(lesson_->key, 1);
    lesson_ = nullptr;
    level_ = nullptr;
    if (gw::SceneObject* shown = hint.Get()) shown->SetActive(false);
    if (gw::SceneObject* hand = buttonHand.Get()) hand->SetActive(false);
}
