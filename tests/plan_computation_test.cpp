#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/chapter13/plan_computation.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

Decimal d(const char* s) {
    return Decimal::value_of(s);
}

Record creditor(const std::map<int, std::string>& fields) {
    return Record(test::record_with(pl_table(), reclen::pl, fields), pl_table());
}

// A creditor whose payments in months 1, 2, ... are the given cents.
Record paid(const std::string& name, const std::string& klass,
            const std::vector<std::string>& cents, const std::string& months) {
    std::map<int, std::string> f{{1, name}, {8, klass}, {12, months}};
    for (std::size_t k = 0; k < cents.size(); ++k) f[15 + static_cast<int>(k)] = cents[k];
    return creditor(f);
}

// A plan record: the given texts of fields 1 to 24, and row 4 (trustee) and row 5 of the
// monthly table from month 1 on.
Plan plan_of(const std::map<int, std::string>& fields, const std::vector<std::string>& trustee,
             const std::vector<std::string>& unsecured = {}) {
    std::map<int, std::string> f = fields;
    for (std::size_t k = 0; k < trustee.size(); ++k) f[205 + static_cast<int>(k)] = trustee[k];
    for (std::size_t k = 0; k < unsecured.size(); ++k) f[265 + static_cast<int>(k)] = unsecured[k];
    test::SmithCase c;
    test::write_records(c.file(".PLO"), {std::string(reclen::plo, ' '),
                                         test::record_with(plo_table(), reclen::plo, f)});
    return load_plan(c.t.m, c.cv, 2);
}

TEST(PlanComputation, RoundingRaisesCentsToTheNextDollarOnly) {
    struct Case {
        const char* cents;
        char choice;
        const char* expected;
    } cases[] = {
        {"10050", 'Y', "10100"}, {"10000", 'Y', "10000"}, {"10001", 'Y', "10100"},
        {"99", 'Y', "100"},      {"0", 'Y', "0"},         {"10050", 'N', "10050"},
        {"10099", 'Y', "10100"}, {"-150", 'Y', "-100"},  {"100.5", 'Y', "100.5"},
        {"-100.5", 'Y', "-100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(round_payment(d(c.cents), c.choice), d(c.expected)) << c.cents << c.choice;
}

TEST(PlanComputation, TrusteePaymentsGroupIntoRunsWithTheirTotal) {
    const Plan p = plan_of({{1, " 6"}}, {"100", "100", "150", "150", "150", "100", "999"});
    const PlanPayments r = plan_payment_runs(p, 'N');
    const std::vector<PaymentRun> expected{{d("100"), 2}, {d("150"), 3}, {d("100"), 1}};
    EXPECT_EQ(r.runs, expected);
    EXPECT_EQ(r.total, d("750"));

    // Rounding joins months that differ only in cents, and the total is of rounded amounts.
    const Plan q = plan_of({{1, "3"}}, {"45000", "44950", "44901"});
    const PlanPayments rq = plan_payment_runs(q, 'Y');
    EXPECT_EQ(rq.runs, (std::vector<PaymentRun>{{d("45000"), 3}}));
    EXPECT_EQ(rq.total, d("135000"));
    const PlanPayments nq = plan_payment_runs(q, 'N');
    EXPECT_EQ(nq.runs.size(), 3u);
    EXPECT_EQ(nq.total, d("134851"));
}

TEST(PlanComputation, EqualPaymentsAreOneRunAndNoMonthsOneRunOfOne) {
    std::vector<std::string> all(60, "12345");
    const PlanPayments r = plan_payment_runs(plan_of({{1, "60"}}, all), 'N');
    EXPECT_EQ(r.runs, (std::vector<PaymentRun>{{d("12345"), 60}}));
    EXPECT_EQ(r.total, d("740700"));

    const PlanPayments none = plan_payment_runs(plan_of({{1, " 0"}}, {"500", "600"}), 'N');
    EXPECT_EQ(none.runs, (std::vector<PaymentRun>{{d("500"), 1}}));
    EXPECT_EQ(none.total, d("0"));
    // Months past the table of 60 are a subscript error.
    EXPECT_THROW(
        try {
            plan_payment_runs(plan_of({{1, "61"}}, all), 'N');
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, err::subscript_out_of_range);
            throw;
        },
        RuntimeError);
}

TEST(PlanComputation, AttorneyFeesCountOnlyUndisputedAttorneyItems) {
    const std::vector<Record> cs{
        creditor({{3, "     1500"}, {4, "850"}, {5, "Y"}, {8, "A"}, {10, "N"}}),
        creditor({{3, "300.75"}, {4, "100.5"}, {5, "Y"}, {8, "A"}, {10, "N"}}),
        creditor({{3, "999"}, {4, "999"}, {5, "N"}, {8, "A"}, {10, "N"}}),  // not the attorney
        creditor({{3, "999"}, {4, "999"}, {5, "Y"}, {8, "S"}, {10, "N"}}),  // not administrative
        creditor({{3, "999"}, {4, "999"}, {5, "Y"}, {8, "A"}, {10, "D"}}),  // disputed
    };
    const AttorneyFees f = attorney_fees(cs);
    EXPECT_EQ(f.fees, d("1800"));  // each sum floored
    EXPECT_EQ(f.through_plan, d("950"));
    EXPECT_EQ(attorney_fees({}).fees, d("0"));
}

TEST(PlanComputation, PaymentTextLaterRulesWin) {
    struct Case {
        std::map<int, std::string> fields;
        const char* expected;
    } cases[] = {
        {{{15, "123456"}, {12, "36"}, {4, "1"}}, "1,234.56x36"},
        {{{15, "5000"}, {12, "36"}, {4, "1"}}, "50.00x36"},
        {{{15, "99"}, {12, "36"}, {4, "1"}}, "99x36"},
        {{{15, "5"}, {12, "12"}, {4, "1"}}, "5x12"},
        {{{15, "   100"}, {12, " 6"}, {4, "1"}}, "1.00x 6"},
        {{{15, "1234567"}, {12, "60"}, {4, "1"}}, "12,345.67x60"},
        {{{15, "999999"}, {12, "60"}, {4, "1"}}, "9,999.99x60"},
        {{{15, "5000"}, {12, "36"}, {4, "1"}, {7, "V"}}, "STAGGERED"},
        {{{15, "5000"}, {12, "36"}, {4, "1"}, {7, "P"}}, "PRORATA"},
        {{{15, "5000"}, {4, "        0"}, {7, "V"}}, "0x0.00"},
        {{{15, "5000"}, {4, "1"}, {9, "V"}}, "JUDL. AVOID"},
        {{{4, "0"}, {9, "C"}}, "DISCHARGE"},
        {{{4, "1"}, {9, "S"}}, "SURRENDER"},
        {{{4, "1"}, {9, "N"}}, "OFFSET"},
        {{{4, "1"}, {9, "D"}}, "REDEEM"},
        {{{4, "1"}, {9, "J"}}, "REJECT"},
        {{{4, "1"}, {9, "A"}}, "AVOID"},
        {{{4, "1"}, {9, "S"}, {10, "C"}}, "CONTINGENT"},
        {{{4, "1"}, {10, "D"}}, "DISPUTED"},
        {{{4, "1"}, {10, "B"}}, "CONT./DISP."},
        {{{4, "1"}, {10, "B"}, {6, "D"}, {7, "P"}}, "DIRECT"},
        {{{4, "1"}, {10, "N"}, {9, "X"}, {15, "700"}, {12, "10"}}, "7.00x10"},
    };
    for (const Case& c : cases) EXPECT_EQ(payment_text(creditor(c.fields)), c.expected);
}

TEST(PlanComputation, AmountCellKeepsWordsAndPicturesNumbers) {
    struct Case {
        const char* field;
        const char* expected;
    } cases[] = {
        {"  UNKNOWN", "UNKNOWN"},      {"         ", "       "}, {"        0", "      0"},
        {"     1234", "  1,234"},      {"48700    ", " 48,700"}, {"0        ", "       "},
        {"999999999", "%999,999,999"},
    };
    for (const Case& c : cases) EXPECT_EQ(amount_cell(c.field), c.expected) << c.field;
}

TEST(PlanComputation, DirectPaymentsBeginTheMonthAfterTheReferenceDate) {
    struct Case {
        const char* date;
        const char* month;
        int year;
    } cases[] = {
        {"12/15/91", "JANUARY", 1992},
        {"03/01/92", "APRIL", 1992},
        {"00/01/93", "JANUARY", 1993},
        {"11/30/99", "DECEMBER", 1999},
    };
    for (const Case& c : cases) {
        const MonthYear s = direct_start(plan_of({{3, c.date}}, {}));
        EXPECT_EQ(s.month, c.month) << c.date;
        EXPECT_EQ(s.year, c.year) << c.date;
    }
    for (const char* bad : {"13/01/92", "-2/01/92"}) {
        try {
            direct_start(plan_of({{3, bad}}, {}));
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, err::illegal_function_call);
        }
    }
}

TEST(PlanComputation, UnsecuredListRunsDownTheLeftColumnThenTheRight) {
    const std::vector<Record> cs{
        creditor({{1, "zeta stores"}, {8, "U"}, {4, "      250"}, {10, "N"}}),
        creditor({{1, "SECURED BANK"}, {8, "S"}, {4, "100"}}),
        creditor({{1, "MEDICAL CENTER"}, {8, "U"}, {4, "     3538"}, {10, "D"}}),
        creditor({{1, "ALPHA CARD"}, {8, "U"}, {4, "   123456"}, {10, "N"}}),
    };
    const std::vector<UnsecuredRow> rows = unsecured_rows(cs);
    ASSERT_EQ(rows.size(), 2u);
    // ALPHA, MEDICAL (by its bare name), zeta (upper-cased), filler.
    EXPECT_EQ(rows[0].left_name, pad("ALPHA CARD", 50));
    EXPECT_EQ(rows[0].left_amount, "$123,456");
    EXPECT_EQ(rows[0].right_name, pad("zeta stores", 50));
    EXPECT_EQ(rows[0].right_amount, "$    250");
    EXPECT_EQ(rows[1].left_name, pad("(DISPUTED) MEDICAL CENTER", 50));
    EXPECT_EQ(rows[1].left_amount, "UNKNOWN");
    EXPECT_EQ(rows[1].right_name, blanks(50));
    EXPECT_EQ(rows[1].right_amount, " ");

    // The prefixes cut the name to 50; an even list has no filler.
    const std::vector<UnsecuredRow> two = unsecured_rows({
        creditor({{1, std::string(35, 'B')}, {8, "U"}, {4, "1"}, {10, "B"}}),
        creditor({{1, "A"}, {8, "U"}, {4, "0"}, {10, "C"}}),
    });
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].left_name, pad("(CONTINGENT) A", 50));
    EXPECT_EQ(two[0].right_name,
              ("(CONT./DISP.)" + std::string(35, 'B') + blanks(15)).substr(0, 50));
    EXPECT_EQ(two[0].right_amount, "UNKNOWN");
    EXPECT_TRUE(unsecured_rows({}).empty());
}

TEST(PlanComputation, CreditorRunsOverItsOwnMonths) {
    const std::vector<PaymentRun> r =
        creditor_payment_runs(paid("A", "S", {"10000", "10000", "13552", "13552", "7"}, "04"));
    EXPECT_EQ(r, (std::vector<PaymentRun>{{d("10000"), 2}, {d("13552"), 2}}));
    EXPECT_EQ(creditor_payment_runs(paid("A", "S", {}, " 0")),
              (std::vector<PaymentRun>{{d("0"), 0}}));
    EXPECT_EQ(creditor_payment_runs(paid("A", "S", {"0", "0"}, "02")),
              (std::vector<PaymentRun>{{d("0"), 0}}));
    EXPECT_EQ(creditor_payment_runs(paid("A", "S", {"0", "5"}, "02")),
              (std::vector<PaymentRun>{{d("0"), 1}, {d("5"), 1}}));
}

TEST(PlanComputation, SummaryRowsLeaveOutTheFirstAndLastFourRecords) {
    std::vector<Record> cs;
    for (int n = 1; n <= 4; ++n) cs.push_back(paid("HEAD " + std::to_string(n), "S", {"1"}, "01"));
    cs.push_back(paid("FIVE", "S", {"1050.9", "3"}, "02"));
    cs.push_back(paid("SIX EXCLUDED", "E", {"1"}, "01"));
    cs.push_back(paid("SEVEN UNSECURED", "U", {"1"}, "01"));
    cs.push_back(paid("EIGHT", "A", {"2"}, "01"));
    std::vector<Record> eight = cs;
    EXPECT_TRUE(summary_rows(eight).empty());
    for (int n = 1; n <= 4; ++n) cs.push_back(paid("TAIL " + std::to_string(n), "S", {"1"}, "01"));
    const std::vector<SummaryRow> rows = summary_rows(cs);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, pad("FIVE", 35));
    EXPECT_EQ(rows[0].cents[0], d("1050"));
    EXPECT_EQ(rows[0].cents[1], d("3"));
    EXPECT_EQ(rows[0].cents[2], d("0"));
    EXPECT_EQ(rows[1].name, pad("EIGHT", 35));
}

TEST(PlanComputation, MonthBlocksStopAtTheFirstBlockWithoutPayments) {
    std::vector<std::string> six(6, "100");
    EXPECT_EQ(month_blocks(plan_of({}, six)), (std::vector<int>{1}));
    std::vector<std::string> gap(60, "0");
    gap[5] = "1";
    gap[30] = "1";  // month 31: after an empty block, never printed
    EXPECT_EQ(month_blocks(plan_of({}, gap)), (std::vector<int>{1}));
    EXPECT_EQ(month_blocks(plan_of({}, std::vector<std::string>(60, "1"))),
              (std::vector<int>{1, 7, 13, 19, 25, 31, 37, 43, 49, 55}));
    EXPECT_TRUE(month_blocks(plan_of({}, {})).empty());
}

TEST(PlanComputation, PlanRecordFieldsAndTableRows) {
    std::map<int, std::string> f{{2, "30"}, {4, "04/15/93"}, {25, "11"}, {84, "12"}, {324, "99"}};
    const Plan p = plan_of(f, {"450"}, {"86"});
    EXPECT_EQ(p.field(2), "30 ");
    EXPECT_EQ(p.field(4), "04/15/93");
    EXPECT_EQ(p.monthly(1, 1), d("11"));
    EXPECT_EQ(p.monthly(1, 60), d("12"));
    EXPECT_EQ(p.trustee(1), d("450"));
    EXPECT_EQ(p.unsecured(1), d("86"));
    EXPECT_EQ(p.unsecured(60), d("99"));
}

TEST(PlanComputation, CreditorFileCountsToTheNearestWholeRecord) {
    test::SmithCase c;
    const std::string a = test::record_with(pl_table(), reclen::pl, {{1, "FIRST"}});
    const std::string b = test::record_with(pl_table(), reclen::pl, {{1, "SECOND"}});
    test::write_file(c.file(".PL3"), a + b.substr(0, 417));
    const std::vector<Record> more = load_creditors(c.t.m, c.cv, 3);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[1].field(1), pad("SECOND", 35));
    EXPECT_EQ(more[1].field(74), blanks(7));
    test::write_file(c.file(".PL3"), a + b.substr(0, 416));
    EXPECT_EQ(load_creditors(c.t.m, c.cv, 3).size(), 1u);
    // A missing file is created empty: no creditors.
    EXPECT_TRUE(load_creditors(c.t.m, c.cv, 1).empty());
}

std::string row25(const Machine& m) {
    return m.screen.row_text(25);
}

TEST(PlanComputation, NoPlanOnFileShowsTheMessageAndWaitsForAnyKey) {
    for (const char* flags : {"000", "", "   ", "020"}) {
        test::SmithCase c;
        test::write_file(c.file(".PLD"), flags);
        c.t.m.script_keys("x");
        EXPECT_EQ(choose_plan(c.t.m, c.cv), 0) << flags;
        EXPECT_TRUE(c.t.m.script.empty());
        EXPECT_EQ(row25(c.t.m), blanks(80));
        EXPECT_EQ(c.t.m.screen.cell(25, 25).bg, 0);
        // Before the key: the message in black on white.
        c.t.m.screen.text_mode();
        EXPECT_THROW(choose_plan(c.t.m, c.cv), ProgramEnd);
        EXPECT_EQ(row25(c.t.m), blanks(24) + "NO PLAN ON FILE PRESS  <ANY KEY>" + blanks(24));
        EXPECT_EQ(c.t.m.screen.cell(25, 25).bg, 15);
        EXPECT_EQ(c.t.m.screen.cell(25, 25).fg, 0);
    }
}

TEST(PlanComputation, PlanPromptTakesOnlyAPlanOnFile) {
    test::SmithCase c;
    test::write_file(c.file(".PLD"), "011");
    c.t.m.script_keys("14<UP>a3");
    EXPECT_EQ(choose_plan(c.t.m, c.cv), 3);
    EXPECT_EQ(row25(c.t.m), blanks(80));
    // The prompt shows the plans on file; a plan not on file only repeats it.
    c.t.m.script_keys("1");
    EXPECT_THROW(choose_plan(c.t.m, c.cv), ProgramEnd);
    EXPECT_EQ(row25(c.t.m), blanks(28) + "  23 ENTER A PLAN # 1-3 " + blanks(28));
    EXPECT_EQ(c.t.m.screen.cell(25, 29).bg, 15);
    EXPECT_EQ(c.t.m.screen.cell(25, 52).bg, 15);
    EXPECT_EQ(c.t.m.screen.cell(25, 53).bg, 0);
}

TEST(PlanComputation, RoundingPromptTakesYesOrNoInEitherCase) {
    test::SmithCase c;
    c.t.m.script_keys("xy");
    EXPECT_EQ(ask_rounding(c.t.m), 'Y');
    c.t.m.script_keys("n");
    EXPECT_EQ(ask_rounding(c.t.m), 'N');
    EXPECT_EQ(row25(c.t.m), blanks(80));
    EXPECT_THROW(ask_rounding(c.t.m), ProgramEnd);
    EXPECT_EQ(row25(c.t.m), blanks(22) + " DO YOU WISH TO ROUND PAYMENTS  Y/N " + blanks(22));
}

}  // namespace
}  // namespace fd
