// A signed integer of any size, for coin amounts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace gw {

class BigInt {
public:
    BigInt() = default;
    BigInt(int value) : value_(value) {}  // NOLINT: amounts mix freely with ints
    // Decimal text with an optional sign; nothing else (no spaces, no exponent).
    static std::optional<BigInt> Parse(std::string_view text);
    std::string ToString() const;

    BigInt operator+(const BigInt& o) const { return BigInt(value_ + o.value_); }
    BigInt operator-(const BigInt& o) const { return BigInt(value_ - o.value_); }
    BigInt& operator+=(const BigInt& o) { value_ += o.value_; return *this; }
    BigInt& operator-=(const BigInt& o) { value_ -= o.value_; return *this; }
    auto operator<=>(const BigInt& o) const { return value_.compare(o.value_) <=> 0; }
    bool operator==(const BigInt& o) const { return value_ == o.value_; }

    const boost::multiprecision::cpp_int& Raw() const { return value_; }

private:
    explicit BigInt(boost::multiprecision::cpp_int v) : value_(std::move(v)) {}
    boost::multiprecision::cpp_int value_;
};

}  // namespace gw
