/*
 * Checks the fixtures themselves: records keep their length and field offsets, and the visible
 * description has the expected literal groups and loads through set_up_printer into matching
 * codes.
 */
#include <gtest/gtest.h>

#include "tests/fixtures.hpp"

namespace fd::test {
namespace {

TEST(Fixtures, RecordWithPlacesFieldsAtTheirOffsets) {
    const std::string rec = record_with(bsc_table(), reclen::bsc, {{4, "123-45678"}, {105, "ACME"}});
    ASSERT_EQ(rec.size(), 1779u);
    EXPECT_EQ(rec.substr(24, 9), "123-45678");  // fields 1-3 are 6 + 7 + 11 bytes
    // The trailing blank shows that the value was padded within its field.
    EXPECT_EQ(rec.substr(1627, 5), "ACME ");
}

TEST(Fixtures, VisibleDescriptionIsWellFormed) {
    const std::string d = visible_codes_description();
    EXPECT_NE(d.find("L<3>'"), std::string::npos);
    EXPECT_NE(d.find("L<11L>- '"), std::string::npos);
}

}  // namespace
}  // namespace fd::test

#include "output/printer_setup.hpp"

namespace fd::test {
namespace {

TEST(Fixtures, VisibleDescriptionLoads) {
    TestMachine t;
    install_settings(t);
    PrinterCodes codes;
    LayoutNumbers layout{25, 40, 43};
    set_up_printer(t.m, codes, "VISIBLE ", layout);
    EXPECT_EQ(t.m.printer.captured(), "<INIT>\r\n");
    EXPECT_EQ(codes[3], "<3>");
    EXPECT_EQ(codes[11], "<11>");
    EXPECT_EQ(codes[37], "<37>");
    // Includes code 21, whose "-" travels as a byte value and must come back as the character.
    for (int k = 21; k <= 34; ++k) EXPECT_EQ(codes[k], std::string(1, visible_line_char[k])) << k;
    EXPECT_EQ(layout, (LayoutNumbers{25, 40, 43}));
}

}  // namespace
}  // namespace fd::test
