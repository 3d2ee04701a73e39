/*
 * Wraps Boost's cpp_int behind a pointer in which null stands for zero. Whatever could produce a
 * zero (the int constructor, Parse, addition) turns it back into null, and IsNegative, ToString
 * and the shortcuts in addition rely on that. Subtraction goes through negation and addition, and
 * comparison reads both sides through Of.
 */
#include "engine/core/BigInt.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace gw {

using boost::multiprecision::cpp_int;

struct BigInt::Value {
    cpp_int number;
};

const BigInt::Value& BigInt::Of(const BigInt& amount) {
    // One shared zero stands in for null amounts, so comparing them allocates nothing. Otherwise
    // the reference points into the amount and lasts only as long as its value does.
    static const Value zero;
    return amount.value_ ? *amount.value_ : zero;
}

BigInt::BigInt() = default;
BigInt::BigInt(int value) {
    if (value != 0) value_ = std::make_unique<Value>(Value{value});
}
BigInt::BigInt(std::unique_ptr<Value> value) : value_(std::move(value)) {}
BigInt::BigInt(const BigInt& other) {
    if (other.value_) value_ = std::make_unique<Value>(*other.value_);
}
BigInt& BigInt::operator=(const BigInt& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<Value>(*other.value_) : nullptr;
    return *this;
}
// The moves and the destructor are defaulted here because unique_ptr needs the complete Value to
// delete it. A moved-from amount holds null and so reads as zero.
BigInt::BigInt(BigInt&& other) noexcept = default;
BigInt& BigInt::operator=(BigInt&& other) noexcept = default;
BigInt::~BigInt() = default;

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    const size_t digitsFrom = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // Turns away empty text and a lone sign.
    if (text.size() <= digitsFrom) return std::nullopt;
    cpp_int number;
    // Checking each character first lets the loop below subtract '0' without another test.
    for (size_t i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    // Nine digits at a time keeps the big multiplications few.
    for (size_t i = digitsFrom; i < text.size();) {
        // Nine digits fit in 32 bits, as does a scale of 1000000000. "1234567890" gives chunk
        // 123456789, then chunk 0 with scale 10: 123456789 * 10 + 0.
        uint32_t chunk = 0, scale = 1;
        for (int n = 0; n < 9 && i < text.size(); ++n, ++i) {
            chunk = chunk * 10 + static_cast<uint32_t>(text[i] - '0');
            scale *= 10;
        }
        number = number * scale + chunk;
    }
    if (negative) number = -number;
    // "-0" and "000" end up as null like any other zero.
    return BigInt(number.is_zero() ? nullptr : std::make_unique<Value>(Value{std::move(number)}));
}

std::string BigInt::ToString() const {
    return value_ ? value_->number.str() : "0";
}

BigInt BigInt::operator+(const BigInt& o) const {
    if (!o.value_) return *this;
    if (!value_) return o;
    cpp_int sum = value_->number + o.value_->number;
    // Opposite amounts cancel, as in 5 + -5, and the result must go back to null.
    return BigInt(sum.is_zero() ? nullptr : std::make_unique<Value>(Value{std::move(sum)}));
}

BigInt BigInt::operator-() const {
    return value_ ? BigInt(std::make_unique<Value>(Value{-value_->number})) : BigInt();
}

BigInt BigInt::operator-(const BigInt& o) const {
    return *this + -o;
}

std::strong_ordering BigInt::operator<=>(const BigInt& o) const {
    const int c = Of(*this).number.compare(Of(o).number);
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

bool BigInt::IsNegative() const {
    return value_ && value_->number.sign() < 0;
}

}  // namespace gw
