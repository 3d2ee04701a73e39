// A coin label: shows the balance on the text widget of its own object and follows
// every change.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class CoinTextUI : public gw::Component {
public:
    gw::Ref<gw::Text> text;
    void UpdateCoin();

protected:
    void OnCreate() override;
};
