/*
 * Builds one book of visitors and pages from the level table, and keeps what the player has found
 * and been paid for as strings of hex digits in the preferences. A correct verdict travels from
 * AlbumKeeper::Check through VisitorId to Find, which stores the visitor and pays the pages now
 * complete; Announce then shows them. Both strings go by position in the book, so the order of
 * levels, visitors and pages is part of the saved format.
 */
#include "game/content/Album.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "game/content/VisitorParts.h"
#include "game/content/levels/LevelCasts.h"
#include "game/core/EventCenter.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelTable.h"
#include "game/economy/CoinManager.h"
#include "game/economy/TownBonus.h"
#include "game/economy/TownDecorations.h"
#include "game/levels/InspectionLevel.h"

namespace {

constexpr int kPerLevel = static_cast<int>(LevelTable::kVisitors);

// A page of one kind of look, from its vocabulary: an entry per word with a label that
// some visitor shows.
template <class Row, class Shows>
AlbumPage LookPage(const char* title, const Vocabulary<Row>& words,
                   const std::vector<VisitorLook>& looks, Shows shows) {
    AlbumPage page{AlbumPage::Kind::Look, title, {}};
    for (const Row& row : words.Rows()) {
        if (row.label.empty()) continue;
        AlbumEntry entry{std::string(row.label), {}};
        for (size_t id = 0; id < looks.size(); ++id)
            if (shows(looks[id], row.value)) entry.visitors.push_back(static_cast<int>(id));
        // An entry that no visitor shows could never be found and would keep its page incomplete
        // for good.
        if (!entry.visitors.empty()) page.entries.push_back(std::move(entry));
    }
    return page;
}

struct Book {
    std::vector<VisitorLook> looks;   // by album id
    std::vector<int> firstIdOfLevel;  // by level number - 1; -1 for a choice level
    std::vector<AlbumPage> pages;
};

// Built on the first call and constant from then on, so references to its pages and looks stay
// valid.
const Book& TheBook() {
    static const Book book = [] {
        Book b;
        for (const LevelRecord& level : LevelTable::Game().Levels()) {
            if (level.IsChoice()) {
                // A choice level takes no ids but keeps its slot, so that level number - 1 still
                // indexes the list.
                b.firstIdOfLevel.push_back(-1);
                continue;
            }
            // Ids run on from level to level: with five visitors each, two inspection levels
            // around a choice level give 0, -1, 5.
            const int first = static_cast<int>(b.looks.size());
            b.firstIdOfLevel.push_back(first);
            AlbumPage page{AlbumPage::Kind::Level, "Level " + std::to_string(level.number), {}};
            std::vector<CastMember> cast = LevelCast(level);
            // Gives each of these levels exactly kPerLevel ids: a short cast is filled up with
            // default members, which show as "?", and a long one is cut.
            cast.resize(LevelTable::kVisitors);
            for (int i = 0; i < kPerLevel; ++i) {
                const CastMember& member = cast[static_cast<size_t>(i)];
                b.looks.push_back(member.look);
                page.entries.push_back({member.name.empty() ? "?" : member.name, {first + i}});
            }
            b.pages.push_back(std::move(page));
        }
        const auto& looks = b.looks;
        // The look pages need the looks of all levels, so they come after the loop. Paid bits go
        // by page index, so a page put in before others shifts the bits of those behind it.
        b.pages.push_back(LookPage("Folk", SpeciesWords(), looks,
                                   [](const VisitorLook& l, Species s) { return l.species == s; }));
        b.pages.push_back(LookPage("Outfits", Outfits(), looks,
                                   [](const VisitorLook& l, Outfit o) { return l.outfit == o; }));
        b.pages.push_back(LookPage("Hats", Hats(), looks, [](const VisitorLook& l, Headwear h) {
            return l.headwear == h;
        }));
        b.pages.push_back(LookPage("Hair", Hairs(), looks,
                                   [](const VisitorLook& l, Hair h) { return l.hair == h; }));
        // Each row's value here is a pointer to a bool member of VisitorLook, which l.*mark reads.
        b.pages.push_back(
            LookPage("Props", Marks(), looks,
                     [](const VisitorLook& l, bool VisitorLook::*mark) { return l.*mark; }));
        return b;
    }();
    return book;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void PayPage(size_t page, std::vector<bool>& paid) {
    const AlbumPage& p = Album::Pages()[page];
    const int reward = Album::Reward(p);
    // The page is marked paid with its coins, in one transaction.
    gw::PrefTransaction payment;
    // The caller's own list is changed, so that when several pages are paid in a row each write
    // keeps the bits of the ones before.
    paid[page] = true;
    Album::WriteBits(Album::paidKey, paid);
    CoinManager::AddCoin(gw::BigInt(reward));
    Album::paidThisRun += reward;
    gw::Log("album page " + p.title + " complete: +" + std::to_string(reward) + " coins");
}

}  // namespace

const std::vector<AlbumPage>& Album::Pages() {
    return TheBook().pages;
}

const std::vector<VisitorLook>& Album::Looks() {
    return TheBook().looks;
}

// Levels count from 1 and visitors from 0. Numbers out of range and choice levels give -1, which
// Find and Found take as no visitor.
int Album::VisitorId(int levelNum, int visitorIndex) {
    const Book& b = TheBook();
    if (levelNum < 1 || levelNum > static_cast<int>(b.firstIdOfLevel.size())) return -1;
    if (visitorIndex < 0 || visitorIndex >= kPerLevel) return -1;
    const int first = b.firstIdOfLevel[static_cast<size_t>(levelNum - 1)];
    return first < 0 ? -1 : first + visitorIndex;
}

// Each hex digit holds four bits, the lowest first: with a count of 6, "52" sets bits 0 and 2 from
// the 5 and bit 5 from the 2. Bits past the end of the text stay false, and digits past the count
// are ignored.
std::vector<bool> Album::ReadBits(const std::string& key, size_t count) {
    std::vector<bool> bits(count, false);
    const std::string text = gw::Prefs().GetString(key, "");
    for (size_t c = 0; c < text.size() && c * 4 < count; ++c) {
        const int v = HexValue(text[c]);
        if (v < 0) {
            gw::Log("album bits under " + key + " are unreadable from character " +
                    std::to_string(c) + " on; the rest count as not found");
            break;
        }
        for (size_t b = 0; b < 4 && c * 4 + b < count; ++b) bits[c * 4 + b] = (v >> b & 1) != 0;
    }
    return bits;
}

void Album::WriteBits(const std::string& key, const std::vector<bool>& bits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Rounded up to whole digits: 6 bits take 2.
    std::string text((bits.size() + 3) / 4, '0');
    // Each set bit is merged into its digit: bit 0 turns '0' into '1', and bit 2 then turns that
    // into '5'.
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) text[i / 4] = kDigits[HexValue(text[i / 4]) | 1 << (i % 4)];
    // What is not written reads as not found.
    text.erase(text.find_last_not_of('0') + 1);
    // With no bit set the search above gives npos, npos + 1 wraps round to 0, and the erased text
    // is stored empty.
    gw::Prefs().SetString(key, text);
}

bool Album::Found(int visitorId) {
    if (visitorId < 0 || visitorId >= static_cast<int>(Looks().size())) return false;
    return ReadBits(foundKey, Looks().size())[static_cast<size_t>(visitorId)];
}

// One visitor is enough: a hat worn by ten of them is found with the first. The ids come from the
// book, so they need no range check here.
bool Album::Found(const AlbumEntry& entry) {
    const std::vector<bool> found = ReadBits(foundKey, Looks().size());
    return std::any_of(entry.visitors.begin(), entry.visitors.end(),
                       [&](int id) { return found[static_cast<size_t>(id)]; });
}

int Album::FoundCount(const AlbumPage& page) {
    return static_cast<int>(std::count_if(page.entries.begin(), page.entries.end(),
                                          [](const AlbumEntry& e) { return Found(e); }));
}

bool Album::Complete(const AlbumPage& page) {
    return FoundCount(page) == static_cast<int>(page.entries.size());
}

bool Album::Paid(int page) {
    if (page < 0 || page >= static_cast<int>(Pages().size())) return false;
    return ReadBits(paidKey, Pages().size())[static_cast<size_t>(page)];
}

// Follows the town's current income, so the same page can be worth more or less at another time.
int Album::Reward(const AlbumPage& page) {
    const bool level = page.kind == AlbumPage::Kind::Level;
    const int64_t minutes = town_bonus::PerMinute(town_bonus::Current()) *
                            (level ? kLevelPageMinutes : kLookPageMinutes);
    // The floor is applied before the decoration bonus, so the bonus raises a floor payment too.
    const int64_t raised = TownDecorations::Raised(
        std::max<int64_t>(minutes, level ? kLevelPageFloor : kLookPageFloor),
        TownDecorations::BonusPercent(DecorBonus::AlbumPay));
    // The cap keeps the narrowing to int in range: 3,000,000,000 would not fit and becomes
    // 1,000,000,000.
    return static_cast<int>(std::min<int64_t>(raised, 1'000'000'000));
}

// Returns the indexes of the pages this find has paid; empty for an invalid id or a visitor found
// before.
std::vector<int> Album::Find(int visitorId) {
    if (visitorId < 0 || visitorId >= static_cast<int>(Looks().size())) return {};
    std::vector<bool> found = ReadBits(foundKey, Looks().size());
    if (found[static_cast<size_t>(visitorId)]) return {};
    found[static_cast<size_t>(visitorId)] = true;
    // The visitor found and the pages it completes paid: a kill keeps both or neither.
    gw::PrefTransaction finding;
    // Must be stored before the pages are checked, since Complete reads the found bits back from
    // the preferences.
    WriteBits(foundKey, found);
    return PayCompletedPages();
}

std::vector<int> Album::PayCompletedPages() {
    std::vector<bool> paid = ReadBits(paidKey, Pages().size());
    std::vector<int> paidNow;
    for (size_t page = 0; page < Pages().size(); ++page)
        if (!paid[page] && Complete(Pages()[page])) {
            PayPage(page, paid);
            paidNow.push_back(static_cast<int>(page));
        }
    return paidNow;
}

void AlbumKeeper::OnCreate() {
    EventCenter::AddListener(EventCenterType::Check,
                             CallBack<bool, bool>(this, &AlbumKeeper::Check));
    // Pays pages that are already complete but not marked paid, without waiting for a new find.
    Announce(Album::PayCompletedPages());
}

void AlbumKeeper::OnDestroy() {
    if (EventCenter::HasEntry(EventCenterType::Check))
        EventCenter::RemoveListener(EventCenterType::Check,
                                    CallBack<bool, bool>(this, &AlbumKeeper::Check));
}

void AlbumKeeper::Check(bool accept, bool uncheck) {
    // A visitor let in by the dance or the bribe was not judged.
    if (uncheck) return;
    // No manager, no live level or a level of another kind each end in a null level, and nothing
    // is found.
    LevelManager* levels = LevelManager::instance.Get();
    gw::SceneObject* live = levels ? levels->lastClonedLevel.Get() : nullptr;
    const InspectionLevel* level = live ? live->Get<InspectionLevel>() : nullptr;
    // A daily shift's or a level file's visitors are not the current level's.
    if (!level || levels->PlayingSideLevel() || accept != level->Admits(level->changeIndex)) return;
    // A choice level's -1 passes through Find as an empty list, and Announce then does nothing.
    Announce(Album::Find(Album::VisitorId(LevelManager::curLevelNum, level->changeIndex)));
}

void AlbumKeeper::Announce(const std::vector<int>& paid) {
    gw::Text* text = notice.Get();
    if (paid.empty() || !text) return;
    std::string line;
    // 64 bits, since three rewards at the cap already exceed an int.
    int64_t coins = 0;
    for (int page : paid) {
        line += (line.empty() ? "" : ", ") + Album::Pages()[static_cast<size_t>(page)].title;
        coins += Album::Reward(Album::Pages()[static_cast<size_t>(page)]);
    }
    text->text = "Album: " + line + " complete! + " +
                 CoinManager::BigToString(*gw::BigInt::Parse(std::to_string(coins)));
    text->Object().SetActive(true);
    // Otherwise the timer of an earlier notice would hide this one too soon.
    Cancel(noticeTimer_);
    // The timer may outlive the text, so it holds a Ref and checks it.
    gw::Ref<gw::Text> shown = text;
    noticeTimer_ = After(kNoticeSeconds, [shown] {
        if (gw::Text* t = shown.Get()) t->Object().SetActive(false);
    });
}
