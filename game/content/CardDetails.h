// The ID card's own lines under the visitor's name: a date of birth, a home town and a
// card number. They come from the visitor's record (the level and the name on the card), so
// the same visitor's card reads the same at every visit; no rule ever reads them.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

struct CardLines {
    std::string born, from, number;
};
CardLines CardLinesFor(int levelNumber, const std::string& name);

class CardDetails : public gw::Component {
public:
    // Scene settings: the name on the card and the lines it fills.
    gw::Ref<gw::Text> name, born, from, number;

protected:
    void OnUpdate() override;

private:
    std::string shownFor_;  // the name the lines were made for
    int shownLevel_ = -1;
};
