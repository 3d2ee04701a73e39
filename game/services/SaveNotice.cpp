#include "game/services/SaveNotice.h"

#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"

std::string SaveNotice::CannotSave(const std::string& why) {
    return "Progress cannot be saved: " + why;
}

// Reads the store's answer each frame: a reference to its text, so nothing is allocated
// unless the answer changes.
void SaveNotice::OnUpdate() {
    const std::string& problem = gw::Prefs().SaveProblem();
    const bool failing = !problem.empty();
    if (failing != failing_) {
        failing_ = failing;
        Show(failing ? CannotSave(problem) : savedAgain);
        savedAgainFor_ = failing ? 0.0f : kSavedAgainSeconds;
        return;
    }
    if (savedAgainFor_ <= 0.0f) return;
    savedAgainFor_ -= GetScene().time.unscaledDeltaTime;
    if (savedAgainFor_ <= 0.0f)
        if (gw::SceneObject* p = panel.Get()) p->SetActive(false);
}

void SaveNotice::Show(const std::string& sentence) {
    if (gw::Text* t = text.Get()) t->text = sentence;
    if (gw::SceneObject* p = panel.Get()) p->SetActive(true);
}
