/*
 * Turns text into an integer of any size and back, refusing malformed text before the number
 * library sees it.
 */
#include "engine/platform/BigInt.h"

#include <cctype>

namespace gw {

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    size_t digitsFrom = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // Refuses empty text and a lone sign, so text[0] exists when the sign is read again below.
    if (text.size() <= digitsFrom) return std::nullopt;
    for (size_t i = digitsFrom; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const std::string owned(text);
    boost::multiprecision::cpp_int v(owned.c_str() + digitsFrom);
    return BigInt(text[0] == '-' ? boost::multiprecision::cpp_int(-v) : v);
}

std::string BigInt::ToString() const { return value_.str(); }

}  // namespace gw
