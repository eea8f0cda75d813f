// The fee disclosure: its caption page, the statement with the services file, the notice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/petition/petition_values.hpp"
#include "tests/fixtures.hpp"
#include "tests/test_support.hpp"

namespace fd {
namespace {

using test::b;
using test::Lines;

// Pads or cuts to exactly 79 characters: "SERVICE 1" has 9, so 70 blanks follow. The records are
// joined without line ends, so a wrong length would shift every later one.
std::string record79(const std::string& text) {
    return (text + b(79)).substr(0, 79);
}

std::string notice_text(int count) {
    std::string s;
    for (int n = 1; n <= count; ++n) s += "NOTICE LINE " + std::to_string(n) + "\r\n";
    return s;
}

// Values as the voluntary petition hands them on: field 6 labelled, field 28 as stored.
struct DisclosureCase {
    test::TestMachine t;
    PetitionValues v;
    PrinterCodes codes;

    DisclosureCase() {
        // Gives each code from 1 to 37 a readable form, so that the expected lines can name it, as
        // in "<18>".
        for (int k = 1; k < 38; ++k) codes[k] = "<" + std::to_string(k) + ">";
        v.district = "EASTERN";
        v.state = "VIRGINIA";
        v.comment = b(25);
        v.debtor_line = "SMITH, JOHN QUINCY";
        v.joint_line = "SMITH, MARY ROSE";
        v.working = Record(test::record_with(bsc_table(), reclen::bsc,
                                             {{3, "123-45-6789"},
                                              {4, "      88-01234-RGM"},
                                              {10, "JACK SMITH"},
                                              {28, "987-65-4321"},
                                              {32, "NONE"}}),
                           bsc_table());
        for (int k : {11, 12, 13, 14, 33, 34, 35, 36}) set_working_field(v, k, b(50));
        // The text is 19 characters plus 11 blanks, 30 in all, and is expected on the caption page
        // with its label and blanks unchanged.
        set_working_field(v, 6, "TAX ID # 54-1234567" + b(11));
        v.agreed_fee = "750.00    ";
        // Amounts are texts ten characters wide. This one is aligned to the right, the other two
        // to the left, and the statement is expected to keep both forms.
        v.fee_paid = "       250";
        v.balance_due = "500.00    ";
        v.attorney_lines = {"JANE DOE", "DOE & ROE", "1 MAIN ST", "RICHMOND VA", "    "};
        v.printer_type = "PLAIN   ";
        v.chapter = "07";
        std::string services;
        // The first 12 records form one group on the statement and the last 3 another. Services 1
        // and 3 fall in the first group, 13 and 15 in the second, with unused records between
        // them.
        for (int n = 1; n <= 15; ++n) {
            const bool listed = n == 1 || n == 3 || n == 13 || n == 15;
            services += record79(listed ? "SERVICE " + std::to_string(n) : "NONE");
        }
        test::write_file(t.path("DISCLS07.DAT"), services);
        // The notice takes exactly 57 lines; one fewer ends in an error.
        test::write_file(t.path("NOTICE.OVL"), notice_text(57));
    }
    // The capture keeps growing over several calls, so a test that runs twice has to clear it in
    // between.
    Lines run() {
        CommonValues cv;
        cv.printer_type = v.printer_type;
        PageWriter w(t.m, cv, codes);
        print_fee_disclosure(w, v);
        return test::printed_lines(t.m.printer.captured());
    }
};

// The pages of a stream, each up to and including its "<11>".
std::vector<Lines> pages(const Lines& all) {
    // Starts with one open page and opens another after each "<11>". An empty last page is
    // dropped, but one cut short by an error is kept: A, <11>, B gives two pages, the second
    // holding only B.
    std::vector<Lines> out(1);
    for (const std::string& l : all) {
        out.back().push_back(l);
        if (l == "<11>") out.emplace_back();
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// Counts lines, not occurrences: a line that holds the needle twice adds 1.
std::size_t count(const Lines& lines, const std::string& needle) {
    std::size_t n = 0;
    for (const std::string& l : lines) n += l.find(needle) != std::string::npos;
    return n;
}

// Wraps the shared helper of the same name with the amounts and attorney lines set in
// DisclosureCase; both places have to change together.
Lines statement_page(bool hp, const Lines& services, const Lines& further) {
    auto records = [](const Lines& texts) {
        Lines r;
        for (const std::string& s : texts) r.push_back(record79(s));
        return r;
    };
    return test::statement_page({hp,
                                 "750.00    ",
                                 "       250",
                                 "500.00    ",
                                 records(services),
                                 records(further),
                                 {"JANE DOE", "DOE & ROE", "1 MAIN ST", "RICHMOND VA", "    "}});
}

TEST(FeeDisclosure, CaptionAndStatementPagesLineByLine) {
    DisclosureCase dc;
    const std::vector<Lines> got = pages(dc.run());
    ASSERT_EQ(got.size(), 2U);

    test::LineList caption;
    // The left column is 65 characters wide up to the "<22>", not counting codes: "In re:" is 6 +
    // 59, the debtor's name 18 + 47, the joint debtor's 16 + 49.
    caption({"<18>", "United States Bankruptcy Court for the EASTERN District of VIRGINIA" + b(35)})
        .E(3)({"<19>In re:" + b(59) + "<22>"})
        .E(1)({b(65) + "<22>", "SMITH, JOHN QUINCY" + b(47)})
        .E(1)({b(65) + "<22>", "SMITH, MARY ROSE" + b(49)})
        .E(1)({b(65) + "<22>" + b(10) + "      88-01234-RGM   ",
               "<3>" + b(70) + "__________________________________"})
        .E(1)({b(65) + "<22>", b(70) + "           CASE NUMBER", "<4>",
               "SSN 123-45-6789" + b(50) + "<22>"})
        .E(1)({b(65) + "<22>"})
        .E(1)({"SSN 987-65-4321" + b(50) + "<22>"})
        .E(2)({"TAX ID # 54-1234567" + b(11)})
        .E(1)({"<3>", "Include here all names used by debtor within the last 6 years.", "<4>"})
        .E(1)({"JACK SMITH" + b(30) + "  " + b(10)})
        .E(2);
    // These four rows are the names in fields 11 to 14 beside 33 to 36, blank in this case but
    // still printed at full width.
    for (int k = 0; k < 4; ++k) caption({b(50) + "  " + b(50)}).E(2);
    caption.E(20);

    Lines expected = caption.lines;
    const Lines statement =
        statement_page(false, {"SERVICE 1", "SERVICE 3"}, {"SERVICE 13", "SERVICE 15"});
    // The statement follows the caption on the same page: there is no "<11>" between them, and the
    // second page is the notice.
    expected.insert(expected.end(), statement.begin(), statement.end());
    const Lines& page = got[0];
    ASSERT_EQ(page.size(), expected.size());
    for (std::size_t i = 0; i < page.size(); ++i)
        EXPECT_EQ(page[i], expected[i]) << "line " << i + 1;
}

TEST(FeeDisclosure, AllServicesNoneKeepTheBlankLinesAround) {
    DisclosureCase dc;
    std::string services;
    // Odd records hold just "NONE", even ones go on with more text. Both kinds are expected to be
    // left out, so the start of a record decides.
    for (int n = 1; n <= 15; ++n) services += record79(n % 2 ? "NONE" : "NONE OF THESE");
    test::write_file(dc.t.path("DISCLS07.DAT"), services);
    const Lines page = pages(dc.run())[0];
    const Lines expected = statement_page(false, {}, {});
    // Makes sure that stepping back from the end of the page by the size of the statement stays
    // inside it.
    ASSERT_GT(page.size(), expected.size());
    EXPECT_EQ(Lines(page.end() - static_cast<long>(expected.size()), page.end()), expected);
}

TEST(FeeDisclosure, MissingServicesFilePrintsBlankRecords) {
    DisclosureCase dc;
    std::filesystem::remove(dc.t.path("DISCLS07.DAT"));
    const Lines page = pages(dc.run())[0];
    // Blank records are not "NONE", so all 12 + 3 of them print, each as 79 blanks.
    const Lines expected = statement_page(false, Lines(12, ""), Lines(3, ""));
    EXPECT_EQ(Lines(page.end() - static_cast<long>(expected.size()), page.end()), expected);
    // The run itself puts the file back in place, since the test removed it beforehand.
    EXPECT_TRUE(std::filesystem::exists(dc.t.path("DISCLS07.DAT")));
}

TEST(FeeDisclosure, Codes20And5OnlyForPrintersOtherThanHp) {
    for (const char* type : {"HPLASRII", "HPDSKJET", "PLAIN   ", "CANNONLR"}) {
        SCOPED_TRACE(type);
        // The first letter is enough to tell the types in this list apart.
        const bool hp = type[0] == 'H';
        DisclosureCase dc;
        dc.v.printer_type = type;
        const Lines all = dc.run();
        const Lines page = pages(all)[0];
        const Lines expected =
            statement_page(hp, {"SERVICE 1", "SERVICE 3"}, {"SERVICE 13", "SERVICE 15"});
        EXPECT_EQ(Lines(page.end() - static_cast<long>(expected.size()), page.end()), expected);
        EXPECT_EQ(count(all, "<20>"), hp ? 0U : 1U);
        // The needle includes the brackets, so a "<15>" in the stream is not counted as a 5.
        EXPECT_EQ(count(all, "<5>"), hp ? 0U : 1U);
    }
}

TEST(FeeDisclosure, NoJointDebtorLeavesBlanksWithoutSsn) {
    DisclosureCase dc;
    dc.v.joint_line = b(35);
    for (const std::string joint_ssn : {"NONE", "    -  -"}) {
        SCOPED_TRACE(joint_ssn);
        // Without this, the second pass would find the first pass's page at index 0 and check that
        // again.
        dc.t.m.printer.clear_captured();
        set_working_field(dc.v, 28, joint_ssn);
        const Lines page = pages(dc.run())[0];
        EXPECT_EQ(page[11], b(65));
        EXPECT_EQ(page[23], b(65) + "<22>");
        EXPECT_EQ(count(page, "SSN "), 1U);
    }
}

TEST(FeeDisclosure, NoticeEmphasisesSixLines) {
    DisclosureCase dc;
    const Lines notice = pages(dc.run())[1];
    test::LineList p;
    // Ten empty lines come before the first notice line.
    p.E(10);
    for (int n = 1; n <= 57; ++n) {
        const std::string line = "NOTICE LINE " + std::to_string(n);
        if (n == 1 || n == 3 || n == 12 || n == 27 || n == 40 || n == 46)
            p({"<18>" + line}).E(2)({"<19>"});
        else
            p({line}).E(2);
    }
    p({"<11>"});
    EXPECT_EQ(notice, p.lines);
}

TEST(FeeDisclosure, ShortNoticeFailsAfterTheStatementPage) {
    DisclosureCase dc;
    test::write_file(dc.t.path("NOTICE.OVL"), notice_text(56));
    try {
        dc.run();
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::input_past_end);
    }
    // The run threw before it could return its lines, so they are taken from the printer.
    const std::vector<Lines> got = pages(test::printed_lines(dc.t.m.printer.captured()));
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0].back(), "<11>");
    // The notice printed up to its last line before the read past the end.
    ASSERT_GE(got[1].size(), 3U);
    EXPECT_EQ(got[1][got[1].size() - 3], "NOTICE LINE 56");

    DisclosureCase missing;
    std::filesystem::remove(missing.t.path("NOTICE.OVL"));
    try {
        missing.run();
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::file_not_found);
    }
    // Only the caption and statement page came out. Not even the ten empty lines at the top of the
    // notice were printed, or they would count as a second page.
    EXPECT_EQ(pages(test::printed_lines(missing.t.m.printer.captured())).size(), 1U);
}

}  // namespace
}  // namespace fd
