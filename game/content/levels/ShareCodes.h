// Share codes: a level file's record, or a daily shift's date, as a short text that can be
// pasted: "GW" and base64url of a version byte, a kind byte, the packed text and a CRC-32
// of all that. The record's text is packed with a fixed table of the words records use
// most (the look vocabulary, the fields), each one byte. A code is outside input: anything
// that does not decode, check and read gives one sentence, never more.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SharedLevel {
    enum class Kind { Record, DailyShift };
    Kind kind = Kind::Record;
    std::string text;  // the record's JSON, or the date "yyyy-MM-dd"
};

std::string ShareCodeOfRecord(std::string_view recordJson);
std::string ShareCodeOfDay(std::string_view date);

// Whether a text reads as a code rather than a file's name: it starts with GW and holds no
// folder or extension (a damaged code still reads as one, and is told as damaged).
bool LooksLikeShareCode(std::string_view text);

// The level a code stands for, or none with `error` holding one sentence for the player.
std::optional<SharedLevel> ReadShareCode(std::string_view code, std::string& error);
