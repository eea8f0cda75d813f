/*
 * Checks the printed statement of executory contracts line by line. A Fixture writes the case
 * record and the creditor file, and run() prints the form and returns the captured lines. Some
 * tests look at fixed positions to cover one page, the caption and the declaration texts; the
 * page-break test builds whole printouts from helper blocks and compares them in one go. Positions
 * here are printed lines, but the form breaks and fills its pages by a counter that values
 * headings, contracts and the declaration differently, so both sets of numbers have to be kept in
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/creditors/executory_contracts.hpp"
#include "output/numbers.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

// One creditor record, listed by the form when flag is X. Tests fill it by position, as in {" ",
// "BANK"}, so the order of the members matters, and members left out keep these defaults.
struct Contract {
    std::string flag = "X", name = "LESSOR", account = "ACCT 1", address_1 = "1 MAIN ST",
                address_2 = "SUITE 2", address_3 = "NORFOLK VA", contract_1 = "CAR LEASE",
                contract_2 = "36 MONTHS";
};

struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "07", "AMENDED") {}
    void case_record(const std::map<int, std::string>& fields) {
        test::write_file(t.path("CASES/SMITH.BSC"),
                         test::record_with(bsc_table(), reclen::bsc, fields));
    }
    // Writes the records just as given: name in field 2, account in 3, address in 4 to 6, contract
    // flag in 12 and the two description lines in 39 and 40. The form passes over the first three
    // records, so most tests go through contracts() instead.
    void creditors(const std::vector<Contract>& cs) {
        std::vector<std::string> recs;
        for (const Contract& c : cs)
            recs.push_back(test::record_with(mat_table(), reclen::mat,
                                             {{2, c.name},
                                              {3, c.account},
                                              {4, c.address_1},
                                              {5, c.address_2},
                                              {6, c.address_3},
                                              {12, c.flag},
                                              {39, c.contract_1},
                                              {40, c.contract_2}}));
        test::write_records(t.path("CASES/SMITH.MAT"), recs);
    }
    // Three records that are not creditors (marked as contracts all the same), then `cs`.
    void contracts(std::vector<Contract> cs) {
        const Contract not_listed{"X", "RECORD NOT LISTED"};
        // The three records in front carry the X as well, so they would appear in the output if
        // the form did not leave them out by their position.
        cs.insert(cs.begin(), 3, not_listed);
        creditors(cs);
    }
    // The case record must be written before this call, and the creditor file too unless the test
    // wants it missing, because the form reads them during the run.
    std::vector<std::string> run() {
        print_executory_contracts(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// A single petitioner. Fields 7 to 9 hold the last, first and middle name; NONE in 28 and 29 means
// there is no second petitioner, and NONE in 105 lets the petitioner's own name head the caption.
// Field 3 prints beside that name, 4 is the case number, 6 the tax number, 10 another name used
// and 21 the county.
const std::map<int, std::string> individual = {
    {3, "123-45-6789"}, {4, "93-10442"},      {6, "54-1234567"}, {7, "SMITH"}, {8, "JOHN"},
    {9, "Q"},           {10, "JOHNNY SMITH"}, {11, "NONE"},      {12, "NONE"}, {13, "NONE"},
    {14, "NONE"},       {21, "NORFOLK"},      {28, "NONE"},      {29, "NONE"}, {32, "NONE"},
    {33, "NONE"},       {34, "NONE"},         {35, "NONE"},      {36, "NONE"}, {105, "NONE"}};

void expect_empty(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
    // at() throws when the output is too short, so a short printout fails the test instead of
    // being read past its end.
    for (std::size_t i = from; i < from + count; ++i) EXPECT_EQ(lines.at(i), "") << i;
}

std::vector<std::size_t> page_ends(const std::vector<std::string>& lines) {
    std::vector<std::size_t> ends;
    // A line of <11> alone closes a page, so the number of these lines is the number of pages.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "<11>") ends.push_back(i);
    return ends;
}

// The 20 lines of a contract from its first line.
void expect_contract(const std::vector<std::string>& lines, std::size_t at,
                     const std::vector<std::string>& name_lines, const std::string& contract_1,
                     const std::string& contract_2) {
    // The texts of the left column close up over NONE and stand 1, 4, 7, 10 and 13 lines after the
    // <8>. name_lines needs at least two entries, since the first two are read without a check.
    // The description lines keep their own two rows, so a second one stays in row two when the
    // first is NONE.
    EXPECT_EQ(lines.at(at), "<8>");
    EXPECT_EQ(lines.at(at + 1), pad(name_lines[0], 35) + blanks(10) + pad(contract_1, 50));
    EXPECT_EQ(lines.at(at + 4), pad(name_lines[1], 35) + blanks(10) + pad(contract_2, 50));
    for (std::size_t k = 2; k < 5; ++k)
        EXPECT_EQ(lines.at(at + 1 + 3 * k), pad(k < name_lines.size() ? name_lines[k] : "", 35));
    for (std::size_t k : {2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u}) EXPECT_EQ(lines.at(at + k), "") << k;
    expect_empty(lines, at + 14, 5);
    EXPECT_EQ(lines.at(at + 19), "<7>");
}

// The declaration block from its first empty line; returns the line of "Executed on".
std::size_t expect_declaration(const std::vector<std::string>& lines, std::size_t at,
                               const std::string& text) {
    // The block runs from at to at + 48, which is 49 printed lines, though the form counts it as
    // 53. The three rows of text begin at + 32, each followed by two empty lines.
    expect_empty(lines, at, 5);
    EXPECT_EQ(lines.at(at + 5), "Dated ______________________________________");
    expect_empty(lines, at + 6, 10);
    EXPECT_EQ(lines.at(at + 16), "State of VIRGINIA    County of " + pad("NORFOLK", 30));
    expect_empty(lines, at + 17, 5);
    EXPECT_EQ(lines.at(at + 22), "<18>" + blanks(50) + "DECLARATION<19>");
    expect_empty(lines, at + 23, 9);
    // Three rows of 130 make 390. The text is cut at fixed columns, so a row can end inside a
    // word, and a row the text does not reach is printed as 130 blanks and not as an empty line.
    const std::string padded = pad(text, 390);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(lines.at(at + 32 + 3 * k), padded.substr(130 * k, 130));
        expect_empty(lines, at + 33 + 3 * k, 2);
    }
    expect_empty(lines, at + 41, 7);
    EXPECT_EQ(lines.at(at + 48),
              "Executed on _____________________ 19____     "
              "Signature_______________________________________________________");
    return at + 48;
}

const std::string individual_text =
    "INDIVIDUAL:  I, JOHN Q SMITH the petitioner, certify under penalty of purjury that this list "
    "of executory contracts is true and correct to the best of my knowlege and belief.";

TEST(ExecutoryContracts, PageLineByLine) {
    Fixture f;
    f.case_record(individual);
    Contract second{"X",         "LANDLORD",   "NONE", "NONE",
                    "2 OAK AVE", "NORFOLK VA", "NONE", "STORE LEASE"};
    Contract not_contract{" ", "BANK"};
    // The record without the X stands between two contracts to show that the listing closes up:
    // the first contract starts at 55 and the second right after its 20 lines, at 75.
    f.contracts({Contract{}, not_contract, second});
    const auto lines = f.run();
    // One line before the page, 54 of heading, 2 x 20 of contracts, 49 of declaration, 87 of fill
    // and 7 of footer make 238.
    ASSERT_EQ(lines.size(), 238u);
    EXPECT_EQ(lines[0], "<INIT>");
    EXPECT_EQ(lines[1],
              "<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA");
    EXPECT_EQ(lines[2], blanks(75) + pad("AMENDED", 25));
    EXPECT_EQ(lines[3], "<19>");
    EXPECT_EQ(lines[6], "<3>");
    EXPECT_EQ(lines[7], "IN RE:");
    EXPECT_EQ(lines[10], "<4>");
    // The name is filled to 60, the number takes 11, and two blanks put the bar at index 73. The
    // next two caption lines keep the bar there with blanks in place of the texts.
    EXPECT_EQ(lines[11], "SMITH, JOHN Q" + blanks(47) + "123-45-6789  |");
    EXPECT_EQ(lines[13], blanks(73) + "|" + blanks(30) + pad("93-10442", 21));
    EXPECT_EQ(lines[14], blanks(60) + blanks(11) + "  |");
    EXPECT_EQ(lines[15], blanks(100) + std::string(28, '_') + "<3>");
    EXPECT_EQ(lines[18], blanks(100) + "        CASE NUMBER");
    EXPECT_EQ(lines[19], "<4>TAX ID # " + pad("54-1234567", 21));
    EXPECT_EQ(lines[21], "<3>Other names used by petitioner(s) within the last 6 years.  ");
    EXPECT_EQ(lines[22], "<4>");
    // For a single petitioner the right half of this first row is 4 blanks, while the rows below
    // are 50 + 2 + 50 = 102 blanks. Trailing blanks are part of the comparison.
    EXPECT_EQ(lines[25], pad("JOHNNY SMITH", 40) + "  " + blanks(4));
    for (std::size_t at : {28u, 31u, 34u, 37u}) EXPECT_EQ(lines[at], blanks(102)) << at;
    EXPECT_EQ(lines[44], "<18><14>" + blanks(17) + "STATEMENT OF EXECUTORY CONTRACTS");
    EXPECT_EQ(lines[45], "<15>");
    EXPECT_EQ(lines[46], "<19>");
    EXPECT_EQ(lines[47], "<3>");
    EXPECT_EQ(lines[48], std::string(132, '-'));
    EXPECT_EQ(lines[50], "The debtor has the following executory contracts:");
    EXPECT_EQ(lines[52], std::string(132, '-'));
    EXPECT_EQ(lines[54], "<4>");
    for (std::size_t i : {4u, 5u, 8u, 9u, 12u, 16u, 17u, 20u, 23u, 24u, 49u, 51u, 53u})
        EXPECT_EQ(lines[i], "") << i;
    for (std::size_t at = 26; at < 40; at += 3) expect_empty(lines, at, 2);
    expect_empty(lines, 40, 4);
    // Records 1 to 3 and the creditor that is not a contract are left out; the lines that
    // are "NONE" close up.
    expect_contract(lines, 55, {"LESSOR", "ACCT 1", "1 MAIN ST", "SUITE 2", "NORFOLK VA"},
                    "CAR LEASE", "36 MONTHS");
    expect_contract(lines, 75, {"LANDLORD", "2 OAK AVE", "NORFOLK VA"}, "", "STORE LEASE");
    // The counter: 45 + 2 x 18 + 53 = 134, then empty lines for 134 to 220.
    const std::size_t executed = expect_declaration(lines, 95, individual_text);
    expect_empty(lines, executed + 1, 87);
    EXPECT_EQ(lines[executed + 88], test::footer_case_line(f.cv.case_number));
    EXPECT_EQ(lines[executed + 91], "<3>");
    EXPECT_EQ(lines[executed + 92], "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 07 *****");
    EXPECT_EQ(lines.back(), "<11>");
    EXPECT_EQ(page_ends(lines).size(), 1u);
}

TEST(ExecutoryContracts, CaptionOfAJointCase) {
    Fixture f("HPLASRII");
    f.case_record({{3, "123-45-6789"},
                   {4, "NONE"},
                   {6, "NONE"},
                   {7, "SMITH"},
                   {8, "JOHN"},
                   {10, "NONE"},
                   {11, "J SMITH"},
                   {12, "NONE"},
                   {28, "987-65-4321"},
                   {29, "SMITH"},
                   {30, "MARY"},
                   {31, "K"},
                   {32, "MARY JONES"},
                   {33, "NONE"},
                   {34, "M K JONES"},
                   {105, "SMITH FAMILY"}});
    f.contracts({});
    const auto lines = f.run();
    // A text other than NONE in field 105 takes the place of the first petitioner's name; the
    // second petitioner's name still prints further down.
    EXPECT_EQ(lines[11], pad("SMITH FAMILY", 45) + blanks(15) + "123-45-6789  |");
    // A case number of NONE is printed as 21 blanks, which keeps the line's length.
    EXPECT_EQ(lines[13], blanks(73) + "|" + blanks(30) + blanks(21));
    EXPECT_EQ(lines[14], "SMITH, MARY K" + blanks(47) + "987-65-4321  |");
    // Without a tax number the label goes too, and 10 blanks stand in its place.
    EXPECT_EQ(lines[19], "<4>" + blanks(10));
    // In the first row NONE is printed as a word and filled to 50; in the rows below it becomes 50
    // blanks. A real name is filled to 40, so the right column starts at index 42 after a name and
    // at 52 after NONE.
    EXPECT_EQ(lines[25], "NONE" + blanks(46) + "  " + pad("MARY JONES", 40));
    EXPECT_EQ(lines[28], pad("J SMITH", 40) + "  " + blanks(50));
    EXPECT_EQ(lines[31], blanks(50) + "  " + pad("M K JONES", 40));
    EXPECT_EQ(lines[44], "<18><14>" + blanks(23) + "STATEMENT OF EXECUTORY CONTRACTS");
}

TEST(ExecutoryContracts, NoContracts) {
    for (bool file : {false, true}) {
        SCOPED_TRACE(file ? "records 1 to 3 only" : "no creditor file");
        Fixture f("CANNONLR");
        f.case_record(individual);
        // Without this call there is no creditor file at all. Both ways must print the same page,
        // as the three leading records do not count as contracts.
        if (file) f.contracts({});
        const auto lines = f.run();
        // One line, 54 of heading, 13 of notice, 49 of declaration, 123 of fill, 7 of footer and
        // the <6> sent to this printer make 248.
        ASSERT_EQ(lines.size(), 248u);
        for (std::size_t i = 55; i < 60; ++i) EXPECT_EQ(lines[i], " ") << i;
        EXPECT_EQ(lines[60], "THERE ARE NO EXECUTORY CONTRACTS");
        for (std::size_t i = 61; i < 68; ++i) EXPECT_EQ(lines[i], " ") << i;
        // The no-contracts lines are not counted: 45 + 53 = 98, then empty lines for 98 to 220.
        const std::size_t executed = expect_declaration(lines, 68, individual_text);
        expect_empty(lines, executed + 1, 123);
        EXPECT_EQ(lines[executed + 124], test::footer_case_line(f.cv.case_number));
        EXPECT_EQ(lines[246], "<11>");
        EXPECT_EQ(lines[247], "<6>");
        // The form leaves a creditor file behind even when there was none before the run.
        EXPECT_TRUE(std::filesystem::exists(f.t.path("CASES/SMITH.MAT")));
    }
}

// The wording follows the case record: a name in field 29 gives the joint text, X in 63 the
// corporation and X in 62 the partnership; with none of these it is the individual text. The wage
// earner case has Y in 52 as well as X in 62 and still expects the individual text, so 52 outranks
// 62.
TEST(ExecutoryContracts, DeclarationBySigner) {
    const std::string long_name(60, 'L');
    struct Case {
        const char* what;
        std::map<int, std::string> fields;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"joint",
         {{29, "SMITH"}, {30, "MARY"}, {31, "K"}},
         "JOINT INDIVIDUAL:  I, JOHN Q SMITH and I, MARY K SMITH the petitioners, certify under "
         "penalty of perjury that this list of executory contracts is true and correct to the "
         "best of our knowledge and belief."},
        {"corporation",
         {{5, "PRESIDENT"}, {29, "NONE"}, {63, "X"}},
         "CORPORATION:  I, JOHN Q SMITH PRESIDENT of the corporation named as petitioner, certify "
         "under penalty of perjury that this list of executory contracts is true and correct to "
         "the best of my knowledge and belief."},
        {"partnership",
         {{5, "GENERAL PARTNER"}, {29, "NONE"}, {62, "X"}},
         "PARTNERSHIP:  I, JOHN Q SMITH, GENERAL PARTNER of the partnership named as petitioner, "
         "certify under penalty of perjury that this list of executory contracts is true and "
         "correct to the best of my knowledge and belief."},
        {"wage earner", {{29, "NONE"}, {52, "Y"}, {62, "X"}}, individual_text},
        // The longest names there can be: the text runs into its third line, broken inside
        // a word.
        {"joint, long names",
         {{7, long_name.substr(0, 30)},
          {8, long_name.substr(0, 30)},
          {9, long_name.substr(0, 30)},
          {29, long_name.substr(0, 30)},
          {30, long_name.substr(0, 30)},
          {31, long_name.substr(0, 30)}},
         "JOINT INDIVIDUAL:  I, " + std::string(30, 'L') + " " + std::string(30, 'L') + " " +
             std::string(30, 'L') + " and I, " + std::string(30, 'L') + " " + std::string(30, 'L') +
             " " + std::string(30, 'L') +
             " the petitioners, certify under penalty of perjury that this list of executory "
             "contracts is true and correct to the best of our knowledge and belief."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fixture f;
        std::map<int, std::string> fields = {{7, "SMITH"}, {8, "JOHN"}, {9, "Q"}, {21, "NORFOLK"}};
        // The case's own fields go over the basic ones, so a case lists just what differs; the
        // long names replace 7 to 9 in this way.
        for (const auto& [field, text] : k.fields) fields[field] = text;
        f.case_record(fields);
        f.contracts({});
        const auto lines = f.run();
        // The length is the same for all the wordings, because the declaration takes three rows of
        // 130 however long its text is.
        ASSERT_EQ(lines.size(), 247u);
        expect_declaration(lines, 68, k.text);
    }
    // Two full rows hold 260 characters, so this proves that the long names reach the third row.
    // back() picks the case by its place, so it has to stay last in the table.
    EXPECT_GT(cases.back().text.size(), 260u);
}

// The first page's heading of the individual case as printed, after the initialisation.
std::vector<std::string> first_heading() {
    // Calling the list adds the lines given and E(n) adds n empty ones, so the chain reads down
    // the page. It makes 54 lines, which puts the first contract at index 55 of the printout once
    // <INIT> stands in front; the form counts this heading as 45.
    test::LineList l;
    l({"<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA",
       blanks(75) + pad("AMENDED", 25), "<19>"})
        .E(2)({"<3>", "IN RE:"})
        .E(2)({"<4>", "SMITH, JOHN Q" + blanks(47) + "123-45-6789  |"})
        .E(1)({blanks(73) + "|" + blanks(30) + pad("93-10442", 21), blanks(71) + "  |",
               blanks(100) + std::string(28, '_') + "<3>"})
        .E(2)({blanks(100) + "        CASE NUMBER", "<4>TAX ID # " + pad("54-1234567", 21)})
        .E(1)({"<3>Other names used by petitioner(s) within the last 6 years.  ", "<4>"})
        .E(2)({pad("JOHNNY SMITH", 40) + "  " + blanks(4)})
        .E(2);
    for (int k = 0; k < 4; ++k) l({blanks(102)}).E(2);
    l.E(4)({"<18><14>" + blanks(17) + "STATEMENT OF EXECUTORY CONTRACTS", "<15>", "<19>", "<3>",
            std::string(132, '-')})
        .E(1)({"The debtor has the following executory contracts:"})
        .E(1)({std::string(132, '-')})
        .E(1)({"<4>"});
    return l.lines;
}

std::vector<std::string> contract_lines(int n) {
    // Twenty lines, which the counter takes as 18. The number goes into the name so that a
    // contract lost, repeated or put on the wrong page makes the comparison fail.
    test::LineList l;
    l({"<8>", pad("LESSOR " + std::to_string(n), 35) + blanks(10) + pad("CAR LEASE", 50)})
        .E(2)({pad("ACCT 1", 35) + blanks(10) + pad("36 MONTHS", 50)})
        .E(2)({pad("1 MAIN ST", 35)})
        .E(2)({pad("SUITE 2", 35)})
        .E(2)({pad("NORFOLK VA", 35)})
        .E(5)({"<7>"});
    return l.lines;
}

std::vector<std::string> continuation_heading(int page) {
    // This heading prints 22 lines but counts as 1. The district text of 28 characters and 94
    // blanks put PAGE at index 122.
    test::LineList l;
    l({"<7>", "<18>", "UNITED STATES BANKRUPTCY COURT" + blanks(80) + "EXECUTORY CONTRACTS",
       blanks(50) + pad("AMENDED", 25)})
        .E(1)({"EASTERN DISTRICT OF VIRGINIA" + blanks(94) + "PAGE  " + std::to_string(page)})
        .E(2)({right_justify("93-10442", 21)})
        .E(1)({blanks(36) + "             STATEMENT OF EXECUTORY CONTRACTS", "<19>"})
        .E(4)({std::string(133, '-')})
        .E(5);
    return l.lines;
}

std::vector<std::string> declaration_lines() {
    // The same 49 lines that expect_declaration checks one at a time, here as a block for whole
    // printouts. A change in the form's layout has to be made in both.
    test::LineList l;
    l.E(5)({"Dated ______________________________________"})
        .E(10)({"State of VIRGINIA    County of " + pad("NORFOLK", 30)})
        .E(5)({"<18>" + blanks(50) + "DECLARATION<19>"})
        .E(9);
    const std::string padded = pad(individual_text, 390);
    for (std::size_t k = 0; k < 3; ++k) l({padded.substr(130 * k, 130)}).E(2);
    l.E(7)(
        {"Executed on _____________________ 19____     "
         "Signature_______________________________________________________"});
    return l.lines;
}

// The form's own counts: the first page's heading 45, a contract 18, a continuation heading 1,
// the declaration 53; a page breaks once a contract brings the counter to 202, the declaration
// starts a page past 167, and a page is filled with empty lines for each count up to 220.
TEST(ExecutoryContracts, PageBreaksByTheFormsCounts) {
    struct Case {
        int contracts;
        std::vector<int> on_page;   // contracts on each page
        std::vector<int> counters;  // the counter at each page's end, the declaration on the last
    };
    const std::vector<Case> cases = {
        // 153: the declaration follows on page 1 (206).
        {6, {6}, {206}},
        // 171: past 167, the declaration starts page 2 (1 + 53).
        {7, {7}, {171, 54}},
        // Eight bring 189: no break, but past 167 the declaration starts page 2.
        {8, {8}, {189, 54}},
        // Nine bring 207: the page breaks after the ninth, a tenth starts page 2.
        {9, {9}, {207, 54}},
        {10, {9, 1}, {207, 72}},
        // On a later page nine leave 163 for the declaration (216), ten 181: it moves on.
        {18, {9, 9}, {207, 216}},
        {19, {9, 10}, {207, 181, 54}},
        // Eleven on a later page bring 199, no break; the twelfth brings 217 and breaks.
        {20, {9, 11}, {207, 199, 54}},
        {21, {9, 12}, {207, 217, 54}},
        // A later page holds twelve (1 + 12 x 18 = 217), its longest page.
        {25, {9, 12, 4}, {207, 217, 126}},
        {33, {9, 12, 12}, {207, 217, 217, 54}},
    };
    // For 25 contracts, 45 + 9 x 18 = 207 ends page one, 1 + 12 x 18 = 217 ends page two, and 1 +
    // 4 x 18 + 53 = 126 is the last page with the declaration on it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.contracts);
        Fixture f;
        f.case_record(individual);
        std::vector<Contract> cs;
        for (int i = 0; i < k.contracts; ++i) {
            Contract c;
            c.name = "LESSOR " + std::to_string(i + 1);
            cs.push_back(c);
        }
        f.contracts(cs);

        test::LineList want;
        want({"<INIT>"}).add(first_heading());
        int n = 0;
        // A page that holds just the declaration has an entry in counters but none in on_page. The
        // page count therefore comes from counters, and the contract loop below is guarded by the
        // size of on_page.
        const std::size_t pages = k.counters.size();
        for (std::size_t p = 0; p < pages; ++p) {
            if (p > 0) want.add(continuation_heading(static_cast<int>(p) + 1));
            if (p < k.on_page.size()) {
                for (int i = 0; i < k.on_page[p]; ++i) want.add(contract_lines(++n));
            }
            if (p + 1 == pages) want.add(declaration_lines());
            // Fills the counts from the page's counter to 220: 14 lines after 207, and 167 after a
            // page with the declaration alone, which stands at 54.
            want.E(221 - k.counters[p]).add(test::footer_lines("SMITH, JOHN Q", "07"));
        }
        EXPECT_EQ(f.run(), want.lines);
    }
}

// The longest page: a later page of twelve contracts, 22 + 12 x 20 + 4 + 7 lines.
TEST(ExecutoryContracts, LongestPageIsALaterPageOfTwelve) {
    std::size_t longest = 0;
    // A contract prints two lines more than it counts, so a later page of n contracts without the
    // declaration is 249 + 2n lines long: 271 for eleven, 273 for twelve. A full first page has 54
    // + 180 + 14 + 7 = 255. Going up to 40 contracts gives pages of 9, 12, 12 and 7, so full later
    // pages are among those measured.
    for (int n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        Fixture f;
        f.case_record(individual);
        f.contracts(std::vector<Contract>(static_cast<std::size_t>(n)));
        for (const auto& page : test::pages_of(f.run())) longest = std::max(longest, page.size());
    }
    EXPECT_EQ(longest, 273u);
}

}  // namespace
}  // namespace fd
