/*
 * Checks an integer of unlimited size: reading and writing decimal text, the sign, comparison and
 * arithmetic mixed with plain ints. The expected results are compared as text, since many would
 * not fit a built-in type.
 */
#include "engine/core/BigInt.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(BigInt, ParsesDecimalTextAndWritesItBack) {
    // This makes 81 digits, far beyond 64 bits.
    const std::string huge = "2" + std::string(80, '0');
    // Writing gives one plain form: a plus sign, leading zeros and the minus of a zero are
    // dropped.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+17", "17"},
        {"007", "7"},
        {"-42", "-42"},
        {"999999999", "999999999"},
        {"1000000000", "1000000000"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-98765432109876543210", "-98765432109876543210"},
    };
    for (const auto& c : cases) {
        auto parsed = BigInt::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->ToString(), c.written) << c.text;
    }
    EXPECT_EQ(BigInt::Parse(huge)->ToString(), huge);
}

TEST(BigInt, RejectsTextThatIsNotADecimalInteger) {
    // The last text is a digit of another script; only ASCII digits count.
    for (const char* text :
         {"", "-", "+", " 1", "1 ", "1e5", "12a", "0x10", "1,000", "1.5", "--1", "٣"}) {
        EXPECT_FALSE(BigInt::Parse(text)) << '"' << text << '"';
    }
}

TEST(BigInt, AddsComparesAndMixesWithInts) {
    BigInt max = 2147483647;
    // Twice 2147483647 plus 2 is 4294967296, one more than 32 bits can hold.
    BigInt sum = max + max + 2;
    EXPECT_EQ(sum.ToString(), "4294967296");
    EXPECT_EQ((sum - sum).ToString(), "0");
    EXPECT_EQ((BigInt(100) + -BigInt(358)).ToString(), "-258");
    EXPECT_TRUE((BigInt(5) - 6).IsNegative());
    EXPECT_FALSE(BigInt(0).IsNegative());

    BigInt balance = *BigInt::Parse("13160");
    EXPECT_TRUE(balance >= 13160);
    EXPECT_FALSE(balance < 13160);
    EXPECT_TRUE(balance < 13161);
    EXPECT_TRUE(*BigInt::Parse("-1" + std::string(40, '0')) < -2147483647);
    EXPECT_EQ(BigInt(), BigInt(0));

    BigInt wallet;
    // Twenty times 25 less 100 leaves 400.
    for (int i = 0; i < 20; ++i) wallet += 25;
    wallet -= 100;
    EXPECT_EQ(wallet.ToString(), "400");
    BigInt copy = wallet;
    copy += 1;
    EXPECT_EQ(wallet.ToString(), "400");  // copies are independent
}

}  // namespace
}  // namespace gw
