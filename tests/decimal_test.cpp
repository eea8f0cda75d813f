/*
 * Pins down the exact decimal type: how text becomes a number, how sums, products, quotients and
 * roundings come out, and how a result is written back. Most tests parse both operands with
 * value_of and compare digits_text with a written-out string, so a failure can lie in parsing,
 * arithmetic or writing. Tables cover the rules and the edges around 18 digits, where a magnitude
 * stops fitting a machine word. A last randomised test recomputes the same operations on 128-bit
 * integers, through a small reference model of its own, and compares thousands of results.
 */
#include "output/decimal.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "platform/run_time_error.hpp"

namespace fd {
namespace {

// Shorthand for the tables below. Operands come from text, so no binary floating-point value with
// its own rounding gets in.
Decimal V(std::string_view text) {
    return Decimal::value_of(text);
}

// Reading skips leading blanks, takes a sign, digits and one point, and stops at the first
// character that does not fit; with no digits the value is 0. So "1,234" gives 1 and "1.2.3" gives
// 1.2, while "- 5" gives 0 because the blank after the sign ends the number. Nothing is reported
// for unreadable text.
TEST(DecimalValueOf, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        const char* digits;
    };
    const Case cases[] = {
        {"", "0"},
        {"   ", "0"},
        {"NONE", "0"},
        {"-", "0"},
        {"+", "0"},
        {".", "0"},
        {"-.", "0"},
        {".5", ".5"},
        {"5.", "5"},
        {"+5", "5"},
        {"-5", "-5"},
        {"-.25", "-.25"},
        {"-0", "0"},
        {"1,234", "1"},
        {"  12.50xyz", "12.5"},
        {"00012.3400", "12.34"},
        {"1.2.3", "1.2"},
        {"1 2", "1"},
        {"- 5", "0"},
        {"\t5", "0"},  // only blanks are skipped
        {"1E3", "1"},
        {"  1000.25  ", "1000.25"},
        {"UNKNOWN", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(V(c.text).digits_text(), c.digits) << '"' << c.text << '"';
}

TEST(DecimalValueOf, LongDigitStringsStayExact) {
    std::string digits;
    // Digits run 1 to 9 and start over, with no zero among them, so a lost or swapped digit cannot
    // hide.
    for (int i = 0; i < 200; ++i) digits += static_cast<char>('1' + i % 9);
    EXPECT_EQ(V(digits).digits_text(), digits);
    EXPECT_EQ(V("-" + digits + ".75").digits_text(), "-" + digits + ".75");
    // One more than a 200-digit run of nines carries all the way.
    const std::string nines(200, '9');
    EXPECT_EQ((V(nines) + Decimal(1)).digits_text(), "1" + std::string(200, '0'));
}

TEST(DecimalArithmetic, SumsDifferencesProducts) {
    struct Case {
        const char *a, *b, *sum, *difference, *product;
    };
    const Case cases[] = {
        {"0.1", "0.2", ".3", "-.1", ".02"},
        {"1000.25", "0", "1000.25", "1000.25", "0"},
        {"-2.5", "2.5", "0", "-5", "-6.25"},
        {"-2.5", "-0.75", "-3.25", "-1.75", "1.875"},
        {"999.99", "0.01", "1000", "999.98", "9.9999"},
        {"12", "-30", "-18", "42", "-360"},
        {"0.001", "1000", "1000.001", "-999.999", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ((V(c.a) + V(c.b)).digits_text(), c.sum);
        EXPECT_EQ((V(c.a) - V(c.b)).digits_text(), c.difference);
        EXPECT_EQ((V(c.a) * V(c.b)).digits_text(), c.product);
    }
    // A thousand cents must be exactly 10; a binary fraction would drift away from it.
    Decimal total;
    for (int i = 0; i < 1000; ++i) total += V("0.01");
    EXPECT_EQ(total, Decimal(10));
    EXPECT_EQ((-V("3.5")).digits_text(), "-3.5");
    // Zero has no sign, so negating it must not yield "-0".
    EXPECT_EQ((-Decimal(0)).digits_text(), "0");
}

// Extra digits are dropped, not rounded: 2 / 3 to four places is .6666, and -2 / 3 to none is 0
// without a minus. A negative number of decimals acts like 0 here, so 5 / 2 gives 2.
TEST(DecimalArithmetic, DivisionCutsTowardZero) {
    struct Case {
        const char *a, *b;
        int decimals;
        const char* quotient;
    };
    const Case cases[] = {
        {"10", "3", 2, "3.33"},         {"-10", "3", 2, "-3.33"}, {"10", "-3", 0, "-3"},
        {"2", "3", 4, ".6666"},         {"-2", "3", 0, "0"},      {"1", "8", 3, ".125"},
        {"1", "8", 2, ".12"},           {"7.5", "2.5", 0, "3"},   {"0.09", "0.3", 1, ".3"},
        {"1234.56", "12", 2, "102.88"}, {"5", "2", -1, "2"},      {"0", "7", 3, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(V(c.a).divided(V(c.b), c.decimals).digits_text(), c.quotient)
            << c.a << " / " << c.b;
    }
    // The divisor "0.00" has decimals but is still zero. Division must then throw RuntimeError
    // with code 11; a normal return reaches ADD_FAILURE and fails the test.
    try {
        (void)Decimal(5).divided(V("0.00"), 2);
        ADD_FAILURE() << "division by zero returned";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, 11);
    }
}

// Differently written forms of one value are equal, and a longer fraction does not make a number
// larger: 0.09 lies below 0.1.
TEST(DecimalCompare, OrdersBySignedValue) {
    EXPECT_LT(V("-1"), V("-0.5"));
    EXPECT_LT(V("-0.5"), V("0"));
    EXPECT_LT(V("0.09"), V("0.1"));
    EXPECT_LT(V("99"), V("100"));
    EXPECT_GT(V("100.01"), V("100"));
    EXPECT_EQ(V("5.0"), V("5"));
    EXPECT_EQ(V("-0"), V("0"));
    EXPECT_NE(V("5.01"), V("5"));
    EXPECT_TRUE(V("0.000").is_zero());
    EXPECT_FALSE(V("-0.001").is_zero());
    EXPECT_TRUE(V("-0.001").is_negative());
    EXPECT_FALSE(V("-0").is_negative());
}

// Four roundings side by side. Floor goes toward minus infinity, so -0.004 gives -1. Halves go to
// the even neighbour in one column (2.5 to 2, 3.5 to 4) and away from zero in the next (2.5 to 3,
// -2.5 to -3). With two places kept, 1.005 becomes 1.01 and 2.4999 becomes 2.50, written "2.5".
TEST(DecimalRounding, FloorAndRoundings) {
    struct Case {
        const char* v;
        const char *floor, *half_even, *away0, *away2;
    };
    const Case cases[] = {
        {"2.5", "2", "2", "3", "2.5"},      {"3.5", "3", "4", "4", "3.5"},
        {"-2.5", "-3", "-2", "-3", "-2.5"}, {"-3.5", "-4", "-4", "-4", "-3.5"},
        {"2.51", "2", "3", "3", "2.51"},    {"2.4999", "2", "2", "2", "2.5"},
        {"-0.5", "-1", "0", "-1", "-.5"},   {"0.5", "0", "0", "1", ".5"},
        {"1.005", "1", "1", "1", "1.01"},   {"-1.005", "-2", "-1", "-1", "-1.01"},
        {"0.004", "0", "0", "0", "0"},      {"-0.004", "-1", "0", "0", "0"},
        {"7", "7", "7", "7", "7"},          {"-7", "-7", "-7", "-7", "-7"},
        {"9.995", "9", "10", "10", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(V(c.v).floor().digits_text(), c.floor);
        EXPECT_EQ(V(c.v).round_half_even().digits_text(), c.half_even);
        EXPECT_EQ(V(c.v).round_half_away(0).digits_text(), c.away0);
        EXPECT_EQ(V(c.v).round_half_away(2).digits_text(), c.away2);
    }
}

// The fraction is cut toward zero, and a value outside the long long range stops at the nearer
// limit instead of wrapping: 9223372036854775808 is one too many and gives the maximum.
TEST(DecimalInteger, ToIntegerCutsAndClamps) {
    constexpr auto max = std::numeric_limits<long long>::max();
    constexpr auto min = std::numeric_limits<long long>::min();
    EXPECT_EQ(V("255.9").to_integer(), 255);
    EXPECT_EQ(V("-12.7").to_integer(), -12);
    EXPECT_EQ(V("9223372036854775807").to_integer(), max);
    EXPECT_EQ(V("9223372036854775808").to_integer(), max);
    EXPECT_EQ(V("-9223372036854775808").to_integer(), min);
    EXPECT_EQ(V("-99999999999999999999999").to_integer(), min);
    // The smallest long long has a magnitude one above the largest, so it cannot simply be negated
    // in that type; building a Decimal from it must still keep all its digits.
    EXPECT_EQ(Decimal(min).digits_text(), "-9223372036854775808");
    EXPECT_EQ(Decimal(min).to_integer(), min);
    EXPECT_EQ(Decimal(-42).digits_text(), "-42");
}

// Zeros after the last decimal and before the point vanish, while those of a whole number count:
// 1234.50 gives 1234.5, 0.5 gives .5, and 100 stays 100.
TEST(DecimalText, ShortestForm) {
    EXPECT_EQ(V("1234.50").digits_text(), "1234.5");
    EXPECT_EQ(V("0.5").digits_text(), ".5");
    EXPECT_EQ(V("-0.25").digits_text(), "-.25");
    EXPECT_EQ(Decimal().digits_text(), "0");
    EXPECT_EQ(V("1000.2500").digits_text(), "1000.25");
    EXPECT_EQ(V("100").digits_text(), "100");
    EXPECT_EQ(V("0.0001").digits_text(), ".0001");
}

// Length alone decides nothing: 12.5 is above 12.05, equal to 12.50, and far below 99999. For
// negatives the order of the magnitudes turns round, so -1000 is below -999.
TEST(DecimalCompare, OrdersBySignPlaceAndDigits) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // -1: a below b, 0: equal, 1: a above b
    };
    const Case cases[] = {
        {"0", "0", 0},
        {"-0", "0.000", 0},
        {"0", ".01", -1},
        {"0", "-.01", 1},
        {"-1", "1", -1},
        {"1000", "999.99", 1},
        {"1000", "1000.00", 0},
        {"1000", "1000.001", -1},
        {"100", "99999", -1},
        {".5", ".49999", 1},
        {".05", ".5", -1},
        {"12.5", "12.50", 0},
        {"12.5", "12.05", 1},
        {"-12.5", "-12.05", -1},
        {"-1000", "-999", -1},
        {"-.001", "-.01", 1},
        {"123456789012345678901234567890", "123456789012345678901234567889.9", 1},
        {"20", "2", 1},
        {"2", "2.0000000001", -1},
    };
    for (const Case& c : cases) {
        const Decimal a = V(c.a), b = V(c.b);
        // Both directions are reduced to -1, 0 or 1, because the comparison must change sign when
        // its operands are swapped and must agree with == on equality.
        const int ab = (a <=> b) < 0 ? -1 : (a <=> b) > 0 ? 1 : 0;
        const int ba = (b <=> a) < 0 ? -1 : (b <=> a) > 0 ? 1 : 0;
        EXPECT_EQ(ab, c.order) << c.a << " against " << c.b;
        EXPECT_EQ(ba, -c.order) << c.b << " against " << c.a;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " against " << c.b;
    }
}

// Numbers at the edge of 18 digits, where a magnitude stops fitting a machine word, and values
// with more decimals than a word has digits: each operation against its written-out result.
TEST(DecimalArithmetic, EdgesOfTheMachineWord) {
    const std::string e18 = "1000000000000000000";   // 10^18: 19 digits
    const std::string nines = "999999999999999999";  // 18 nines
    struct Case {
        std::string a, b, sum, difference, product;
    };
    // Pairs chosen to cross the boundary in both directions. 999999999999999999 + 1 grows from 18
    // to 19 digits, and 10^18 - 1 shrinks back. The product of 2^32 with itself is one more than
    // an unsigned 64-bit word can hold.
    const Case cases[] = {
        {nines, "1", e18, "999999999999999998", nines},
        {"-" + nines, "-1", "-" + e18, "-999999999999999998", nines},
        {e18, "-1", nines, "1000000000000000001", "-" + e18},
        {e18, e18, "2000000000000000000", "0", "1" + std::string(36, '0')},
        {".999999999999999999", ".000000000000000001", "1", ".999999999999999998",
         ".000000000000000000999999999999999999"},
        {"4294967296", "4294967296", "8589934592", "0", "18446744073709551616"},  // 2^64
        {"18446744073709551615", "1", "18446744073709551616", "18446744073709551614",
         "18446744073709551615"},
        {"1", ".0000000000000000000001", "1.0000000000000000000001", ".9999999999999999999999",
         ".0000000000000000000001"},
        {"-.00000000000000000000005", "0", "-.00000000000000000000005", "-.00000000000000000000005",
         "0"},
        {"0", "0", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " " + c.b);
        EXPECT_EQ((V(c.a) + V(c.b)).digits_text(), c.sum);
        EXPECT_EQ((V(c.a) - V(c.b)).digits_text(), c.difference);
        EXPECT_EQ((V(c.a) * V(c.b)).digits_text(), c.product);
    }
    // Ordering where aligning the decimals would overflow a word.
    EXPECT_GT(V("1"), V(".0000000000000000000001"));
    EXPECT_LT(V("-1"), V("-.0000000000000000000001"));
    EXPECT_GT(V(nines), V("99999999999999999.9999999999"));
    EXPECT_LT(V(nines), V(e18));
    EXPECT_EQ(V("0" + nines + ".000"), V(nines));
    // Roundings and the integer part of values with more decimals than a word holds.
    EXPECT_EQ(V("-.0000000000000000000001").floor().digits_text(), "-1");
    EXPECT_EQ(V(".0000000000000000000001").floor().digits_text(), "0");
    EXPECT_EQ(V(".0000000000000000000001").round_half_even().digits_text(), "0");
    EXPECT_EQ(V("-" + nines + ".5").round_half_away(0).digits_text(), "-" + e18);
    // The whole part ends in 9, which is odd, so the exact half goes up to the even neighbour
    // 10^18 and gains a digit.
    EXPECT_EQ(V(nines + ".5").round_half_even().digits_text(), e18);
    EXPECT_EQ(V(".5000000000000000000000").round_half_away(0).digits_text(), "1");
    EXPECT_EQ(V("7.0000000000000000000001").to_integer(), 7);
    // The quotient is 1 followed by a fraction that starts far behind the second decimal, so
    // cutting leaves plain 1.
    EXPECT_EQ(V(e18).divided(V(nines), 2).digits_text(), "1");
    // Dividing by 10^-18 multiplies by 10^18: the nines reappear with 18 zeros behind them, 36
    // digits in all.
    EXPECT_EQ(V(nines).divided(V(".000000000000000001"), 0).digits_text(),
              nines + std::string(18, '0'));
    // A copy of a long number is its own: changing one leaves the other.
    Decimal a = V(e18);
    const Decimal b = a;
    a += Decimal(1);
    EXPECT_EQ(b.digits_text(), e18);
    EXPECT_EQ(a.digits_text(), "1000000000000000001");
    a = b;
    EXPECT_EQ(a, b);
}

// Two helpers on the decimal point. Moving it left divides by a power of ten without losing
// digits: 45075 by 2 places is 450.75. A count of 0 or below leaves the value as it is.
TEST(DecimalScaling, PointMovedLeftAndMagnitudeInUnits) {
    struct Moved {
        const char* value;
        int places;
        const char* text;
    };
    const Moved moved[] = {
        {"45075", 2, "450.75"},
        {"45000", 2, "450"},
        {"0", 2, "0"},
        {"-5", 3, "-.005"},
        {"1.5", 0, "1.5"},
        {"7", -1, "7"},
        {"1000000000000000000", 2, "10000000000000000"},
        {"123456789012345678901", 20, "1.23456789012345678901"},
    };
    for (const Moved& m : moved)
        EXPECT_EQ(V(m.value).point_moved_left(m.places).digits_text(), m.text)
            << m.value << " by " << m.places;

    // A value as a whole number of its smallest units, sign dropped: 450.7 with two decimals is
    // 45070, and -3 with none is 3. There is no result if digits would be lost, if decimals lies
    // outside 0 to 18, or if the count needs more than 18 digits, even where 64 bits could hold
    // it.
    struct Units {
        const char* value;
        int decimals;
        std::optional<std::uint64_t> units;
    };
    const Units units[] = {
        {"450.75", 2, 45075},
        {"450.7", 2, 45070},
        {"-3", 0, 3},
        {"0", 18, 0},
        {".000000000000000001", 18, 1},
        {".999999999999999999", 18, 999999999999999999},
        {"450.755", 2, std::nullopt},  // more decimals than asked for
        {"1", 18, std::nullopt},       // 10^18 units: too many
        {"5", 19, std::nullopt},
        {"5", -1, std::nullopt},
        {"1000000000000000000", 0, std::nullopt},
    };
    for (const Units& u : units)
        EXPECT_EQ(V(u.value).magnitude_in_units(u.decimals), u.units)
            << u.value << " in units of 10^-" << u.decimals;
}

// Machine-word arithmetic against a wide integer worked out here: values of up to 30 digits
// (products of up to 38), so that both short and long magnitudes are met, most of them near
// 18 and 19 digits.
__extension__ typedef __int128 Wide;

struct Scaled {
    Wide mantissa;  // value = mantissa / 10^scale
    int scale;
};

// Ten to the power n, for n up to 38; 10^39 would overflow the signed 128-bit type. A negative n
// gives 1.
Wide ten_to(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The shortest form, as digits_text writes it: "-" for negatives, no zero before the point,
// no trailing zeros after it.
std::string shortest(Scaled v) {
    // Stops at scale 0, so the zeros of a whole number such as 100 are kept.
    while (v.scale > 0 && v.mantissa % 10 == 0) {
        v.mantissa /= 10;
        --v.scale;
    }
    const bool negative = v.mantissa < 0;
    Wide m = negative ? -v.mantissa : v.mantissa;
    std::string digits;
    // Digits come out lowest first and go in at the front. The body runs at least once, so zero
    // yields "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    // Makes sure that a digit stands before the point, so the split below works. For {5, 3} the
    // text "5" becomes "0005", which splits into "0" and "005" and is written ".005".
    if (digits.size() <= static_cast<std::size_t>(v.scale))
        digits.insert(0, static_cast<std::size_t>(v.scale) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(v.scale));
    const std::string fraction = digits.substr(whole.size());
    if (whole == "0" && !fraction.empty()) whole.clear();
    return (negative && v.mantissa != 0 ? "-" : "") + whole + (fraction.empty() ? "" : ".") +
           fraction;
}

// Rewrites a value with more decimals: {15, 1} at scale 3 is {1500, 3}. The new scale must not be
// smaller than the old one, as the mantissa would then stay unchanged under a wrong scale.
Scaled aligned(Scaled v, int scale) {
    return {v.mantissa * ten_to(scale - v.scale), scale};
}

// A floor of the quotient of a by b (b > 0) for a toward minus infinity.
Wide floor_div(Wide a, Wide b) {
    // Integer division cuts toward zero, so a negative quotient with a remainder is one too high:
    // -7 / 2 gives -3, and the floor is -4.
    const Wide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

TEST(DecimalArithmetic, ShortAndLongMagnitudesAgreeWithWideIntegers) {
    // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261225);
    // Builds one random number twice over, as text for Decimal and as a mantissa with scale for
    // the reference, from the same digits.
    const auto number = [&](int max_digits) {
        // Digit counts cluster at the machine-word limit.
        const int total =
            std::uniform_int_distribution<int>(1, max_digits)(random) % 4 == 0
                ? std::uniform_int_distribution<int>(1, max_digits)(random)
                : std::uniform_int_distribution<int>(std::min(16, max_digits), max_digits)(random);
        // At most six decimals, and never more than there are digits. When both counts are equal
        // the text starts with the point, as in ".123".
        const int scale = std::uniform_int_distribution<int>(0, std::min(6, total))(random);
        std::string text;
        Wide mantissa = 0;
        for (int i = 0; i < total; ++i) {
            // Runs of nines and zeros make carries and borrows.
            const int kind = std::uniform_int_distribution<int>(0, 3)(random);
            const int d = kind == 0   ? 9
                          : kind == 1 ? 0
                                      : std::uniform_int_distribution<int>(0, 9)(random);
            // With scale 0 this position is never reached, so a whole number gets no point.
            if (i == total - scale) text += '.';
            text += static_cast<char>('0' + d);
            mantissa = mantissa * 10 + d;
        }
        // About a third are negative. An all-zero number can get a minus as well; its mantissa
        // stays 0, so the expected text has no sign.
        const bool negative = random() % 3 == 0;
        if (negative) {
            text.insert(0, 1, '-');
            mantissa = -mantissa;
        }
        return std::pair{text, Scaled{mantissa, scale}};
    };
    for (int round = 0; round < 20000; ++round) {
        const auto [a_text, a] = number(30);
        const auto [b_text, b] = number(30);
        const Decimal x = Decimal::value_of(a_text), y = Decimal::value_of(b_text);
        // Both operands are brought to the larger scale before their mantissas are added or
        // compared. Thirty digits and up to six places of shift make at most 36 digits, which
        // leaves room for the sum.
        const int scale = std::max(a.scale, b.scale);
        const Scaled sum{aligned(a, scale).mantissa + aligned(b, scale).mantissa, scale};
        const Scaled difference{aligned(a, scale).mantissa - aligned(b, scale).mantissa, scale};
        EXPECT_EQ((x + y).digits_text(), shortest(sum)) << a_text << " + " << b_text;
        EXPECT_EQ((x - y).digits_text(), shortest(difference)) << a_text << " - " << b_text;
        const Wide left = aligned(a, scale).mantissa, right = aligned(b, scale).mantissa;
        EXPECT_EQ(x <=> y, left < right   ? std::strong_ordering::less
                           : left > right ? std::strong_ordering::greater
                                          : std::strong_ordering::equal)
            << a_text << " <=> " << b_text;

        // Fresh operands of at most 19 digits, because their product then has at most 38 digits
        // and fits the wide integer.
        const auto [c_text, c] = number(19);
        const auto [d_text, d] = number(19);
        const Decimal u = Decimal::value_of(c_text), v = Decimal::value_of(d_text);
        EXPECT_EQ((u * v).digits_text(), shortest({c.mantissa * d.mantissa, c.scale + d.scale}))
            << c_text << " * " << d_text;
        if (d.mantissa != 0) {
            // (c / 10^cs) / (d / 10^ds) cut toward zero to k places.
            const int k = static_cast<int>(random() % 4);
            // Cross-multiplied so that one integer division gives the quotient in units of 10^-k.
            // For 10 / 3 to two places this is 1000 / 3 = 333, read as 3.33.
            const Wide num = c.mantissa * ten_to(d.scale + k), den = d.mantissa * ten_to(c.scale);
            EXPECT_EQ(u.divided(v, k).digits_text(), shortest({num / den, k}))
                << c_text << " / " << d_text << " to " << k;
        }

        // How many mantissa steps make up 1; dividing by it splits off the whole part.
        const Wide unit = ten_to(a.scale);
        EXPECT_EQ(x.floor().digits_text(), shortest({floor_div(a.mantissa, unit), 0})) << a_text;
        {
            // Halves to even.
            const Wide whole = a.mantissa / unit, rest = a.mantissa % unit;
            // Doubling the remainder compares it with one half without fractions. For -2.5 the
            // unit is 10, whole is -2 and twice is 10: an exact half on an even number, so it
            // stays -2. For -3.5 the odd -3 moves to -4.
            const Wide twice = 2 * (rest < 0 ? -rest : rest);
            const bool up = twice > unit || (twice == unit && whole % 2 != 0);
            // The direction comes from the mantissa, since whole has lost its sign for a value
            // such as -0.7, which must become -1.
            const Wide rounded = up ? whole + (a.mantissa < 0 ? -1 : 1) : whole;
            EXPECT_EQ(x.round_half_even().digits_text(), shortest({rounded, 0})) << a_text;
        }
        for (int places = 0; places < 3; ++places) {
            // With no digit to drop there is nothing to round, and at places equal to the scale
            // drop / 10 below would be 0 and used as a divisor.
            if (places >= a.scale) continue;
            // Halves away from zero, the first dropped digit deciding.
            const Wide drop = ten_to(a.scale - places);
            const Wide mag = a.mantissa < 0 ? -a.mantissa : a.mantissa;
            Wide kept = mag / drop;
            // Picks out the first dropped digit. For 1.005 to two places, mag is 1005 and drop is
            // 10; that digit is 5, so kept goes from 100 to 101, meaning 1.01. The sign is put
            // back afterwards.
            if (mag / (drop / 10) % 10 >= 5) ++kept;
            EXPECT_EQ(x.round_half_away(places).digits_text(),
                      shortest({a.mantissa < 0 ? -kept : kept, places}))
                << a_text << " to " << places;
        }
        const Wide whole = a.mantissa / unit;
        // Held as a wide integer because whole can have 30 digits; the cast to long long happens
        // only once the value is known to be in range.
        const Wide limit = std::numeric_limits<long long>::max();
        const long long clamped = whole > limit        ? std::numeric_limits<long long>::max()
                                  : whole < -limit - 1 ? std::numeric_limits<long long>::min()
                                                       : static_cast<long long>(whole);
        EXPECT_EQ(x.to_integer(), clamped) << a_text;
        // EXPECT macros carry on after a failure, so this stops after the first bad round instead
        // of repeating the fault thousands of times.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace fd
