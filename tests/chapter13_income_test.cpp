/*
 * Tests the printed chapter 13 income and expense page, and the plan payment worked out for it,
 * against lines spelled out here. A test adjusts the fields of an IncomeCase, whose run() writes
 * the case files, scripts the keys, prints and returns the captured lines. expected_page() then
 * builds the same page from those fields, so they must be set before run() and left alone until
 * the comparison. Computed values are passed in as literal text, which keeps the program's
 * arithmetic out of the expectation. expect_page() compares the two lists line by line.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/chapter13/chapter13_income.hpp"
#include "output/numbers.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::Fields;

// Ten columns is the width of a printed amount; left() relies on it to place the column bar.
std::string amount(const std::string& text) {
    return right_justify(text, 10);
}

// A chapter 13 case: every .I13 amount field k holds k + ".00", so a field printed in the wrong
// place shows; the totals, the lists and the texts as each test sets them.
struct IncomeCase {
    test::SmithCase c;
    // Maps a field number to its text. A number missing from the map is a field the test leaves
    // unset, and f() expects it to print as blanks.
    Fields i13;
    // Fields 30 and 82 are the two business incomes: 1200.50 + 300.25 gives the 1500.75 that the
    // tests expect as regular business income. Their names, 29 and 81, are expected beneath that
    // sum.
    Fields s13{{29, "CARPENTRY"},  {30, "   1200.50"},  {81, "BOOKKEEPING"},
               {82, "    300.25"}, {200, "   1800.00"}, {201, "    950.00"}};
    // One character for each plan slot, where 1 marks a plan on file: "100" offers slot 1 only,
    // "011" offers slots 2 and 3.
    std::string directory = "100";
    // Trustee payments in cents, earliest first. 45075 is 450.75 dollars and prints as 450.
    std::vector<std::string> trustee{"45075"};
    // Counts from 1 and must stay within 1 to 3, because run() uses it less one as an index into
    // three records.
    int plan_slot = 1;

    explicit IncomeCase(const std::string& printer = "VISIBLE") : c(printer, "13") {
        c.cv.case_number = right_justify("93-10442", 21);
        c.cv.debtor_caption = "SMITH, JOHN Q";
        for (int k : {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                      20, 21, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 41, 42, 43, 90, 91})
            i13[k] = amount(std::to_string(k) + ".00");
        i13[23] = "DISABILITY";
        i13[25] = "NONE";
        i13[27] = "NONE";
        // Fields 29, 31 and so on to 39 name the other expenses; the even field after each one
        // holds its amount, set by the loop above.
        for (int k = 0; k < 6; ++k) i13[29 + 2 * k] = "EXPENSE " + std::to_string(k + 1);
        i13[44] = "ROOM RENT";
        // With the default payment of 450, the page shows 1500 + 450 = 1950 as the total and 2000
        // - 1950 = 50 as the difference. Field 94 holds 500.00, so a page that printed it as the
        // difference would fail.
        i13[92] = amount("2000.00");
        i13[93] = amount("1500.00");
        i13[94] = amount("500.00");
        // First name of each person list: support received at 45, additional dependents at 60,
        // dependents at 75. Every list has five entries of three fields: name, relationship and
        // age.
        for (int first : {45, 60, 75}) i13[first] = "NONE";
    }

    // Each character of keys is one key press. If the program asks for more than were given, the
    // run ends with ProgramEnd instead of returning lines.
    std::vector<std::string> run(const std::string& keys = "1") {
        test::write_records(c.file(".I13"), {test::record_with(i13_table(), reclen::i13, i13)});
        test::write_records(c.file(".S13"), {test::record_with(s13_table(), reclen::s13, s13)});
        test::write_file(c.file(".PLD"), directory);
        Fields plan;
        // Payment k goes to field 205 + k, so the order of the trustee vector is the order of the
        // months.
        for (std::size_t k = 0; k < trustee.size(); ++k)
            plan[205 + static_cast<int>(k)] = trustee[k];
        // The two slots not chosen get records with no fields set, so reading the wrong slot would
        // lose the expected payment.
        std::vector<std::string> records(3, test::record_with(plo_table(), reclen::plo, {}));
        records[static_cast<std::size_t>(plan_slot - 1)] =
            test::record_with(plo_table(), reclen::plo, plan);
        test::write_records(c.file(".PLO"), records);
        c.t.m.script_keys(keys);
        print_income_chapter13(c.t.m, c.cv);
        return test::printed_lines(c.t.m.printer.captured());
    }
};

// Pads to the width in the field table, because a fixed-width record gives back a short text with
// trailing blanks. Looking up with find() keeps an unset field from being added to the map.
std::string f(const IncomeCase& ic, int k) {
    const auto it = ic.i13.find(k);
    return pad(it == ic.i13.end() ? "" : it->second, i13_table().width(k));
}

std::string s13(const IncomeCase& ic, int k) {
    const auto it = ic.s13.find(k);
    return pad(it == ic.s13.end() ? "" : it->second, s13_table().width(k));
}

// The bar must fall in column 67 for both label lengths, not counting the bracketed marks: 39 + 1
// + 10 + 16 + 1 and 29 + 1 + 10 + 26 + 1 both make 67. A label of any other length would move it.
std::string left(const std::string& label, const std::string& value) {
    return label + "<18>$" + value + "<19>" + blanks(label.size() == 39 ? 16 : 26) + "|";
}
std::string right(const std::string& label, const std::string& value) {
    return blanks(10) + label + "<18>$" + value + "<19>";
}
std::string right_text(const std::string& text) {
    return blanks(10) + "<18>" + text + "<19>";
}
// Takes a 39-column label with no amount; 39 + 27 blanks + 1 keeps the bar in column 67.
std::string caption(const std::string& label) {
    return label + blanks(27) + "|";
}

std::vector<std::string> footer() {
    return test::footer_lines("SMITH, JOHN Q", "13");
}

// The whole page, from the table of rows, for persons given as their printed entries.
std::vector<std::string> expected_page(const IncomeCase& ic, const std::string& payment,
                                       const std::string& total, const std::string& difference,
                                       const std::string& business,
                                       const std::vector<std::string>& supported,
                                       const std::vector<std::string>& dependents,
                                       const std::vector<std::string>& additional) {
    const std::string averages = "ALL DATA REPRESENTED BY AVERAGES";
    test::LineList l;
    l({"<INIT>", "<7><18>UNITED STATES BANKRUPTCY COURT" + blanks(89) + "INCOME/EXPENSES",
       blanks(50) + "FIRST DRAFT" + blanks(14)})
        .E()({"EASTERN DISTRICT OF VIRGINIA" + blanks(4) + blanks(90) + "    PAGE 01"})
        .E(2)({right_justify("93-10442", 21), "<14>"})
        .E()({blanks(7) + "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES"})
        .E(2)({"<15>"})
        .E()({blanks(29) + "EXPENSES" + blanks(60) + "INCOME"})
        .E(2)({"<19><3>" + blanks(17) + averages + blanks(35) + averages, "<4>"})
        .E(3);
    // The totals on fields 90 and 91 are expected as stored, not added up: utilities 4.00 to 8.00
    // sum to 30.00, yet the page must show 90.00.
    l({left("RENT OR HOME MORTGAGE PAYMENT..........", f(ic, 3)) +
       right("DEBTORS TAKE HOME PAY..................", s13(ic, 200))})
        .E(4)({left("UTILITIES       ELECTRICITY..", f(ic, 4)) +
               right("SPOUSES TAKE HOME PAY..................", s13(ic, 201))})
        .E(3)({left("                WATER........", f(ic, 5))})
        .E(3)({left("                HEAT.........", f(ic, 6)) + blanks(10) +
               "REGULAR INCOME AVAILABLE FROM OPERATION"})
        .E(3)({left("                TELEPHONE....", f(ic, 7)) +
               right("OF BUSINESS OR PROFFESSION.............", business)})
        .E(3)({left("                OTHER........", f(ic, 8)) + right_text(s13(ic, 29))})
        .E(3)(
            {left("                     TOTAL UTILITIES...", f(ic, 90)) + right_text(s13(ic, 81))})
        .E(6)({left("ROUTINE HOME MAINTENANCE...............", f(ic, 9)) +
               right("ALIMONY OR SUPPORT PAYMENTS RECEIVED...", f(ic, 41))})
        .E(2)({left("FOOD...................................", f(ic, 10)) + blanks(10) +
               "FOR WHOM ARE THESE PAYMENTS RECEIVED   "});
    const char* household[] = {
        "CLOTHING...............................", "LAUNDRY AND CLEANING...................",
        "NEWSPAPERS, PERIODICALS AND BOOKS......", "DOCTOR AND MEDICAL EXPENSES............",
        "TRANSPORTATION........................."};
    // Five expense rows, fields 11 to 15, share their lines with the five people whose support is
    // received, so supported needs at least five entries.
    for (int k = 0; k < 5; ++k)
        l.E(3)({left(household[k], f(ic, 11 + k)) +
                right_text(supported[static_cast<std::size_t>(k)])});
    l.E(3)({left("RECREATION CLUB AND ENTERTAINMENT......", f(ic, 16))})
        .E(6)({left("INSURANCE       AUTO.........", f(ic, 20)) +
               right("PENSION SOCIAL SECURITY OR RETIREMENT..", f(ic, 42))})
        .E(3)({left("                LIFE.........", f(ic, 21)) +
               right("OTHER MONTHLY INCOME...................", f(ic, 43))})
        .E(3)({left("                HOME.........", f(ic, 22)) + right_text(f(ic, 44))})
        .E(3)({left("OTHER    " + f(ic, 23), f(ic, 24))})
        .E(2)({left("         " + f(ic, 25), f(ic, 26)) +
               right("               TOTAL MONTHLY INCOME....", f(ic, 92))})
        .E(3)({left("         " + f(ic, 27), f(ic, 28)) +
               right("TOTAL MONTHLY EXPENSES..", f(ic, 93))})
        .E(3)({left("                     TOTAL INSURANCE...", f(ic, 91)) +
               right("AMOUNT OF PLAN PAYMENT..", payment)})
        .E(6)({left("TAXES..................................", f(ic, 17)) +
               right("TOTAL OF EXPENSES AND PLAN PAYMENT.....", total)})
        .E(3)({left("MONTHLY ALIMONY OR SUPPORT PAYMENTS....", f(ic, 18))})
        .E(3)({caption("NAME, AGE AND  RELATIONSHIP  TO YOU  OF") +
               right("DIFFERENCE.............................", difference)})
        .E(3)({caption("PERSONS  FOR WHOSE BENEFIT PAYMENTS ARE")})
        .E(3)({caption("MADE.                                  ") + "<18>" + blanks(28) +
               "DEPENDENTS<19>"})
        .E(3);
    // Dependents are printed twice on one line, once in each column. An entry is 55 wide, and 11
    // blanks after it bring the bar to column 67 again.
    const auto both = [](const std::string& e) {
        return "<18>" + e + blanks(11) + "|" + blanks(10) + e + "<19>";
    };
    for (const auto& e : dependents) l({both(e)}).E(3);
    l({caption("PAYMENTS FOR SUPPORT OF ADDITIONAL     ")})
        .E(3)({left("DEPENDENTS NOT LIVING AT YOUR HOME.....", f(ic, 19))})
        .E(3)({caption("NAME, AGE AND RELATIONSHIP             ")})
        .E(3);
    for (const auto& e : additional) l({both(e)}).E(3);
    l({caption("OTHER EXPENSES (EXPLAIN)               ")}).E(3);
    // Name and amount are two separate captured lines; the second starts with 39 blanks so that
    // its amount stands under the others.
    for (int k = 0; k < 6; ++k)
        l({f(ic, 29 + 2 * k), blanks(39) + "<18>$" + f(ic, 30 + 2 * k) + "<19>" + blanks(16) + "|"})
            .E(3);
    l.E(3)({left("TOTAL ESTIMATED AVG. MONTLY EXPENSES...", f(ic, 93))})
        .E(2)({std::string(132, '-')})
        .E()
        .add(footer());
    return l.lines;
}

// The widths 30, 20 and 2 with three separating blanks make 55 columns, the size that the list
// rows count on.
std::string person(const std::string& name, const std::string& relationship,
                   const std::string& age) {
    return pad(name, 30) + "  " + pad(relationship, 20) + " " + pad(age, 2);
}
// Only the first entry of a list keeps the word NONE; a NONE further down is expected as
// blank_entry.
const std::string none_entry = person("NONE", "", "");
const std::string blank_entry = person("", "", "");
// Must stay below the two entries it copies, since these constants are initialised in the order
// they are written.
const std::vector<std::string> none_list{none_entry, blank_entry, blank_entry, blank_entry,
                                         blank_entry};

// The size check leaves this function on a mismatch, so the loop cannot index past the end of
// lines. The calling test still goes on.
void expect_page(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

// Key 2 is refused and key 3 is taken. Slot 1 is also on file but holds no payment, so 450 can
// only come from slot 3. Row 25 must be blank again once the choice is made.
TEST(Chapter13Income, PageWithPlanPaymentTotalAndDifference) {
    IncomeCase ic;
    ic.directory = "101";
    ic.plan_slot = 3;
    const std::vector<std::string> lines = ic.run("23");  // slot 2 holds no plan
    EXPECT_EQ(ic.c.t.m.screen.row_text(25), blanks(80));
    expect_page(lines, expected_page(ic, "       450", "      1950", "        50", "   1500.75",
                                     none_list, none_list, none_list));
}

TEST(Chapter13Income, PlanPromptShowsTheSlotsOnFile) {
    IncomeCase ic;
    ic.directory = "011";
    ic.plan_slot = 2;
    // The first key is refused: slot 1 holds no plan. The prompt stands while it waits.
    EXPECT_THROW(ic.run("1"), ProgramEnd);
    EXPECT_EQ(ic.c.t.m.screen.row_text(25).substr(28, 24), "  23 ENTER A PLAN # 1-3 ");
    // Nothing may reach the printer before a plan has been chosen.
    EXPECT_TRUE(ic.c.t.m.printer.captured().empty());
}

// The record file still holds a payment of 45075 in slot 1, so a payment of 0 shows that the
// directory decides. The total is then 1500 + 0 and the difference 2000 - 1500 = 500.
TEST(Chapter13Income, NoPlanOnFileAsksNothingAndPaysNothing) {
    for (const std::string directory : {"000", ""}) {
        SCOPED_TRACE("directory \"" + directory + "\"");
        IncomeCase ic;
        ic.directory = directory;
        const std::vector<std::string> lines = ic.run("");  // a prompt would end the run
        expect_page(lines, expected_page(ic, "         0", "      1500", "       500", "   1500.75",
                                         none_list, none_list, none_list));
    }
}

TEST(Chapter13Income, PlanPaymentIsTheFirstTrusteePaymentNotZero) {
    struct Case {
        std::vector<std::string> cents;
        long long dollars;
    };
    const Case cases[] = {
        {{"45075"}, 450},
        {{"0", "    0", "30000", "45000"}, 300},
        {{"0", "99"}, 0},       // a payment under a dollar
        {{".5", "30000"}, 0},   // not zero, floored to 0 cents
        {{"-150"}, -2},         // floors toward minus infinity
        {{"  12345.67"}, 123},  // leading blanks skipped, cents floored first
        {{}, 0},
    };
    for (const Case& c : cases) {
        // back() is undefined on an empty vector, so the row without payments gets its own text.
        SCOPED_TRACE(c.cents.empty() ? std::string("all zero") : c.cents.back());
        Plan plan;
        for (std::size_t k = 0; k < c.cents.size(); ++k)
            plan.trustee_cents[k] = Decimal::value_of(c.cents[k]);
        EXPECT_EQ(chapter13_plan_payment(plan), Decimal(c.dollars));
    }
    // The last month counts too.
    Plan last;
    // Index 59 is the last of the sixty months; 7000 cents make 70 dollars.
    last.trustee_cents[59] = 7000;
    EXPECT_EQ(chapter13_plan_payment(last), Decimal(70));
}

TEST(Chapter13Income, ComputedValuesFloorExpensesAndIncome) {
    struct Case {
        std::string income, expenses, first_payment;
        std::string total, difference;
    };
    // Income and expenses are floored before they are combined. In the first row 1500.99 becomes
    // 1500, plus 450 is 1950, and 2000 - 1950 is 50; flooring only the exact result, 49.51, would
    // give 49. In the third, -10.25 floors to -11. Empty text counts as 0.
    const Case cases[] = {
        {"   2000.50", "   1500.99", "45075", "      1950", "        50"},
        {"   1000.00", "   1500.00", "45075", "      1950", "      -950"},
        {"  -10.25", "", "0", "         0", "       -11"},
        {"", "", "10000", "       100", "      -100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income + " / " + c.expenses);
        IncomeCase ic;
        ic.i13[92] = c.income;
        ic.i13[93] = c.expenses;
        ic.trustee = {c.first_payment};
        const std::vector<std::string> lines = ic.run("1");
        // Dropping the last two digits turns cents into dollars, 10000 into 100. "0" has no two
        // digits to drop, so it is written out.
        const std::string payment =
            c.first_payment == "0" ? "         0"
                                   : amount(c.first_payment.substr(0, c.first_payment.size() - 2));
        expect_page(lines, expected_page(ic, payment, c.total, c.difference, "   1500.75",
                                         none_list, none_list, none_list));
    }
}

TEST(Chapter13Income, PersonListsBlankTheirNoneEntries) {
    IncomeCase ic;
    // Support received: a real list with a gap; dependents: full; additional: "NONE" first
    // with a stale relationship that must not print.
    ic.i13[45] = "MARY SMITH";
    ic.i13[46] = "DAUGHTER";
    ic.i13[47] = "12";
    // A NONE name blanks the whole entry, including the relationship and age stored beside it, and
    // the entries after it keep their places.
    ic.i13[48] = "NONE";
    ic.i13[49] = "SHOULD NOT PRINT";
    ic.i13[50] = "99";
    ic.i13[51] = "PAUL SMITH";
    ic.i13[52] = "SON";
    ic.i13[53] = " 9";
    ic.i13[54] = "NONE";
    ic.i13[57] = "NONE";
    std::vector<std::string> dependents;
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        ic.i13[75 + 3 * k] = "CHILD " + n;
        ic.i13[76 + 3 * k] = "CHILD";
        ic.i13[77 + 3 * k] = " " + n;
        dependents.push_back(person("CHILD " + n, "CHILD", " " + n));
    }
    ic.i13[60] = "NONE";
    ic.i13[61] = "STALE";
    ic.i13[62] = "40";
    // The name only begins with NONE, and the entry must still come out blank.
    ic.i13[63] = "NONE OF THEM";
    const std::vector<std::string> supported{person("MARY SMITH", "DAUGHTER", "12"), blank_entry,
                                             person("PAUL SMITH", "SON", " 9"), blank_entry,
                                             blank_entry};
    expect_page(ic.run("1"), expected_page(ic, "       450", "      1950", "        50",
                                           "   1500.75", supported, dependents, none_list));
}

// Index 10 is the title line: the two HP printers start it after 11 blanks instead of 7, while
// CANNONLR keeps the 7 and adds one closing line.
TEST(Chapter13Income, PrinterTypesIndentTheTitleAndEndTheForm) {
    for (const std::string printer : {"HPLASRII", "HPDSKJET", "CANNONLR"}) {
        SCOPED_TRACE(printer);
        IncomeCase ic(printer);
        const std::vector<std::string> lines = ic.run("1");
        std::vector<std::string> expected =
            expected_page(ic, "       450", "      1950", "        50", "   1500.75", none_list,
                          none_list, none_list);
        if (printer != "CANNONLR")
            expected[10] = blanks(11) + "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES";
        else
            expected.push_back("<6>");
        expect_page(lines, expected);
    }
}

// Works without IncomeCase, so none of its records are written and no keys are scripted. Amounts
// read from the file must come out blank, while computed ones must show 0.
TEST(Chapter13Income, EmptyCaseFilesPrintBlankAmounts) {
    test::SmithCase c("VISIBLE", "13");
    c.cv.case_number = right_justify("93-10442", 21);
    c.cv.debtor_caption = "SMITH, JOHN Q";
    print_income_chapter13(c.t.m, c.cv);
    const std::vector<std::string> lines = test::printed_lines(c.t.m.printer.captured());
    ASSERT_EQ(lines.size(), 240u);  // the one page and the initialisation
    EXPECT_EQ(lines[23], left("RENT OR HOME MORTGAGE PAYMENT..........", blanks(10)) +
                             right("DEBTORS TAKE HOME PAY..................", blanks(10)));
    // Returns the first line that starts with the prefix. If there is none, the returned text
    // names the prefix, so the failed comparison tells which row was absent.
    const auto at = [&lines](const std::string& prefix) {
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return l;
        return std::string("missing: ") + prefix;
    };
    EXPECT_EQ(at("                TELEPHONE...."),
              left("                TELEPHONE....", blanks(10)) +
                  right("OF BUSINESS OR PROFFESSION.............", "         0"));
    EXPECT_EQ(at("                     TOTAL INSURANCE..."),
              left("                     TOTAL INSURANCE...", blanks(10)) +
                  right("AMOUNT OF PLAN PAYMENT..", "         0"));
    EXPECT_EQ(at("NAME, AGE AND  RELATIONSHIP"),
              caption("NAME, AGE AND  RELATIONSHIP  TO YOU  OF") +
                  right("DIFFERENCE.............................", "         0"));
    // Blank lists: every entry of every list blank, none beginning with "NONE".
    EXPECT_EQ(at("<18>" + blanks(30)),
              "<18>" + blank_entry + blanks(11) + "|" + blanks(10) + blank_entry + "<19>");
}

}  // namespace
}  // namespace fd
