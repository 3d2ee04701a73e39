// The levels that show a reading of each visitor (a temperature, an age) on the notice
// board's reading text. The reading is what the guard looks at; the verdict is judged by
// the level's admit set alone. While such a level runs, the board is drawn a little
// smaller and the desk photo a little to the side to make room for the reading.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SessionRef.h"
#include "game/levels/InspectionLevel.h"

class ReadingLevel : public InspectionLevel {
public:
    // The reading widgets' look while a reading level runs, and after.
    static constexpr float kBoardScale = 0.9258f;
    static constexpr float kDeskPhotoX = -630.71f;
    static constexpr float kDeskPhotoRestX = -630.96f;
    static constexpr float kAgeFontSize = 109.0f;
    static constexpr float kRestFontSize = 70.0f;

    // The reading level whose look the reading widgets show now, if any.
    static inline gw::SessionRef<ReadingLevel> widgetsOwner;

    // The readings, one per visitor in the order they come.
    const std::vector<std::string>& ReadingList() const { return Readings(); }
    const char* TaughtTool() const override { return ageFont_ ? "age" : "thermometer"; }

protected:
    // readings: the level's own list, one entry per visitor. ageFont: the reading is an age,
    // drawn larger (and set back to the usual size afterwards).
    explicit ReadingLevel(bool ageFont);

    virtual const std::vector<std::string>& Readings() const = 0;

    void OnFirstVisitorShown() override;
    void OnNextVisitorShown() override;
    void OnRemoved() override;

private:
    void ShowReading(int visitorIndex) const;
    bool ageFont_;
};
