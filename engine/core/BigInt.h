// A signed integer of any size. The arithmetic lives in the .cpp, so
// the heavy multiprecision headers stay out of every file that only holds an amount.
#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

class BigInt {
public:
    BigInt();           // zero
    BigInt(int value);  // NOLINT: amounts mix freely with ints
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt();

    // Decimal text with an optional sign; nothing else (no spaces, no exponent).
    static std::optional<BigInt> Parse(std::string_view text);
    // Digits only, a leading "-" for negatives, no group separators.
    std::string ToString() const;

    BigInt operator+(const BigInt& o) const;
    BigInt operator-(const BigInt& o) const;
    BigInt operator-() const;
    BigInt& operator+=(const BigInt& o) { return *this = *this + o; }
    BigInt& operator-=(const BigInt& o) { return *this = *this - o; }
    std::strong_ordering operator<=>(const BigInt& o) const;
    bool operator==(const BigInt& o) const { return (*this <=> o) == 0; }
    bool IsNegative() const;

private:
    struct Value;
    explicit BigInt(std::unique_ptr<Value> value);
    static const Value& Of(const BigInt& amount);
    std::unique_ptr<Value> value_;  // null for zero, so zero amounts cost no allocation
};

}  // namespace gw
