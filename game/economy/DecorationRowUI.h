// The upgrade screen's decoration row: the next decoration with its bonus and price, and
// the purchase. Locked until the ten buildings stand; "MAX" once every decoration does.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyButton.h"

class DecorationRowUI : public gw::Component {
public:
    gw::Ref<gw::Text> titleText;  // the next decoration's name
    gw::Ref<gw::Text> bonusText;  // what it raises, "+2% earner pay"
    gw::Ref<gw::Text> countText;  // how many stand, "3/24"
    gw::Ref<gw::Text> priceText;
    gw::Ref<gw::SceneObject> priceCoin;
    gw::Ref<gw::Button> button;

    void UpdateInfo();
    void OnBuyClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    BuyButton buy_;
    PriceTag price_;
};
