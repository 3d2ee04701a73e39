/*
 * Reads and writes on/off settings in the preference store, telling listeners after each write,
 * even one that changes nothing.
 */
#include "game/services/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"

bool GameSettings::Read(const std::string& key) {
    const int stored = gw::Prefs().GetInt(key, 0);
    if (stored == 0 || stored == 1) return stored == 1;
    gw::Log("prefs: \"" + key + "\" holds " + std::to_string(stored) + ", not 0 or 1; read as 0");
    gw::Prefs().SetInt(key, 0);
    return false;
}

void GameSettings::Write(const std::string& key, bool on) {
    gw::Prefs().SetInt(key, on ? 1 : 0);
    // Raised before the listeners run, so they already see the new count.
    ++changes;
    onChange->Notify(on);
}

void GameSettings::BindEvent(gw::Component* owner, std::function<void()> changed) {
    if (!changed) return;
    onChange->Add(owner, [changed = std::move(changed)](bool) { changed(); });
}
