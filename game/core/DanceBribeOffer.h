// Puts the dance or the bribe offer in front of the player once per normal level, from
// level 2 on: when the fourth visitor reaches the desk, the dance in even-numbered levels
// and the bribe in odd ones. The player takes it (the UI manager's buttons), declines it
// with "No thanks", or lets it go: it hides itself after a few seconds. The offer comes
// while the visitor walks up to the desk, so it is always there before a verdict can be.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Button.h"

class DanceBribeOffer : public gw::Component {
public:
    // Scene settings.
    gw::Ref<gw::Button> danceNoThanksBtn;
    gw::Ref<gw::Button> bribeNoThanksBtn;
    int firstLevel = 2;        // no offer in the first level
    int offerAtVisitor = 3;    // queue position of the visitor the offer comes with
    float showSeconds = 6.0f;  // an offer nobody answers goes away after this

    static bool OffersDance(int levelNum) { return levelNum % 2 == 0; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowOffer();
    bool VisitorAwaitsVerdict(gw::SceneObject& level) const;
    void HideOffer();
    gw::Ref<gw::SceneObject> offeredLevel_;  // the level scene that had its offer
    gw::Ref<gw::SceneObject> shownPanel_;
    gw::TimerHandle hideTimer_;
};
