/*
 * Derives the birth date, home town and number on an ID card from the level number and the name,
 * by hashing both and drawing each value from the running hash. CardDetails::OnUpdate compares the
 * name text and current level with those it last handled. On a change it writes the lines from
 * CardLinesFor to the card's texts.
 */
#include "game/content/CardDetails.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "game/core/LevelManager.h"

namespace {

// FNV-1a: a stable number from the record, the same on every machine and every run.
uint32_t Mix(uint32_t h, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Shifting takes the lowest byte first whatever the machine's byte order.
        h ^= (value >> (8 * i)) & 0xffu;
        h *= 16777619u;
    }
    return h;
}

constexpr const char* kTowns[] = {"Oakfield", "Millbrook", "Redcliff", "Ashford", "Pinevale",
                                  "Lakeside", "Stonebay", "Elmwood", "Fairport", "Hillcrest",
                                  "Sunmere", "Foxton", "Glenrock"};

}  // namespace

CardLines CardLinesFor(int levelNumber, const std::string& name) {
    uint32_t h = Mix(2166136261u, static_cast<uint32_t>(levelNumber));
    for (unsigned char c : name) h = Mix(h, c);
    // Each draw mixes h on, so the fields don't all reuse one number.
    const auto next = [&h] {
        h = Mix(h, 0x9e3779b9u);
        return h;
    };
    char buffer[32];
    // Days stop at 28, which every month has; years run from 1950 to 2004.
    std::snprintf(buffer, sizeof buffer, "Born %02u.%02u.%04u", 1 + next() % 28, 1 + next() % 12,
                  1950 + next() % 55);
    CardLines lines;
    lines.born = buffer;
    lines.from = std::string("From ") + kTowns[next() % std::size(kTowns)];
    std::snprintf(buffer, sizeof buffer, "ID %04u-%04u", next() % 10000, next() % 10000);
    lines.number = buffer;
    return lines;
}

// The lines are made again only when another name comes to the card.
void CardDetails::OnUpdate() {
    const gw::Text* shown = name.Get();
    if (!shown) return;
    const int level = LevelManager::curLevelNum;
    if (shown->text == shownFor_ && level == shownLevel_) return;
    shownFor_ = shown->text;
    shownLevel_ = level;
    // An empty name gets a default CardLines, not details hashed from the level alone.
    const CardLines lines = shownFor_.empty() ? CardLines{} : CardLinesFor(level, shownFor_);
    if (gw::Text* t = born.Get()) t->text = lines.born;
    if (gw::Text* t = from.Get()) t->text = lines.from;
    if (gw::Text* t = number.Get()) t->text = lines.number;
}
