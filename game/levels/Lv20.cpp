#include "game/levels/Lv20.h"

#include "engine/platform/Log.h"

Lv20::Lv20()
    : ReadingLevel({"Adult pass, people aged 18 and over can enter",
                    true,
                    AdmitForm::AllBut,
                    {0, 6},
                    StartHook::WhenEnabled,
                    RemovalHook::WhenDisabled},
                   true) {
    nameList = {"Mr.W", "Stan Smith", "Lucy", "Sal", "Vanessa", "David", "Sami", "Billy"};
}

void Lv20::OnEnable() {
    gw::Log("Tttttttttttttttttttttttttttttttttt");
    ReadingLevel::OnEnable();
}
