/*
 * Runs the business statement against small written cases and compares what it prints, mostly one
 * section at a time. A test fills the case record, the question layouts and the answer records,
 * runs the statement, and reads back the staged lines. An answer record names the next one of its
 * chain, and the expected lines follow that order. The tests for absent files leave out or delete
 * an input first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/statements/statement_in_business.hpp"
#include "tests/statement_fixture.hpp"

namespace fd {
namespace {

using test::FieldSpec;
using test::StatementCase;
using Lines = std::vector<std::string>;

const std::string none_line = blanks(65) + "NONE";

TEST(StatementInBusiness, NumbersSectionAndFieldLists) {
    struct Case {
        std::map<int, std::string> bsc;
        Lines section_5;
    };
    // Fields 3, 6 and 28 each add a line to section 5 unless they hold NONE; with all three NONE
    // the empty-answer line stands alone.
    const std::vector<Case> cases = {
        {{{3, "NONE"}, {6, "NONE"}, {28, "NONE"}}, {none_line, ""}},
        {{{3, "111-22-3333"}, {6, "54-1234567"}, {28, "444-55-6666"}},
         {"TAX ID.>" + pad("54-1234567", 21), "SSN NBR>111-22-3333", "SSN NBR>444-55-6666", ""}},
    };
    const std::vector<FieldSpec> q1 = {{12, '0', "NAME:"}, {6, '1', "AMT $"}, {12, '0', "AT:"}};
    for (const Case& c : cases) {
        StatementCase sc(1);
        auto bsc = c.bsc;
        bsc[7] = "SMITH";
        bsc[29] = "NONE";
        sc.c.case_record(bsc);
        sc.questions[1] = q1;
        sc.questions[2] = q1;
        // Record 1 goes on to record 41. In a value the first "&" prints as a blank and later ones
        // stay, so "C & D & E" becomes "C   D & E"; the NONE fields and the amount 0 get no line.
        sc.answers({{1, StatementCase::answer('D', 41, {"A&B", "0", "C & D & E"}, q1)},
                    {2, StatementCase::answer('D', 0, {"NONE", "  ", "NONE"}, q1)},
                    {3, StatementCase::answer('D', 0, {blanks(38) + "+T"}, {{40, '0', "F1"}})},
                    {41, StatementCase::answer('S', 0, {"X", "5", "NONE"}, q1)}},
                   {{3, {"BOOKS AT HOME", "NONE", "WITH THE DEBTOR"}}});
        const Lines out = sc.run();
        EXPECT_EQ(test::staged_section(out, 5), c.section_5);
        EXPECT_EQ(test::staged_section(out, 1),
                  (Lines{"NAME: " + pad("A B", 12), "AT: " + pad("C   D & E", 12), "",
                         "NAME: " + pad("X", 12), "AMT $ " + pad("5", 6), ""}));
        // Every field of record 2 is NONE or blank, so the record counts as unanswered.
        EXPECT_EQ(test::staged_section(out, 2), (Lines{none_line, ""}));
        // The "+T" that ends field 1 sends record 3 to its free text, where NONE lines are
        // dropped.
        EXPECT_EQ(test::staged_section(out, 3),
                  (Lines{pad("BOOKS AT HOME", 79), pad("WITH THE DEBTOR", 79), ""}));
    }
}

// No answer file yet: every question prints the empty-answer line, the payment table its
// message.
TEST(StatementInBusiness, MissingAnswerFilesPrintEmptyAnswers) {
    StatementCase sc(1);
    sc.c.case_record({{7, "SMITH"}, {29, "NONE"}});
    const Lines out = sc.run();
    EXPECT_EQ(test::staged_section(out, 1), (Lines{none_line, ""}));
    EXPECT_EQ(test::staged_section(out, 41), (Lines{none_line, ""}));
    EXPECT_EQ(test::staged_section(out, 29), (Lines{"MINIMUM PAYMENTS ONLY WHEN ABLE", ""}));
}

// No question index file: created empty, every question prints its empty answer, whatever
// the answer file holds, and the payment table's field count is not asked of it.
TEST(StatementInBusiness, MissingQuestionIndexPrintsEmptyAnswers) {
    StatementCase sc(1);
    sc.c.case_record({{7, "SMITH"}, {29, "NONE"}});
    sc.answers({{1, StatementCase::answer('D', 0, {"ANSWER 1"}, sc.fields_of(1))},
                {28, StatementCase::answer('D', 0, {"PAYEE"}, sc.fields_of(28))}});
    sc.write_question_set();
    // The index goes after the set is written, and the print routine is called directly because
    // run() would write the index again.
    std::filesystem::remove(sc.c.t.path("STATEENG.IDX"));
    print_statement_in_business(sc.c.t.m, sc.c.cv);
    const Lines out = test::printed_lines(sc.c.t.m.printer.captured());
    for (int s : {1, 2, 3, 4, 6, 30, 41})
        EXPECT_EQ(test::staged_section(out, s), (Lines{none_line, ""})) << s;
    EXPECT_EQ(test::staged_section(out, 29), (Lines{"MINIMUM PAYMENTS ONLY WHEN ABLE", ""}));
    EXPECT_EQ(out.back(), "<11>");
}

TEST(StatementInBusiness, PaymentTableRecordByRecord) {
    std::vector<FieldSpec> q28;
    for (int i = 1; i <= 31; ++i) q28.push_back({10, '0', "P" + std::to_string(i)});
    // Field 1 is ten wide here, so the mark takes its last two places.
    const std::string free_mark = blanks(8) + "+T";
    struct Case {
        std::map<int, std::string> answers;
        Lines staged;
    };
    // Each record of the chain prints its own message: ATTACHED in record 28 and NONE in record 41
    // give both, in that order.
    const std::vector<Case> cases = {
        {{{28, StatementCase::answer('D', 0, {"NONE"}, q28)}},
         {"MINIMUM PAYMENTS ONLY WHEN ABLE", ""}},
        // Seven empty free-text lines and answer data that begins with neither word.
        {{{28, StatementCase::answer('D', 0, {free_mark}, q28)}}, {""}},
        {{{28, StatementCase::answer('D', 41, {"ATTACHED"}, q28)},
          {41, StatementCase::answer('D', 0, {"NONE"}, q28)}},
         {"SEE ATTACHMENT", "", "MINIMUM PAYMENTS ONLY WHEN ABLE", ""}},
    };
    for (const Case& c : cases) {
        StatementCase sc(1);
        sc.questions[28] = q28;
        sc.answers(c.answers, {{28, {"NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE"}}});
        EXPECT_EQ(test::staged_section(sc.run(), 29), c.staged);
    }
    // An entry's eight lines, single-spaced, then its blank line.
    StatementCase sc(1);
    sc.questions[28] = q28;
    sc.answers({{28, StatementCase::answer('D', 0, {"BANK", "ST", "CITY"}, q28)}});
    const Lines table = test::staged_section(sc.run(), 29);
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(table[0], "P1 " + pad("BANK", 10));
    // Fields 2 and 3 share one line under the label of field 2, without padding; the label P3 does
    // not appear in it.
    EXPECT_EQ(table[1], "P2 ST CITY");
    EXPECT_EQ(table[4].substr(0, 20), "MO# DATE      AMOUNT");
    EXPECT_EQ(table[8], "");
}

TEST(StatementInBusiness, FirstPageAndSpoolSpacing) {
    StatementCase sc(1);
    sc.c.case_record({{3, "NONE"},
                      {6, "NONE"},
                      {7, "SMITH"},
                      {8, "JOHN"},
                      {9, "Q"},
                      {28, "NONE"},
                      {29, "NONE"},
                      {105, "ACME WIDGETS, INC."}});
    // Both answer files exist but are empty, so section 1 opens with the empty-answer line.
    sc.answers({});
    const Lines out = sc.run();
    EXPECT_EQ(out[7], "<4>" + pad("ACME WIDGETS, INC.", 60) + "NONE       " + "  |");
    EXPECT_EQ(out[17], "TAX ID # " + blanks(10));
    EXPECT_EQ(out[42], "TITLE ENGAGED");
    EXPECT_EQ(out[58], "HEAD 10");
    EXPECT_EQ(Lines(out.begin() + 59, out.begin() + 63), (Lines{"", "<4>", "", "SECTION 1"}));
    // Each staged line is followed by two blank lines in the spool.
    const std::size_t at = static_cast<std::size_t>(
        std::find(out.begin(), out.end(), "<18>" + none_line + "<19>") - out.begin());
    // If the line is not found, at equals the size, and this stops the test before the slice below
    // runs past the end.
    ASSERT_LT(at + 3, out.size());
    EXPECT_EQ(
        Lines(out.begin() + static_cast<long>(at) + 1, out.begin() + static_cast<long>(at) + 4),
        (Lines{"", "", "<18><19>"}));
    // 240 lines come before the first page end; without any "<11>" the difference would be the
    // size of the whole output.
    EXPECT_EQ(std::find(out.begin(), out.end(), "<11>") - out.begin(), 240);
    EXPECT_EQ(std::find(out.begin(), out.end(), "DEBTOR" + blanks(59) + "SPOUSE"), out.end());
}

}  // namespace
}  // namespace fd
