/*
 * Packs a level record or a date into a short text code that can be pasted, and reads such a code
 * back. A code is the prefix followed by URL-style base64 of a version byte, a kind byte, the
 * packed text and a four-byte checksum. Reading undoes these steps in reverse and stops at the
 * first that fails, with a message for the player. Both directions share the word table, the
 * alphabet and the byte layout, so a change to one side alone breaks codes already shared.
 */
#include "game/content/levels/ShareCodes.h"

#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace {

constexpr uint8_t kVersion = 1;
constexpr std::string_view kPrefix = "GW";
constexpr size_t kMaxCodeLength = 16 * 1024;
constexpr uint8_t kEscape = 0x01;  // the next byte is itself, not a word
constexpr uint8_t kFirstWord = 0x80;

// The words packed into one byte each, longest first where one starts another. Never
// reorder or remove a word: codes already shared rely on the table; add new ones at the end.
constexpr std::string_view kWordList[]{
    "\"kind\":\"inspection\"",
    "\"class\":",
    "\"rule\":",
    "\"sign\":\"allowed\"",
    "\"sign\":\"forbidden\"",
    "\"admit\":{\"only\":[",
    "\"admit\":{\"allBut\":[",
    "\"admit\":{\"flagged\":[",
    "\"icon\":",
    "\"meaning\":",
    "\"names\":",
    "\"readings\":",
    "\"visitors\":[",
    "\"props\":",
    "{\"person\":",
    "{\"dog\":",
    "{\"cat\":",
    "{\"bear\":",
    "{\"rabbit\":",
    "{\"pig\":",
    "{\"alien\":",
    "{\"frog\":",
    "\"skin\":",
    "\"outfit\":",
    "\"top\":",
    "\"bottom\":",
    "\"hairColor\":",
    "\"hair\":",
    "\"hatColor\":",
    "\"hat\":",
    "\"height\":",
    "\"with\":[",
    "\"photo\":",
    "\"bow tie\"",
    "\"glasses\"",
    "\"mustache\"",
    "\"eye patch\"",
    "\"blindfold\"",
    "\"mask\"",
    "\"heart\"",
    "\"invisible\"",
    " skin\"",
    " fur\"",
    "\"casual\"",
    "\"formal\"",
    "\"police\"",
    "\"suit\"",
    "\"dress\"",
    "\"sporty\"",
    "wearing ",
    "without ",
    "allowed",
    "enter",
    "visitors",
    "nobody",
    "Nobody",
    "only ",
    "Only ",
    " the ",
    " is ",
    " not ",
    " may ",
    " to ",
    " a ",
    "today",
    "℃\"",
    "\"},",
    "\"}",
    "},",
    "],",
    "true",
    "\":",
};
constexpr std::span<const std::string_view> kWords{kWordList};
// A word is sent as 0x80 plus its place in the list, which must fit in one byte, so there is room
// for 128 words.
static_assert(kFirstWord + std::size(kWordList) <= 256);

// The common CRC-32, worked out bit by bit. The subtraction turns the lowest bit into a mask of
// all ones or all zeros, so the polynomial is mixed in only when that bit was set.
uint32_t Crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// At each position the longest matching word wins: a quote, brace and comma become one byte for
// all three, not the shorter word plus a comma. A byte that fits no word is copied, with an escape
// before it if it would otherwise read as a word or as the escape. A three-byte UTF-8 character
// outside the words therefore takes six bytes.
std::vector<uint8_t> Pack(std::string_view text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size();) {
        size_t word = kWords.size();
        for (size_t w = 0; w < kWords.size(); ++w)
            if (text.substr(i, kWords[w].size()) == kWords[w] &&
                (word == kWords.size() || kWords[w].size() > kWords[word].size()))
                word = w;
        if (word < kWords.size()) {
            out.push_back(static_cast<uint8_t>(kFirstWord + word));
            i += kWords[word].size();
            continue;
        }
        const auto byte = static_cast<uint8_t>(text[i++]);
        if (byte >= kFirstWord || byte == kEscape) out.push_back(kEscape);
        out.push_back(byte);
    }
    return out;
}

// Reads the bytes from the first index up to, but not including, the second. An escape with
// nothing after it, or a word number past the end of the table, gives none.
std::optional<std::string> Unpack(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) {
        const uint8_t b = bytes[i];
        if (b == kEscape) {
            if (++i >= to) return std::nullopt;
            text += static_cast<char>(bytes[i]);
        } else if (b >= kFirstWord) {
            if (b - kFirstWord >= static_cast<int>(kWords.size())) return std::nullopt;
            text += kWords[b - kFirstWord];
        } else {
            text += static_cast<char>(b);
        }
    }
    return text;
}

// A character's place here is its six-bit value. LooksLikeShareCode also counts on there being no
// slash, backslash or dot among them.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Only the lowest count bits are still waiting; older ones above them are masked off or shifted
// out. The single byte 0xFF gives 63 and then its last two bits moved up to 48, written as _w with
// no padding sign.
std::string Base64Url(const std::vector<uint8_t>& bytes) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (uint8_t b : bytes) {
        bits = (bits << 8) | b;
        count += 8;
        while (count >= 6) out += kAlphabet[(bits >> (count -= 6)) & 63u];
    }
    if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63u];
    return out;
}

// The check at the end leaves one spelling for each byte string: _w gives 0xFF, but _x is refused
// because its last four bits are not zero. One character left over after groups of four holds six
// bits, too few for a byte, and is refused as well.
std::optional<std::vector<uint8_t>> FromBase64Url(std::string_view text) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) out.push_back(static_cast<uint8_t>((bits >> (count -= 8)) & 0xFFu));
    }
    // What is left is the padding of the last character: it must be zero bits, and fewer
    // than a byte, or the code was not made by us.
    if (count >= 6 || (bits & ((1u << count) - 1u)) != 0) return std::nullopt;
    return out;
}

std::string Encode(SharedLevel::Kind kind, std::string_view text) {
    std::vector<uint8_t> bytes{kVersion, static_cast<uint8_t>(kind)};
    const std::vector<uint8_t> packed = Pack(text);
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    // The checksum covers the version and kind bytes too, and goes out highest byte first, the
    // order in which ReadShareCode puts it together.
    const uint32_t crc = Crc32(bytes);
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(crc >> shift));
    return std::string(kPrefix) + Base64Url(bytes);
}

}  // namespace

std::string ShareCodeOfRecord(std::string_view recordJson) {
    // Parsed without exceptions and written again without spaces, because the word table only
    // matches compact JSON. Text that does not parse is packed as it stands.
    const auto json = nlohmann::json::parse(recordJson.begin(), recordJson.end(), nullptr, false);
    return Encode(SharedLevel::Kind::Record, json.is_discarded() ? recordJson : json.dump());
}

std::string ShareCodeOfDay(std::string_view date) {
    return Encode(SharedLevel::Kind::DailyShift, date);
}

// A quick test that tells a code from a file name without decoding: GW-hall.json starts the same
// way but has a dot. A true answer does not mean the code will read.
bool LooksLikeShareCode(std::string_view text) {
    return text.substr(0, kPrefix.size()) == kPrefix && text.find_first_of("/\\.") == text.npos;
}

std::optional<SharedLevel> ReadShareCode(std::string_view code, std::string& error) {
    while (!code.empty() && (code.front() == ' ' || code.front() == '\n')) code.remove_prefix(1);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\n' || code.back() == '\r'))
        code.remove_suffix(1);
    const auto damaged = [&] {
        error = "That code is damaged: paste the whole code just as it was shared.";
        return std::nullopt;
    };
    if (code.size() > kMaxCodeLength || code.substr(0, kPrefix.size()) != kPrefix) {
        error = "That is not a level code: a code starts with GW.";
        return std::nullopt;
    }
    const auto bytes = FromBase64Url(code.substr(kPrefix.size()));
    // Six bytes are the version, the kind and the checksum around an empty text. The test also
    // keeps the subtraction of four and the two header reads below within range.
    if (!bytes || bytes->size() < 6) return damaged();
    const std::vector<uint8_t> body(bytes->begin(), bytes->end() - 4);
    uint32_t crc = 0;
    for (size_t i = bytes->size() - 4; i < bytes->size(); ++i) crc = (crc << 8) | (*bytes)[i];
    // Checked before the version, so that a mistyped character is reported as damage and not as a
    // code from another version.
    if (Crc32(body) != crc) return damaged();
    if (body[0] != kVersion) {
        error = "That code comes from another version of the game.";
        return std::nullopt;
    }
    // DailyShift is the highest kind accepted, and the test must come before the cast below; a
    // kind numbered after it would need this bound moved.
    if (body[1] > static_cast<uint8_t>(SharedLevel::Kind::DailyShift)) return damaged();
    const auto text = Unpack(body, 2, body.size());
    if (!text) return damaged();
    SharedLevel level{static_cast<SharedLevel::Kind>(body[1]), *text};
    if (level.kind == SharedLevel::Kind::DailyShift &&
        (text->size() != 10 || !gw::DateTime::ParseDate(*text))) {
        error = "That code names no day.";
        return std::nullopt;
    }
    return level;
}
