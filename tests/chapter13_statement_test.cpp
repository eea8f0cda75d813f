/*
 * Prints the Chapter 13 statement for made-up case records and checks the captured printer lines
 * one by one, along with page breaks, errors and printer codes. A test fills the maps s13 and bsc
 * by field number, run() writes them as record files and prints, pages_of() cuts the result into
 * pages, and find_line() or answer_block() picks out what is compared. The expected order is a
 * debtor page, a spouse page unless bsc field 29 is NONE, then the questions with the signatures
 * after question 7. Two counts are in play: lines really printed, which the size checks use, and
 * the form's own line counter, which stands at 24 after the heading and decides the page breaks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/chapter13/chapter13_statement.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "platform/run_time_error.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

// In expected lines B opens and E closes a filled-in part. A list element that is just B or E is a
// line holding nothing but that code.
const std::string B = "<18>", E = "<19>";

// One case with its own files and captured printer. Changes to the maps have no effect until run()
// writes them, so tests set fields first and print afterwards, and each table-driven case makes a
// new Fixture.
struct Fixture : test::FooterCase {
    // NONE in field 29 leaves out the spouse page, so most tests expect the questions on page 2.
    // Fields 22 and 44 are the first residence lines of debtor and spouse; a debtor's NONE prints
    // as SAME.
    std::map<int, std::string> s13, bsc{{29, "NONE"}, {22, "NONE"}, {44, "NONE"}};

    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "13", "AMENDED") {
        // The seven questions take 1, 2, 2, 2, 3, 2 and 3 text lines, 15 in all, so fifteen
        // numbered lines are just enough. The numbers let a test tell which question a printed
        // line belongs to.
        test::write_file(t.path("STATEMNT.OVL"), test::numbered_text('Q', 15));
    }
    // Every answer of the questions NONE.
    void no_answers() {
        // Only the first field of an entry decides whether it counts as answered, so the amounts
        // in 108 and 110 can stay unset.
        for (int k : {107, 109}) s13[k] = "NONE";
        for (int k = 111; k <= 125; ++k) s13[k] = "NONE";
        // Six entries of eight fields start at 126, 134, 142, 150, 158 and 166. The next loop
        // marks four entries of six fields, starting at 174, 180, 186 and 192.
        for (int k = 126; k <= 173; k += 8) s13[k] = "NONE";
        for (int k = 174; k <= 197; k += 6) s13[k] = "NONE";
    }
    // Both record files must be on disk before the print call, and the form text already is from
    // the constructor. An error thrown while printing leaves through here, so a test that expects
    // one calls printed() itself afterwards.
    std::vector<std::string> run() {
        test::write_file(t.path("CASES/SMITH.S13"),
                         test::record_with(s13_table(), reclen::s13, s13));
        test::write_file(t.path("CASES/SMITH.BSC"),
                         test::record_with(bsc_table(), reclen::bsc, bsc));
        print_statement_chapter13(t.m, cv);
        return printed();
    }
    std::vector<std::string> printed() const { return test::printed_lines(t.m.printer.captured()); }
};

// The pages of a printout: after the initialisation line, each page up to its code 11 line.
std::vector<std::vector<std::string>> pages_of(const std::vector<std::string>& lines) {
    // The code 11 line stays with the page it ends, so page sizes include it. Index 0 of a page is
    // its first heading line, which makes fixed positions such as 28 for the first line after the
    // heading usable.
    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> page;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        page.push_back(lines[i]);
        if (lines[i] == "<11>") {
            pages.push_back(page);
            page.clear();
        }
    }
    // Lines after the last code 11 become a page of their own. That is how a questions page cut
    // short by an error can still be examined.
    if (!page.empty()) pages.push_back(page);
    return pages;
}

// The heading takes 28 lines, indexes 0 to 27. E(n) on the list adds n empty lines, unlike the
// constant E, which is printer code 19. The district line is at index 5 and the dashes at index
// 22, followed by five empty lines.
std::vector<std::string> heading(int page) {
    test::LineList l;
    l({"<7>", B, "UNITED STATES BANKRUPTCY COURT" + blanks(93) + "STATEMENT",
       blanks(50) + pad("AMENDED", 25)})
        .E()({"EASTERN DISTRICT OF VIRGINIA    " + blanks(91) + "PAGE  " + std::to_string(page)})
        .E(2)({right_justify("93-10442", 21), blanks(54) + "CHAPTER 13 STATEMENT"})
        .E(2)({E})
        .E()({"Each question  should be answered or the  failure to answer explained.   If "
              "additional  space is needed  for the answer to  any"})
        .E(2)({"question a seperate sheet, properly identified and made a part hereof should be "
               "used and attached."})
        .E(4)({std::string(132, '-')})
        .E(5);
    return l.lines;
}

// Seven lines, the last being the code 11 line that pages_of() cuts at. Tests therefore step back
// 7 from the end of a page to reach the empty lines before it.
std::vector<std::string> footer() {
    return test::footer_lines("SMITH, JOHN Q", "13");
}

// The index of the first line of `page` that starts with `prefix`.
std::size_t find_line(const std::vector<std::string>& page, const std::string& prefix) {
    // The match is on the start of a line, so a line led by a code is not found by its text: the
    // first line of question 2 prints as "<19>Q02". A question's last text line has no code before
    // it, except that question 1 has just one line, which is plain too. A miss is recorded as a
    // failure without stopping the test.
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i].rfind(prefix, 0) == 0) return i;
    }
    ADD_FAILURE() << "no line starts with " << prefix;
    return page.size();
}

// The lines of a question's answer block: from the line the code 18 after its last text line
// leads, without the code, up to the line the closing code 19 leads.
std::vector<std::string> answer_block(const std::vector<std::string>& page,
                                      const std::string& last_text_line) {
    // Starting after the last text line skips the seven empty lines between it and the answers
    // without counting them.
    std::size_t i = find_line(page, last_text_line) + 1;
    while (i < page.size() && page[i].rfind(B, 0) != 0) ++i;
    std::vector<std::string> out;
    if (i == page.size()) return out;
    out.push_back(page[i].substr(B.size()));
    // Empty lines before the closing code belong to the block, so expected blocks end in empty
    // lines: five after a NONE, nine after the last filled answer (three of its own and six more).
    for (++i; i < page.size() && page[i].rfind(E, 0) != 0; ++i) out.push_back(page[i]);
    return out;
}

TEST(Chapter13Statement, DebtorPageLineByLine) {
    Fixture f;
    f.bsc = {{29, "NONE"}, {22, "12 HARBOR ROAD"}, {23, "APT 4"}, {24, "NORFOLK"},
             {25, "VA"},   {26, "23510"}};
    // The values mix plain answers with NONE to show where it is blanked. Fields 7 and 13 print as
    // four blanks in the address lines, and so does NONEXISTENT in field 14, so starting with NONE
    // is enough there. Fields 23, 26 and 28 print the word NONE. Fields 16 and 18 are both marked
    // and give SEMI-MONTHLY. Fields 29, 30, 199 and 201 hold values that must not appear on this
    // page.
    f.s13 = {{3, "(757) 555-0101"},
             {4, "WELDER"},
             {5, "TIDEWATER SHIPYARD"},
             {6, "100 DOCK STREET"},
             {7, "NONE"},
             {8, "NORFOLK VA 23501"},
             {9, "B-2231"},
             {10, " 3"},
             {11, "11"},
             {12, "OLD YARD INC"},
             {13, "NONE"},
             {14, "NONEXISTENT"},
             {15, "PORTSMOUTH VA"},
             {16, "X"},
             {18, "X"},
             {20, "  1,200.00"},
             {21, "240.00"},
             {22, "55.00"},
             {23, "NONE"},
             {24, "12.50"},
             {25, "0"},
             {26, "NONE"},
             {27, "31,000.00"},
             {28, "NONE"},
             {29, "WELDING"},
             {30, "500.00"},
             {31, "SMITH WELDING"},
             {32, "NORFOLK VA"},
             {33, "1990"},
             {34, "1992"},
             {35, "NONE"},
             {36, "LEFT OVER"},
             {39, "HARBOR REPAIR"},
             {40, "PORTSMOUTH"},
             {41, "1991"},
             {42, "1991"},
             {43, "NONE"},
             {47, "NONE"},
             {51, "NONE"},
             {198, "  1,000.00"},
             {199, "999"},
             {200, "2,166.67"},
             {201, "888"}};
    f.no_answers();
    const auto pages = pages_of(f.run());
    ASSERT_EQ(pages.size(), 2u);  // no spouse: the debtor's page and the questions

    const auto between = [](const std::string& s) { return B + s + E; };
    test::LineList want;
    want.add(heading(1))({B, blanks(59) + "DEBTOR" + E})
        .E(4)({"What do you consider your permanent residence,"})
        .E(2)({"if different from that listed on the Petition?" + B + "        12 HARBOR ROAD"})
        .E(3)({blanks(54) + "APT 4"})
        .E(3)({blanks(54) + "NORFOLK VA 23510", E})
        .E(6)(
            {"Present Occupation: ..............................    " + between(pad("WELDER", 30))})
        .E(3)({"EMPLOYER .........................................    " +
               between(pad("TIDEWATER SHIPYARD", 30))})
        .E(3)({blanks(54) + between(pad("100 DOCK STREET", 30))})
        .E(3)({blanks(54) + between("    ")})
        .E(3)({blanks(54) + between(pad("NORFOLK VA 23501", 30))})
        .E(3)(
            {"Work Phone Number ................................    " + between("(757) 555-0101")})
        .E(3)(
            {"Badge Number .....................................    " + between(pad("B-2231", 20))})
        .E(3)({"How long Employed ................................    " +
               between(" 3 YEARS 11 MONTHS")})
        .E(5)({"Last Employer if employed for less than 1 year        "})
        .E(2)({"with current employer ............................    " +
               between(pad("OLD YARD INC", 30))})
        .E(3)({blanks(54) + between("    ")})
        .E(3)({blanks(54) + between("    ")})
        .E(3)({blanks(54) + between(pad("PORTSMOUTH VA", 30))})
        .E(5)({"Gross Earnings: ..................................                " +
               between("$  1,200.00 SEMI-MONTHLY")})
        .E(3)({"DEDUCTIONS:"})
        .E(3)({"     Social Security and Other taxes ............." +
               between("$" + pad("240.00", 10))})
        .E(3)({"     Insurance ..................................." +
               between("$" + pad("55.00", 10))})
        .E(3)(
            {"     Credit Union ................................" + between("$" + pad("NONE", 10))})
        .E(3)({"     Union Dues .................................." +
               between("$" + pad("12.50", 10))})
        .E(3)({"     Other ......................................." + between("$" + pad("0", 10))})
        .E(6)({"Net Earnings .....................................                " +
               between("$  1,000.00 SEMI-MONTHLY")})
        .E(4)({"NET AVERAGE MONTLY INCOME........................." +
               between("$" + pad("2,166.67", 10))})
        .E(6)({"Is employement subject to seasonal or other"})
        .E(3)({"changes? If yes describe.  .......................    " + between(pad("NONE", 50))})
        .E(7)({"Have you operated a business in parnership or     "})
        .E(3)({"or otherwise during the past three (3) years? ....    " +
               between(pad("SMITH WELDING", 40) + " " + pad("NORFOLK VA", 19) + " " +
                       pad("1990", 9) + " " + pad("1992", 9))})
        .E(3);
    // A business entry is 80 characters wide: columns of 40, 19, 9 and 9 with a blank between
    // them. An empty one keeps its full width.
    const std::string blank_entry =
        between(blanks(40) + " " + blanks(19) + " " + blanks(9) + " " + blanks(9));
    // Entry 2 has NONE as its name in field 35, and that blanks the whole entry: LEFT OVER in
    // field 36 must not print.
    want({blanks(54) + blank_entry})
        .E(3)({blanks(54) + between(pad("HARBOR REPAIR", 40) + " " + pad("PORTSMOUTH", 19) + " " +
                                    pad("1991", 9) + " " + pad("1991", 9))})
        .E(3);
    // Entries 4 and 5 are NONE, entry 6 blank as stored: it prints as it stands.
    want({blanks(54) + blank_entry}).E(3)({blanks(54) + blank_entry}).E(3);
    want({blanks(54) + between(blanks(40) + " " + blanks(19) + " " + blanks(9) + " " + blanks(9))})
        .E(8)({"What was the amount of your gross income last year?   " +
               between("$" + pad("31,000.00", 10))})
        .E(5)({"Have you made any wage assignment or allotment?   "})
        .E(3)({"If so indicate the person to whom assigned (full  "})
        .E(3)({"name and address should be on list of creditors)..    " + between(pad("NONE", 40))})
        .E(20)
        .add(footer());
    EXPECT_EQ(pages[0], want.lines);
    // The longest page of the form: heading 28, the person's lines 203, footer 7.
    EXPECT_EQ(pages[0].size(), 238u);
    // The signature line ends with a blank when there is no spouse.
    EXPECT_EQ(pages[1][find_line(pages[1], "Executed on")],
              "Executed on ____________________________  Debtor ____________________________ ");
}

TEST(Chapter13Statement, FirstBusinessNamedNoneKeepsItsName) {
    Fixture f;
    // The first entry differs from the later ones: a NONE name blanks the other three columns, so
    // the X values vanish, but the word itself stays as the answer to the question.
    f.s13 = {{31, "NONE"}, {32, "X"}, {33, "X"}, {34, "X"}};
    f.no_answers();
    const auto page = pages_of(f.run())[0];
    EXPECT_EQ(page[find_line(page, "or otherwise during")],
              "or otherwise during the past three (3) years? ....    " + B + pad("NONE", 40) + " " +
                  blanks(19) + " " + blanks(9) + " " + blanks(9) + E);
}

TEST(Chapter13Statement, SpousePageFromTheSpouseBlock) {
    // One pair of pay period marks with the words expected on the two pages. An empty word still
    // leaves the blank that follows the amount.
    struct Case {
        std::map<int, std::string> marks;  // debtor's and spouse's pay period fields
        std::string debtor_period, spouse_period;
    };
    // Fields 16 to 19 stand for weekly, bi-weekly, semi-monthly and monthly, and 68 to 71 repeat
    // them for the spouse. In the second case 16, 17 and 19 are marked, so 19 gives MONTHLY. The
    // lower-case x in the third case does not count as a mark.
    const std::vector<Case> cases = {
        {{{16, "X"}, {71, "X"}}, "WEEKLY", "MONTHLY"},
        // The last marked period wins.
        {{{16, "X"}, {17, "X"}, {19, "X"}, {68, "X"}, {70, "X"}}, "MONTHLY", "SEMI-MONTHLY"},
        // None marked for the spouse: no text, whatever the debtor's page showed.
        {{{17, "X"}, {68, "x"}}, "BI-WEEKLY", ""},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.bsc = {{29, "SMITH"},   {22, "NONE"}, {44, "9 BAY LANE"}, {45, "NONE"},
                 {46, "HAMPTON"}, {47, "VA"},   {48, "23669"}};
        f.s13 = c.marks;
        f.s13[20] = "100";
        // The spouse's personal fields lie 52 above the debtor's: gross earnings 20 and 72,
        // occupation 4 and 56, first business 31 and 83.
        f.s13[72] = "200";
        f.s13[56] = "NURSE";
        // The net figures do not follow that distance but stand in pairs: 198 and 199 are net
        // earnings of debtor and spouse, 200 and 201 their monthly averages. Four different values
        // show up a mixed-up pair.
        f.s13[198] = "111";
        f.s13[199] = "222";
        f.s13[200] = "333";
        f.s13[201] = "444";
        f.s13[83] = "BAY CLINIC";
        f.no_answers();
        const auto pages = pages_of(f.run());
        ASSERT_EQ(pages.size(), 3u);
        const auto& debtor = pages[0];
        const auto& spouse = pages[1];
        // Index 28 holds the code 18 line, so the title comes at 29.
        EXPECT_EQ(debtor[29], blanks(59) + "DEBTOR" + E);
        EXPECT_EQ(spouse[2], "UNITED STATES BANKRUPTCY COURT" + blanks(93) + "STATEMENT");
        EXPECT_EQ(spouse[5], "EASTERN DISTRICT OF VIRGINIA    " + blanks(91) + "PAGE  2");
        EXPECT_EQ(spouse[29], blanks(59) + "SPOUSE" + E);
        EXPECT_EQ(spouse.size(), 238u);
        // Residence: the debtor's street NONE reads SAME; the spouse's second line is blank.
        const std::size_t d = find_line(debtor, "if different");
        EXPECT_EQ(debtor[d], "if different from that listed on the Petition?" + B + "        SAME");
        // Three empty lines follow each residence line, so the next one is 4 further on. A line
        // without a value still prints one blank after the margin.
        EXPECT_EQ(debtor[d + 4], blanks(54) + " ");
        EXPECT_EQ(debtor[d + 8], blanks(54) + " ");
        const std::size_t s = find_line(spouse, "if different");
        EXPECT_EQ(spouse[s],
                  "if different from that listed on the Petition?" + B + "        9 BAY LANE");
        EXPECT_EQ(spouse[s + 4], blanks(54) + " ");
        EXPECT_EQ(spouse[s + 8], blanks(54) + "HAMPTON VA 23669");

        EXPECT_EQ(debtor[find_line(debtor, "Gross Earnings")],
                  "Gross Earnings: ..................................                " + B + "$" +
                      pad("100", 10) + " " + c.debtor_period + E);
        EXPECT_EQ(spouse[find_line(spouse, "Gross Earnings")],
                  "Gross Earnings: ..................................                " + B + "$" +
                      pad("200", 10) + " " + c.spouse_period + E);
        EXPECT_EQ(spouse[find_line(spouse, "Net Earnings")],
                  "Net Earnings .....................................                " + B + "$" +
                      pad("222", 10) + " " + c.spouse_period + E);
        EXPECT_EQ(
            spouse[find_line(spouse, "NET AVERAGE")],
            "NET AVERAGE MONTLY INCOME........................." + B + "$" + pad("444", 10) + E);
        EXPECT_EQ(
            spouse[find_line(spouse, "Present Occupation")],
            "Present Occupation: ..............................    " + B + pad("NURSE", 30) + E);
        EXPECT_EQ(spouse[find_line(spouse, "or otherwise during")],
                  "or otherwise during the past three (3) years? ....    " + B +
                      pad("BAY CLINIC", 40) + " " + blanks(19) + " " + blanks(9) + " " + blanks(9) +
                      E);
        EXPECT_EQ(pages[2][find_line(pages[2], "Executed on")],
                  "Executed on ____________________________  Debtor ____________________________"
                  " Signature of Spouse __________________________");
    }
}

// Every answer NONE: each question's lines, then NONE and five empty lines; the signatures.
TEST(Chapter13Statement, AllAnswersNoneLineByLine) {
    Fixture f;
    f.no_answers();
    const auto pages = pages_of(f.run());
    ASSERT_EQ(pages.size(), 2u);
    test::LineList want;
    want.add(heading(2));
    // The text line number runs on across the questions, as the form text is read straight through
    // from Q01 to Q15.
    int n = 1;
    for (int lines : {1, 2, 2, 2, 3, 2, 3}) {
        // Codes 18 and 19 have no line end of their own: they lead the next line.
        for (int i = 0; i < lines; ++i, ++n)
            want({(i == 0 && n > 1 ? E : "") + test::text_line('Q', n)}).E(3);
        want.E(4)({B + "NONE"}).E(5);
    }
    // Counter 24 + 4 x 15 + 7 x 10 = 154, + 10 for the signatures: 164 to 212 empty.
    want({E})
        .E(7)({"Executed on ____________________________  Debtor ____________________________ "})
        .E(49)
        .add(footer());
    EXPECT_EQ(pages[1], want.lines);
    // The signatures count 10 but print nine lines: the one led by code 19, seven empty ones and
    // the signature line. The page therefore has 223 lines, where a page filled up without them
    // has 224.
    EXPECT_EQ(pages[1].size(), 223u);
}

TEST(Chapter13Statement, AnswersFilledFirst) {
    Fixture f;
    f.no_answers();
    // Question 1: only the second entry.
    f.s13[109] = "TAX REFUND";
    // The stored amount is ten wide and loses its leading blanks in print, so the dollar sign
    // touches the figure: "    412.00" becomes "$412.00".
    f.s13[110] = "    412.00";
    // Question 4 full, question 5 lines 2 and 4, question 6 line 4, question 7 none.
    f.s13[111] = "FIRST";
    f.s13[112] = "SECOND";
    f.s13[113] = "THIRD";
    // Questions 5, 6 and 7 have four lines each, from fields 114, 118 and 122. Lines left at NONE
    // are skipped and the filled ones move up, so LINE TWO and LINE FOUR print one after the
    // other.
    f.s13[115] = "LINE TWO";
    f.s13[117] = "LINE FOUR";
    f.s13[121] = "ONLY LINE";
    // Question 2: entries 3 and 5, address line 2 of entry 3 NONE.
    f.s13[142] = "FIRST BANK";
    f.s13[143] = "1 MAIN ST";
    f.s13[144] = "NONE";
    f.s13[145] = "NORFOLK VA";
    f.s13[146] = "CHECKING";
    f.s13[147] = "0012-33";
    f.s13[148] = "    150.25";
    f.s13[149] = "OPEN";
    f.s13[158] = "CREDIT UNION";
    f.s13[159] = "NONE";
    f.s13[160] = "NONE";
    f.s13[161] = "NONE";
    // Question 3: entry 4 only.
    f.s13[192] = "HARBOR TRUST";
    f.s13[193] = "NONE";
    f.s13[194] = "2 PIER RD";
    f.s13[195] = "NONE";
    f.s13[196] = "SAFE DEPOSIT";
    f.s13[197] = "BOX 77";
    // Counter 206 after question 7: question 7 goes to a page of its own.
    const auto lines = f.run();
    ASSERT_EQ(pages_of(lines).size(), 3u);
    EXPECT_EQ(pages_of(lines)[2][28], "Q13");
    // The search runs over the whole printout because question 7 is not on the same page as the
    // others.
    const auto& q = lines;

    // Builds the expected block: each answer line with three empty lines, then six more before the
    // closing code.
    const auto block = [](std::vector<std::string> answers) {
        test::LineList l;
        for (const auto& a : answers) l({a}).E(3);
        l.E(6);
        return l.lines;
    };
    // With one entry filled, a second line of four blanks still prints.
    EXPECT_EQ(answer_block(q, "Q01"),
              block({pad("TAX REFUND", 40) + blanks(10) + "$412.00", "    "}));
    EXPECT_EQ(
        answer_block(q, "Q03"),
        block({pad("FIRST BANK", 28) + " " + pad("1 MAIN ST", 28) + " " + blanks(28) + " " +
                   pad("NORFOLK VA", 28),
               pad("CHECKING", 35) + " ACCT " + pad("0012-33", 20) + " BALANCE $ " + "150.25" +
                   "    STATUS " + "OPEN  ",
               pad("CREDIT UNION", 28) + " " + blanks(28) + " " + blanks(28) + " " + blanks(28),
               blanks(35) + " ACCT " + blanks(20) + " BALANCE $ " + "    STATUS " + blanks(6)}));
    EXPECT_EQ(answer_block(q, "Q05"),
              block({pad("HARBOR TRUST", 28) + " " + blanks(28) + " " + pad("2 PIER RD", 28) + " " +
                         blanks(28),
                     pad("SAFE DEPOSIT", 35) + "    BOX NUMBER " + pad("BOX 77", 20)}));
    EXPECT_EQ(answer_block(q, "Q07"),
              block({pad("FIRST", 60), pad("SECOND", 60), pad("THIRD", 60)}));
    EXPECT_EQ(answer_block(q, "Q10"), block({pad("LINE TWO", 60), pad("LINE FOUR", 60)}));
    EXPECT_EQ(answer_block(q, "Q12"), block({pad("ONLY LINE", 60)}));
    EXPECT_EQ(answer_block(q, "Q15"), (std::vector<std::string>{"NONE", "", "", "", "", ""}));
}

TEST(Chapter13Statement, BothQuestionOneEntriesAndTheFirstAlone) {
    struct Case {
        std::map<int, std::string> fields;
        std::vector<std::string> lines;
        std::size_t page_lines;
    };
    // One entry counts 4 lines but prints two answer lines: the longest questions page.
    const std::vector<Case> cases = {
        {{{107, "WAGES"}, {108, "  9.00"}, {109, "GIFT"}, {110, "1"}},
         {pad("WAGES", 40) + blanks(10) + "$9.00    ",
          pad("GIFT", 40) + blanks(10) + "$1" + blanks(9)},
         223},
        {{{107, "WAGES"}, {108, "  9.00"}, {109, "NONE"}, {110, "5"}},
         {pad("WAGES", 40) + blanks(10) + "$9.00    ", "    "},
         227},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.no_answers();
        for (const auto& [k, v] : c.fields) f.s13[k] = v;
        const auto pages = pages_of(f.run());
        test::LineList want;
        for (const auto& l : c.lines) want({l}).E(3);
        want.E(6);
        EXPECT_EQ(answer_block(pages.at(1), "Q01"), want.lines);
        EXPECT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[1].size(), c.page_lines);
    }
}

// Full answers: question 5 no longer fits below 200 and starts the next page.
TEST(Chapter13Statement, QuestionsRunOntoTheNextPage) {
    Fixture f;
    // Fields that are not set stay blank, and only the first field of each entry is needed to make
    // it count. Question 1 takes two answer lines, questions 2 and 3 take two for each entry, and
    // questions 4 to 7 one for each field.
    f.s13[107] = "A";
    f.s13[109] = "B";
    for (int k = 111; k <= 125; ++k) f.s13[k] = "LINE";
    for (int k = 126; k <= 173; k += 8) f.s13[k] = "BANK";
    for (int k = 174; k <= 197; k += 6) f.s13[k] = "BOX";
    const auto pages = pages_of(f.run());
    ASSERT_EQ(pages.size(), 3u);
    const auto& first = pages[1];
    const auto& second = pages[2];
    // Counter 24 + 22 + 66 + 50 + 30 = 192 before question 5: 192 to 212 empty, the footer;
    // question 4's code 19 leads the first empty line.
    const std::size_t last = find_line(first, "Q07");
    // After the Q07 line come its three empty lines, four more before the answers, three answers
    // of four lines each, six closing lines, 21 lines to fill the page and the footer.
    ASSERT_EQ(first.size(), last + 1 + 3 + 4 + 3 * 4 + 6 + 21 + 7);
    EXPECT_EQ(first[first.size() - 7 - 21], E);
    EXPECT_EQ(std::vector<std::string>(first.end() - 7, first.end()), footer());
    EXPECT_EQ(first.size(), 224u);
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 28), heading(3));
    EXPECT_EQ(second[28], "Q08");
    // Counter 62 after the break, 134 after question 7, 144 with the signatures.
    EXPECT_EQ(second.size(), 28u + 3 * (4 * 3 + 4 + 4 * 4 + 6) - 4 + 9 + 69 + 7);
    EXPECT_EQ(second[second.size() - 7 - 69 - 1].rfind("Executed on", 0), 0u);
}

// A question that brings the count to 200 stays on the page; one past 200 starts the next.
TEST(Chapter13Statement, QuestionPageBreakAtTwoHundred) {
    struct Case {
        bool question_6_line;
        std::string first_on_next_page;
        std::size_t page_lines;
    };
    // Counter 24, then questions 1 to 6 count 4 x 12 + 60 = 108 and 4 x 17 for the answers of
    // questions 1, 2 and 4: 200 after question 6; a line for question 6 makes it 204.
    // The page is filled from the count before the question that breaks (200 or 182) to 212:
    // 28 + 176 (or 158) lines of questions, 13 (31) empty, footer 7.
    for (const auto& c : {Case{false, "Q13", 224}, Case{true, "Q11", 224}}) {
        Fixture f;
        f.no_answers();
        // Question 1 gives two answer lines, six banks give twelve and question 4 gives three: the
        // 17 of the sum above.
        f.s13[107] = "A";
        f.s13[109] = "B";
        for (int k = 126; k <= 173; k += 8) f.s13[k] = "BANK";
        for (int k = 111; k <= 113; ++k) f.s13[k] = "LINE";
        if (c.question_6_line) f.s13[118] = "LINE";
        const auto pages = pages_of(f.run());
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(pages[2][28], c.first_on_next_page);
        // Both cases end at 224 although they break at different questions. A page without
        // signatures prints one line for each count from 24 to 212, which is 189, plus heading and
        // footer.
        EXPECT_EQ(pages[1].size(), c.page_lines);
    }
}

// Every question counts 2 more than a multiple of 4, so after question 7 the count can stand
// at 198 or 202: 198 keeps question 7 and the signatures (208) on the page, 202 moves
// question 7 to the next. All answers NONE count 154; six entries of question 2 add 48, five
// and one line of question 4 add 44.
TEST(Chapter13Statement, SeventhQuestionOnBothSidesOfTwoHundred) {
    const struct {
        int question_2_entries;
        bool question_4_line;
        std::size_t pages;
        const char* first_on_last_page;
    } cases[] = {{5, true, 2, "<7>"}, {6, false, 3, "Q13"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question_2_entries);
        Fixture f;
        f.no_answers();
        // A bank entry prints two lines of four counts each, so each one adds 8 to the counter.
        for (int e = 0; e < c.question_2_entries; ++e) f.s13[126 + 8 * e] = "BANK";
        if (c.question_4_line) f.s13[111] = "LINE";
        const auto pages = pages_of(f.run());
        ASSERT_EQ(pages.size(), c.pages);
        const auto& last = pages.back();
        // With two pages the last page is the whole questions page, so its first line is checked.
        // With three, index 28 shows the question that was moved.
        EXPECT_EQ(last[c.pages == 2 ? 0 : 28], c.first_on_last_page);
        const std::size_t signed_at = find_line(last, "Executed on");
        // The signatures end the count at 208 or at 24 + 22 + 10 = 56: empty lines to 212.
        const int counter = c.pages == 2 ? 208 : 56;
        ASSERT_EQ(last.size(), signed_at + 1 + (212 - counter + 1) + 7);
        EXPECT_EQ(std::vector<std::string>(last.end() - 7, last.end()), footer());
    }
}

TEST(Chapter13Statement, FormTextErrors) {
    struct Case {
        bool present;
        int lines;
        int code;
        std::string last_printed;
    };
    // A missing form text gives error 53 before any question prints, so the dashes of the heading
    // are the last text. With 14 lines the text runs out at the third line of question 7, giving
    // error 62 after Q14 has printed. Text lines are thus printed as they are read.
    for (const auto& c : {Case{false, 0, 53, std::string(132, '-')}, Case{true, 14, 62, "Q14"}}) {
        Fixture f;
        f.no_answers();
        if (c.present) {
            test::write_file(f.t.path("STATEMNT.OVL"), test::numbered_text('Q', c.lines));
        } else {
            std::filesystem::remove(f.t.path("STATEMNT.OVL"));
        }
        try {
            f.run();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, c.code);
        }
        // What was printed before the error is still captured, and the unfinished second page
        // comes out as the last one.
        const auto pages = pages_of(f.printed());
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].size(), 238u);
        // The questions page got its heading before the file was opened.
        EXPECT_EQ(std::vector<std::string>(pages[1].begin(), pages[1].begin() + 28), heading(2));
        // Empty lines already sent at the end of the page are skipped to reach the last line with
        // text.
        std::size_t i = pages[1].size();
        while (i > 0 && pages[1][i - 1].empty()) --i;
        EXPECT_EQ(pages[1].at(i - 1), c.last_printed);
    }
}

TEST(Chapter13Statement, EndOfFormCodeForCannonOnly) {
    for (const std::string printer : {"CANNONLR", "HPLASRII", "VISIBLE "}) {
        Fixture f(printer);
        f.no_answers();
        const auto lines = f.run();
        // For this printer type a code 6 line follows the last code 11. The other types end with
        // code 11 itself, with a code 4 line just before it.
        const bool canon = printer == "CANNONLR";
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), canon ? "<6>" : "<11>") << printer;
        EXPECT_EQ(lines[lines.size() - 2], canon ? "<11>" : "<4>") << printer;
    }
}

// Empty case files: nothing reads as NONE, so the spouse page and every answer print blank.
TEST(Chapter13Statement, EmptyCaseFiles) {
    Fixture f;
    // The print routine is called without run(), so the maps, with their NONE in bsc field 29, are
    // never written to the case files.
    print_statement_chapter13(f.t.m, f.cv);
    const auto pages = pages_of(f.printed());
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].size(), 238u);
    EXPECT_EQ(pages[1].size(), 238u);
    EXPECT_EQ(pages[1][29], blanks(59) + "SPOUSE" + E);
    // Blank entries are answers: both question 1 lines print a lone "$", and the questions run
    // onto a second page.
    const std::string blank_entry = blanks(50) + "$";
    test::LineList want;
    want({blank_entry}).E(3)({blank_entry}).E(3).E(6);
    EXPECT_EQ(answer_block(pages[2], "Q01"), want.lines);
}

TEST(Chapter13Statement, HeadingCountsBlanksFromDistrictAndState) {
    struct Case {
        std::string district, state, page_line;
    };
    // The blanks before PAGE are 106 less the lengths of the two names: WESTERN and NEW YORK have
    // 7 + 8 = 15 characters and leave 91, empty names leave all 106. With 60 + 50 = 110 the result
    // would be negative, so none are printed and the line grows longer.
    const std::vector<Case> cases = {
        {"WESTERN", "NEW YORK", "WESTERN DISTRICT OF NEW YORK    " + blanks(91) + "PAGE  7"},
        {"", "", " DISTRICT OF     " + blanks(106) + "PAGE  7"},
        // Names longer than the line leave no blanks.
        {std::string(60, 'D'), std::string(50, 'S'),
         std::string(60, 'D') + " DISTRICT OF " + std::string(50, 'S') + "    PAGE  7"},
    };
    for (const auto& c : cases) {
        Fixture f;
        PrinterCodes codes;
        LayoutNumbers layout{0, 0, 0};
        // The printer has to be set up first: this fills the codes the heading uses and prints the
        // initialisation line.
        set_up_printer(f.t.m, codes, "VISIBLE ", layout);
        statement_heading(f.t.m, codes, c.district, c.state, 7, pad("X", 25), blanks(21));
        const auto lines = f.printed();
        // The initialisation line and the 28 heading lines. No pages are cut here, so indexes are
        // one higher than on a page: the district line is at 6 instead of 5.
        ASSERT_EQ(lines.size(), 29u);
        EXPECT_EQ(lines[6], c.page_line);
        EXPECT_EQ(lines[4], blanks(50) + pad("X", 25));
    }
}

}  // namespace
}  // namespace fd
