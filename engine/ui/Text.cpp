#include "engine/ui/Text.h"

#include <cctype>
#include <string_view>

namespace gw {

float BoldLabelWidth(const std::string& text, float fontSize) {
    // Advances of the bold face in ems, by the letter's kind.
    float ems = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {  // one advance for a whole UTF-8 sequence (an ellipsis, a sign)
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                ++i;
            ems += 0.9f;
        } else if (std::string_view(" !.,:;'|").find(static_cast<char>(c)) !=
                       std::string_view::npos ||
                   c == 'i' || c == 'l' || c == 'j' || c == 'I') {
            ems += 0.36f;
        } else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') {
            ems += 0.98f;
        } else if (std::isdigit(c)) {
            ems += 0.7f;
        } else if (std::isupper(c) || c == '+') {
            ems += 0.76f;
        } else {
            ems += 0.66f;
        }
    }
    return ems * fontSize;
}

}  // namespace gw
