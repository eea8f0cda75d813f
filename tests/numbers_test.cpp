/*
 * Checks how exact decimal amounts become text: the plain signed form, the screen form, the
 * ten-character money column, and pictures such as ###,###.##. One helper turns text into Decimal
 * values, and tables pair these with the exact characters expected, blanks included. The last test
 * covers a picture parsed once and then used for several values. The tests share no state, so
 * their order does not matter.
 */
#include "output/numbers.hpp"

#include <gtest/gtest.h>

namespace fd {
namespace {

// Amounts start as text so that no binary fraction creeps in: 1.005 held as a double lies just
// under the half cent and would round to 1.00, while the picture table expects 1.01.
Decimal V(std::string_view text) {
    return Decimal::value_of(text);
}

// The first character is the sign place, a blank or a minus. A lone zero before the point and
// closing zeros of the fraction are dropped, so 1000.2500 gives " 1000.25", and a negative zero
// loses its minus.
TEST(NumbersText, SignBlankAndShortestForm) {
    struct Case {
        const char *value, *text;
    };
    const Case cases[] = {
        {"1234.5", " 1234.5"},
        {"1000.25", " 1000.25"},
        {".5", " .5"},
        {"-.25", "-.25"},
        {"0", " 0"},
        {"-0.00", " 0"},
        {"1", " 1"},
        {"-1000", "-1000"},
        {"1000.2500", " 1000.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(number_text(V(c.value)), c.text) << c.value;
        // The screen form differs only by one blank after the number, so 0 takes three characters.
        EXPECT_EQ(screen_number_text(V(c.value)), std::string(c.text) + " ") << c.value;
    }
    // Money read from fields and summed stays exact.
    EXPECT_EQ(number_text(V("1000.10") + V("0.15")), " 1000.25");
    EXPECT_EQ(screen_number_text(Decimal(53)), " 53 ");
}

TEST(NumbersText, MoneyCellRightJustifiesInTen) {
    struct Case {
        const char *value, *cell;
    };
    const Case cases[] = {
        {"0", "         0"},
        {"1234.5", "    1234.5"},
        {"-.25", "      -.25"},
        {"123456.78", " 123456.78"},
        {"-123456.78", "-123456.78"},
        // The sign blank of an 11-character number is the one character cut off.
        {"1234567.89", "1234567.89"},
        // Wider totals keep every digit and their sign.
        {"12345678.91", "12345678.91"},
        {"-1234567.89", "-1234567.89"},
    };
    for (const Case& c : cases) EXPECT_EQ(money_cell(V(c.value)), c.cell) << c.value;
}

// Text that is too long loses characters on the left, so 1234567 in five places keeps 34567. A
// width of zero or less gives an empty string.
TEST(NumbersText, RightJustify) {
    EXPECT_EQ(right_justify("12", 5), "   12");
    EXPECT_EQ(right_justify("12345", 5), "12345");
    EXPECT_EQ(right_justify("1234567", 5), "34567");
    EXPECT_EQ(right_justify("", 3), "   ");
    EXPECT_EQ(right_justify("abc", 0), "");
    EXPECT_EQ(right_justify("abc", -4), "");
}

// The stored text is neither trimmed nor read as a number, so its trailing blanks and even a word
// come through unchanged.
TEST(NumbersText, DollarSignBeforeTheAmountAsStored) {
    EXPECT_EQ(dollar_text("1200.00   "), "$1200.00   ");
    EXPECT_EQ(dollar_text(""), "$");
    EXPECT_EQ(dollar_text("UNKNOWN"), "$UNKNOWN");
}

TEST(NumbersPicture, FormattedPrinting) {
    struct Case {
        const char *pic, *value, *text;
    };
    const Case cases[] = {
        {"###,###.##", "0", "      0.00"},
        {"###,###.##", ".5", "      0.50"},
        {"###,###.##", "1234.5", "  1,234.50"},
        {"###,###.##", "123456.78", "123,456.78"},
        {"###,###.##", "999.995", "  1,000.00"},
        {"###,###.##", "-999.995", " -1,000.00"},
        {"###,###.##", "0.004", "      0.00"},
        {"###,###.##", "-0.004", "      0.00"},
        {"###,###.##", "-0.5", "     -0.50"},
        {"###,###.##", "-0.005", "     -0.01"},
        {"###,###.##", "1000", "  1,000.00"},
        {"###,###.##", "999999.994", "999,999.99"},
        {"###,###.##", "999999.995", "%1,000,000.00"},
        {"#,###", "1000", "1,000"},
        {"#,###", "999", "  999"},
        {"###,###.##", "1.005", "      1.01"},
        {"###,###.##", "-12345.678", "-12,345.68"},
        {"###,###.##", "-123456", "%-123,456.00"},
        {"###,###.##", "1234567.8", "%1,234,567.80"},
        {"###,###", "0", "      0"},
        {"###,###", "0.5", "      1"},
        {"###,###", "-0.5", "     -1"},
        {"###,###", "0.49", "      0"},
        {"###,###", "1500", "  1,500"},
        {"###,###", "999999", "999,999"},
        {"###,###", "1000000", "%1,000,000"},
        {"$###,###", "2500.4", "$  2,500"},
        {"$###,###", "0", "$      0"},
        {"  $##,###.##", "750", "  $   750.00"},
        {"  $##,###.##", "12345.6", "  $12,345.60"},
        {"  $##,###.##", "123456", "  $%123,456.00"},
        {"##,###.##", "42", "    42.00"},
        {"###.##", "12.345", " 12.35"},
        {"###.##", "1234", "%1234.00"},
        {"###.##", "-99.999", "%-100.00"},
        {"#.##", "-.5", "-.50"},
        {"#.##", ".5", "0.50"},
        {".##", ".5", ".50"},
        {"##", "-7", "-7"},
        {"## DAYS", "3", " 3 DAYS"},
        {"TOTAL ###.## OF ###", "5", "TOTAL   5.00 OF "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture(V(c.value), c.pic), c.text) << '"' << c.pic << "\" " << c.value;
    }
}

// Pictures of values at the edge of a machine word, where the digits are written from a count
// of units or from the shortest text: both the same, the texts written out by hand.
TEST(NumbersPicture, ValuesAtTheEdgeOfAMachineWord) {
    struct Case {
        const char *pic, *value, *text;
    };
    // Rounding can add a digit here too: -9999999999999999.995 carries through all its nines into
    // a seventeenth whole digit. At the other end, 5 in the nineteenth decimal place rounds up to
    // 1 in the eighteenth.
    const Case cases[] = {
        {"###,###.##", "9999999999999999.99", "%9,999,999,999,999,999.99"},
        {"###,###.##", "10000000000000000", "%10,000,000,000,000,000.00"},
        {"###,###.##", "-9999999999999999.995", "%-10,000,000,000,000,000.00"},
        {"###,###.##", "123456789012345678901234.5", "%123,456,789,012,345,678,901,234.50"},
        {"###,###.##", "-0.001", "      0.00"},
        {"#.##################", ".000000000000000001", "0.000000000000000001"},
        {"#.##################", ".0000000000000000005", "0.000000000000000001"},
        {"#.##################", "1.5", "1.500000000000000000"},
        {"#.##################", "-.5", "-.500000000000000000"},
        {"#.###################", ".5", "0.5000000000000000000"},
        {"###,###,###,###,###,###", "999999999999999999", "999,999,999,999,999,999"},
        {"###,###,###,###,###,###", "1000000000000000000", "%1,000,000,000,000,000,000"},
        {"###,###,###,###,###,###", "-99999999999999999", "-99,999,999,999,999,999"},
        {"###,###,###,###,###,###", "0.5", "                      1"},
        {"###,###,###,###,###,###", "0", "                      0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture(V(c.value), c.pic), c.text) << '"' << c.pic << "\" " << c.value;
}

// A picture taken apart once prints each value as picture() does, appended after the text
// already there.
TEST(NumbersPicture, PictureTakenApartOnceAppendsEachValue) {
    const NumericPicture cell("  $##,###.##");
    std::string line = "ROW";
    // The values share one line, so anything left over from an earlier value would show in a later
    // one. The last, 99999.995, rounds to 100,000.00, one character too wide for ##,###.##, hence
    // its %.
    for (const char* v : {"750", "-12.5", "0", "123456", "99999.995"}) cell.append(line, V(v));
    EXPECT_EQ(line, "ROW  $   750.00  $   -12.50  $     0.00  $%123,456.00  $%100,000.00");
    std::string words;
    // Without a number field the literal text is printed and the value is dropped. With two
    // fields, output stops where the second begins, since there is only one value to print.
    NumericPicture("NO FIELD").append(words, V("5"));
    NumericPicture("TOTAL ###.## OF ###").append(words, V("5"));
    EXPECT_EQ(words, "NO FIELDTOTAL   5.00 OF ");
}

}  // namespace
}  // namespace fd
