#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "forms/chapter13/plan_summary.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::Fields;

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
    PlanCase() = default;
    explicit PlanCase(const std::string& printer_type) : c{printer_type, "13"} {}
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
    // 65 secured creditors with remarks: page 1 holds 34 (78 + 4 x 34 = 214), page 2 the other
    // 31 from 20 (144), the three heads (190), the remarks title (194) and two remarks (212);
    // the third finds the counter above 210 and starts page 3.
    for (int n = 1; n <= 65; ++n)
        p.creditors.push_back(creditor("HOLDER " + std::to_string(n), "S",
                                       {{4, "1"}, {14, "NOTE " + std::to_string(n)}}));
    const std::vector<std::string> lines = p.run();
    const std::size_t first = find(lines, "<18>* REMARKS REGARDING CREDITORS");
    ASSERT_LT(first, lines.size());
    auto remark = [](int n) {
        test::LineList l;
        l({pad("HOLDER " + std::to_string(n), 35)})
            .E(3)({blanks(5) + pad("NOTE " + std::to_string(n), 50) + " " + blanks(50)})
            .E(4);
        return l.lines;
    };
    test::LineList expected;
    expected({" ", " ", " "}).add(remark(1)).add(remark(2)).E(2).add(footer());
    expected.add(continuation(3, p.c.cv.comment));
    expected({"* REMARKS REGARDING CREDITORS (CON'T)", " ", " ", " "}).add(remark(3));
    expect_lines(lines, first + 1, expected.lines);
    // From 24, nine lines a remark: 21 remarks (213), and the 24th starts page 4.
    const std::size_t once = find(lines, "* REMARKS REGARDING CREDITORS (CON'T)", first);
    const std::size_t again = find(lines, "* REMARKS REGARDING CREDITORS (CON'T)", once + 1);
    ASSERT_LT(again, lines.size());
    EXPECT_EQ(lines[again + 4], pad("HOLDER 24", 35));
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

// Whole printouts built piece by piece. The lines down to the secured head are those of the
// same plan without creditors (checked line by line above); the creditors here have no
// payments, so their rows and summary entries are all alike.
struct Printout {
    test::LineList l;
    std::string lead;  // codes sent without a line end, in front of the next line
    const std::string comment;

    void line(const std::string& s) {
        l({lead + s});
        lead.clear();
    }
    void empty(int n) {
        for (int i = 0; i < n; ++i) line("");
    }
    void spaces(int n) {
        for (int i = 0; i < n; ++i) line(" ");
    }
    void page_end(int page, bool space_lines = false) {
        if (space_lines) {
            spaces(2);
        } else {
            empty(2);
        }
        l.add(footer());
        l.add(continuation(page, comment));
    }
    void fill_to(int counter, int last) { empty(last + 1 - counter); }
    void section_end() {
        line("<19>");
        empty(3);
    }
    void section_head(const std::string& title, const std::string& columns) {
        line(title);
        empty(3);
        line(columns);
        empty(1);
        line(blanks(10) + rule(115));
        empty(3);
        lead = "<18>";
    }
    void mortgage_row(const std::string& name) {
        line(" " + pad(name, 35) + blanks(39) + "$      1" + blanks(8) + "12/91" + blanks(15) +
             "0x  ");
        empty(3);
    }
    void secured_row(const std::string& name) {
        line(" " + pad(name, 35) + " " + blanks(60) + " $" + blanks(7) + " $" + blanks(7) +
             "  0x  ");
        empty(3);
    }
    // The priority, special-class and unsecured sections without creditors, the remarks title.
    void empty_sections() {
        section_head(" PRIORITY CREDITORS", " CREDITOR" + blanks(98) + "SCHED $  PAYMENT");
        section_end();
        section_head(" SPECIAL CLASS CREDITORS", " CREDITOR" + blanks(28) +
                                                     "BASIC FOR CLASSIFICATION" + blanks(46) +
                                                     "SCHED $  PAYMENT");
        section_end();
        line(
            "UNSECURED CREDITORS :  PAID AT APPROX- 25 % / TOTAL OF ALL UNSECURED "
            "NON-CONTINGENT/DISPUTED (INCLUDING DEFICIENCES) DEBT =   4,000");
        empty(3);
        section_head("(CONT./DISP.) = CONTINGENT AND DISPUTED",
                     " CREDITOR" + blanks(42) + "AMOUNT    CREDITOR" + blanks(43) + "AMOUNT");
        line("* REMARKS REGARDING CREDITORS");
        spaces(3);
    }
    void summary_title() {
        line(blanks(24) +
             "S U M M A R Y  O F  P A Y M E N T S  ( P A Y M E N T  A M O U N T x M O N T H S )");
        spaces(7);
    }
    // The page ended at counter 215 from `counter`, page `page` begun with the summary title.
    void summary_page(int counter, int page) {
        fill_to(counter, 215);
        l.add(footer()).add(continuation(page, comment));
        summary_title();
    }
    // The summary's last page ended at counter 210 from `counter`, page `page` begun for the
    // monthly table, its heading in compressed print.
    void table_page(int counter, int page) {
        fill_to(counter, 210);
        l.add(footer());
        l.add(continuation(page, comment));
        l.lines[l.lines.size() - 20] = "<7>" + l.lines[l.lines.size() - 20];
    }
    void summary_entry(const std::string& name) {
        line(pad(name, 35) + " " + "     0.00x0  ");
        spaces(3);
    }
    void block_head(int g) {
        std::string head = "NAME OF CREDITOR" + blanks(25) + "INT%" + blanks(g <= 7 ? 5 : 4);
        for (int month = g; month < g + 6; ++month)
            head += (month > g ? blanks(month < 10 ? 10 : 9) : "") + " " + std::to_string(month);
        empty(4);
        line(head);
        empty(1);
        line(rule(123));
        empty(2);
    }
    void table_row(const std::string& name, const std::string& cells) {
        line(name + cells);
        empty(2);
    }
};

// The plan's lines down to the secured head, from the same case without creditors.
std::vector<std::string> lines_to_the_secured_rows(const PlanCase& like) {
    PlanCase p;
    p.plan = like.plan;
    p.trustee = like.trustee;
    const std::vector<std::string> lines = p.run();
    const std::size_t head = find(lines, " SECURED CREDITORS");
    return {lines.begin(), lines.begin() + static_cast<long>(head) + 10};
}

const std::string zero_cells =
    "  $     0.00  $     0.00  $     0.00  $     0.00  $     0.00  $     0.00";
const std::string unsecured_cells =
    "  $    50.00  $    50.00  $    50.00  $    50.00  $    50.00  $    50.00";

std::string table_name(int n, const char* prefix) {
    return pad(prefix + std::to_string(n), 35) + "  " + blanks(3) + "  ";
}

// Three runs make two sentence lines: the counter starts at 81 over the mortgage rows. 33
// secured rows bring it to 213, all on page 1; only then does the page end, counter 20.
TEST(PlanSummary, ThirtyThreeSecuredRowsAfterAThreeRunSentence) {
    PlanCase p;
    p.trustee = {"100", "100", "150", "150", "150", "100"};
    p.plan[1] = " 6";
    for (int n = 1; n <= 33; ++n)
        p.creditors.push_back(creditor("S " + std::to_string(n), "S", {{4, "1"}}));
    Printout w{{}, "", p.c.cv.comment};
    w.l.add(lines_to_the_secured_rows(p));
    w.lead = "<18>";
    for (int n = 1; n <= 33; ++n) w.secured_row("S " + std::to_string(n));
    w.page_end(2);
    // Page 2 from 20: the three heads and the remarks title (70); the payment summary starts
    // after the empty lines to 216.
    w.section_end();
    w.empty_sections();
    // Records 5 to 29 (the last four are left out): 28 + 25 x 4 = 128.
    w.summary_page(70, 3);
    for (int n = 5; n <= 29; ++n) w.summary_entry("S " + std::to_string(n));
    w.table_page(128, 4);
    // The six months in one block: 20 + 9 + 25 x 3 + 6 = 110.
    w.block_head(1);
    for (int n = 5; n <= 29; ++n) w.table_row(table_name(n, "S "), zero_cells);
    w.table_row("UNSECUREDS" + blanks(32), unsecured_cells);
    w.table_row("TOTAL PAID TO TRUSTEE THIS MONTH          ",
                "  $     1.00  $     1.00  $     1.50  $     1.50  $     1.50  $     1.00");
    w.fill_to(110, 215);
    w.l.add(footer());
    EXPECT_EQ(p.run(), w.l.lines);
}

// No test in the mortgage section but one: a row that brings the counter above 210 ends the
// page, counter 20. From 78, the 34th of 45 rows does (214); the other eleven go on page 2.
TEST(PlanSummary, FortyFiveMortgageRowsEndThePageAbove210) {
    PlanCase p;
    for (int n = 1; n <= 45; ++n)
        p.creditors.push_back(creditor("M " + std::to_string(n), "M", {{4, "1"}}));
    Printout w{{}, "", p.c.cv.comment};
    std::vector<std::string> top = lines_to_the_secured_rows(p);
    // Down to the mortgage rows: the mortgage head ends 14 lines above the secured rows.
    top.resize(top.size() - 14);
    w.l.add(top);
    w.lead = "<18>";
    for (int n = 1; n <= 34; ++n) w.mortgage_row("M " + std::to_string(n));
    w.page_end(2);
    for (int n = 35; n <= 45; ++n) w.mortgage_row("M " + std::to_string(n));
    // 20 + 11 x 4 = 64; the heads and the remarks title make 114.
    w.section_end();
    w.section_head(" SECURED CREDITORS", " CREDITOR" + blanks(28) + "COLLATERAL" + blanks(51) +
                                             "CLAIM $   VALUE $ IT PAYMENT");
    w.section_end();
    w.empty_sections();
    // Records 5 to 41: 28 + 37 x 4 = 176.
    w.summary_page(114, 3);
    for (int n = 5; n <= 41; ++n) w.summary_entry("M " + std::to_string(n));
    w.table_page(176, 4);
    // Months 1 to 6: 20 + 9 + 37 x 3 + 6 = 146. Months 7 to 12: 155, and the 21st row (218)
    // ends the page: counter 29 under the repeated block head, the other 16 rows 77, then 83.
    const std::string trustee_cells =
        "  $   300.00  $   300.00  $   300.00  $   300.00  $   300.00  $   300.00";
    w.block_head(1);
    for (int n = 5; n <= 41; ++n) w.table_row(table_name(n, "M "), zero_cells);
    w.table_row("UNSECUREDS" + blanks(32), unsecured_cells);
    w.table_row("TOTAL PAID TO TRUSTEE THIS MONTH          ", trustee_cells);
    w.block_head(7);
    for (int n = 5; n <= 25; ++n) w.table_row(table_name(n, "M "), zero_cells);
    w.page_end(5, true);
    w.block_head(7);
    for (int n = 26; n <= 41; ++n) w.table_row(table_name(n, "M "), zero_cells);
    w.table_row("UNSECUREDS" + blanks(32), unsecured_cells);
    w.table_row("TOTAL PAID TO TRUSTEE THIS MONTH          ", trustee_cells);
    w.fill_to(83, 215);
    w.l.add(footer());
    EXPECT_EQ(p.run(), w.l.lines);
}

// A plan of secured and priority creditors without payments, written out from the form's
// counts: the first-page count of 78 over the (empty) mortgage rows, 4 a row and 3 a
// further line, 14, 14 and 18 for the three heads, 4 for the remarks title and 9 a remark;
// a row or a remark that finds the count above 210 ends the page (counter 20, or 24 under
// the remarks' own title); the payment summary ends a page above 205, the monthly table
// above 215.
struct PlanCreditor {
    char klass;           // 'S' secured, 'P' priority or 'U' unsecured
    bool more = false;    // secured: collateral lines 2 to 4; priority: a second line
    bool remark = false;  // secured: a remark on the remarks list
};

// Unsecured names take two digits, so that their order by name is their record order.
std::string plan_creditor_name(const PlanCreditor& c, int record) {
    const std::string n = std::to_string(record);
    return std::string(1, c.klass) + " " + (c.klass == 'U' && record < 10 ? "0" + n : n);
}

std::vector<std::string> plan_records(const std::vector<PlanCreditor>& cs) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const PlanCreditor& c = cs[i];
        const std::string name = plan_creditor_name(c, static_cast<int>(i) + 1);
        Fields f{{4, "1"}};
        if (c.klass == 'S' && c.more)
            f[13] = pad("CAR", 60) + pad("LINE 2", 60) + pad("LINE 3", 60) + pad("LINE 4", 60);
        if (c.remark) f[14] = "NOTE ON " + name;
        if (c.klass == 'P' && c.more) f[14] = pad("REASON", 50) + "MORE";
        out.push_back(creditor(name, std::string(1, c.klass), f));
    }
    return out;
}

std::vector<std::string> expected_plan(const PlanCase& p, const std::vector<PlanCreditor>& cs) {
    Printout w{{}, "", p.c.cv.comment};
    w.l.add(lines_to_the_secured_rows(p));
    w.lead = "<18>";
    int counter = 78, page = 1;
    auto end_page = [&](int k) {
        w.page_end(++page);
        counter = k;
    };
    std::vector<int> remarks;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        if (cs[i].klass != 'S') continue;
        const std::string name = plan_creditor_name(cs[i], static_cast<int>(i) + 1);
        w.line((cs[i].remark ? "*" : " ") + pad(name, 35) + " " + pad(cs[i].more ? "CAR" : "", 60) +
               " $" + blanks(7) + " $" + blanks(7) + "  0x  ");
        counter += 4;
        if (cs[i].more) {
            for (int k = 2; k <= 4; ++k) {
                w.spaces(2);
                w.line(blanks(37) + pad("LINE " + std::to_string(k), 60));
            }
            counter += 9;
        }
        w.empty(3);
        if (cs[i].remark) remarks.push_back(static_cast<int>(i) + 1);
        if (counter > 210) end_page(20);
    }
    w.section_end();
    w.section_head(" PRIORITY CREDITORS", " CREDITOR" + blanks(98) + "SCHED $  PAYMENT");
    counter += 14;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        if (cs[i].klass != 'P') continue;
        const std::string name = plan_creditor_name(cs[i], static_cast<int>(i) + 1);
        w.line(" " + pad(name, 35) + " " + pad(cs[i].more ? "REASON" : "NONE", 50) + blanks(19) +
               " $      1 0x  ");
        counter += 4;
        if (cs[i].more) {
            w.spaces(2);
            w.line(blanks(37) + pad("MORE", 50));
            counter += 3;
        }
        w.empty(3);
        if (counter > 210) end_page(20);
    }
    w.section_end();
    w.section_head(
        " SPECIAL CLASS CREDITORS",
        " CREDITOR" + blanks(28) + "BASIC FOR CLASSIFICATION" + blanks(46) + "SCHED $  PAYMENT");
    w.section_end();
    counter += 14;
    w.line(
        "UNSECURED CREDITORS :  PAID AT APPROX- 25 % / TOTAL OF ALL UNSECURED "
        "NON-CONTINGENT/DISPUTED (INCLUDING DEFICIENCES) DEBT =   4,000");
    w.empty(3);
    w.section_head("(CONT./DISP.) = CONTINGENT AND DISPUTED",
                   " CREDITOR" + blanks(42) + "AMOUNT    CREDITOR" + blanks(43) + "AMOUNT");
    counter += 18;
    // The unsecured list runs down the left column, then the right; a filler evens it.
    std::vector<std::string> unsecured;
    for (std::size_t i = 0; i < cs.size(); ++i)
        if (cs[i].klass == 'U')
            unsecured.push_back(plan_creditor_name(cs[i], static_cast<int>(i) + 1));
    if (unsecured.size() % 2 == 1) unsecured.push_back("");
    const std::size_t half = unsecured.size() / 2;
    for (std::size_t r = 0; r < half; ++r) {
        const std::string& right = unsecured[r + half];
        w.line(pad(unsecured[r], 50) + " $      1  " + pad(right, 50) + " " +
               (right.empty() ? "" : "$      1"));
        w.spaces(3);
        counter += 4;
        if (counter > 210) end_page(20);
    }
    w.line("* REMARKS REGARDING CREDITORS");
    w.spaces(3);
    counter += 4;
    for (int r : remarks) {
        if (counter > 210) {
            end_page(24);
            w.line("* REMARKS REGARDING CREDITORS (CON'T)");
            w.spaces(3);
        }
        const std::string name = "S " + std::to_string(r);
        w.line(pad(name, 35));
        w.empty(3);
        w.line(blanks(5) + pad("NOTE ON " + name, 50) + " " + blanks(50));
        w.empty(4);
        counter += 9;
    }
    // The payment summary: records 5 to the count less 4, the unsecured left out.
    const int first = 5, last = static_cast<int>(cs.size()) - 4;
    w.summary_page(counter, ++page);
    counter = 28;
    for (int r = first; r <= last; ++r) {
        if (cs[static_cast<std::size_t>(r - 1)].klass == 'U') continue;
        w.summary_entry(plan_creditor_name(cs[static_cast<std::size_t>(r - 1)], r));
        counter += 4;
        if (counter > 205) {
            w.empty(2);
            w.l.add(footer()).add(continuation(++page, p.c.cv.comment));
            w.summary_title();
            counter = 28;
        }
    }
    // The monthly table: months 1 to 6 and 7 to 12.
    w.table_page(counter, ++page);
    counter = 20;
    for (int g : {1, 7}) {
        auto table_break = [&] {
            if (counter <= 215) return;
            w.page_end(++page, true);
            counter = 29;
            w.block_head(g);
        };
        w.block_head(g);
        counter += 9;
        for (int r = first; r <= last; ++r) {
            const PlanCreditor& c = cs[static_cast<std::size_t>(r - 1)];
            if (c.klass == 'U') continue;
            w.table_row(table_name(r, c.klass == 'S' ? "S " : "P "), zero_cells);
            counter += 3;
            table_break();
        }
        w.table_row("UNSECUREDS" + blanks(32), unsecured_cells);
        counter += 3;
        w.table_row("TOTAL PAID TO TRUSTEE THIS MONTH          ",
                    "  $   300.00  $   300.00  $   300.00  $   300.00  $   300.00  $   300.00");
        counter += 3;
        table_break();
    }
    w.fill_to(counter, 215);
    w.l.add(footer());
    return w.l.lines;
}

// Each section's check on the count that meets its limit and on the one past it.
TEST(PlanSummary, SectionChecksOnBothSidesOfTheirLimits) {
    struct Group {
        int count;
        PlanCreditor c;
    };
    auto creditors_of = [](std::initializer_list<Group> groups) {
        std::vector<PlanCreditor> out;
        for (const Group& g : groups) out.insert(out.end(), static_cast<std::size_t>(g.count), g.c);
        return out;
    };
    const struct {
        const char* what;
        std::vector<PlanCreditor> creditors;
    } cases[] = {
        {"secured rows to 78 + 30 x 4 + 13 = 211 end page 1",
         creditors_of({{30, {'S'}}, {1, {'S', true}}})},
        {"priority rows to 92 + 28 x 4 + 6 = 210 stay on page 1",
         creditors_of({{2, {'P', true}}, {26, {'P'}}})},
        {"priority rows to 92 + 29 x 4 + 3 = 211 end page 1",
         creditors_of({{1, {'P', true}}, {28, {'P'}}})},
        {"a remark from 210 stays on its page (16 secured rows with remarks)",
         creditors_of({{16, {'S', false, true}}})},
        {"a remark from 211 starts a page (14 secured rows with remarks)",
         creditors_of({{14, {'S', false, true}}})},
        {"unsecured rows to 138 + 18 x 4 = 210 stay on page 1",
         creditors_of({{2, {'P', true}}, {36, {'U'}}})},
        {"unsecured rows to 131 + 20 x 4 = 211 end page 1",
         creditors_of({{1, {'P', true}}, {40, {'U'}}})},
        {"44 summary entries stay on their page (204)", creditors_of({{52, {'S'}}})},
        {"the 45th summary entry ends the page (208)", creditors_of({{53, {'S'}}})},
        {"the trustee's total of months 7 to 12 brings 218 and ends the page",
         creditors_of({{36, {'P'}}})},
        {"the trustee's total of months 1 to 6 at 215 stays on its page",
         creditors_of({{68, {'P'}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanCase p;
        p.creditors = plan_records(c.creditors);
        const std::vector<std::string> printed = p.run();
        const std::vector<std::string> want = expected_plan(p, c.creditors);
        EXPECT_EQ(printed.size(), want.size());
        const auto differ = std::mismatch(printed.begin(), printed.end(), want.begin(), want.end());
        if (differ.first != printed.end() || differ.second != want.end())
            ADD_FAILURE() << "first difference at line " << differ.first - printed.begin()
                          << "\n  printed: ["
                          << (differ.first != printed.end() ? *differ.first : "")
                          << "]\n  expected: ["
                          << (differ.second != want.end() ? *differ.second : "") << "]";
    }
}

// After the last page the end-of-form code on CANNONLR alone, as every form sends it.
TEST(PlanSummary, CanonPrinterGetsCode6AfterTheLastPage) {
    for (const std::string printer : {"CANNONLR", "HPLASRII", "VISIBLE"}) {
        SCOPED_TRACE(printer);
        PlanCase p(printer);
        const std::vector<std::string> lines = p.run();
        ASSERT_GE(lines.size(), 2u);
        if (printer == "CANNONLR") {
            EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
                      (std::vector<std::string>{"<11>", "<6>"}));
        } else {
            EXPECT_EQ(lines.back(), "<11>");
        }
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "<6>"), printer == "CANNONLR" ? 1 : 0);
    }
}

// The longest page of the form: secured rows to a counter of exactly 210 leave page 1 open,
// and nothing checks it again until the first creditor remark: the three section heads
// (14 + 14 + 18 counted), the plan's remarks (8) and the remarks title (4) run on to 268.
// Page 1 prints 3 lines more than it counts above the mortgage rows and 18 for the mortgage
// end, the secured head and end: 81 + 14 + 33 x 4 + 4 + 14 + 14 + 14 + 8 + 4, two empty lines
// and the footer.
TEST(PlanSummary, LongestPageRunsOnPastTheLastCheck) {
    PlanCase p;
    p.plan[10] = "PAID IN FULL BY MONTH 60";
    for (int n = 1; n <= 33; ++n)
        p.creditors.push_back(
            creditor("S " + std::to_string(n), "S", {{4, "1"}, {14, n == 1 ? "NOTE" : "NONE"}}));
    const std::vector<std::string> lines = p.run();
    const auto pages = test::pages_of(lines);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 294u);
    EXPECT_EQ(pages[0][pages[0].size() - 10], " ");
    EXPECT_EQ(pages[0][pages[0].size() - 12], " ");
    EXPECT_EQ(pages[0][pages[0].size() - 13], "* REMARKS REGARDING CREDITORS");
    EXPECT_EQ(pages[1][20], "* REMARKS REGARDING CREDITORS (CON'T)");
    for (const auto& page : pages) EXPECT_LE(page.size(), 294u);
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
        const std::size_t row =
            find(lines, pad("ROW " + std::to_string(n), 35) + "   9   " + cells, at);
        ASSERT_LT(row, lines.size()) << "row " << n;
        at = row + 1;
    }
    EXPECT_LT(find_prefix(lines, "TOTAL PAID TO TRUSTEE THIS MONTH", at), lines.size());
    EXPECT_EQ(lines.back(), "<11>");
    // The longest page the form prints (see LongestPageRunsOnPastTheLastCheck).
    for (const int n : page_lengths(lines)) EXPECT_LE(n, 294);
}

}  // namespace
}  // namespace fd
