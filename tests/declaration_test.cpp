/*
 * Checks how declaration_kind chooses between individual, joint, partnership and corporation from
 * a case record. Each test starts from an all-blank record, sets field 29 and a few marks, and
 * compares the answer. Field 29 separates joint from individual, while the marks can override that
 * choice in a fixed order.
 */
#include "output/declaration.hpp"

#include <gtest/gtest.h>

#include <map>

namespace fd {
namespace {

// A single debtor's case record with the given one-character fields set.
Record bsc_with(const std::map<int, std::string>& fields, bool joint) {
    Record r(blanks(reclen::bsc), bsc_table());
    // Anything but NONE in field 29 makes the case joint, so it must be filled even for a single
    // debtor; left blank, it would count as joint.
    r.set_field(29, joint ? "SMITH" : "NONE");
    for (const auto& [k, v] : fields) r.set_field(k, v);
    return r;
}

// A Y in field 52 wins over the other marks and leaves only individual or joint. Next comes an X
// in 63 or 64 for a corporation, then one in 62 for a partnership. Marks count in capitals only.
TEST(DeclarationKind, OrganisationRulesInOrder) {
    using K = DeclarationKind;
    struct Case {
        const char* what;
        bool joint;
        std::map<int, std::string> fields;
        K kind;
    };
    const Case cases[] = {
        {"nothing marked", false, {}, K::individual},
        {"nothing marked, joint", true, {}, K::joint},
        {"joint wage earner", true, {{52, "Y"}}, K::joint},
        {"individual box", false, {{61, "X"}}, K::individual},
        {"partnership, business", false, {{62, "X"}, {52, "N"}}, K::partnership},
        {"partnership, joint", true, {{62, "X"}}, K::partnership},
        {"public corporation", false, {{63, "X"}}, K::corporation},
        {"close corporation", true, {{64, "X"}}, K::corporation},
        {"corporation over partnership", false, {{62, "X"}, {64, "X"}}, K::corporation},
        {"corporation over individual", false, {{61, "X"}, {63, "X"}}, K::corporation},
        {"wage earner over corporation", false, {{52, "Y"}, {63, "X"}}, K::individual},
        {"wage earner over partnership", true, {{52, "Y"}, {62, "X"}}, K::joint},
        {"lower-case marks do not count", false, {{62, "x"}, {52, "y"}}, K::individual},
        {"lower-case wage earner does not count", false, {{63, "X"}, {52, "y"}}, K::corporation},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(declaration_kind(bsc_with(c.fields, c.joint)), c.kind) << c.what;
    }
}

TEST(DeclarationKind, JointTestsOnlyTheFirstFourCharacters) {
    Record r(blanks(reclen::bsc), bsc_table());
    // The first four characters are NONE, so the longer word still means no second debtor. In "
    // NONE" they are a blank and NON, which makes the case joint.
    r.set_field(29, "NONEXISTENT");
    EXPECT_EQ(declaration_kind(r), DeclarationKind::individual);
    r.set_field(29, " NONE");
    EXPECT_EQ(declaration_kind(r), DeclarationKind::joint);
    // An empty (all blank) field 29, as in a case file created empty, counts as joint.
    r.set_field(29, "");
    EXPECT_EQ(declaration_kind(r), DeclarationKind::joint);
    // A record cut short reads as blanks and must not fail.
    EXPECT_EQ(declaration_kind(Record("", bsc_table())), DeclarationKind::joint);
}

}  // namespace
}  // namespace fd
