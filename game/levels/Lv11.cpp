#include "game/levels/Lv11.h"

Lv11::Lv11()
    : ReadingLevel({"Health Day. Only those whose temperature is under 37℃ are allowed to enter",
                    false,
                    AdmitForm::AllBut,
                    {0, 3, 4, 6},
                    StartHook::AtStart,
                    RemovalHook::WhenDisabled},
                   false) {
    nameList = {"Geoff", "Bing", "Hale", "Booth", "Mabel", "Asa", "Eli", "Ann"};
    temperatureList = {"37.1℃", "36.9℃", "36.6℃", "39.3℃", "38.8℃", "36.5℃", "37.2℃", "36℃"};
}
