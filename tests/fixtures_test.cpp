#include <gtest/gtest.h>

#include "tests/fixtures.hpp"

namespace fd::test {
namespace {

TEST(Fixtures, RecordWithPlacesFieldsAtTheirOffsets) {
    const std::string rec = record_with(bsc_table(), reclen::bsc, {{4, "123-45678"}, {105, "ACME"}});
    ASSERT_EQ(rec.size(), 1779u);
    EXPECT_EQ(rec.substr(24, 9), "123-45678");  // fields 1-3 are 6 + 7 + 11 bytes
    EXPECT_EQ(rec.substr(1627, 5), "ACME ");
}

TEST(Fixtures, VisibleDescriptionIsWellFormed) {
    const std::string d = visible_codes_description();
    EXPECT_NE(d.find("L<3>'"), std::string::npos);
    EXPECT_NE(d.find("L<11L>- '"), std::string::npos);
}

}  // namespace
}  // namespace fd::test
