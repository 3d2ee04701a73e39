// The album of the visitors the guard has judged rightly: one bit per visitor of every
// inspection level, kept as hex text under "albumFound". Its pages are the levels (their
// eight visitors) and the kinds of look (folk, outfits, hats, hair, props); an entry of a
// kind is found once any visitor showing it is. A page completed pays once: the pages paid
// are bits under "albumPaid", saved with the coins they paid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Text.h"
#include "game/content/VisitorLook.h"

struct AlbumEntry {
    std::string label;
    std::vector<int> visitors;  // the visitors (album ids) that show it
};

struct AlbumPage {
    enum class Kind { Level, Look };
    Kind kind = Kind::Level;
    std::string title;  // "Level 3", "Hats"
    std::vector<AlbumEntry> entries;
};

class Album {
public:
    static inline const std::string foundKey = "albumFound";
    static inline const std::string paidKey = "albumPaid";
    // What a completed page pays, in minutes of the town's earning (at least the floor).
    static constexpr int kLevelPageMinutes = 2, kLookPageMinutes = 5;
    static constexpr int kLevelPageFloor = 500, kLookPageFloor = 2000;

    // The pages, made once from the game's level table.
    static const std::vector<AlbumPage>& Pages();
    // Every visitor's look by album id (for the portraits and the kind pages).
    static const std::vector<VisitorLook>& Looks();
    // The album id of a level's visitor, or -1 (a choice level, a visitor beyond the eight).
    static int VisitorId(int levelNum, int visitorIndex);

    static bool Found(int visitorId);
    static bool Found(const AlbumEntry& entry);
    static int FoundCount(const AlbumPage& page);
    static bool Complete(const AlbumPage& page);
    static bool Paid(int page);
    // What the page pays now: minutes of the town's earning, raised by the decorations.
    static int Reward(const AlbumPage& page);

    // A right verdict on this visitor: it goes in, and every page it completes pays.
    // Answers the pages paid.
    static std::vector<int> Find(int visitorId);
    // Pays every completed page not yet paid (a store written by an older game, or doctored).
    static std::vector<int> PayCompletedPages();

    // What the pages paid since the process started (the bot's account of its coins).
    static inline gw::SessionField<int64_t> paidThisRun{0};

    // The bits as stored: hex text, four bits a character, lowest first.
    static std::vector<bool> ReadBits(const std::string& key, size_t count);
    static void WriteBits(const std::string& key, const std::vector<bool>& bits);
};

// Puts rightly judged visitors in the album: listens to the verdicts of the level being
// played, and pays what an earlier run left unpaid when it starts.
class AlbumKeeper : public gw::Component {
public:
    static constexpr float kNoticeSeconds = 3.0f;
    gw::Ref<gw::Text> notice;  // "Album: Level 3 complete! + 2.07K", for a while

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Check(bool accept, bool uncheck);
    void Announce(const std::vector<int>& paid);
    gw::TimerHandle noticeTimer_;
};
