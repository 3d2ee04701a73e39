// The rating prompt: spawns a rating box; a rating at or above the threshold opens the
// app's store page, a lower one a prepared feedback mail.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SessionRef.h"
#include "engine/scene/Template.h"

class RateBoxUI;
namespace gw {
class SceneObject;
}

class RateManager : public gw::Component {
public:
    enum class BoxStyle { Style1 = 0, Style2 = 1, Style3 = 2 };

    static inline gw::SessionRef<RateManager> instance;  // the latest one created

    // Scene settings.
    int minRatingToPublish = 4;
    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    std::string optOutButton;
    std::string toEmail;
    std::string subject;
    std::string text;
    bool includeGivenRating = false;  // add the rating to the mail's subject
    std::string appStoreAppId;        // not used on this platform
    gw::Template canvasPrefab;
    std::vector<gw::Template> rateBoxPrefabs;  // one per style
    BoxStyle boxStyle = BoxStyle::Style1;

    static void Show();
    RateBoxUI* SpawnRateBox();
    static void Rate(int rating);

    // The link a rating leads to: the store page, or the feedback mail.
    std::string StoreLink() const;
    std::string FeedbackLink(int rating) const;
    // Percent-encoding with spaces as "%20" (and a "+" of the text as "%2B").
    static std::string EscapeURL(std::string_view text);

    gw::SceneObject* Canvas() const { return canvasT.Get(); }

protected:
    void OnCreate() override { instance = this; }

private:
    gw::Ref<gw::SceneObject> canvasT;
};
