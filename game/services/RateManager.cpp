/*
 * Spawns the rating box in its own canvas and sends a chosen rating on to a link. Show and Rate
 * are static and work through the latest manager created, doing nothing without one. SpawnRateBox
 * hands the scene's texts to the box, and Rate picks between the store page and a feedback mail.
 */
#include "game/services/RateManager.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Links.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/services/RateBoxUI.h"

namespace {
// Above the rest of the game's interface.
constexpr int kRateCanvasOrder = 100;
}  // namespace

void RateManager::Show() {
    if (RateManager* manager = instance.Get()) manager->SpawnRateBox();
}

RateBoxUI* RateManager::SpawnRateBox() {
    const size_t style = static_cast<size_t>(boxStyle);
    // The style is used as an index into the templates, so Style3, which is 2, needs a list of at
    // least three.
    if (style >= rateBoxPrefabs.size()) {
        gw::Log("rating box style " + std::to_string(style) + " has no box template");
        return nullptr;
    }
    // The canvas is made for the first box and reused for later ones.
    if (!canvasT) {
        canvasT = GetScene().Instantiate(canvasPrefab);
        if (gw::Canvas* canvas = canvasT->GetInChildren<gw::Canvas>(true))
            canvas->sortOrder = kRateCanvasOrder;
    }
    gw::SceneObject* box = GetScene().Instantiate(rateBoxPrefabs[style], canvasT.Get());
    RateBoxUI* ui = box ? box->GetInChildren<RateBoxUI>(true) : nullptr;
    if (!ui) return nullptr;
    return ui->SetUIText(title, message, optOutButton, postponeButton, rateButton);
}

void RateManager::Rate(int rating) {
    RateManager* manager = instance.Get();
    if (!manager) return;
    // With the default threshold of 4, ratings 4 and 5 lead to the store and 3 to the mail.
    const std::string link = rating >= manager->minRatingToPublish ? manager->StoreLink()
                                                                   : manager->FeedbackLink(rating);
    gw::Links().Open(link);
}

std::string RateManager::StoreLink() const {
    std::string web = gw::settings::kStoreWeb;
    // Adds the slash only where it is missing, so the path joins the same way with or without one
    // in the setting.
    if (!web.empty() && web.back() != '/') web += '/';
    return web + "store/apps/details" + "?id=" + EscapeURL(gw::settings::kAppId);
}

std::string RateManager::FeedbackLink(int rating) const {
    std::string fullSubject = subject;
    // Added before escaping, as the space and brackets may not stand raw in the link: " [2 Stars]"
    // becomes "%20%5B2%20Stars%5D".
    if (includeGivenRating) fullSubject += " [" + std::to_string(rating) + " Stars]";
    return "mailto:" + toEmail + "?subject=" + EscapeURL(fullSubject) + "&body=" + EscapeURL(text);
}

std::string RateManager::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, where each byte turns into three characters.
    out.reserve(text.size() * 3);
    // Read as unsigned so that bytes above 127 give a table index from 0 to 15; a space, 0x20,
    // gives "%20", and a UTF-8 letter of two bytes gives two such groups.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}
