/*
 * Runs the statement for a debtor not in business and checks its sections, its first page, its
 * declaration and how it fails on a damaged question set. Sections 1 to 3 come from the case
 * record, and from section 4 on question q prints in section q + 3, so question 23 is read back as
 * section 26. Most tests set the case record and layouts, write answer chains, run, and compare
 * staged lines. The debtor's text stands on the left and the spouse's on the right, and much of
 * the expected spacing fixes where the right side begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/statements/statement_not_in_business.hpp"
#include "tests/statement_fixture.hpp"

namespace fd {
namespace {

using test::FieldSpec;
using test::StatementCase;
using Lines = std::vector<std::string>;

// A free-text record's field 1: "+T" at the end of its 40 places.
const std::string free_mark = blanks(38) + "+T";

// The starting record for most tests here: one debtor, with NONE in the spouse's name fields 28 to
// 30. Tests copy it and overwrite fields, so a changed value here moves the expected lines of
// several tests.
const std::map<int, std::string> single_case = {
    {3, "111-22-3333"}, {7, "SMITH"},     {8, "JOHN"},  {9, "NONE"},   {10, "JACK SMITH"},
    {11, "NONE"},       {12, "J. SMITH"}, {13, "NONE"}, {14, "NONE"},  {16, "9 ELM ST"},
    {17, "NONE"},       {18, "NORFOLK"},  {19, "VA"},   {20, "23510"}, {22, "NONE"},
    {28, "NONE"},       {29, "NONE"},     {30, "NONE"}, {31, "NONE"},  {38, "NONE"},
    {39, "NONE"},       {44, "NONE"},     {105, "NONE"}};

// The question layouts several tests answer.
const std::vector<FieldSpec> q2 = {
    {20, '0', ""}, {20, '0', ""}, {20, '0', ""}, {20, '0', ""}, {20, '0', ""}};
// These labels end without a blank, and the two-column lists put label and value directly
// together, as in "NAME:ACME". The labels of question 4 below carry their own blank.
const std::vector<FieldSpec> q3 = {{20, '0', "NAME:"},
                                   {20, '0', "ADDR:"},
                                   {10, '0', "KIND:"},
                                   {5, '0', "FROM:"},
                                   {40, '0', "TO:"}};
const std::vector<FieldSpec> q4 = {{5, '1', "A "}, {5, '0', "B "}, {5, '1', "C "}, {5, '0', "D "}};
// Eight fields in four pairs of item and year, labelled AT, RF, AT, RF. The statement captions the
// first two pairs FEDERAL and the last two STATE.
const std::vector<FieldSpec> q6 = [] {
    std::vector<FieldSpec> q;
    for (int i = 0; i < 4; ++i) {
        q.push_back({6, '0', i % 2 ? "RF " : "AT "});
        q.push_back({4, '0', "YR "});
    }
    return q;
}();
// Field 1 is 40 wide so that free_mark fills it exactly and its "+T" lands on the last two places.
// A narrower field would put the mark somewhere else.
const std::vector<FieldSpec> q8 = {{40, '0', "BOX:"}, {10, '0', "AT:"}, {10, '0', "ON:"}};

// A question answered by one side only, the debtor's or the spouse's, in a single and in a
// joint case.
struct OneSide {
    // Names the failing combination in the test output.
    const char* what;
    bool joint;
    char owner;
};
const OneSide one_side_cases[] = {
    {"single debtor, spouse only", false, 'S'},
    {"joint case, spouse only", true, 'S'},
    {"single debtor, debtor only", false, 'D'},
    {"joint case, debtor only", true, 'D'},
};

// The single debtor's case record, made joint by a spouse's first name.
std::map<int, std::string> single_or_joint(bool joint) {
    auto bsc = single_case;
    // Field 30 alone makes the case joint for the side-by-side questions; the spouse's last name
    // in field 29 stays NONE.
    if (joint) bsc[30] = "MARY";
    return bsc;
}

TEST(StatementNotInBusiness, CaseRecordSections) {
    // The spouse's middle name is an empty string and not NONE. It prints like the debtor's NONE
    // in the single case: "MARY  SMITH" and "JOHN  SMITH", each with two blanks.
    std::map<int, std::string> joint = single_case;
    for (const auto& [k, v] : std::map<int, std::string>{
             {9, "Q"},          {10, "NONE"},        {11, "J. SMITH"}, {12, "NONE"},
             {22, "5 OAK AVE"}, {23, "NONE"},        {24, "NORFOLK"},  {25, "VA"},
             {26, "23511"},     {28, "444-55-6666"}, {29, "SMITH"},    {30, "MARY"},
             {31, ""},          {32, "MARY JONES"},  {33, "NONE"},     {34, "NONE"},
             {35, "NONE"},      {36, "NONE"},        {38, "9 ELM ST"}, {39, "NONE"},
             {40, "NORFOLK"},   {41, "VA"},          {42, "23510"},    {44, "5 OAK AVE"},
             {45, "NONE"},      {46, "NORFOLK"},     {47, "VA"},       {48, "23511"}})
        joint[k] = v;
    // A single case whose spouse address fields repeat the debtor's.
    std::map<int, std::string> single_same = single_case;
    // The repeated address must not print "SAME" for a single debtor. The only difference from the
    // plain single case is one blank less at the end of the street line.
    for (const auto& [k, v] : std::map<int, std::string>{
             {38, "9 ELM ST"}, {39, "NONE"}, {40, "NORFOLK"}, {41, "VA"}, {42, "23510"}})
        single_same[k] = v;
    // Both left sides come to 65 places: 30 + 35 for the street, and 11 + 12 + 42 for the city,
    // where "NORFOLK VA " takes the 11.
    const std::string street = pad("9 ELM ST", 30) + blanks(35);
    const std::string city = "NORFOLK VA " + pad("23510", 12) + blanks(42);
    struct Case {
        std::map<int, std::string> bsc;
        Lines s1, s2, s3, s4;
    };
    // The names are filled to the same 65 places: "JOHN  SMITH" is 11 long and takes 54 blanks,
    // "JOHN Q SMITH" is 12 long and takes 53. In section 2 of the joint case a NONE in field 10
    // prints as the word, while in the single case the NONE in field 11 leaves no row between the
    // two names.
    const std::vector<Case> cases = {
        {single_case,
         {"JOHN  SMITH" + blanks(54) + "  ", "", "111-22-3333" + blanks(54) + "  ", ""},
         {pad("JACK SMITH", 40), "", pad("J. SMITH", 40), "", ""},
         {street + blanks(4), "", city + blanks(3), ""},
         {"NONE", ""}},
        {single_same,
         {"JOHN  SMITH" + blanks(54) + "  ", "", "111-22-3333" + blanks(54) + "  ", ""},
         {pad("JACK SMITH", 40), "", pad("J. SMITH", 40), "", ""},
         {street + blanks(3), "", city + blanks(3), ""},
         {"NONE", ""}},
        {joint,
         {"JOHN Q SMITH" + blanks(53) + "MARY  SMITH", "",
          "111-22-3333" + blanks(54) + "444-55-6666", ""},
         {pad("NONE", 40) + blanks(25) + pad("MARY JONES", 40), "",
          pad("J. SMITH", 40) + blanks(25) + blanks(40), "", ""},
         {street + "SAME", "", city + "  ", ""},
         {"5 OAK AVE   NORFOLK VA " + pad("23511", 12), "", "12 PINE RD, HAMPTON 1988-1991", "",
          pad("WITH PARENTS, 3 BAY ST", 63), "", ""}},
    };
    for (const Case& c : cases) {
        StatementCase sc(0);
        sc.c.case_record(c.bsc);
        const std::vector<FieldSpec> q1 = {{40, '0', "ADDRESS:"}, {20, '0', "DATES:"}};
        sc.questions[1] = q1;
        // Question 1 prints its fields joined by a blank and without their labels. The chain goes
        // on to record 29, whose free text gives only its first line to section 4. The earlier
        // address, held in both the debtor's fields 22 to 26 and the spouse's 44 to 48, appears
        // once.
        sc.answers({{1, StatementCase::answer('D', 29, {"12 PINE RD, HAMPTON", "1988-1991"}, q1)},
                    {29, StatementCase::answer('S', 0, {free_mark}, q1)}},
                   {{29, {"WITH PARENTS, 3 BAY ST", "NOT PRINTED"}}});
        // A single case replaces the chain with one unanswered record, so section 4 is a lone
        // NONE. The owner is blank here.
        if (c.bsc.at(30) == "NONE")
            sc.answers({{1, StatementCase::answer(' ', 0, {"NONE", "NONE"}, q1)}});
        const Lines out = sc.run();
        // Fields 30 and 38 together tell the three cases apart: "NONENONE", "NONE9 ELM ST" and
        // "MARY9 ELM ST".
        SCOPED_TRACE(c.bsc.at(30) + c.bsc.at(38));
        EXPECT_EQ(test::staged_section(out, 1), c.s1);
        EXPECT_EQ(test::staged_section(out, 2), c.s2);
        EXPECT_EQ(test::staged_section(out, 3), c.s3);
        EXPECT_EQ(test::staged_section(out, 4), c.s4);
    }
}

// Questions 3, 5, 7 and 8 as two columns of 65 from the column file.
TEST(StatementNotInBusiness, TwoColumnLists) {
    const std::vector<FieldSpec> q5 = {{40, '0', "SOURCE:"}, {10, '1', "AMOUNT $"}};
    StatementCase sc(0);
    sc.c.case_record(single_or_joint(true));
    sc.questions[3] = q3;
    sc.questions[5] = q5;
    sc.questions[7] = q5;
    sc.questions[8] = q8;
    // The owner letter picks the column, not the place in the chain: question 7 starts with the
    // spouse's record 7 and goes on to the debtor's record 30, yet BANK prints on the left. In
    // question 5 NONE with an amount of 0 counts as unanswered. Owner X in question 8 belongs to
    // neither side, so both columns show NONE.
    sc.answers({{3, StatementCase::answer('D', 29, {"ACME", "1 MAIN", "SHOP", "NONE", "NONE"}, q3)},
                {5, StatementCase::answer('D', 0, {"NONE", "0"}, q5)},
                {7, StatementCase::answer('S', 30, {free_mark}, q5)},
                {8, StatementCase::answer('X', 0, {"OTHER OWNER"}, q5)},
                {29, StatementCase::answer('S', 0, {"BETA", "NONE", "NONE", "NONE", "NONE"}, q3)},
                {30, StatementCase::answer('D', 0, {"BANK", "0"}, q5)}},
               {{7, {"LINE 1", "NONE", "LINE 3"}}});
    const Lines out = sc.run();
    const std::string b65 = blanks(65);
    // Rows pair up by position within each column. The debtor has three rows and the spouse one,
    // so the right column is blank beside the second and third.
    EXPECT_EQ(test::staged_section(out, 6),
              (Lines{pad("NAME:ACME", 65) + pad("NAME:BETA", 65), "", pad("ADDR:1 MAIN", 65) + b65,
                     "", pad("KIND:SHOP", 65) + b65, ""}));
    EXPECT_EQ(test::staged_section(out, 8), (Lines{"NONE" + blanks(61) + "NONE", ""}));
    // A free-text record places its four lines, an empty one as two blanks, and the amount
    // of a field record is taken as stored.
    EXPECT_EQ(test::staged_section(out, 10),
              (Lines{pad("SOURCE:BANK", 65) + pad("LINE 1", 65), "", pad("AMOUNT $0", 65) + b65, "",
                     b65 + pad("LINE 3", 65), "", b65 + b65, ""}));
    EXPECT_EQ(test::staged_section(out, 11), (Lines{"NONE" + blanks(61) + "NONE", ""}));
    // The work files have to be gone once the statement is printed.
    EXPECT_FALSE(std::filesystem::exists(sc.c.t.path("TEMP02.DAT")));
    EXPECT_FALSE(std::filesystem::exists(sc.c.t.path("TEMP.TXT")));
    EXPECT_FALSE(std::filesystem::exists(sc.c.t.path("SPOOL.TMP")));
}

// The two-column lists of questions 3 and 8 answered only by the debtor or only by the
// spouse, in a single and a joint case: the rows go to their owner's column whatever the
// case, the other column stays blank.
TEST(StatementNotInBusiness, TwoColumnListsOfOneSideOnly) {
    for (const OneSide& c : one_side_cases) {
        SCOPED_TRACE(c.what);
        const std::string b65 = blanks(65);
        // Puts a text in the answering side's 65 places and blanks in the other's, so one expected
        // list serves all four combinations.
        const auto row = [&](const std::string& text) {
            return c.owner == 'S' ? b65 + pad(text, 65) : pad(text, 65) + b65;
        };
        StatementCase sc(0);
        sc.c.case_record(single_or_joint(c.joint));
        sc.questions[3] = q3;
        sc.questions[8] = q8;
        // The two kinds of record treat empty entries differently. The NONE fields ADDR and FROM
        // of question 3 leave no row at all, while the empty and the NONE line of the free text
        // each keep a blank row.
        sc.answers(
            {{3, StatementCase::answer(c.owner, 0, {"ACME", "NONE", "SHOP", "NONE", "OHIO"}, q3)},
             {8, StatementCase::answer(c.owner, 0, {free_mark}, q8)}},
            {{8, {"FIRST BANK", "", "BOX 9", "NONE"}}});
        const Lines out = sc.run();
        EXPECT_EQ(test::staged_section(out, 6),
                  (Lines{row("NAME:ACME"), "", row("KIND:SHOP"), "", row("TO:OHIO"), ""}));
        EXPECT_EQ(test::staged_section(out, 11),
                  (Lines{row("FIRST BANK"), "", row("  "), "", row("BOX 9"), "", row("  "), ""}));
    }
}

// Questions 2, 4 and 6 side by side from the first two records of their chains.
TEST(StatementNotInBusiness, SideBySideLayouts) {
    struct Case {
        std::map<int, std::string> answers;
        std::map<int, std::vector<std::string>> free_text;
        Lines s5, s7, s9;
    };
    // The label, a four-place year and the blank after it: eight places.
    const std::string yr = "YR 1992 ";
    // On field records the left side takes 66 places, for instance 20 + 45 + 1 in question 2 and
    // 18 + 8 + 40 in question 6. What follows is the spouse's part: nothing in question 2, one
    // blank between two empty items in question 4, and two items of four blanks in question 6. A
    // NONE field of question 2 keeps its row as blanks, so there are five rows whatever the
    // answers are. A blank owner prints on the debtor's side.
    const std::vector<Case> cases = {
        // Single debtor, field records: the spouse side stays blank.
        {{{2, StatementCase::answer(' ', 0, {"CLERK", "NONE", "1 MAIN", "NONE", "2 YEARS"}, q2)},
          {4, StatementCase::answer('D', 0, {"1", "2", "3", "4"}, q4)},
          {6, StatementCase::answer(
                  ' ', 0, {"IRS", "1992", "310", "1992", "OHIO", "1992", "0", "1992"}, q6)}},
         {},
         {pad("CLERK", 20) + blanks(45) + " ", "", blanks(66), "", pad("1 MAIN", 20) + blanks(46),
          "", blanks(66), "", pad("2 YEARS", 20) + blanks(46), "", ""},
         // Field records: five lines, the second item pair followed by two blank lines.
         {"A 1     B 2    " + blanks(51) + " ", "", "C 3     D 4    " + blanks(51) + " ", "", ""},
         {"FEDERAL AT IRS    " + yr + blanks(40) + blanks(8), "",
          "FEDERAL RF 310    " + yr + blanks(40) + blanks(8), "",
          "STATE   AT OHIO   " + yr + blanks(40) + blanks(8), "",
          "STATE   RF 0      " + yr + blanks(40) + blanks(8), "", ""}},
        // Question 4 whose last record is a free-text one: nine lines.
        {{{2, StatementCase::answer('S', 0, {"NURSE", "X", "Y", "Z", "W"}, q2)},
          {4, StatementCase::answer('D', 29, {"1", "2", "3", "4"}, q4)},
          {6, StatementCase::answer('S', 0, {"    +T"}, q6)},
          {29, StatementCase::answer('S', 0, {"   +T"}, q4)}},
         {{29, {"L1", "L2"}}, {6, {"F1", "NONE", "S1", "S2"}}},
         {"NONE" + blanks(61) + " " + pad("NURSE", 20), "", blanks(66) + pad("X", 20), "",
          blanks(66) + pad("Y", 20), "", blanks(66) + pad("Z", 20), "", blanks(66) + pad("W", 20),
          "", ""},
         {"A 1    " + blanks(58) + pad("L1", 63), "", "B 2    " + blanks(58) + pad("L2", 63), "",
          "C 3    " + blanks(58) + " ", "", "D 4    " + blanks(58) + " ", "", ""},
         {"NONENONE" + blanks(58) + pad("F1", 63) + " ", "", "NONENONE" + blanks(58) + "   ", "",
          "NONENONE" + blanks(58) + pad("S1", 63) + " ", "",
          "NONENONE" + blanks(58) + pad("S2", 63) + " ", "", ""}},
    };
    for (const Case& c : cases) {
        StatementCase sc(0);
        // Only the second case has a record 29, so its presence also serves as the sign of a joint
        // case. A new case that uses record 29 becomes joint as well.
        sc.c.case_record(single_or_joint(c.answers.count(29) > 0));
        sc.questions[2] = q2;
        sc.questions[4] = q4;
        sc.questions[6] = q6;
        sc.answers(c.answers, c.free_text);
        const Lines out = sc.run();
        EXPECT_EQ(test::staged_section(out, 5), c.s5);
        // A free-text record in question 4 gives each of the four items a line of its own, 4 * 2 +
        // 1 = 9 lines, where field records put two items on a line and give 2 * 2 + 1 = 5.
        EXPECT_EQ(test::staged_section(out, 7), c.s7);
        EXPECT_EQ(test::staged_section(out, 9), c.s9);
    }
}

// Questions 2, 4 and 6 answered by one record only, the debtor's or the spouse's, in a single
// and in a joint case: the record fills its owner's side, the other side keeps its starting
// values ("NONE" for the debtor and for the spouse of a joint case, blanks for the spouse of a
// single case).
TEST(StatementNotInBusiness, SideBySideAnswersOfOneSideOnly) {
    // The answered side's items, as the record sets them.
    const Lines five = {pad("NURSE", 20), pad("X", 20), pad("Y", 20), pad("Z", 20), pad("W", 20)};
    const Lines four = {"A 1    ", "B 2    ", "C 3    ", "D 4    "};
    // Each caption with its item takes 18 places and each year eight, so a pair fills 26 of the 66
    // places of its side.
    const Lines taxes = {"FEDERAL AT IRS    ", "YR 1992 ", "FEDERAL RF 310    ", "YR 1991 ",
                         "STATE   AT OHIO   ", "YR 1992 ", "STATE   RF 20     ", "YR 1991 "};
    for (const OneSide& c : one_side_cases) {
        SCOPED_TRACE(c.what);
        const bool spouse = c.owner == 'S';
        // The unanswered side: the debtor's starting values, or the spouse's.
        const std::string none = spouse || c.joint ? "NONE" : "";
        // Question 6 needs four blanks and not an empty string, because its two items are joined
        // without a separator and still take eight places.
        const std::string q6_none = spouse || c.joint ? "NONE" : blanks(4);
        Lines s5, s7, s9;
        for (int k = 0; k < 5; ++k) {
            // In question 2 only the first of the five items starts as NONE; the others start
            // blank.
            const std::string other = k == 0 ? none : "";
            const std::string left = spouse ? other : five[static_cast<std::size_t>(k)];
            const std::string right = spouse ? five[static_cast<std::size_t>(k)] : other;
            // With the debtor answering in a single case the right part is empty and the line ends
            // after 66 places. With the spouse answering, her item starts at place 67.
            s5.push_back(pad(left, 65) + " " + right);
            s5.push_back("");
        }
        // A further blank line closes the section after the blank that follows its last row.
        // Questions 4 and 6 below end the same way.
        s5.push_back("");
        for (int k = 0; k < 2; ++k) {
            // Two items of seven places and the blank between them make 15, filled to 66 when they
            // stand on the left.
            const std::string answered = four[2 * k] + " " + four[2 * k + 1];
            const std::string other = none + " " + none;
            s7.push_back(pad(spouse ? other : answered, 66) + (spouse ? answered : other));
            s7.push_back("");
        }
        s7.push_back("");
        for (int k = 0; k < 4; ++k) {
            const std::string answered = taxes[2 * k] + taxes[2 * k + 1];
            // The two items are joined without a blank here, so an unanswered side reads
            // "NONENONE". It carries no FEDERAL or STATE caption, since the captions come with the
            // answered items.
            const std::string other = q6_none + q6_none;
            s9.push_back(pad(spouse ? other : answered, 66) + (spouse ? answered : other));
            s9.push_back("");
        }
        s9.push_back("");

        StatementCase sc(0);
        sc.c.case_record(single_or_joint(c.joint));
        sc.questions[2] = q2;
        sc.questions[4] = q4;
        sc.questions[6] = q6;
        sc.answers({{2, StatementCase::answer(c.owner, 0, {"NURSE", "X", "Y", "Z", "W"}, q2)},
                    {4, StatementCase::answer(c.owner, 0, {"1", "2", "3", "4"}, q4)},
                    {6, StatementCase::answer(
                            c.owner, 0,
                            {"IRS", "1992", "310", "1991", "OHIO", "1992", "20", "1991"}, q6)}});
        const Lines out = sc.run();
        EXPECT_EQ(test::staged_section(out, 5), s5);
        EXPECT_EQ(test::staged_section(out, 7), s7);
        EXPECT_EQ(test::staged_section(out, 9), s9);
    }
}

TEST(StatementNotInBusiness, PaymentTableAndFieldLists) {
    std::vector<FieldSpec> q23 = {{10, '0', "CR"}, {10, '0', "AD"}, {10, '0', ""}, {6, '0', "AC"},
                                  {8, '0', "IN"},  {8, '1', "BA"},  {6, '1', "MO"}};
    std::vector<std::string> entry = {"CRED", "1 MAIN", "TOWN", "ACCT", "01/01/90", "900", "50"};
    entry.resize(31);
    // The even fields, which hold the dates, are 8 wide and the odd ones, which hold the amounts,
    // are 10 wide.
    for (int i = 8; i <= 31; ++i) q23.push_back({i % 2 ? 10 : 8, '0', ""});
    // Month m: date in field 32 - 2m, amount in field 33 - 2m.
    for (int m = 1; m <= 12; ++m) {
        // The index is one below the field number: month 1 goes to fields 30 and 31, month 12 to
        // fields 8 and 9. The table therefore runs from the latest month back to the first.
        entry[static_cast<std::size_t>(31 - 2 * m)] = "D" + std::to_string(m);
        entry[static_cast<std::size_t>(32 - 2 * m)] = "A" + std::to_string(m);
    }
    const std::vector<FieldSpec> q9 = {{10, '0', "WHO:"}, {6, '1', "AMT $"}, {4, '3', "T3:"}};
    StatementCase sc(0);
    sc.questions[23] = q23;
    sc.questions[9] = q9;
    // Record 9 goes on to record 29 and record 23 to record 30. Record 9 counts as unanswered
    // although its third field holds "ZZZZ": that field is of type 3, and an amount of " 0" is as
    // empty as NONE.
    sc.answers({{9, StatementCase::answer('S', 29, {"NONE", " 0", "ZZZZ"}, q9)},
                {10, StatementCase::answer('D', 0, {free_mark}, {{40, '0', "F1"}})},
                {23, StatementCase::answer('D', 30, entry, q23)},
                {29, StatementCase::answer('D', 0, {"JANE", "12"}, q9)},
                {30, StatementCase::answer('D', 0, entry, q23)}},
               {{10, {"ONLY LINE"}}});
    const Lines out = sc.run();
    // Each record of the chain ends with its own extra blank line, so the unanswered record gives
    // NONE and two blanks before JANE's fields.
    EXPECT_EQ(test::staged_section(out, 12), (Lines{"NONE", "", "", "WHO: " + pad("JANE", 10), "",
                                                    "AMT $ " + pad("12", 6), "", ""}));
    EXPECT_EQ(test::staged_section(out, 13), (Lines{pad("ONLY LINE", 63), "", ""}));
    const Lines table = test::staged_section(out, 26);
    // Two entries of 17 lines each; the second repeats the first because both records hold the
    // same data.
    ASSERT_EQ(table.size(), 34u);
    // The months run down the columns and not across: the first row shows 12, 9, 6 and 3, and the
    // next rows are each one lower. Fields 2 and 3 share the line labelled AD without padding.
    const Lines first = {
        "CR " + pad("CRED", 10),
        "",
        "AD 1 MAIN TOWN",
        "",
        "AC " + pad("ACCT", 6),
        "",
        "IN 01/01/90  BA " + pad("900", 8) + "  MO " + pad("50", 6),
        "",
        "MO# DATE      AMOUNT           MO# DATE      AMOUNT           MO# DATE      "
        "AMOUNT           MO# DATE      AMOUNT",
        "",
        "12  D12      $A12              09  D9       $A9               06  D6       "
        "$A6               03  D3       $A3        ",
        "",
        "11  D11      $A11              08  D8       $A8               05  D5       "
        "$A5               02  D2       $A2        ",
        "",
        "10  D10      $A10              07  D7       $A7               04  D4       "
        "$A4               01  D1       $A1        ",
        "",
        ""};
    EXPECT_EQ(Lines(table.begin(), table.begin() + 17), first);
    EXPECT_EQ(Lines(table.begin() + 17, table.end()), first);

    // A chain without entries: the message follows field 1 of its last field record.
    struct Case {
        std::map<int, std::string> answers;
        Lines staged;
    };
    // The last record decides alone: ATTACHED followed by NONE prints only the minimum-payment
    // message, and NONE followed by "ATTACH LIST" prints only the attachment one. A last record
    // marked "+T" prints its free text instead of a message.
    const std::vector<Case> cases = {
        {{{23, StatementCase::answer('D', 0, {"ATTACHED"}, q23)}}, {"SEE ATTACHMENT", ""}},
        {{{23, StatementCase::answer('D', 29, {"ATTACHED"}, q23)},
          {29, StatementCase::answer('S', 0, {"NONE"}, q23)}},
         {"MINIMUM PAYMENTS ONLY WHEN ABLE", ""}},
        {{{23, StatementCase::answer('S', 29, {"NONE"}, q23)},
          {29, StatementCase::answer('S', 0, {"ATTACH LIST"}, q23)}},
         {"SEE ATTACHMENT", ""}},
        {{{23, StatementCase::answer('D', 0, {"        +T"}, q23)}},
         {pad("PAID AS AGREED", 63), ""}},
    };
    for (const Case& c : cases) {
        StatementCase one(0);
        one.questions[23] = q23;
        one.answers(c.answers, {{23, {"PAID AS AGREED"}}});
        EXPECT_EQ(test::staged_section(one.run(), 26), c.staged);
    }
}

TEST(StatementNotInBusiness, FirstPageAndDeclaration) {
    StatementCase sc(0, "HPLASRII");
    // The spouse gets a full name here. Fields 3, 6 and 28 are NONE, and the caption shows blanks
    // in the places of the numbers and not the word.
    auto bsc = single_case;
    bsc[4] = "NONE";
    bsc[6] = "NONE";
    bsc[3] = "NONE";
    bsc[29] = "JONES";
    bsc[30] = "MARY";
    bsc[31] = "K";
    for (int k = 32; k <= 36; ++k) bsc[k] = "NONE";
    sc.c.case_record(bsc);
    sc.answers({});
    const Lines out = sc.run();
    const Lines first = {
        "<INIT>",
        "<7><18>United States Bankruptcy Court for the EASTERN District of VIRGINIA",
        "<19>",
        "",
        "<3>IN RE:",
        "",
        "",
        "<4>" + pad("SMITH, JOHN ", 60) + blanks(11) + "  |",
        "",
        blanks(73) + "|" + blanks(30) + blanks(21),
        pad("JONES, MARY K", 60) + blanks(11) + "  |",
        blanks(100) + std::string(30, '_') + "<3>",
        "",
        "",
        blanks(100) + "         CASE NUMBER",
        "<4>",
        "",
        "TAX ID " + blanks(10),
        "",
        "<3>",
        "Include here all names used by debtor within the last 6 years.",
        "<4>",
        "",
    };
    // The whole opening is compared by position, so one line added or dropped near the top breaks
    // this check and the fixed indexes below it.
    EXPECT_EQ(Lines(out.begin(), out.begin() + 23), first);
    EXPECT_EQ(out[23], pad("JACK SMITH", 40) + "  " + blanks(50));
    EXPECT_EQ(out[26], blanks(50) + "  " + blanks(50));
    // This statement takes the second line of STATHEAD.OVL as its title and skips "TITLE ENGAGED".
    // The headings follow from "HEAD 3" on.
    const Lines title = {"<14>",        "<18>",   blanks(6) + "TITLE NOT ENGAGED",
                         "<19><15><3>", "HEAD 3", ""};
    EXPECT_EQ(Lines(out.begin() + 40, out.begin() + 46), title);
    EXPECT_EQ(out[58], "HEAD 10");
    // "DEBTOR" and 59 blanks make 65 places, so "SPOUSE" stands over the start of the right
    // column.
    const Lines heads = {
        "DEBTOR" + blanks(59) + "SPOUSE", "", std::string(133, '-'), "", "<4>", "", "SECTION 1"};
    EXPECT_EQ(Lines(out.begin() + 60, out.begin() + 67), heads);
    // Joint by field 29 for the declaration.
    const auto it = std::find(out.begin(), out.end(),
                              "I, JOHN NONE SMITH and I, MARY K JONES, certify under penalty of");
    EXPECT_NE(it, out.end());
    // The first page is 241 lines, every later one 242.
    std::vector<std::size_t> ends;
    // The positions count from zero, so a first mark at 241 has 241 lines before it. The step of
    // 242 between two marks counts the lines between them and the second mark itself.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] == "<11>") ends.push_back(i);
    // With a single page the loop over the later pages would check nothing.
    ASSERT_GE(ends.size(), 2u);
    EXPECT_EQ(ends[0], 241u);
    for (std::size_t p = 1; p < ends.size(); ++p) EXPECT_EQ(ends[p] - ends[p - 1], 242u);
    // The last page end is also the last line, so nothing may print after it.
    EXPECT_EQ(ends.back(), out.size() - 1);
}

// No answer file yet: the answer and free-text files are created empty, and every question
// prints its empty answer rather than its labels with blank values.
TEST(StatementNotInBusiness, MissingAnswerFilesPrintEmptyAnswers) {
    StatementCase sc(0);
    // The answers are deliberately not written, which leaves the statement to start without either
    // file.
    sc.c.case_record(single_case);
    const Lines out = sc.run();
    EXPECT_EQ(test::staged_section(out, 4), (Lines{"NONE", ""}));
    EXPECT_EQ(test::staged_section(out, 6), (Lines{"NONE", ""}));
    // An unanswered field list closes with two blank lines, where questions 1 and 3 above close
    // with one.
    EXPECT_EQ(test::staged_section(out, 12), (Lines{"NONE", "", ""}));
    EXPECT_EQ(test::staged_section(out, 31), (Lines{"NONE", "", ""}));
    EXPECT_EQ(test::staged_section(out, 26), (Lines{"MINIMUM PAYMENTS ONLY WHEN ABLE", ""}));
}

// No question index file: it is created empty, and every question, with no fields and no
// labels, prints its empty answer, whatever the answer file holds; the layouts' field counts
// apply to descriptors that exist.
TEST(StatementNotInBusiness, MissingQuestionIndexPrintsEmptyAnswers) {
    // Runs the statement once with and once without stored answers. Both outputs are compared in
    // full below, which shows that the answers have no effect when there is no index.
    auto print = [](bool with_answers) {
        StatementCase sc(0);
        sc.c.case_record(single_case);
        if (with_answers) {
            sc.answers({{1, StatementCase::answer('D', 0, {"OLD ADDRESS"}, sc.fields_of(1))},
                        {2, StatementCase::answer('D', 0, {"ITEM 1", "ITEM 2"}, sc.fields_of(2))},
                        {9, StatementCase::answer(' ', 0, {"ANSWER 9"}, sc.fields_of(9))},
                        {23, StatementCase::answer(' ', 0, {"PAYEE"}, sc.fields_of(23))}});
        }
        sc.write_question_set();
        // The index is deleted after the set is written and the print routine is called directly,
        // because run() would write it again.
        std::filesystem::remove(sc.c.t.path("STATENOT.IDX"));
        sc.c.cv.printer_type = "VISIBLE ";
        print_statement_not_in_business(sc.c.t.m, sc.c.cv);
        // The size check also proves that the file was created: for a missing file file_size
        // throws.
        EXPECT_EQ(std::filesystem::file_size(sc.c.t.path("STATENOT.IDX")), 0u);
        return test::printed_lines(sc.c.t.m.printer.captured());
    };
    // The later checks read the output of the run without answers; the comparison extends them to
    // the other run.
    const Lines out = print(false);
    EXPECT_EQ(print(true), out);
    Lines five;
    for (const std::string& l :
         {"NONE" + blanks(62), blanks(66), blanks(66), blanks(66), blanks(66)})
        five.insert(five.end(), {l, ""});
    five.push_back("");
    EXPECT_EQ(test::staged_section(out, 5), five);  // question 2
    // 67 places are the left side of 66 and the blank between the spouse's two empty items.
    EXPECT_EQ(test::staged_section(out, 7),
              (Lines{pad("NONE NONE", 67), "", pad("NONE NONE", 67), "", ""}));  // question 4
    // 74 places are the left side of 66 and the spouse's two items of four blanks. Without an
    // index the captions do print, unlike on the unanswered side of a question whose fields are
    // known.
    EXPECT_EQ(test::staged_section(out, 9),
              (Lines{pad("FEDERAL NONE NONE", 74), "", pad("FEDERAL NONE NONE", 74), "",
                     pad("STATE   NONE NONE", 74), "", pad("STATE   NONE NONE", 74), "", ""}));
    EXPECT_EQ(test::staged_section(out, 26), (Lines{"MINIMUM PAYMENTS ONLY WHEN ABLE", ""}));
    // Questions 1, 3, 5, 7 and 8 print a lone "NONE"; the field lists "NONE" and their blank
    // lines.
    for (int s : {4, 6, 8, 10, 11})
        EXPECT_EQ(test::staged_section(out, s), (Lines{"NONE", ""})) << s;
    for (int s = 12; s <= 31; ++s) {
        // Section 26 is the payment table, whose message is checked above.
        if (s == 26) continue;
        EXPECT_EQ(test::staged_section(out, s), (Lines{"NONE", "", ""})) << s;
    }
    EXPECT_EQ(out.back(), "<11>");
}

TEST(StatementNotInBusiness, MissingOrShortQuestionSet) {
    struct Case {
        const char* file;
        std::string text;
        int code;
    };
    // A code of -1 stands for a file to be removed, and its text is then unused; otherwise the
    // file is overwritten with the text and the code is the error expected. Two labels run out
    // before the questions do, and an index whose second record has one field is too small for
    // question 2.
    const std::vector<Case> cases = {
        {"STATNOTQ.TXT", "", -1},  // removed
        {"STATENOT.ID2", "", -1},
        {"STATHEAD.OVL", "", -1},
        {"STATENOT.ID2", "F1\r\nF1\r\n", err::input_past_end},
        {"STATHEAD.OVL", "A\r\nB\r\nC\r\n", err::input_past_end},
        {"STATENOT.IDX",
         StatementCase::index_record({{40, '0', "F1"}}) +
             StatementCase::index_record({{40, '0', "F1"}}),
         err::subscript_out_of_range},  // question 2 needs five fields
    };
    for (const Case& c : cases) {
        StatementCase sc(0);
        // Empty answer files are put in place first, so the damaged question set is the one thing
        // that differs from an ordinary run.
        sc.answers({});
        sc.write_question_set();
        // The damage comes after the full set is written; the other order would restore the file.
        if (c.code < 0) {
            std::filesystem::remove(sc.c.t.path(c.file));
        } else {
            test::write_file(sc.c.t.path(c.file), c.text);
        }
        try {
            sc.c.cv.printer_type = "VISIBLE ";
            print_statement_not_in_business(sc.c.t.m, sc.c.cv);
            // Reached only when the statement prints to its end without an error, which fails the
            // case.
            ADD_FAILURE() << c.file;
        } catch (const RuntimeError& e) {
            // The file name in the message tells which file was damaged, though STATENOT.ID2 and
            // STATHEAD.OVL each stand for two cases.
            EXPECT_EQ(e.code, c.code < 0 ? err::file_not_found : c.code) << c.file;
        }
        // A short STATHEAD.OVL fails on the first page, after what came before it.
        if (std::string(c.file) == "STATHEAD.OVL" && c.code > 0) {
            const Lines out = test::printed_lines(sc.c.t.m.printer.captured());
            ASSERT_GE(out.size(), 2u);
            // A and B are the two titles and C is the first heading, so C and its blank line are
            // the last to print before the fourth line is found missing. The size check above
            // keeps the slice of two lines within the output.
            EXPECT_EQ(Lines(out.end() - 2, out.end()), (Lines{"C", ""}));
        }
    }
}

}  // namespace
}  // namespace fd
