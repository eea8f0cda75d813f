#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "forms/chapter13/plan_summary.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using Fields = std::map<int, std::string>;

std::string rule(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}

// A creditor of the plan; `cents` are its payments from month 1 on.
std::string creditor(const std::string& name, const std::string& klass, Fields f,
                     const std::vector<std::string>& cents = {}) {
    f[1] = name;
    f[8] = klass;
    f.emplace(14, "NONE");
    for (std::size_t k = 0; k < cents.size(); ++k) f[15 + static_cast<int>(k)] = cents[k];
    return test::record_with(pl_table(), reclen::pl, f);
}

struct PlanCase {
    test::SmithCase c{"VISIBLE", "13"};
    Fields bsc{
        {7, "SMITH"},          {8, "JOHN"},  {9, "QUINCY"},   {29, "NONE"}, {15, "(757) 555-0100"},
        {16, "12 OAK STREET"}, {17, "NONE"}, {18, "NORFOLK"}, {19, "VA"},   {20, "23510"}};
    Fields plan{{1, "12"},       {2, "25 "},       {3, "12/15/91"},
                {4, "01/15/92"}, {8, "     4000"}, {10, "NONE"}};
    std::vector<std::string> trustee = std::vector<std::string>(12, "30000");
    std::vector<std::string> creditors;

    std::vector<std::string> run(const std::string& keys = "1N") {
        c.cv.debtor_caption = "SMITH, JOHN Q";
        c.case_record(bsc);
        test::write_records(
            c.file(".I13"),
            {test::record_with(i13_table(), reclen::i13,
                               {{92, "   2500.00"}, {93, "   2000.00"}, {94, "    500.00"}})});
        std::string att;
        for (const char* s : {"A. LAWYER", "LAW OFFICE", "NONE", "1 COURT SQ", "UNUSED", "PHONE"})
            att += pad(s, 40);
        test::write_file(c.t.path("ATTORNEY.DAT"), att);
        test::write_file(c.file(".PLD"), "100");
        Fields f = plan;
        for (std::size_t k = 0; k < trustee.size(); ++k) f[205 + static_cast<int>(k)] = trustee[k];
        for (std::size_t k = 0; k < trustee.size(); ++k) f[265 + static_cast<int>(k)] = "5000";
        test::write_records(c.file(".PLO"), {test::record_with(plo_table(), reclen::plo, f)});
        test::write_records(c.file(".PL1"), creditors);
        c.t.m.script_keys(keys);
        print_plan_summary(c.t.m, c.cv);
        return test::printed_lines(c.t.m.printer.captured());
    }
};

std::size_t find(const std::vector<std::string>& lines, const std::string& line,
                 std::size_t from = 0) {
    return static_cast<std::size_t>(
        std::find(lines.begin() + static_cast<long>(from), lines.end(), line) - lines.begin());
}

std::size_t find_prefix(const std::vector<std::string>& lines, const std::string& prefix,
                        std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    return lines.size();
}

// Lines equal to `expected` starting at `at`.
void expect_lines(const std::vector<std::string>& lines, std::size_t at,
                  const std::vector<std::string>& expected) {
    ASSERT_LE(at + expected.size(), lines.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[at + i], expected[i]) << "line " << at + i;
}

std::vector<std::string> continuation(int page, const std::string& comment) {
    test::LineList l;
    l({"<18>UNITED STATES BANKRUPTCY COURT" + blanks(89) + "PLAN SUMMARY", blanks(50) + comment})
        .E()({"EASTERN DISTRICT OF VIRGINIA    " + blanks(87) + "PAGE  " + std::to_string(page)})
        .E(2)({blanks(21), "<14>", blanks(23) + "CHAPTER 13 PLAN (SUMMARY)"})
        .E()({"<15>", "<19>"})
        .E(3)({rule(132)})
        .E(4);
    return l.lines;
}

std::vector<std::string> footer() {
    return test::footer_lines("SMITH, JOHN Q", "13", "");
}

TEST(PlanSummary, FirstPageHeadingDebtorBlockAndFigures) {
    PlanCase p;
    p.trustee = {"30000", "30000", "30050"};
    p.trustee.resize(12, "0");
    p.plan[1] = " 3";
    p.creditors = {
        creditor("JANE LAWYER", "A", {{3, "     1200"}, {4, "      700"}, {5, "Y"}, {10, "N"}})};
    const std::vector<std::string> lines = p.run("41Y");
    const std::string comment = p.c.cv.comment;
    test::LineList l;
    l({"<INIT>", "<7><18>UNITED STATES BANKRUPTCY COURT" + blanks(89) + "PLAN SUMMARY",
       blanks(50) + comment})
        .E()({"EASTERN DISTRICT OF VIRGINIA    " + blanks(87) + "PAGE  1"})
        .E(2)({blanks(21), "<14>", blanks(23) + "CHAPTER 13 PLAN (SUMMARY)"})
        .E()({"<15>", "<19>"})
        .E(3)({"<3>", rule(132)})
        .E(4)({"<4><18>", "DEBTOR(S):" + blanks(60) + "ATTORNEY: <19>"})
        .E(3)({blanks(10) + pad("SMITH, JOHN Q.", 70) + pad("A. LAWYER", 40)})
        .E(3)({blanks(10) + pad(" ", 70) + pad("LAW OFFICE", 40)})
        .E(3)({blanks(10) + pad("12 OAK STREET", 70) + " "})
        .E(3)({blanks(10) + pad("NORFOLK VA 23510", 70) + pad("1 COURT SQ", 40)})
        .E(3)({blanks(10) + pad(" ", 70) + pad("PHONE", 40)})
        .E(2)({"<18>", "PHONE # : <19>" + pad("(757) 555-0100", bsc_table().width(15)) +
                           blanks(74) + "FIRST PAYMENT DUE : 01/15/92"})
        .E(3)({"DEBTOR(S) TAKE HOME PAY <18>$   2500.00<19>          EXPENSES <18>$   2000.00<19>"
               "          SURPLUS <18>$    500.00",
               "<19>"})
        .E(4)(
            {"<18>PLAN PAYMENTS :<19>  Debtor(s) to make payments of $    300.00 for 2 months and "
             "$    301.00 for 1 months for a total of $    901.00"})
        .E(4)({"<18>ADMINISTRATIVE:<19>  Estimated debtor(s) attorney fees of $  1,200.00 with $"
               "    700.00 thru the plan."})
        .E(4)({"<18>HOME MORTGAGE :<19>  Regular mortgage payments on all liens to be -DIRECT- by "
               "debtor beginning JANUARY,  1992."});
    expect_lines(lines, 0, l.lines);
}

TEST(PlanSummary, SecondAddressLineAndSpouseInTheDebtorBlock) {
    PlanCase p;
    p.bsc[17] = "APARTMENT 4";
    p.bsc[29] = "SMITH";
    p.bsc[30] = "MARY";
    p.bsc[31] = "";
    const std::vector<std::string> lines = p.run();
    const std::size_t at = find(lines, "DEBTOR(S):" + blanks(60) + "ATTORNEY: <19>");
    ASSERT_LT(at + 20, lines.size());
    EXPECT_EQ(lines[at + 8], blanks(10) + pad("SMITH, MARY  .", 70) + pad("LAW OFFICE", 40));
    EXPECT_EQ(lines[at + 12], blanks(10) + pad("12 OAK STREET", 70) + " ");
    EXPECT_EQ(lines[at + 16], blanks(10) + pad("APARTMENT 4", 70) + pad("1 COURT SQ", 40));
    EXPECT_EQ(lines[at + 20], blanks(10) + pad("NORFOLK VA 23510", 70) + pad("PHONE", 40));
}

TEST(PlanSummary, ThreeRunsTakeTwoSentenceLinesAndMoveThePageEnd) {
    for (const bool three_runs : {false, true}) {
        PlanCase p;
        if (three_runs) p.trustee = {"100", "100", "150", "150", "150", "100"};
        p.plan[1] = " 6";
        const std::vector<std::string> lines = p.run();
        const std::size_t at = find_prefix(lines, "<18>PLAN PAYMENTS :");
        ASSERT_LT(at + 3, lines.size());
        if (three_runs) {
            EXPECT_EQ(lines[at],
                      "<18>PLAN PAYMENTS :<19>  Debtor(s) to make payments of $      1.00 for 2 "
                      "months and $      1.50 for 3 months and  ");
            EXPECT_EQ(lines[at + 1], " ");
            EXPECT_EQ(lines[at + 2], " ");
            EXPECT_EQ(lines[at + 3],
                      blanks(47) + "$      1.00 for 1 months for a total of $      7.50");
        }
        // No creditors: the counter is 75 + 3 x lines after the mortgage head, then 14 + 14 +
        // 18 + 4, and the page is filled to 216 before the footer.
        const int counter = 75 + 3 * (three_runs ? 2 : 1) + 50;
        const std::size_t remarks = find(lines, "<18>* REMARKS REGARDING CREDITORS");
        ASSERT_LT(remarks, lines.size());
        std::vector<std::string> expected = {" ", " ", " "};
        expected.resize(static_cast<std::size_t>(3 + 216 - counter), "");
        expected.push_back(footer()[0]);
        expect_lines(lines, remarks + 1, expected);
    }
}

TEST(PlanSummary, SectionsWithoutCreditorsStillPrintTheirHeads) {
    PlanCase p;
    const std::vector<std::string> lines = p.run();
    const std::size_t at = find(lines, blanks(17) + "Arrearages to be paid by Trustee as follows:");
    test::LineList l;
    l({blanks(17) + "Arrearages to be paid by Trustee as follows:"})
        .E(4)({" MORTGAGE HOLDER" + blanks(54) +
               "TOTAL ARREARAGE    THROUGH   PERCENT%   MONTHLY PAYMENT"})
        .E()({blanks(10) + rule(115)})
        .E(3)({"<18><19>"})
        .E(3)({" SECURED CREDITORS"})
        .E(3)(
            {" CREDITOR" + blanks(28) + "COLLATERAL" + blanks(51) + "CLAIM $   VALUE $ IT PAYMENT"})
        .E()({blanks(10) + rule(115)})
        .E(3)({"<18><19>"})
        .E(3)({" PRIORITY CREDITORS"})
        .E(3)({" CREDITOR" + blanks(98) + "SCHED $  PAYMENT"})
        .E()({blanks(10) + rule(115)})
        .E(3)({"<18><19>"})
        .E(3)({" SPECIAL CLASS CREDITORS"})
        .E(3)({" CREDITOR" + blanks(28) + "BASIC FOR CLASSIFICATION" + blanks(46) +
               "SCHED $  PAYMENT"})
        .E()({blanks(10) + rule(115)})
        .E(3)({"<18><19>"})
        .E(3)({"UNSECURED CREDITORS :  PAID AT APPROX- 25 % / TOTAL OF ALL UNSECURED "
               "NON-CONTINGENT/DISPUTED (INCLUDING DEFICIENCES) DEBT =   4,000"})
        .E(3)({"(CONT./DISP.) = CONTINGENT AND DISPUTED"})
        .E(3)({" CREDITOR" + blanks(42) + "AMOUNT    CREDITOR" + blanks(43) + "AMOUNT"})
        .E()({blanks(10) + rule(115)})
        .E(3)({"<18>* REMARKS REGARDING CREDITORS", " ", " ", " "});
    expect_lines(lines, at, l.lines);
}

TEST(PlanSummary, CreditorRowsOfEverySection) {
    PlanCase p;
    const std::string collateral =
        pad("HOUSE", 60) + pad("LOT 7", 60) + pad(" BLANK FIRST", 60) + pad("BLOCK 9", 60);
    p.creditors = {
        creditor("FIRST BANK", "M",
                 {{4, "     2150"}, {7, "P"}, {11, " 0 "}, {14, "ARREARS ONLY"}}),
        creditor("CAR CREDIT", "S",
                 {{2, "     6400"},
                  {3, "  UNKNOWN"},
                  {4, "4200"},
                  {11, " 10"},
                  {12, "36"},
                  {13, collateral},
                  {14, "NONE"}},
                 {"13552"}),
        creditor("TAX OFFICE", "P",
                 {{4, "     1240"}, {14, pad("1991 INCOME TAX", 50) + "SECOND LINE"}, {12, "24"}},
                 {"5167"}),
        creditor("SUPPORT AGENCY", "I", {{4, "      975"}, {14, "ARREARS"}, {12, "15"}}, {"6500"}),
        creditor("zed store", "U", {{4, "      250"}, {10, "N"}}),
        creditor("ACME CARD", "U", {{4, "     5210"}, {10, "D"}}),
        creditor("BETA LOANS", "U", {{4, "      100"}, {10, "N"}}),
        creditor("LEFT OUT", "E", {{4, "        9"}}),
    };
    const std::vector<std::string> lines = p.run();
    std::size_t at = find_prefix(lines, "<18>*FIRST BANK");
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at], "<18>*" + pad("FIRST BANK", 35) + blanks(39) + "$  2,150" + blanks(8) +
                             "12/91" + blanks(6) + " 0 " + blanks(6) + "PRORATA");
    at = find_prefix(lines, "<18> CAR CREDIT");
    test::LineList l;
    l({"<18> " + pad("CAR CREDIT", 35) + " " + pad("HOUSE", 60) + " $  6,400 $UNKNOWN 10 135.52x36",
       " ", " ", blanks(37) + pad("LOT 7", 60), " ", " ", blanks(37) + pad("BLOCK 9", 60)})
        .E(3)({"<19>"});
    expect_lines(lines, at, l.lines);
    at = find_prefix(lines, "<18> TAX OFFICE");
    l = {};
    l({"<18> " + pad("TAX OFFICE", 35) + " " + pad("1991 INCOME TAX", 50) + blanks(19) +
           " $  1,240 51.67x24",
       " ", " ", blanks(37) + pad("SECOND LINE", 50)})
        .E(3)({"<19>"});
    expect_lines(lines, at, l.lines);
    at = find_prefix(lines, "<18> SUPPORT AGENCY");
    l = {};
    l({"<18> " + pad("SUPPORT AGENCY", 35) + " " + pad("ARREARS", 50) + blanks(19) +
       " $    975 65.00x15"})
        .E(3)({"<19>"});
    expect_lines(lines, at, l.lines);
    // Unsecured: ACME (disputed, by its bare name), BETA, zed, filler.
    at = find_prefix(lines, "<18>(DISPUTED) ACME CARD");
    ASSERT_LT(at, lines.size());
    expect_lines(lines, at,
                 {"<18>" + pad("(DISPUTED) ACME CARD", 50) + " UNKNOWN  " + pad("zed store", 50) +
                      " $    250",
                  " ",
                  " ",
                  " ",
                  pad("BETA LOANS", 50) + " $    100  " + blanks(50) + "  ",
                  " ",
                  " ",
                  " ",
                  "* REMARKS REGARDING CREDITORS",
                  " ",
                  " ",
                  " ",
                  pad("FIRST BANK", 35),
                  "",
                  "",
                  "",
                  blanks(5) + pad("ARREARS ONLY", 50) + " " + blanks(50),
                  "",
                  "",
                  "",
                  ""});
}

TEST(PlanSummary, RemarksOverflowContinuesOnTheNextPage) {
    PlanCase p;
    // 65 secured creditors with remarks: page 1 holds 29 (81 + 14 + 4 x 29 printed lines),
    // page 2 the other 36 from 20 (164), the three heads (210) and the remarks title (214), so
    // the first remark already finds the page full.
    for (int n = 1; n <= 65; ++n)
        p.creditors.push_back(creditor("HOLDER " + std::to_string(n), "S",
                                       {{4, "1"}, {14, "NOTE " + std::to_string(n)}}));
    const std::vector<std::string> lines = p.run();
    const std::size_t first = find(lines, "<18>* REMARKS REGARDING CREDITORS");
    ASSERT_LT(first, lines.size());
    std::vector<std::string> expected = {" ", " ", " ", "", ""};
    for (const std::string& s : footer()) expected.push_back(s);
    for (const std::string& s : continuation(3, p.c.cv.comment)) expected.push_back(s);
    for (const char* s : {"* REMARKS REGARDING CREDITORS (CON'T)", " ", " ", " "})
        expected.push_back(s);
    expected.push_back(pad("HOLDER 1", 35));
    expect_lines(lines, first + 1, expected);
    // From 24, nine lines a remark: the 22nd remark starts page 4.
    const std::size_t once = find(lines, "* REMARKS REGARDING CREDITORS (CON'T)", first);
    const std::size_t again = find(lines, "* REMARKS REGARDING CREDITORS (CON'T)", once + 1);
    ASSERT_LT(again, lines.size());
    EXPECT_EQ(lines[again + 4], pad("HOLDER 22", 35));
    EXPECT_EQ(lines[again - 20],
              "<18>UNITED STATES BANKRUPTCY COURT" + blanks(89) + "PLAN SUMMARY");
    EXPECT_EQ(lines[again - 17], "EASTERN DISTRICT OF VIRGINIA    " + blanks(87) + "PAGE  4");
}

TEST(PlanSummary, PaymentSummaryAndMonthlyTable) {
    PlanCase p;
    // Payments from month 7 on are zero: only the block of months 1 to 6 prints.
    p.trustee = {"30000", "30000", "30000", "30000", "30000", "30000"};
    for (int n = 1; n <= 4; ++n)
        p.creditors.push_back(creditor("HEAD " + std::to_string(n), "S", {{4, "1"}}));
    p.creditors.push_back(creditor("EIGHT RUNS", "S", {{4, "1"}, {11, " 9 "}, {12, "08"}},
                                   {"100", "200", "300", "400", "500", "600", "700", "150075"}));
    p.creditors.push_back(creditor("NOTHING YET", "P", {{4, "1"}, {12, "00"}}));
    p.creditors.push_back(creditor("UNSECURED", "U", {{4, "1"}, {12, "01"}}, {"5"}));
    for (int n = 1; n <= 4; ++n)
        p.creditors.push_back(creditor("TAIL " + std::to_string(n), "S", {{4, "1"}}));
    const std::vector<std::string> lines = p.run();
    const std::string title =
        blanks(24) +
        "S U M M A R Y  O F  P A Y M E N T S  ( P A Y M E N T  A M O U N T x M O N T H S )";
    const std::size_t at = find(lines, title);
    ASSERT_LT(at, lines.size());
    test::LineList l;
    l({title, " ", " ", " ", " ", " ", " ", " ",
       pad("EIGHT RUNS", 35) + " " +
           "     1.00x1/     2.00x1/     3.00x1/     4.00x1/     5.00x1/     6.00x1/     7.00x1/ ",
       " ", " ", blanks(36) + " 1,500.75x1  ", " ", " ", " ",
       pad("NOTHING YET", 35) + " " + "     0.00x0  ", " ", " ", " "});
    expect_lines(lines, at, l.lines);
    // Counter 28 + 8 + 4: filled to 210, the footer, code 7 and the continuation heading.
    std::vector<std::string> expected(static_cast<std::size_t>(211 - 40), "");
    for (const std::string& s : footer()) expected.push_back(s);
    std::vector<std::string> head = continuation(3, p.c.cv.comment);
    head[0] = "<7>" + head[0];
    expected.insert(expected.end(), head.begin(), head.end());
    test::LineList t;
    t.E(4)({"NAME OF CREDITOR" + blanks(25) + "INT%" + blanks(5) + " 1" + blanks(10) + " 2" +
            blanks(10) + " 3" + blanks(10) + " 4" + blanks(10) + " 5" + blanks(10) + " 6"})
        .E()({rule(123)})
        .E(2)({pad("EIGHT RUNS", 35) + "   9   " +
               "  $     1.00  $     2.00  $     3.00  $     4.00  $     5.00  $     6.00"})
        .E(2)({pad("NOTHING YET", 35) + "       " +
               "  $     0.00  $     0.00  $     0.00  $     0.00  $     0.00  $     0.00"})
        .E(2)({"UNSECUREDS" + blanks(32) +
               "  $    50.00  $    50.00  $    50.00  $    50.00  $    50.00  $    50.00"})
        .E(2)({"TOTAL PAID TO TRUSTEE THIS MONTH          "
               "  $   300.00  $   300.00  $   300.00  $   300.00  $   300.00  $   300.00"})
        .E(2);
    expected.insert(expected.end(), t.lines.begin(), t.lines.end());
    // 20 + 9 + 3 x 4 = 41: filled to 215, then the last footer.
    expected.resize(expected.size() + static_cast<std::size_t>(216 - 41), "");
    for (const std::string& s : footer()) expected.push_back(s);
    expect_lines(lines, at + l.lines.size(), expected);
    EXPECT_EQ(lines.size(), at + l.lines.size() + expected.size());
}

// Printed lines per page, each page up to and including its "<11>" line; the set-up's
// "<INIT>" line is not part of the first page (the shipped descriptions move no paper).
std::vector<int> page_lengths(const std::vector<std::string>& lines) {
    std::vector<int> pages{0};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && lines[i] == "<INIT>") continue;
        ++pages.back();
        if (lines[i] == "<11>") pages.push_back(0);
    }
    if (pages.back() == 0) pages.pop_back();
    return pages;
}

// Page breaks go by the lines printed: page 1 prints 17 lines its counter leaves out (3 above
// the mortgage rows, the mortgage end and the secured head), a section head that would pass
// the limit starts the next page, and the mortgage rows are checked too, so no page passes
// the 244 lines a sheet holds after the previous page's form feed.
TEST(PlanSummary, EveryPageFitsTheSheet) {
    const std::string three_lines =
        pad("CAR", 60) + pad("LINE 2", 60) + pad("LINE 3", 60) + pad("LINE 4", 60);
    struct Case {
        const char* what;
        int mortgages, secured;  // one-line rows
        bool long_last;          // one more secured row with three collateral lines
        int first_page;          // its length, footer included
        std::string next;        // the first line after page 2's heading
    } cases[] = {
        // 81 + 14 + 4 x 29 = 211 printed lines, then two empty lines and the footer.
        {"secured rows", 0, 33, true, 220, " " + pad("S 30", 35)},
        // 81 + 4 x 33 = 213: the 34th mortgage starts page 2.
        {"mortgage rows", 40, 0, false, 222, "*" + pad("M 34", 35)},
        // 81 + 14 + 4 x 28 = 207: the priority head (14) would pass, page 1 ends after the
        // secured section's end.
        {"priority head", 0, 28, false, 220, " PRIORITY CREDITORS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanCase p;
        for (int n = 1; n <= c.mortgages; ++n)
            p.creditors.push_back(creditor("M " + std::to_string(n), "M",
                                           {{4, "1"}, {14, "NOTE " + std::to_string(n)}}));
        for (int n = 1; n <= c.secured; ++n)
            p.creditors.push_back(creditor("S " + std::to_string(n), "S", {{4, "1"}}));
        if (c.long_last)
            p.creditors.push_back(creditor("S LAST", "S", {{4, "1"}, {13, three_lines}}));
        const std::vector<std::string> lines = p.run();
        const std::vector<int> pages = page_lengths(lines);
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(pages[0], c.first_page);
        for (const int n : pages) EXPECT_LE(n, 244);
        const std::size_t page_2 = static_cast<std::size_t>(1 + pages[0]);
        expect_lines(lines, page_2, continuation(2, p.c.cv.comment));
        EXPECT_EQ(lines[page_2 + 20].substr(0, c.next.size()), c.next);
    }
}

TEST(PlanSummary, NoPlanPrintsNothing) {
    PlanCase p;
    p.c.case_record(p.bsc);
    test::write_file(p.c.file(".PLD"), "000");
    p.c.t.m.script_keys(" ");
    print_plan_summary(p.c.t.m, p.c.cv);
    EXPECT_TRUE(p.c.t.m.printer.captured().empty());
    EXPECT_TRUE(p.c.t.m.script.empty());
}

TEST(PlanSummary, EmptyCreditorFileStillPrintsEveryPage) {
    PlanCase p;
    const std::vector<std::string> lines = p.run();
    // Header page, payment summary page, monthly table page: three footers.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<11>"), 3);
    EXPECT_EQ(lines.back(), "<11>");
}

// The monthly table has a row for every creditor of the payment summary, however many: a plan
// with more than 60 secured, priority and special-class creditors prints them all, each row in
// the same layout, page after page.
TEST(PlanSummary, MonthlyTableHoldsEveryCreditorPastSixty) {
    PlanCase p;
    p.trustee = std::vector<std::string>(6, "30000");
    for (int n = 1; n <= 4; ++n)
        p.creditors.push_back(creditor("HEAD " + std::to_string(n), "S", {{4, "1"}}));
    const char* classes[] = {"S", "P", "I"};
    const int middle = 75;
    for (int n = 1; n <= middle; ++n)
        p.creditors.push_back(creditor("ROW " + std::to_string(n), classes[n % 3],
                                       {{4, "1"}, {11, " 9 "}, {12, "01"}}, {"100"}));
    for (int n = 1; n <= 4; ++n)
        p.creditors.push_back(creditor("TAIL " + std::to_string(n), "S", {{4, "1"}}));
    const std::vector<std::string> lines = p.run();
    const std::string cells =
        "  $     1.00  $     0.00  $     0.00  $     0.00  $     0.00  $     0.00";
    std::size_t at = 0;
    for (int n = 1; n <= middle; ++n) {
        const std::size_t row = find(lines, pad("ROW " + std::to_string(n), 35) + "   9   " + cells,
                                     at);
        ASSERT_LT(row, lines.size()) << "row " << n;
        at = row + 1;
    }
    EXPECT_LT(find_prefix(lines, "TOTAL PAID TO TRUSTEE THIS MONTH", at), lines.size());
    EXPECT_EQ(lines.back(), "<11>");
    for (const int n : page_lengths(lines)) EXPECT_LE(n, 244);
}

}  // namespace
}  // namespace fd
