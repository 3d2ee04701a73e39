// A fugitive who changed his face: visitor 5's ID card shows somebody else's photo, and a
// second, fake avatar picture appears beside it while he is on the card.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/levels/InspectionLevel.h"

class Lv19 : public InspectionLevel {
public:
    static constexpr int kFugitive = 5;  // unless the level table gives his card another place

    gw::SpriteRef changSprite;  // the face on the fugitive's card
    int fugitive = kFugitive;   // his place in the queue

    const char* TaughtTool() const override { return "swapped photo"; }
    void TakeSwappedPhoto(int visitorIndex, gw::SpriteRef photo) override {
        fugitive = visitorIndex;
        changSprite = std::move(photo);
    }

protected:
    void OnNextVisitorShown() override;
    void OnDisable() override;
};
