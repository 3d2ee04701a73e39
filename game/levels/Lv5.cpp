#include "game/levels/Lv5.h"

Lv5::Lv5()
    : ReadingLevel({"Anyone whose temperature exceeds 37℃ is not allowed to enter",
                    false,
                    AdmitForm::AllBut,
                    {1, 2, 6},
                    StartHook::AtStart,
                    RemovalHook::WhenDisabled},
                   false) {}
