// The town's decorations: once the ten buildings stand, the town keeps growing with a
// fountain, lamp posts, trees and more, each bought once and each raising one small
// lasting bonus. Which ones stand is one bit each under "townDecorations"; the price of
// the next one grows with how many already stand, so there is always one to save for.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"

// What a decoration raises.
enum class DecorBonus {
    EarnerPay,  // every earner payment pays this much more, beside it
    TownBonus,  // the three-star pass's town bonus is this much more
    AlbumPay,   // a completed album page pays this much more
};

struct Decoration {
    const char* name;  // as the player reads it
    DecorBonus bonus;
    int percent;  // how much the bonus rises
};

class TownDecorations : public gw::Component {
public:
    static inline const std::string decorationsKey = "townDecorations";
    static constexpr int kCount = 24;
    static const std::array<Decoration, kCount>& All();

    // The price of a decoration when `standing` already stand: each price is 7/5 of the
    // one before, truncated, from 400,000 (about 400,000 * 1.4^standing).
    static constexpr int32_t kFirstPrice = 400000;
    static constexpr int64_t kGrowthTimes = 7, kGrowthOver = 5;
    static int32_t PriceWith(int standing);

    // The stored bits, read at every call (a purchase shows at once everywhere).
    static uint32_t Bits();
    static bool Stands(int index);
    static int Standing();
    // The decorations are offered once the ten buildings stand.
    static bool Offered();
    // The first decoration not yet standing, or -1 when all stand.
    static int Next();
    static int32_t NextPrice();
    // The sum of the bonuses of one kind over the standing decorations, in percent.
    static int BonusPercent(DecorBonus kind);
    // `amount` raised by a bonus percent, truncated.
    static int64_t Raised(int64_t amount, int percent);
    // "+2% earner pay"
    static std::string BonusText(const Decoration& d);

    // Buys the next decoration with coins from the wallet: false (and nothing changed)
    // when none is offered or the balance is short of its price.
    static bool BuyNext();

    // The scene's decorations, object i for decoration i, shown once it stands.
    std::array<gw::Ref<gw::SceneObject>, kCount> decorations;
    static inline gw::SessionRef<TownDecorations> Instance;
    void Apply();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
